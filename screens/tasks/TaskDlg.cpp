/*
 * Builds the task dialog, picks the page to open on and keeps the tabs, pages and red points in
 * step. The flag isDayTaskPanel decides which page is shown; RefreshBtn turns it into page
 * visibility and tab pictures, so code that changes the flag calls RefreshBtn afterwards. Red
 * points are read afresh from TaskDataMgr, also when the day page asks for it through the pointer
 * handed over with SetDlg. The opener's delegate arrives through onParamChange and is called on
 * closing.
 */
#include "screens/tasks/TaskDlg.h"

#include "core/data/TaskDataMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/World.h"
#include "screens/tasks/UIDayTaskPanel.h"
#include "screens/tasks/UITaskPanel.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// The tabs pass 0 for the day tasks and 1 for the achievements, the two ids
// Btn_OnChangeTaskTypeClick accepts. Their first pictures match the default isDayTaskPanel = true.
void TaskDlg::Layout(engine::GameObject& root, TaskDlg& dlg) {
  UILayout::Image(root, "Mask", {0, 0}, {1080, 1920}, "mask");
  UILayout::Label(root, "Title", {0, 820}, {800, 100}, "Tasks");
  engine::UIButton* dayTab = UILayout::Button(root, "DayTaskTab", {-220, 700}, {400, 110}, "Daily", dlg.closeSp);
  dayTab->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnChangeTaskTypeClick(0); });
  dlg.dayTaskImage = dayTab->gameObject()->GetComponent<engine::UIImage>();
  dlg.dayTaskRedPointGo =
      UILayout::Image(*dayTab->gameObject(), "RedPoint", {180, 40}, {40, 40}, "red_point")->gameObject();
  engine::UIButton* achTab =
      UILayout::Button(root, "AchievementTab", {220, 700}, {400, 110}, "Achievements", dlg.openSp);
  achTab->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnChangeTaskTypeClick(1); });
  dlg.achievementTaskImage = achTab->gameObject()->GetComponent<engine::UIImage>();
  dlg.achievementTaskRedPointGo =
      UILayout::Image(*achTab->gameObject(), "RedPoint", {180, 40}, {40, 40}, "red_point")->gameObject();

  engine::GameObject* day = UILayout::Element(root, "DayTaskPanel", {0, -60}, {1000, 1400});
  dlg.dayTaskPanel = UIDayTaskPanel::Layout(*day);
  engine::GameObject* ach = UILayout::Element(root, "TaskPanel", {0, -60}, {1000, 1400});
  dlg.taskPanel = UITaskPanel::Layout(*ach);
  // Both pages start hidden: showing the dialog shows the one it chooses.
  day->SetActive(false);
  ach->SetActive(false);

  UILayout::Button(root, "CloseBtn", {450, 820}, {100, 100}, "X")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnCloseClick(); });
}

void TaskDlg::OnEnable() {
  TaskDataMgr& tasks = world().Get<TaskDataMgr>();
  const bool dayRed = tasks.RefreshDayTaskRedPoint();
  const bool achRed = tasks.RefreshTaskRedPoint();
  // With only the achievements ready this is false || !true, so the achievements open. Both ready
  // gives true || false and neither gives false || true, so the day tasks open.
  isDayTaskPanel = dayRed || !achRed;
  // The pages get their dialog before RefreshBtn can activate them, because the day page updates
  // the red points through this pointer as soon as it is enabled.
  if (UIDayTaskPanel* p = dayTaskPanel.Get()) p->SetDlg(this);
  if (UITaskPanel* p = taskPanel.Get()) p->SetDlg(this);
  onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
  RefreshBtn();
}

// Pairs with the Add in OnEnable. Without it each showing would leave one more listener behind.
void TaskDlg::OnDisable() { onParamChange.RemoveAll(this); }

void TaskDlg::SetParams(const ParamsPtr& p) {
  // A carrier of another kind would throw on GetDel: the previous delegate stays.
  if (!p || p->kind() != Params::ParamKind::Del) return;
  OnRefreshAction = p->GetDel();
}

void TaskDlg::RefreshBtn() {
  if (UIDayTaskPanel* p = dayTaskPanel.Get()) p->gameObject()->SetActive(isDayTaskPanel);
  if (UITaskPanel* p = taskPanel.Get()) p->gameObject()->SetActive(!isDayTaskPanel);
  // The shown page's tab takes closeSp and the other takes openSp, so the two lines must stay
  // mirror images.
  if (engine::UIImage* img = dayTaskImage.Get()) img->sprite = isDayTaskPanel ? closeSp : openSp;
  if (engine::UIImage* img = achievementTaskImage.Get()) img->sprite = isDayTaskPanel ? openSp : closeSp;
  SetRedPoint();
}

void TaskDlg::SetRedPoint() {
  TaskDataMgr& tasks = world().Get<TaskDataMgr>();
  SetShown(achievementTaskRedPointGo, tasks.RefreshTaskRedPoint());
  SetShown(dayTaskRedPointGo, tasks.RefreshDayTaskRedPoint());
}

void TaskDlg::Btn_OnChangeTaskTypeClick(int id) {
  if (id != 0 && id != 1) {
    engine::Log::Debug("TaskDlg: no page " + std::to_string(id));
    return;
  }
  const bool wantDay = id == 0;
  // A click on the tab already shown ends here, so its page is not set up again.
  if (wantDay == isDayTaskPanel) return;
  isDayTaskPanel = wantDay;
  RefreshBtn();
}

void TaskDlg::Btn_OnCloseClick() {
  // Falls back to hiding the dialog directly when there is no manager or HideDlg returns false, so
  // the delegate below runs after a hide on either path.
  if (UIMgr* ui = UIMgr::Instance(world()); !(ui && ui->HideDlg(UIDlgId::TaskDlg))) Hide();
  // Copied first: the delegate may open the dialog again and hand over a new one.
  if (std::function<void()> action = OnRefreshAction) action();
}

void TaskDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("dayTaskPanel", dayTaskPanel);
  v.Field("taskPanel", taskPanel);
  v.Field("dayTaskImage", dayTaskImage);
  v.Field("achievementTaskImage", achievementTaskImage);
  v.Field("openSp", openSp);
  v.Field("closeSp", closeSp);
  v.Field("dayTaskRedPointGo", dayTaskRedPointGo);
  v.Field("achievementTaskRedPointGo", achievementTaskRedPointGo);
  v.Field("isDayTaskPanel", isDayTaskPanel);
}

}  // namespace game
