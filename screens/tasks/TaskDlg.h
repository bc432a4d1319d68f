#pragma once
// The task dialog (dialog 7): two pages, the timed day tasks and the achievement tasks, with a
// tab and a red point each. It opens on the page that has something to collect (the day tasks
// when both or neither have) and calls the opener's delegate when it closes.
#include <functional>
#include <string>

#include "core/ui/NewUIDlg.h"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

class UIDayTaskPanel;
class UITaskPanel;

class TaskDlg : public engine::Behaviour<TaskDlg, NewUIDlg> {
 public:
  /// The two pages.
  engine::Ref<UIDayTaskPanel> dayTaskPanel;
  engine::Ref<UITaskPanel> taskPanel;
  /// The page tabs.
  engine::Ref<engine::UIImage> dayTaskImage, achievementTaskImage;
  /// Tab pictures: a tab that can be opened, and the tab of the page shown.
  std::string openSp = "tab_open";
  std::string closeSp = "tab_close";
  /// The tabs' red points.
  engine::Ref<engine::GameObject> dayTaskRedPointGo, achievementTaskRedPointGo;
  /// True while the day-task page is the one shown.
  bool isDayTaskPanel = true;
  /// Called after the dialog closes (the opener refreshes its red point).
  std::function<void()> OnRefreshAction;

  /// Lay out the dialog: tabs "DayTaskTab" and "AchievementTab" (each with "RedPoint"),
  /// pages "DayTaskPanel" and "TaskPanel", and "CloseBtn".
  static void Layout(engine::GameObject& root, TaskDlg& dlg);

  /// Take the opener's delegate from the carrier.
  void SetParams(const ParamsPtr& p);
  /// Show the chosen page, hide the other, set the tab pictures and the red points.
  void RefreshBtn();
  /// Show each tab's red point when its page has something to collect.
  void SetRedPoint();
  /// Switch to the day tasks (0) or the achievements (1).
  void Btn_OnChangeTaskTypeClick(int id);
  /// Close the dialog, then call OnRefreshAction.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
