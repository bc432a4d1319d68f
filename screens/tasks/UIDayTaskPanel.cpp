/*
 * Runs the day-task page: it creates the slots, offers a redraw of unstarted tasks in return for a
 * video, and passes red point changes to the dialog. Enabling the page first brings the task data
 * up to date, then builds or refreshes the slots, then works out whether a redraw is possible. The
 * slots call BtnRefresh after a start or a claim, so isOpenRefresh and the button colour follow
 * the data.
 */
#include "screens/tasks/UIDayTaskPanel.h"

#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/AdLocation.h"
#include "platform/SDKControl.h"
#include "screens/cards/ScreenFx.h"
#include "screens/tasks/DayTaskNames.h"
#include "screens/tasks/TaskDlg.h"
#include "screens/tasks/TaskListLayout.h"
#include "screens/tasks/UIDayTaskItem.h"

namespace game {

UIDayTaskPanel* UIDayTaskPanel::Layout(engine::GameObject& root) {
  auto* panel = root.AddComponent<UIDayTaskPanel>();
  engine::UIButton* refresh = UILayout::Button(root, "RefreshBtn", {300, 620}, {340, 110}, "Refresh");
  refresh->onClick.Add(panel, [panel] { panel->Btn_OnRefreshVedioClick(); });
  panel->refreshBtnGo = refresh->gameObject();
  panel->starTipGo = UILayout::Label(root, "StarTip", {-200, 620}, {560, 80},
                                     "Five-star tasks after stage 1-10")->gameObject();
  engine::GameObject* group = UILayout::Element(root, "Group", {0, 540}, {1000, 10});
  panel->groupTrans = &group->transform();
  engine::GameObject* tmpl = UILayout::Element(root, "ItemGo", {0, 0}, {950, 230});
  UIDayTaskItem::Build(*tmpl);
  // The template is kept inactive and serves just as the source for the copies made in InitItem.
  tmpl->SetActive(false);
  panel->itemGo = tmpl;
  return panel;
}

void UIDayTaskPanel::SetDlg(TaskDlg* dlg) { taskDlg = dlg; }

void UIDayTaskPanel::OnEnable() {
  engine::World& w = world();
  // Must come before InitItem, since the slots draw whatever tasks the data holds at that moment.
  w.Get<TaskDataMgr>().DayTaskRefresh(w.clock().Now());
  InitItem();
  BtnRefresh();
  // Counted on every show, whether or not the redraw is offered.
  ScreenFx::AdShow(w, AdLocation::DayTaskRefreshClick);
}

void UIDayTaskPanel::InitItem() {
  engine::World& w = world();
  engine::GameObject* tmpl = itemGo.Get();
  if (tmpl) tmpl->SetActive(false);
  engine::Transform* group = groupTrans.Get();
  // The slots are created once; later showings find the list filled and refresh it. If the
  // template or the group is missing, the list stays empty and the other branch does nothing.
  if (itemList.empty() && tmpl && group) {
    for (int slot = TaskDataMgr::kFirstSlot; slot <= TaskDataMgr::kLastSlot; ++slot) {
      engine::GameObject* go = w.Instantiate(*tmpl, group);
      go->SetName("Slot" + std::to_string(slot));
      // The copy comes from an inactive template, and Stack skips inactive children, so it has to
      // be switched on before the list is laid out.
      go->SetActive(true);
      auto* item = go->GetComponent<UIDayTaskItem>();
      if (!item) continue;
      item->InitData(this, slot);
      itemList.emplace_back(item);
    }
    // At scale 1 and a height of 230, the first slot is placed at y -115 and the second at -345
    // minus kSpacing.
    TaskListLayout::Stack(*group, kSpacing);
  } else {
    for (auto& item : itemList)
      if (UIDayTaskItem* i = item.Get()) i->OnRefresh();
  }
  if (engine::GameObject* tip = starTipGo.Get()) tip->SetActive(!w.Get<LevelDataMgr>().IsPassLevel(10));
}

// One task in state 0 is enough to allow a redraw. The grey colour does not disable the button;
// Btn_OnRefreshVedioClick checks isOpenRefresh itself.
void UIDayTaskPanel::BtnRefresh() {
  isOpenRefresh = false;
  for (const auto& [slot, data] : world().Get<TaskDataMgr>().GetdayTaskDic())
    if (data.stateId == 0) isOpenRefresh = true;
  if (engine::GameObject* btn = refreshBtnGo.Get())
    if (auto* img = btn->GetComponent<engine::UIImage>())
      img->color = isOpenRefresh ? engine::Color::white() : greyMat;
  RedRefresh();
}

void UIDayTaskPanel::RedRefresh() {
  if (TaskDlg* dlg = taskDlg.Get()) dlg->SetRedPoint();
}

void UIDayTaskPanel::Btn_OnRefreshVedioClick() {
  if (!isOpenRefresh) return;
  ScreenFx::ShowVideo(world(), AdLocation::DayTaskRefreshClick,
                      ScreenFx::Guard(this, &UIDayTaskPanel::CallBack));
}

// Redraws after a successful video; otherwise tasks and counters stay as they were.
void UIDayTaskPanel::CallBack(bool success) {
  if (!success) return;
  engine::World& w = world();
  TaskDataMgr& tasks = w.Get<TaskDataMgr>();
  const engine::DateTime now = w.clock().Now();
  // The open slots are collected first so that no task is redrawn while the dictionary is being
  // walked. With slot 1 running and slots 2 and 4 open, the list is 2, 4: slot 2 passes false to
  // RefreshDayTask and slot 4 passes true.
  std::vector<int> open;
  for (const auto& [slot, data] : tasks.GetdayTaskDic())
    if (data.stateId == 0) open.push_back(slot);
  for (size_t i = 0; i < open.size(); ++i) {
    // The first open slot gets the special three-star draw, the others the normal one.
    if (const TaskDataMgr::DayTaskData* d = tasks.RefreshDayTask(open[i], now, i != 0))
      SDKControl::Instance(w).TaskStatistics(w.Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1),
                                             DayTaskNames::ItemName(w, open[i], *d));
  }
  for (auto& item : itemList)
    if (UIDayTaskItem* it = item.Get()) it->Refresh(now);
  // Counts one video however many slots were redrawn, and comes before BtnRefresh so that the red
  // points are read after the count has changed.
  tasks.TaskDataRecord(TaskType::VedioNum, 1);
  BtnRefresh();
}

void UIDayTaskPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("itemGo", itemGo);
  v.Field("groupTrans", groupTrans);
  v.Field("itemList", itemList);
  v.Field("refreshBtnGo", refreshBtnGo);
  v.Field("greyMat", greyMat);
  v.Field("starTipGo", starTipGo);
  v.Field("taskDlg", taskDlg);
  v.Field("isOpenRefresh", isOpenRefresh);
}

}  // namespace game
