/*
 * Draws one day-task slot from the stored task data and a given time, and handles its start and
 * claim clicks. InitData ties the slot to its page and number, after which Update redraws it at a
 * fixed interval using the world clock. Clicks instead ask ServerTime for a stamp and act in the
 * callback, so the task data is looked up or checked again when the stamp arrives. After a
 * successful action the page is told through BtnRefresh, which also updates the dialog's red
 * points.
 */
#include "screens/tasks/UIDayTaskItem.h"

#include <algorithm>
#include <cstdio>

#include "core/config/DayTaskConfig.h"
#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/ServerTime.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Common.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/tasks/DayTaskNames.h"
#include "screens/tasks/UIDayTaskPanel.h"
#include "screens/widgets/UIStarGroup.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00". Negative
// input would print signs in the fields, so the caller clamps first.
std::string Clock(int64_t seconds) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}

// Keeps one decimal, so 5400 seconds give "1.5" and 1000 seconds give "0.3".
std::string Hours(int seconds) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(seconds) / 3600.0);
  return buf;
}

}  // namespace

UIDayTaskItem* UIDayTaskItem::Build(engine::GameObject& root) {
  auto* item = root.AddComponent<UIDayTaskItem>();
  item->loadImage = UILayout::Image(root, "Bg", {0, 0}, {950, 230}, "daytask_bg_1");
  item->goldGo = UILayout::Image(root, "Gold", {-380, 20}, {120, 120}, "icon_gold")->gameObject();
  item->diamondGo = UILayout::Image(root, "Diamond", {-380, 20}, {120, 120}, "icon_diamond")->gameObject();
  item->numText = UILayout::Label(root, "Num", {-380, -70}, {160, 50}, "");
  item->nameText = UILayout::Label(root, "Name", {-60, 70}, {400, 60}, "");
  engine::GameObject* stars = UILayout::Element(root, "StarsRow", {-60, 10}, {400, 50});
  item->starGroup = UIStarGroup::Create(*stars, "Stars", {0, 0});
  engine::GameObject* bar = UILayout::Element(root, "Bar", {-60, -60}, {400, 40});
  // Fill and Time are children of this element, so hiding barGo hides both with it.
  item->barGo = bar;
  item->fillImage = UILayout::Image(*bar, "Fill", {0, 0}, {400, 40}, "bar_fill");
  item->fillTimeText = UILayout::Label(*bar, "Time", {0, 0}, {400, 40}, "");
  item->taskTimeText = UILayout::Label(root, "Duration", {-60, -60}, {400, 40}, "");
  // Buttons are wired in InitData: a copy of the template starts without listeners.
  item->getGo = UILayout::Button(root, "GetBtn", {340, 0}, {220, 100}, "Claim")->gameObject();
  item->startGo = UILayout::Button(root, "StartBtn", {340, 0}, {220, 100}, "Start")->gameObject();
  item->stayGo = UILayout::Label(root, "Stay", {340, 0}, {220, 100}, "In progress")->gameObject();
  engine::GameObject* locked = UILayout::Image(root, "Locked", {0, 0}, {950, 230}, "locked")->gameObject();
  item->lockedGo = locked;
  item->unlockTipText = UILayout::Label(*locked, "Tip", {0, 0}, {800, 80}, "");
  // Nothing to claim or start until the slot is shown with its task.
  for (auto* go : {item->getGo.Get(), item->startGo.Get(), item->stayGo.Get(), item->barGo.Get(), locked})
    go->SetActive(false);
  return item;
}

// Clears this item's earlier listeners before adding the new one, so calling InitData again does
// not make one click run the handler twice. A missing object or button is skipped.
void UIDayTaskItem::Wire(const engine::Ref<engine::GameObject>& go, void (UIDayTaskItem::*handler)()) {
  engine::GameObject* g = go.Get();
  auto* button = g ? g->GetComponent<engine::UIButton>() : nullptr;
  if (!button) return;
  button->onClick.RemoveAll(this);
  button->onClick.Add(this, [this, handler] { (this->*handler)(); });
}

// The slot number must be set before OnRefresh, which reads m_Index to choose the task and the
// lock rule.
void UIDayTaskItem::InitData(UIDayTaskPanel* panel, int slot) {
  dayTaskPanel = panel;
  m_Index = slot;
  Wire(getGo, &UIDayTaskItem::Btn_OnGetAwardClick);
  Wire(startGo, &UIDayTaskItem::Btn_OnStartTaskClick);
  OnRefresh();
}

// Resets the click latches, so a slot that was hidden while a request was waiting accepts clicks
// again when shown.
void UIDayTaskItem::OnEnable() {
  isGet = false;
  isStart = false;
  curTime = 0.0f;
}

void UIDayTaskItem::Update() {
  curTime += engine::Time::deltaTime();
  if (curTime >= kRefreshInterval) {
    OnRefresh();
    // Subtracting keeps the overshoot: at 0.52 the next interval starts from 0.02 and the pace
    // does not drift. At most one refresh runs per frame, so after a 1.2 second frame 0.7 remains
    // and the next frame refreshes again.
    curTime -= kRefreshInterval;
  }
}

void UIDayTaskItem::OnRefresh() { Refresh(world().clock().Now()); }

// Takes the time as a parameter so that click handlers and the page can draw with the very stamp
// they used to change the data. There are three outcomes: locked, no task, or the full slot.
void UIDayTaskItem::Refresh(const engine::DateTime& now) {
  engine::World& w = world();
  const LevelDataMgr& levels = w.Get<LevelDataMgr>();
  // Slot 4 waits for level 10 and slot 5 for level 15; slots 1 to 3 have no lock. A locked slot
  // returns before its task data is requested, and the widgets under the cover keep their last
  // state.
  const bool lockedSlot4 = m_Index == 4 && !levels.IsPassLevel(10);
  const bool lockedSlot5 = m_Index == 5 && !levels.IsPassLevel(15);
  if (lockedSlot4 || lockedSlot5) {
    SetShown(lockedGo, true);
    if (unlockTipText) unlockTipText->text = lockedSlot4 ? "Activated in stage 1-10" : "Activated in stage 2-5";
    return;
  }
  SetShown(lockedGo, false);
  const TaskDataMgr::DayTaskData* data = w.Get<TaskDataMgr>().GetDayTaskData(m_Index, now);
  // The row lookup depends on data, so a missing task and a task id without a config row both end
  // in the branch below.
  const DayAwardInfo* row = data ? w.Get<DataTables>().dayTaskConfig().GetInfo(data->taskId) : nullptr;
  if (!data || !row) {
    // No task could be drawn: nothing to start or claim.
    for (const auto* go : {&getGo, &startGo, &stayGo, &barGo}) SetShown(*go, false);
    return;
  }
  SetShown(goldGo, row->awardType == DayAwardType::Gold);
  SetShown(diamondGo, row->awardType == DayAwardType::Diamond);
  if (numText) numText->text = Common::ConvertIntToString(data->awardNum);
  if (nameText) nameText->text = row->name;
  if (UIStarGroup* stars = starGroup.Get()) stars->SetStarData(row->star, 5);
  // Star 3 picks index 2. A star count below 1 or beyond the list leaves the previous picture in
  // place rather than indexing outside it.
  if (loadImage && row->star >= 1 && static_cast<size_t>(row->star) <= loadSprites.size())
    loadImage->sprite = loadSprites[static_cast<size_t>(row->star - 1)];

  // State 1 is a running task and state 0 one that can still be started or redrawn.
  const bool started = data->stateId == 1;
  SetShown(barGo, started);
  const int64_t elapsed = DataText::SecondsBetween(data->time, now);
  const int duration = row->timeSeconds;
  // A task without a duration is done at once (and must not divide).
  const double f = duration > 0 ? static_cast<double>(elapsed) / duration : 1.0;
  if (fillImage) fillImage->SetFillAmount(static_cast<float>(f));
  if (fillTimeText) {
    // With a duration of 3600 and 600 elapsed, 3000 seconds remain and the text is "00:50:00". The
    // clamp keeps the text from passing zero, or from exceeding the duration if the clock was set
    // back. The inner max keeps the upper bound at zero or more, since std::clamp needs its bounds
    // in order.
    const int64_t left = std::clamp<int64_t>(duration - elapsed, 0, std::max(duration, 0));
    fillTimeText->text = f >= 1.0 ? "Completed" : Clock(left);
  }
  if (taskTimeText) {
    taskTimeText->gameObject()->SetActive(!started);
    taskTimeText->text = "Mission duration: " + Hours(duration) + "hour";
  }
  SetShown(getGo, f >= 1.0);
  SetShown(startGo, !started);
  SetShown(stayGo, started && f < 1.0);
}

void UIDayTaskItem::Btn_OnStartTaskClick() {
  // Latched before the request goes out, so a second click while the stamp is pending does not
  // send another.
  if (isStart) return;
  isStart = true;
  ServerTime::GetServerTime(
      *this,
      [this](const engine::DateTime& t) {
        engine::World& w = world();
        TaskDataMgr& tasks = w.Get<TaskDataMgr>();
        // Looked up inside the callback, because the slot may have changed between the click and
        // the arrival of the stamp.
        const auto* data = tasks.GetdayTaskDic().Find(m_Index);
        // Starting again would set a running task's clock back to zero.
        if (!data || data->stateId != 0) {
          engine::Log::Debug("UIDayTaskItem: slot " + std::to_string(m_Index) + " has no task to start");
          return;
        }
        // Copied before the start, and the slot is looked up again afterwards, so nothing relies
        // on the data pointer once StartTaskById has changed the task.
        const int taskId = data->taskId;
        tasks.StartTaskById(m_Index, t);
        // Starting may have used up the last unstarted task, in which case the page's redraw
        // button has to turn grey.
        if (UIDayTaskPanel* panel = dayTaskPanel.Get()) panel->BtnRefresh();
        StatisticsControl::Instance(w).DoStatistics_TaskDay_Get(taskId);
        if (const auto* started = tasks.GetdayTaskDic().Find(m_Index))
          SDKControl::Instance(w).TaskStatistics(w.Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1),
                                                 DayTaskNames::ItemName(w, m_Index, *started));
        Refresh(t);
      },
      [this] { isStart = false; });
}

void UIDayTaskItem::Btn_OnGetAwardClick() {
  if (isGet) return;
  isGet = true;
  ServerTime::GetServerTime(
      *this,
      [this](const engine::DateTime& t) {
        engine::World& w = world();
        // The button was shown by the world clock, but the claim is decided with the server stamp.
        // If that says the task is not finished, the click ends without a tip.
        if (!w.Get<TaskDataMgr>().IsCompleteDayTaskByIndex(m_Index, t)) return;
        // The award is not granted here; the tip receives the slot number and takes over.
        if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowTip(UITipId::DayTaskAwardTip, Params::Factory::Create(m_Index));
        if (UIDayTaskPanel* panel = dayTaskPanel.Get()) panel->BtnRefresh();
      },
      [this] { isGet = false; });
}

void UIDayTaskItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("goldGo", goldGo);
  v.Field("diamondGo", diamondGo);
  v.Field("numText", numText);
  v.Field("nameText", nameText);
  v.Field("starGroup", starGroup);
  v.Field("barGo", barGo);
  v.Field("fillImage", fillImage);
  v.Field("fillTimeText", fillTimeText);
  v.Field("taskTimeText", taskTimeText);
  v.Field("getGo", getGo);
  v.Field("startGo", startGo);
  v.Field("stayGo", stayGo);
  v.Field("lockedGo", lockedGo);
  v.Field("unlockTipText", unlockTipText);
  v.Field("loadImage", loadImage);
  v.Field("loadSprites", loadSprites);
  v.Field("m_Index", m_Index);
  v.Field("curTime", curTime);
  v.Field("isGet", isGet);
  v.Field("isStart", isStart);
  v.Field("dayTaskPanel", dayTaskPanel);
}

}  // namespace game
