#pragma once
// One stage chest of the chest row: closed (shaking once its level is passed) or collected.
#include "core/config/LevelInfo.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace engine {
class World;
}

namespace game {

class UILevelBoxItem : public engine::Behaviour<UILevelBoxItem> {
 public:
  engine::Ref<engine::UIText> levelText;
  engine::Ref<engine::GameObject> openGo;
  engine::Ref<engine::GameObject> closeGo;
  LevelInfo m_LevelInfo;

  /// Lay out a chest template under parent as "name".
  static UILevelBoxItem* Create(engine::GameObject& parent, const std::string& name);
  /// Show the closed chest's animation only while wanted.
  static void SetShake(engine::GameObject* closeGo, bool on);
  /// Show the chest of level collected (openGo) or closed (closeGo, shaking once it is passed).
  static void ShowChest(engine::World& w, int level, const engine::Ref<engine::GameObject>& openGo,
                        const engine::Ref<engine::GameObject>& closeGo);
  /// Press the chest of level: the toast at openGo when collected, else the stage-chest tip.
  static void OpenChest(engine::World& w, int level, const engine::Ref<engine::GameObject>& openGo);

  /// Show a level's chest.
  void InitData(const LevelInfo& info);
  /// Show the collected or closed look.
  void Refresh();
  /// The chest's press: the toast when collected, else the stage-chest tip.
  void Btn_OnGetAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
