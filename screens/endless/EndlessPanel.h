#pragma once
// The endless page of the Level tab: the endless tier, the picture of the level's chapter, the
// level's enemy preview and its debuffs (a long press on one shows its description). A rewarded
// video re-rolls the level and its debuffs with a roll animation; the start button pays 5
// stamina and starts the endless battle. The first showing after each tier rise rolls anew.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"

namespace game {

class UIDebuffDestribeShow;
class UIEnemyShowGroup;

class EndlessPanel : public engine::Behaviour<EndlessPanel> {
 public:
  /// The wait of the stamina effect before the battle window opens, in seconds of game time.
  static constexpr double kPowerEffectTime = 0.7;

  /// The tier label.
  engine::Ref<engine::UIText> rankText;
  /// The chapter pictures, index = chapter id - 1.
  std::vector<engine::Ref<engine::GameObject>> sceneList;
  /// The description bubble.
  engine::Ref<UIDebuffDestribeShow> destribeShow;
  /// The enemy preview.
  engine::Ref<UIEnemyShowGroup> enemyShowGroup;
  /// The page's show animation and its clip (both may be unset).
  engine::Ref<engine::Animation> m_Animation;
  std::string showClip;
  /// The endless level (a normal-mode row index).
  int curLevel = 1;
  /// Index of the visible chapter picture.
  int iconId = 0;
  /// The level the debuff row was last built for.
  int recordLevel = 0;
  /// A battle start is under way.
  bool isStart = false;
  /// Full turns of the roll animation.
  int moveNum = 5;
  /// Seconds of real time per step of the roll animation.
  float stepTime = 0.1f;
  /// The roll animation is running.
  bool isRandom = false;
  /// Parent of the debuff icons.
  engine::Ref<engine::Transform> destribeGroupT;
  /// The debuff icon template (kept hidden).
  engine::Ref<engine::GameObject> destribeItemGo;
  /// The debuff icons of the current list.
  std::vector<engine::Ref<engine::GameObject>> destribeItemList;

  /// Lay out the page on root: "Rank", "Scenes" (one picture "Scene<n>" per normal chapter of
  /// the level table), "EnemyShow", "Debuffs" (icons "Debuff<n>"), "DestribeShow", and the
  /// buttons "StartBtn", "RandomBtn" and "CloseBtn".
  static void Layout(engine::GameObject& root, EndlessPanel& panel);

  /// Show the tier and take the endless level from the level progress.
  void Refresh();
  /// Rebuild the debuff row from the level progress's debuff list.
  void CreateDestribeItem();
  /// The start button: pay 5 stamina and start the endless battle.
  void Btn_OnStartGameClick();
  /// The re-roll button: play a rewarded video that re-rolls on success.
  void Btn_OnVideoRandomClick();
  /// On success, roll a new level with new debuffs and play the roll animation.
  void CallBack(bool isSuccess);
  /// The close button: back to the normal chapter page.
  void Btn_OnCloseClick();
  /// The roll animation (a routine on real time).
  engine::Routine Random();
  /// Play the roll animation without rolling.
  void NewDoRandomIcon();
  /// Play the show animation when one is set.
  void PlayShowAnimation();
  /// Show the description of debuff buffId at rect.
  void ShowDestribe(int buffId, const engine::UIRect* rect);
  /// Hide the description bubble.
  void HideDestribe();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowScene(int index);
  int ChapterIndexOf(int level) const;
  void StartRoll();
  void OnStartEffectDone();

  engine::RoutineId rollRoutine_ = 0;
};

}  // namespace game
