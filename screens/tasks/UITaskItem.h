#pragma once
// One achievement task type in the task dialog: the first row of its ladder not yet claimed,
// its award, its progress and a claim button once the target is reached. A claimable item
// moves to the top of the list, a fully claimed one to the bottom.
#include <string>
#include <vector>

#include "core/config/TaskInfo.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UITaskPanel;

class UITaskItem : public engine::Behaviour<UITaskItem> {
 public:
  /// The three looks of an item: claimable, in progress, all claimed.
  enum Statue { kClaimable = 0, kInProgress = 1, kAllClaimed = 2 };

  /// The task type shown.
  TaskType m_Type = TaskType::KillEnemy;
  /// Award icons, index i for award type i + 1 (index 3 is the chest).
  std::vector<engine::Ref<engine::GameObject>> awardList;
  /// "x" and the award number.
  engine::Ref<engine::UIText> awardText;
  /// The row's description.
  engine::Ref<engine::UIText> destribeText;
  /// Progress bar and its "n/target" text.
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIText> fillText;
  /// State objects: 0 claimable (carries the claim button), 1 in progress, 2 all claimed.
  std::vector<engine::Ref<engine::GameObject>> btnStatueList;
  /// Chest pictures, index 0 for chest type 201.
  std::vector<std::string> boxSprites = {"chest_1", "chest_2", "chest_3",
                                         "chest_4", "chest_5", "chest_6"};
  /// The page the item belongs to.
  engine::Ref<UITaskPanel> taskPanel;
  /// The row shown.
  TaskInfo curTaskInfo;
  /// 1-based position of that row in its ladder (0 while none is shown).
  int taskListId = 0;

  /// Build the item's widgets on root and add the component: icons "Award/Power", "Gold",
  /// "Diamond", "Box", texts "AwardNum", "Destribe", "Fill", states "GetBtn", "Doing", "Done".
  static UITaskItem* Build(engine::GameObject& root);

  /// Show task type type for panel.
  void InitData(UITaskPanel* panel, TaskType type);
  /// Show the first unclaimed row with its award, progress and state.
  void Refresh();
  /// Claim the row shown and pay its award (only while it is claimable).
  void Btn_OnGetAwardClick();
  /// Return the state of the row shown (kInProgress when there is none).
  int CurStatue() const { return statue_; }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool LevelReached(int level) const;
  std::string Describe(const TaskInfo& row) const;
  void ShowAward(const TaskInfo& row);
  void ShowOnly(int state);

  int statue_ = kInProgress;
};

}  // namespace game
