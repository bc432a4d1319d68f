#pragma once
// One slot of the day-task page: the task's name, stars and award, its duration before it is
// started, the time left while it runs, and the claim button once its time has passed. It
// refreshes itself every half second of game time while shown.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UIDayTaskPanel;
class UIStarGroup;

class UIDayTaskItem : public engine::Behaviour<UIDayTaskItem> {
 public:
  /// Game seconds between two refreshes.
  static constexpr float kRefreshInterval = 0.5f;

  /// Award icons.
  engine::Ref<engine::GameObject> goldGo, diamondGo;
  /// Award amount, task name.
  engine::Ref<engine::UIText> numText, nameText;
  /// The task's stars.
  engine::Ref<UIStarGroup> starGroup;
  /// Progress bar (shown while started), its fill and its time text.
  engine::Ref<engine::GameObject> barGo;
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIText> fillTimeText;
  /// Duration text (shown before the start).
  engine::Ref<engine::UIText> taskTimeText;
  /// Claim button, start button, in-progress marker.
  engine::Ref<engine::GameObject> getGo, startGo, stayGo;
  /// Lock cover and its text.
  engine::Ref<engine::GameObject> lockedGo;
  engine::Ref<engine::UIText> unlockTipText;
  /// Background and its picture per star count (index star - 1).
  engine::Ref<engine::UIImage> loadImage;
  std::vector<std::string> loadSprites = {"daytask_bg_1", "daytask_bg_2", "daytask_bg_3",
                                          "daytask_bg_4", "daytask_bg_5"};
  /// The slot shown, 1 to 5.
  int m_Index = 1;
  /// Time since the last timed refresh.
  float curTime = 0.0f;
  /// A claim or a start waits for its time stamp.
  bool isGet = false;
  bool isStart = false;
  /// The page the slot belongs to.
  engine::Ref<UIDayTaskPanel> dayTaskPanel;

  /// Build the slot's widgets on root and add the component: "Gold", "Diamond", "Num", "Name",
  /// "Stars", "Bar" (with "Fill", "Time"), "Duration", "GetBtn", "StartBtn", "Stay", "Locked"
  /// (with "Tip").
  static UIDayTaskItem* Build(engine::GameObject& root);

  /// Show slot of panel.
  void InitData(UIDayTaskPanel* panel, int slot);
  /// Refresh with the current time.
  void OnRefresh();
  /// Show the slot as it stands at now.
  void Refresh(const engine::DateTime& now);
  /// Start the task (once its time stamp arrives).
  void Btn_OnStartTaskClick();
  /// Open the award tip when the task's time has passed (once its time stamp arrives).
  void Btn_OnGetAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Wire(const engine::Ref<engine::GameObject>& go, void (UIDayTaskItem::*handler)());
};

}  // namespace game
