#pragma once
// One task of the new-day task dialog: its text, points and progress, a claim button once it
// is finished and a cover once claimed. A just-claimed task shrinks away and reappears at the
// bottom of the list.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class NewDayTaskDlg;

class UINewTaskItem : public engine::Behaviour<UINewTaskItem> {
 public:
  /// The item's size in the list.
  static constexpr engine::Vector2 kSize{655.0f, 198.0f};
  /// Seconds the shrinking of a claimed task takes.
  static constexpr float kShrinkSeconds = 0.3f;

  /// Task text, points.
  engine::Ref<engine::UIText> mesText, numberText;
  /// Progress bar and its "n/target" text.
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIText> fillText;
  /// Claim button and claimed cover.
  engine::Ref<engine::GameObject> getGo, maskGo;
  /// The task shown, 1 to 5.
  int taskIndex = 1;
  /// The dialog the item belongs to.
  engine::Ref<NewDayTaskDlg> newDayTaskDlg;

  /// Build the item's widgets on root and add the component: "Mes", "Number", "Fill" (with
  /// "Text"), "GetBtn", "Mask".
  static UINewTaskItem* Build(engine::GameObject& root);

  /// Show task index of dlg.
  void InitData(int index, NewDayTaskDlg* dlg);
  /// Show the task's text, points, progress and state.
  void Refresh();
  /// Sort the item: a finished task to the top, a claimed one to the bottom (animated unless
  /// isNormal).
  void SetSibling(bool isNormal);
  /// Claim the finished task's points.
  void Btn_OnGetAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
