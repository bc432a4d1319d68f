#pragma once
// The new-day task dialog (dialog 14): five small daily tasks claimed for points, a points bar
// with milestones claimed for gold, diamonds or a chest, and the time left until the tasks
// start over at midnight.
#include <vector>

#include "core/ui/NewUIDlg.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UINewTaskItem;

class NewDayTaskDlg : public engine::Behaviour<NewDayTaskDlg, NewUIDlg> {
 public:
  /// A milestone of the points bar.
  struct TotalAwardInfo {
    /// Not-claimed look (its animator plays while the milestone is ready) and claimed look.
    engine::Ref<engine::GameObject> normalGo, getGo;
    /// Points needed.
    int tagertNumber = 0;
    /// 1 gold, 2 diamonds, any other value a chest.
    int awardType = 1;
    /// Amount, or the chest row id.
    int awardNumber = 0;
    /// Ready effect and reached marker.
    engine::Ref<engine::GameObject> effectGo, overPointGo;
  };

  /// The points the bar is full at.
  static constexpr int kFullPoints = 100;

  /// Points label, points bar, countdown.
  engine::Ref<engine::UIText> totalNumberText;
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIText> timeText;
  /// The points value last shown by the count-up.
  int tempGoldCount = 0;
  /// The milestones, in button order.
  std::vector<TotalAwardInfo> totalAwardInfos;
  /// Parent of the task items (the list content) and the item template (hidden).
  engine::Ref<engine::Transform> groupTrans;
  engine::Ref<engine::GameObject> itemGo;
  /// The five task items.
  std::vector<engine::Ref<UINewTaskItem>> itemList;

  /// Lay out the dialog: "Total", "Bar", "Time", milestones "Award1".."Award3" (each with
  /// "Normal", "Got", "Effect", "OverPoint"), list "List/Content", "ItemGo", "CloseBtn".
  static void Layout(engine::GameObject& root, NewDayTaskDlg& dlg);

  /// Make the five task items.
  void CreateItem();
  /// Show the points, the bar, the milestones and the countdown.
  void Refresh();
  /// Put the list back to its start position.
  void SetContentPos();
  /// Count coinText up to coinValue in changeCount steps spaceTime real seconds apart.
  void ShowCoin(engine::Ref<engine::UIText> coinText, int coinValue, int changeCount, float spaceTime);
  /// Claim milestone awardId (1-based).
  void Btn_OnGetAwardClick(int awardId);
  /// Close the dialog.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine CountUp(engine::Ref<engine::UIText> coinText, int coinValue, int changeCount,
                          float spaceTime);
  engine::RoutineId countUpId_ = 0;
};

}  // namespace game
