#pragma once
// The chest-progress widget: how far the player is from the next stage chest of the chapter.
#include "core/config/LevelInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class UINewLevelBoxAward : public engine::Behaviour<UINewLevelBoxAward> {
 public:
  /// The full width of the progress mask.
  static constexpr float kBarWidth = 260.0f;
  /// Its height.
  static constexpr float kBarHeight = 32.0f;

  engine::Ref<engine::UIText> levelText;
  engine::Ref<engine::GameObject> openGo;
  engine::Ref<engine::GameObject> closeGo;
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIImage> maskImage;
  /// The target chest's level.
  LevelInfo m_LevelInfo;
  int curDifficultyId = 1;
  int curChapterId = 1;
  /// The stretch computed last: levels after the last collected chest up to the target, and how
  /// many of them are passed in a row.
  int totalNum = 0;
  int passedNum = 0;

  /// Lay out the widget under parent as "name".
  static UINewLevelBoxAward* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);
  /// Return the weight of t of T levels: the sum of T - j for j below t (0 when t <= 0).
  static float CalculateWeight(int targetNum, int totalNum);
  /// Return the mask width for passed of total levels.
  static float BarWidth(int passed, int total);

  /// Show a chapter's progress.
  void InitInfo(int difficulty, int chapterId);
  /// Find the target chest and the stretch, and show them.
  void CalculationBoxLevel();
  /// The chest's press, as a chest of the row for the target level.
  void Btn_OnGetAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
