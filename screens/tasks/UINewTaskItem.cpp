/*
 * Draws one task row from the progress held in NewTaskDataMgr and handles its claim. InitData must
 * run first, since it sets the task index that the other steps look up and wires the button. A
 * claim then runs in a fixed order: the award is taken, the row is redrawn as claimed, the shrink
 * starts and the dialog is refreshed. The row keeps no progress of its own, so each redraw and
 * each tap reads the stored state again.
 */
#include "screens/tasks/UINewTaskItem.h"

#include <algorithm>

#include "core/data/NewTaskDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/tasks/NewDayTaskDlg.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

UINewTaskItem* UINewTaskItem::Build(engine::GameObject& root) {
  auto* item = root.AddComponent<UINewTaskItem>();
  UILayout::Image(root, "Bg", {0, 0}, kSize, "newtask_item_bg");
  item->mesText = UILayout::Label(root, "Mes", {-60, 45}, {480, 60}, "");
  item->numberText = UILayout::Label(root, "Number", {-270, -40}, {90, 60}, "");
  engine::UIImage* fill = UILayout::Image(root, "Fill", {-20, -40}, {360, 36}, "bar_fill");
  item->fillImage = fill;
  item->fillText = UILayout::Label(*fill->gameObject(), "Text", {0, 0}, {360, 36}, "");
  // Wired in InitData: a copy of the template starts without listeners.
  item->getGo = UILayout::Button(root, "GetBtn", {240, 0}, {150, 90}, "Claim")->gameObject();
  item->maskGo = UILayout::Image(root, "Mask", {0, 0}, kSize, "claimed")->gameObject();
  return item;
}

void UINewTaskItem::InitData(int index, NewDayTaskDlg* dlg) {
  taskIndex = index;
  newDayTaskDlg = dlg;
  if (engine::GameObject* g = getGo.Get())
    if (auto* button = g->GetComponent<engine::UIButton>()) {
      // Dropping this item's earlier listener first keeps a repeated InitData from adding a second
      // one, which would run the claim twice on one tap.
      button->onClick.RemoveAll(this);
      button->onClick.Add(this, [this] { Btn_OnGetAwardClick(); });
    }
  Refresh();
}

void UINewTaskItem::Refresh() {
  // Size and scale go back to full here because the claim animation changes both.
  if (auto* rect = GetComponent<engine::UIRect>()) rect->sizeDelta = kSize;
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  NewTaskDataMgr& tasks = world().Get<NewTaskDataMgr>();
  const NewTaskDataMgr::NewTaskInfo info = tasks.GetNewTaskInfo(taskIndex);
  const int target = NewTaskDataMgr::GetTargetTaskNumber(taskIndex);
  if (numberText) numberText->text = std::to_string(NewTaskDataMgr::GetAwardNumberById(taskIndex));
  if (mesText) mesText->text = NewTaskDataMgr::GetTaskMes(taskIndex);
  // With 3 of 5 done the bar is 0.6 full. A target of 0 counts as full and so never divides by
  // zero.
  if (fillImage)
    fillImage->SetFillAmount(target > 0 ? static_cast<float>(info.number) / static_cast<float>(target) : 1.0f);
  if (fillText) fillText->text = std::to_string(std::min(info.number, target)) + "/" + std::to_string(target);
  const bool claimed = info.getId == 1;
  // An unfinished task shows neither the button nor the cover.
  SetShown(getGo, !claimed && info.number >= target);
  SetShown(maskGo, claimed);
}

// Uses the stored state, so after a claim it has to run once the award is recorded. An unfinished
// task keeps its place in the list.
void UINewTaskItem::SetSibling(bool isNormal) {
  const NewTaskDataMgr::NewTaskInfo info = world().Get<NewTaskDataMgr>().GetNewTaskInfo(taskIndex);
  const bool claimed = info.getId == 1;
  if (!claimed) {
    if (info.number >= NewTaskDataMgr::GetTargetTaskNumber(taskIndex)) transform().SetAsFirstSibling();
    return;
  }
  if (isNormal) {
    transform().SetAsLastSibling();
    return;
  }
  // Tweens still bound to the transform are dropped so that two scalings do not compete.
  engine::Tweens::Kill(transform());
  auto* rect = GetComponent<engine::UIRect>();
  engine::Tweens::DoScale(transform(), 0.0f, kShrinkSeconds)
      ->OnComplete([this] { transform().SetLocalScale({1.0f, 1.0f, 1.0f}); }, this);
  // Without a rect there is no size to animate, so the item moves to the bottom at once.
  if (!rect) {
    transform().SetAsLastSibling();
    return;
  }
  engine::Ref<engine::UIRect> ref = rect;
  engine::Tweens::DoVector2(
      this, [ref] { return ref ? ref->sizeDelta : kSize; },
      [ref](engine::Vector2 v) {
        if (ref) ref->sizeDelta = v;
      },
      {0.0f, 0.0f}, kShrinkSeconds)
      ->OnComplete(
          [this, ref] {
            // The move waits until the size has reached zero. Only then does the item get its full
            // size back, now at the bottom, and the dialog adjusts its content position.
            transform().SetAsLastSibling();
            if (ref) ref->sizeDelta = kSize;
            if (NewDayTaskDlg* dlg = newDayTaskDlg.Get()) dlg->SetContentPos();
          },
          this);
}

void UINewTaskItem::Btn_OnGetAwardClick() {
  engine::World& w = world();
  NewTaskDataMgr& tasks = w.Get<NewTaskDataMgr>();
  const NewTaskDataMgr::NewTaskInfo info = tasks.GetNewTaskInfo(taskIndex);
  // Checked against the stored state and not the button's visibility, so a second tap on a claimed
  // task pays nothing.
  if (info.getId == 1 || info.number < NewTaskDataMgr::GetTargetTaskNumber(taskIndex)) {
    engine::Log::Debug("UINewTaskItem: task " + std::to_string(taskIndex) + " is not ready to claim");
    return;
  }
  tasks.GetUnitTastAward(taskIndex);
  StatisticsControl::Instance(w).DoStatistics_NewTaskDay(1, taskIndex);
  Refresh();
  SetSibling(false);
  if (NewDayTaskDlg* dlg = newDayTaskDlg.Get()) dlg->Refresh();
}

void UINewTaskItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("mesText", mesText);
  v.Field("numberText", numberText);
  v.Field("fillImage", fillImage);
  v.Field("fillText", fillText);
  v.Field("getGo", getGo);
  v.Field("maskGo", maskGo);
  v.Field("taskIndex", taskIndex);
  v.Field("newDayTaskDlg", newDayTaskDlg);
}

}  // namespace game
