#pragma once
// The day-task page of the task dialog: five timed task slots (slot 4 opens after level 10,
// slot 5 after level 15) and a video that redraws every slot not yet started.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TaskDlg;
class UIDayTaskItem;

class UIDayTaskPanel : public engine::Behaviour<UIDayTaskPanel> {
 public:
  /// Gap between two slots of the list.
  static constexpr float kSpacing = 12.0f;

  /// Slot template (hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// Parent of the slots.
  engine::Ref<engine::Transform> groupTrans;
  /// The five slots, slot i + 1 at position i.
  std::vector<engine::Ref<UIDayTaskItem>> itemList;
  /// The redraw video button.
  engine::Ref<engine::GameObject> refreshBtnGo;
  /// Tint of the redraw button while it is not offered.
  engine::Color greyMat{0.5f, 0.5f, 0.5f, 1.0f};
  /// Hint shown until level 10 is passed.
  engine::Ref<engine::GameObject> starTipGo;
  /// The dialog the page belongs to.
  engine::Ref<TaskDlg> taskDlg;
  /// True while some slot is not started, so the redraw video is offered.
  bool isOpenRefresh = false;

  /// Add the page to root and lay it out: "RefreshBtn", "StarTip", list "Group" with slots
  /// "Slot1".."Slot5", and the template "ItemGo".
  static UIDayTaskPanel* Layout(engine::GameObject& root);

  /// Make the five slots the first time; refresh them every time.
  void InitItem();
  /// Offer the redraw video when some slot is not started; then the red points.
  void BtnRefresh();
  /// Refresh the dialog's red points.
  void RedRefresh();
  /// Remember the dialog.
  void SetDlg(TaskDlg* dlg);
  /// Ask for the redraw video (only while it is offered).
  void Btn_OnRefreshVedioClick();
  /// The redraw video's answer: on success redraw every slot not yet started.
  void CallBack(bool success);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
