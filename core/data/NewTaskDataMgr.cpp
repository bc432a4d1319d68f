/*
 * Tracks the daily tasks: a count and a claimed flag per task, plus the highest point milestone
 * claimed so far. Construction loads the tasks before the date, because a change of day clears
 * what was just loaded. In play, RecordNewTask moves the counts, GetUnitTastAward marks a task as
 * claimed, and the claimed tasks add up to the points that GetTotalTaskAward checks a milestone
 * against. All three raise the refresh event for listeners.
 */
#include "core/data/NewTaskDataMgr.h"

#include "core/data/DataText.h"
#include "core/data/LevelDataMgr.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {

NewTaskDataMgr::NewTaskDataMgr(engine::World& world) : world_(world) {
  LoadTasks();
  LoadDate();
}

NewTaskDataMgr& NewTaskDataMgr::Instance() {
  return engine::World::Current().Get<NewTaskDataMgr>();
}

void NewTaskDataMgr::LoadTasks() {
  std::string text = world_.settings().GetString(Key_Wickmere_NewDayTaskData, "");
  auto pieces = DataText::Split(text, ':');
  if (pieces.size() < 2) {
    // "0:" (no records) loads as 0 with no records; any other short text is damage.
    if (!pieces.empty() && DataText::ParseInt(pieces[0]) != 0)
      DataText::LogRepair(Key_Wickmere_NewDayTaskData, "a value without records reads as none");
    return;
  }
  if (auto award = DataText::ParseInt(pieces[0])) {
    // Only a milestone can have been claimed: round down to one so none is paid twice.
    int milestone = 0;
    // Relies on awardTargetArray rising, as the last target not above the stored number wins. With
    // targets of 20, 40 and 60, a stored 45 becomes 40.
    for (int m : awardTargetArray)
      if (*award >= m) milestone = m;
    if (milestone != *award)
      DataText::LogRepair(Key_Wickmere_NewDayTaskData, "milestone rounded down to a known one");
    awardNum = milestone;
  } else {
    DataText::LogRepair(Key_Wickmere_NewDayTaskData, "unreadable milestone reads as 0");
  }
  for (std::string_view item : DataText::Split(pieces[1], ';')) {
    auto parts = DataText::Split(item, ',');
    std::optional<int> task, got, number;
    if (parts.size() >= 3) {
      task = DataText::ParseInt(parts[0]);
      got = DataText::ParseInt(parts[1]);
      number = DataText::ParseInt(parts[2]);
    }
    // Task numbers start at 1. One outside the array is refused here, because Slot would treat it
    // as the first task.
    if (!task || !got || !number || *task < 1 || *task > static_cast<int>(taskArray.size())) {
      DataText::LogRepair(Key_Wickmere_NewDayTaskData,
                          "skipped an unreadable task: \"" + std::string(item) + "\"");
      continue;
    }
    // Any nonzero flag becomes 1, the value the point sum compares with, and a negative count
    // becomes 0.
    NewTaskInfo info{*got != 0 ? 1 : 0, std::max(*number, 0)};
    if (!taskDic.Add(*task, info))
      DataText::LogRepair(Key_Wickmere_NewDayTaskData, "a repeated task keeps its first record");
  }
}

void NewTaskDataMgr::LoadDate() {
  auto& store = world_.settings();
  engine::DateTime now = world_.clock().Now();
  std::string text = store.GetString(Key_Wickmere_NewDayTimeData, "");
  // Without a stamp there is no day to compare with, so today is stored and the loaded tasks stay.
  if (text.empty()) {
    lastDayTime = now;
    store.SetString(Key_Wickmere_NewDayTimeData, DataText::FormatDate(lastDayTime));
    return;
  }
  lastDayTime = DataText::ParseDateOrMin(text, Key_Wickmere_NewDayTimeData);
  // Only the day of the year is compared; the reset runs at start-up only.
  if (lastDayTime.DayOfYear() != now.DayOfYear()) {
    awardNum = 0;
    taskDic.Clear();
    // The cleared tasks go first and the new day stamp last, so an interruption between the two
    // writes repeats the reset at the next start instead of keeping yesterday's claims.
    Save();
    lastDayTime = now;
    store.SetString(Key_Wickmere_NewDayTimeData, DataText::FormatDate(lastDayTime));
  }
}

void NewTaskDataMgr::Save() {
  // Milestone 40 with task 1 at count 3 and task 2 claimed at count 5 is written as
  // "40:1,0,3;2,1,5;".
  std::string s = std::to_string(awardNum) + ":";
  for (const auto& [task, info] : taskDic)
    s += std::to_string(task) + "," + std::to_string(info.getId) + "," +
         std::to_string(info.number) + ";";
  world_.settings().SetString(Key_Wickmere_NewDayTaskData, s);
}

size_t NewTaskDataMgr::Slot(int index, size_t size) {
  // Turns a number from 1 into an index from 0; anything out of range falls back to the first
  // slot.
  return index >= 1 && static_cast<size_t>(index) <= size ? static_cast<size_t>(index - 1) : 0;
}

int NewTaskDataMgr::GetTargetTaskNumber(int index) {
  return taskArray[Slot(index, taskArray.size())];
}

int NewTaskDataMgr::GetAwardNumberById(int index) {
  return awardArray[Slot(index, awardArray.size())];
}

std::string NewTaskDataMgr::GetTaskMes(int index) {
  return messageArray[Slot(index, messageArray.size())];
}

void NewTaskDataMgr::RecordNewTask(int index, int addMum) {
  // Nothing is counted until kStartLevel is passed.
  if (!world_.Get<LevelDataMgr>().IsPassLevel(kStartLevel)) return;
  NewTaskInfo& info = taskDic.GetOrAdd(index);
  // Kept so that the finish event fires only on crossing the target: with target 5, going from 4
  // to 6 raises it and from 6 to 7 does not.
  int old = info.number;
  info.number = std::max(DataText::AddClamped(info.number, addMum), 0);
  int target = GetTargetTaskNumber(index);
  // Copied before the event, so a listener that changes the record cannot alter the test below.
  int now = info.number;
  OnRefreshTaskRecordAction.Raise();
  if (old < target && now >= target) OnFinishAction.Raise(target, GetTaskMes(index));
  Save();
}

const NewTaskDataMgr::NewTaskInfo& NewTaskDataMgr::GetNewTaskInfo(int index) {
  // An unknown task gets an empty record in memory; it reaches the store with the next Save.
  return taskDic.GetOrAdd(index);
}

void NewTaskDataMgr::GetUnitTastAward(int index) {
  if (NewTaskInfo* info = taskDic.Find(index)) {
    info->getId = 1;
    Save();
  }
  OnRefreshTaskRecordAction.Raise();
}

int NewTaskDataMgr::GetTotalAwardNumber() const {
  int sum = 0;
  for (const auto& [task, info] : taskDic)
    if (info.getId == 1) sum = DataText::AddClamped(sum, GetAwardNumberById(task));
  return sum;
}

void NewTaskDataMgr::GetTotalTaskAward(int number) {
  // A milestone must lie above the last claimed one, so none is granted twice.
  if (awardNum < number && GetTotalAwardNumber() >= number) {
    awardNum = number;
    Save();
  }
  OnRefreshTaskRecordAction.Raise();
}

bool NewTaskDataMgr::IsHaveAward() const {
  // Checks for an unclaimed milestone within the points first, then for a finished task not yet
  // claimed.
  int points = GetTotalAwardNumber();
  for (int m : awardTargetArray)
    if (awardNum < m && points >= m) return true;
  for (const auto& [task, info] : taskDic)
    if (info.getId == 0 && info.number >= GetTargetTaskNumber(task)) return true;
  return false;
}

}  // namespace game
