/*
 * Keeps the player's task progress in memory and mirrors it as delimited text in the settings
 * store. The constructor reads the stored entries once, repairing or skipping bad pieces; later
 * changes work on the maps, and a save rewrites the whole text of its entry. A day task starts as
 * a grade from the shuffle bag, which picks a star and an award type, then a table row, and the
 * pay is fixed in the slot. Callers pass in the current time, except for the day-task red point,
 * which reads the world clock.
 */
#include "core/data/TaskDataMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "core/data/LevelDataMgr.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {
// For these kinds a task's target is a level id, so progress is asked of LevelDataMgr and the
// stored counter is not used.
bool IsLevelKind(TaskType t) {
  return t == TaskType::PassLevel || t == TaskType::PerfectPassLevel ||
         t == TaskType::PassLevel_2 || t == TaskType::PerfectPassLevel_2;
}
bool IsPerfectKind(TaskType t) {
  return t == TaskType::PerfectPassLevel || t == TaskType::PerfectPassLevel_2;
}
}  // namespace

// LoadDayTasks checks stored rows against DataTables, so the tables must be available from the
// world by now. LoadSignIn may already write to the store.
TaskDataMgr::TaskDataMgr(engine::World& world) : world_(world) {
  LoadTasks();
  LoadBag();
  LoadDayTasks();
  LoadSignIn();
}

TaskDataMgr& TaskDataMgr::Instance() { return engine::World::Current().Get<TaskDataMgr>(); }

// ---------------------------------------------------------------- loading and saving

void TaskDataMgr::LoadTasks() {
  // Each record is "kind,counter,target" closed by '/': "3,12,10/" is kind 3 with counter 12 and
  // last claimed target 10. Fields after the third are ignored.
  std::string text = world_.settings().GetString(Key_Wickmere_TaskData, "");
  for (std::string_view piece : DataText::Split(text, '/')) {
    auto parts = DataText::Split(piece, ',');
    std::optional<int> kind, counter, target;
    if (parts.size() >= 3) {
      kind = DataText::ParseInt(parts[0]);
      counter = DataText::ParseInt(parts[1]);
      target = DataText::ParseInt(parts[2]);
    }
    if (!kind || !counter || !target) {
      DataText::LogRepair(Key_Wickmere_TaskData,
                          "skipped an unreadable item: \"" + std::string(piece) + "\"");
      continue;
    }
    if (*counter < 0 || *target < 0) {
      DataText::LogRepair(Key_Wickmere_TaskData, "a negative counter or target reads as 0");
      // Clamping rather than skipping keeps the other number: "3,-5,20" still remembers that
      // target 20 was claimed.
      counter = std::max(*counter, 0);
      target = std::max(*target, 0);
    }
    if (!taskDic.Add(*kind, TaskData{*counter, *target}))
      DataText::LogRepair(Key_Wickmere_TaskData, "a repeated kind keeps its first record");
  }
}

void TaskDataMgr::LoadBag() {
  std::string text = world_.settings().GetString(Key_Wickmere_DayTaskIdListData, "");
  for (int grade : DataText::ParseIntList(text, ',', Key_Wickmere_DayTaskIdListData)) {
    // RefreshDayTask derives star and award type from the grade by arithmetic, so nothing outside
    // 1..10 may enter the bag.
    if (grade >= 1 && grade <= 10) qualityIdList.push_back(grade);
    else DataText::LogRepair(Key_Wickmere_DayTaskIdListData, "dropped a grade outside 1..10");
  }
}

void TaskDataMgr::LoadDayTasks() {
  const DayTaskConfig& config = world_.Get<DataTables>().dayTaskConfig();
  std::string text = world_.settings().GetString(Key_Wickmere_DayTaskData, "");
  for (std::string_view piece : DataText::Split(text, ';')) {
    // A slot reads "slot-state,time,row,amount". Only the text between the first and second '-' is
    // used as fields, so the formatted time must contain none of the separators '-', ',' and ';'.
    auto halves = DataText::Split(piece, '-');
    std::optional<int> slot, state, row, amount;
    std::string_view timeText;
    if (halves.size() >= 2) {
      slot = DataText::ParseInt(halves[0]);
      auto fields = DataText::Split(halves[1], ',');
      if (fields.size() >= 4) {
        state = DataText::ParseInt(fields[0]);
        timeText = fields[1];
        row = DataText::ParseInt(fields[2]);
        amount = DataText::ParseInt(fields[3]);
      }
    }
    // A slot that cannot be read whole is left empty: the screen draws a new task into it.
    if (!slot || !state || !row || !amount || *slot < kFirstSlot || *slot > kLastSlot ||
        (*state != 0 && *state != 1)) {
      DataText::LogRepair(Key_Wickmere_DayTaskData,
                          "skipped an unreadable slot: \"" + std::string(piece) + "\"");
      continue;
    }
    // A slot with an unknown row could never complete, because IsCompleteDayTaskByIndex returns
    // false for it. Left out, it is drawn anew by GetDayTaskData.
    if (!config.GetInfo(*row)) {
      DataText::LogRepair(Key_Wickmere_DayTaskData, "skipped a slot whose task the table lacks");
      continue;
    }
    DayTaskData data{*state, DataText::ParseDateOrMin(timeText, Key_Wickmere_DayTaskData), *row,
                     std::max(*amount, 0)};
    if (!dayTaskDic.Add(*slot, data))
      DataText::LogRepair(Key_Wickmere_DayTaskData, "a repeated slot keeps its first task");
  }
}

void TaskDataMgr::LoadSignIn() {
  auto& store = world_.settings();
  // Without a stored claim the time is the minimum date, so the first sign-in is due at once.
  signInTime = DataText::ParseDateOrMin(
      store.GetString(Key_Wickmere_SignInTimeData,
                      DataText::FormatDate(engine::DateTime::MinValue())),
      Key_Wickmere_SignInTimeData);

  std::string text = store.GetString(Key_Wickmere_SignInTaskData, "");
  for (std::string_view piece : DataText::Split(text, ';')) {
    auto parts = DataText::Split(piece, ',');
    std::optional<int> day, state;
    if (parts.size() >= 2) {
      day = DataText::ParseInt(parts[0]);
      state = DataText::ParseInt(parts[1]);
    }
    if (!day || !state) {
      DataText::LogRepair(Key_Wickmere_SignInTaskData,
                          "skipped an unreadable day: \"" + std::string(piece) + "\"");
      continue;
    }
    // GetCurSignInDay counts every claimed entry in the map, so an extra day here would shift the
    // day on offer.
    if (*day < 1 || *day > 7) {
      DataText::LogRepair(Key_Wickmere_SignInTaskData, "ignored a day outside 1..7");
      continue;
    }
    if (*state != 0 && *state != 1) {
      // Reading it as open could pay the day twice; as claimed it is paid at most once.
      DataText::LogRepair(Key_Wickmere_SignInTaskData, "an unknown state reads as claimed");
      state = 1;
    }
    // Set lets the last state of a repeated day win, while the other loaders use Add and keep the
    // first.
    signInTaskDic.Set(*day, *state);
  }
  // Every one of the seven days exists, so no claim can leave a day that is offered for ever.
  bool added = false;
  // Add reports true just for a day that was missing, and |= does not short-circuit, so all seven
  // days are tried.
  for (int day = 1; day <= 7; ++day) added |= signInTaskDic.Add(day, 0);
  if (added) SaveSignInDays();
}

void TaskDataMgr::SaveTasks() {
  std::string s;
  for (const auto& [kind, data] : taskDic)
    s += std::to_string(kind) + "," + std::to_string(data.curRecordNum) + "," +
         std::to_string(data.getAwardNum) + "/";
  world_.settings().SetString(Key_Wickmere_TaskData, s);
}

void TaskDataMgr::SaveDayTasks() {
  std::string s;
  for (const auto& [slot, d] : dayTaskDic)
    s += std::to_string(slot) + "-" + std::to_string(d.stateId) + "," +
         DataText::FormatDate(d.time) + "," + std::to_string(d.taskId) + "," +
         std::to_string(d.awardNum) + ";";
  world_.settings().SetString(Key_Wickmere_DayTaskData, s);
}

void TaskDataMgr::SaveBag() {
  std::string s;
  for (int grade : qualityIdList) s += std::to_string(grade) + ",";
  world_.settings().SetString(Key_Wickmere_DayTaskIdListData, s);
}

void TaskDataMgr::SaveSignInDays() {
  std::string s;
  for (const auto& [day, state] : signInTaskDic)
    s += std::to_string(day) + "," + std::to_string(state) + ";";
  world_.settings().SetString(Key_Wickmere_SignInTaskData, s);
}

void TaskDataMgr::SaveSignInTime() {
  world_.settings().SetString(Key_Wickmere_SignInTimeData, DataText::FormatDate(signInTime));
}

// ---------------------------------------------------------------- tasks

void TaskDataMgr::TaskDataRecord(TaskType _type, int record) {
  // The record is made before the table is asked, so a kind without tasks gets an entry, but the
  // reported amount is not applied to it.
  TaskData& data = taskDic.GetOrAdd(static_cast<int>(_type));
  const auto& tasks = world_.Get<DataTables>().taskConfig().GetInfoList(_type);
  if (tasks.empty()) return;  // the record stays in memory only
  // The first task's recordType decides for the whole kind. With a counter of 7, reporting 5
  // leaves 7 under Count and gives 12 under Add; an Add sum below 0 becomes 0.
  switch (tasks.front()->recordType) {
    case RecordType::Count: data.curRecordNum = std::max(data.curRecordNum, record); break;
    case RecordType::Add:
      data.curRecordNum = std::max(DataText::AddClamped(data.curRecordNum, record), 0);
      break;
  }
  // Saved before the event is raised, so listeners run with the new record already in the store.
  SaveTasks();
  OnRefreshTaskDataAction.Raise();
}

const TaskDataMgr::TaskData& TaskDataMgr::GetTaskData(TaskType _type) {
  if (const TaskData* d = taskDic.Find(static_cast<int>(_type))) return *d;
  // Creating a record writes to the store but raises no event. RefreshTaskRedPoint comes through
  // here, so even a red-point check can cause a save.
  TaskData& made = taskDic.GetOrAdd(static_cast<int>(_type));
  SaveTasks();
  return made;
}

// The claimed target simply replaces the old one. Whether the task is reached is not checked and
// nothing is paid here, so the caller does both and claims targets in rising order.
void TaskDataMgr::GetTaskAward(TaskType _type, int award) {
  taskDic.GetOrAdd(static_cast<int>(_type)).getAwardNum = award;
  SaveTasks();
  OnRefreshTaskDataAction.Raise();
}

bool TaskDataMgr::RefreshTaskRedPoint() {
  const TaskConfig& config = world_.Get<DataTables>().taskConfig();
  const LevelDataMgr& levels = world_.Get<LevelDataMgr>();
  for (TaskType kind : config.GetTaskList()) {
    TaskData data = GetTaskData(kind);
    const auto& tasks = config.GetInfoList(kind);
    if (tasks.empty()) continue;
    // The current task is the first whose target exceeds the last claimed one, which relies on the
    // list rising by target. With targets 10, 50 and 100 and 10 claimed it is 50. With 100 claimed
    // the last task stays, and the comparisons with getAwardNum below rule it out.
    const TaskInfo* current = tasks.back();
    for (const TaskInfo* t : tasks)
      if (t->targetNumber > data.getAwardNum) {
        current = t;
        break;
      }
    int target = current->targetNumber;
    if (IsLevelKind(kind)) {
      if (data.getAwardNum >= target) continue;
      if (!levels.IsPassLevel(target)) continue;
      if (IsPerfectKind(kind)) {
        const LevelInfo* row = levels.GetLevelInfo(target);
        if (!row) continue;  // a level the table lacks cannot be judged
        // A perfect pass needs stored pass data of at least levelHp, or 1000 on a Gold level.
        int full = row->type == LevelType::Gold ? 1000 : row->levelHp;
        if (levels.GetLevelPassData(target) >= full) return true;
      } else {
        return true;
      }
    } else if (data.curRecordNum >= target && data.getAwardNum < target) {
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- day tasks

const TaskDataMgr::DayTaskData* TaskDataMgr::GetDayTaskData(int index,
                                                             const engine::DateTime& timer) {
  // The index is not checked here. A slot outside kFirstSlot..kLastSlot would be stored but
  // dropped at the next load.
  if (const DayTaskData* d = dayTaskDic.Find(index)) return d;
  return RefreshDayTask(index, timer, true);
}

int TaskDataMgr::GoldDayTaskAmount(int baseAmount) const {
  const LevelDataMgr& levels = world_.Get<LevelDataMgr>();
  // Gold pay grows with the highest level passed at difficulty 1; without a row for it the factor
  // is 1. A base of 50 with factor 1.5 gives 75 and pays 70, while a base of 5 with factor 1
  // rounds down to 0 and pays the minimum of 10.
  const LevelInfo* level = levels.GetLevelInfo(levels.GetMaxPassLevelByDifficulty(1));
  float revise = level ? level->boxNumberRevise : 1.0f;
  // Nearest integer with halves to even (the default rounding mode), then down to tens.
  double scaled = std::nearbyint(static_cast<double>(revise * static_cast<float>(baseAmount)));
  // Casting a double outside the int range is undefined, so it is limited first. The negated
  // comparison also catches NaN, which becomes the int maximum; a hugely negative value becomes 0
  // and ends as 10.
  if (!(scaled < std::numeric_limits<int>::max())) scaled = std::numeric_limits<int>::max();
  if (!(scaled > std::numeric_limits<int>::min())) scaled = 0;
  int rounded = static_cast<int>(scaled);
  return std::max(10, rounded / 10 * 10);
}

const TaskDataMgr::DayTaskData* TaskDataMgr::RefreshDayTask(int index,
                                                             const engine::DateTime& timer,
                                                             bool isNormal) {
  int grade = GetRandomDayTaskQualityId(isNormal);
  // Grades 1..5 and 6..10 both map to stars 1..5: grade 3 is gold star 3, and grade 8 gives (8 -
  // 1) % 5 + 1 = 3, diamond star 3.
  int star = (grade - 1) % 5 + 1;
  DayAwardType awardType = grade <= 5 ? DayAwardType::Gold : DayAwardType::Diamond;
  auto rows = world_.Get<DataTables>().dayTaskConfig().GetInfoList(star, awardType);
  if (rows.empty()) {
    engine::Log::Error("no day task of star " + std::to_string(star) + " for award type " +
                       std::to_string(static_cast<int>(awardType)));
    return nullptr;
  }
  const DayAwardInfo* row = rows[world_.random().Range(0, static_cast<int>(rows.size()))];
  // The pay is settled at the draw and stored in the slot, so levels passed later do not change
  // it. Diamond pay is taken from the table unscaled.
  int amount = awardType == DayAwardType::Gold ? GoldDayTaskAmount(row->awardNum) : row->awardNum;
  // The time stored here is the draw time, which DayTaskRefresh compares; StartTaskById later
  // replaces it with the start time.
  DayTaskData& slot = dayTaskDic.Set(index, DayTaskData{0, timer, row->index, amount});
  SaveDayTasks();
  StatisticsControl::Instance(world_).DoStatistics_TaskDay_Refresh(row->index);
  return &slot;
}

void TaskDataMgr::StartTaskById(int index, const engine::DateTime& timer) {
  DayTaskData* d = dayTaskDic.Find(index);
  if (!d) return;
  // The state is not checked first, so a second call on a started task begins its duration again.
  d->stateId = 1;
  d->time = timer;
  SaveDayTasks();
}

bool TaskDataMgr::IsCompleteDayTaskByIndex(int index, const engine::DateTime& nowTime) const {
  const DayTaskData* d = dayTaskDic.Find(index);
  if (!d) return false;
  const DayAwardInfo* row = world_.Get<DataTables>().dayTaskConfig().GetInfo(d->taskId);
  if (!row) return false;
  // The state is not looked at: for a task not yet started this measures from the draw, so callers
  // test stateId first, as RefreshDayTaskRedPoint does. A task of 600 seconds started at 10:00:00
  // is complete from 10:10:00 on.
  return DataText::SecondsBetween(d->time, nowTime) >= row->timeSeconds;
}

void TaskDataMgr::DayTaskRefresh(const engine::DateTime& timer) {
  // Slots are collected first because RefreshDayTask writes to the map being walked. Started tasks
  // are left alone, so they can run past midnight.
  std::vector<int> stale;
  for (const auto& [slot, d] : dayTaskDic)
    if (d.stateId != 1 && d.time.DayOfYear() != timer.DayOfYear()) stale.push_back(slot);
  for (int slot : stale) RefreshDayTask(slot, timer, true);
}

bool TaskDataMgr::RefreshDayTaskRedPoint() const {
  if (dayTaskDic.Empty()) return true;
  const engine::DateTime now = world_.clock().Now();
  for (const auto& [slot, d] : dayTaskDic) {
    if (d.stateId == 0) return true;
    if (d.stateId == 1 && IsCompleteDayTaskByIndex(slot, now)) return true;
  }
  return false;
}

int TaskDataMgr::GetRandomDayTaskQualityId(bool _isNormal) {
  if (qualityIdList.empty()) {
    // A fresh bag holds 400 grades, so its first draw gives grade 1 with a chance of 100 in 400
    // and grade 5 with 1 in 400.
    for (int g = 1; g <= 10; ++g) qualityIdList.insert(qualityIdList.end(), dayTaskArray[g - 1], g);
  }
  auto& rnd = world_.random();
  int grade = 0;
  if (!_isNormal) {
    // This draw leaves the bag as it is: 0..50 gives grade 8 (diamond star 3) and anything higher
    // grade 3 (gold star 3).
    grade = rnd.Range(0, 100) <= 50 ? 8 : 3;
  } else {
    int pos = rnd.Range(0, static_cast<int>(qualityIdList.size()));
    grade = qualityIdList[static_cast<size_t>(pos)];
    // Drawing without putting back makes each grade come up exactly as often as the bag holds it.
    // Saving at once lets a restart go on with the same bag.
    qualityIdList.erase(qualityIdList.begin() + pos);
    SaveBag();
  }
  // Gold star 5 is held back until level 10 is passed. The swap comes after the removal, so the
  // drawn 5 is used up all the same.
  if (grade == 5 && !world_.Get<LevelDataMgr>().IsPassLevel(10)) grade = 4;
  return grade;
}

// ---------------------------------------------------------------- sign-in

int TaskDataMgr::GetSignInState(int dayId) const {
  const int* s = signInTaskDic.Find(dayId);
  return s ? *s : 0;
}

void TaskDataMgr::GetSignInAward(int dayId, const engine::DateTime& _time) {
  // The claim time is the day stamp and goes last: an interruption between the two writes
  // keeps the claimed day, and at worst offers the next day early.
  if (int* s = signInTaskDic.Find(dayId)) {
    *s = 1;
    SaveSignInDays();
  }
  // The stamp moves even when the day is not in the map or was already claimed, so callers check
  // IsFullGetSignInAward beforehand.
  signInTime = _time;
  SaveSignInTime();
}

bool TaskDataMgr::IsFullGetSignInAward(const engine::DateTime& _time) const {
  return DataText::IsLaterDay(signInTime, _time);
}

int TaskDataMgr::GetCurSignInDay(const engine::DateTime& _time) const {
  int claimed = 0;
  for (const auto& [day, state] : signInTaskDic)
    if (state == 1) ++claimed;
  // With three days claimed this is 4 when a claim is due and 3 after today's claim. With all
  // seven claimed and a new day begun it is 8, which is no day of the map.
  return claimed + (IsFullGetSignInAward(_time) ? 1 : 0);
}

std::vector<int> TaskDataMgr::GetUnLockedTrapList() const {
  const SignInTaskConfig& config = world_.Get<DataTables>().signInTaskConfig();
  std::vector<int> out;
  for (const auto& [day, state] : signInTaskDic) {
    // Claimed days no longer count. A day without a table row adds nothing, and an id of 0 in a
    // row's list is passed over.
    if (state != 0) continue;
    if (const SignInAwardInfo* row = config.GetInfo(day))
      for (int id : row->unLockedList)
        if (id != 0) out.push_back(id);
  }
  return out;
}

}  // namespace game
