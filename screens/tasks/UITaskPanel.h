#pragma once
// The achievement page of the task dialog: one item per task type of the task table, made the
// first time the page is shown and refreshed (and re-sorted) on every show and claim.
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TaskDlg;
class UITaskItem;

class UITaskPanel : public engine::Behaviour<UITaskPanel> {
 public:
  /// Gap between two items of the list.
  static constexpr float kSpacing = 16.0f;

  /// Parent of the items (the scrolled list content).
  engine::Ref<engine::Transform> groupTrans;
  /// Item template (hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The items, in task-table order of their types.
  std::vector<engine::Ref<UITaskItem>> itemList;
  /// The dialog the page belongs to.
  engine::Ref<TaskDlg> taskDlg;

  /// Add the page to root and lay it out: list "List/Content" and the template "ItemGo".
  static UITaskPanel* Layout(engine::GameObject& root);

  /// Hide the template and make one item per task type, in table order.
  void CreateItem();
  /// Refresh every item in list order, then the dialog's red points.
  void Refresh();
  /// Remember the dialog.
  void SetDlg(TaskDlg* dlg);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  bool created_ = false;
};

}  // namespace game
