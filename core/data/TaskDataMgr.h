#pragma once
// Player tasks: achievement counters per task kind with the last claimed target, five timed day
// tasks drawn from a persisted shuffle bag of grades, and the seven-day sign-in.
#include <string>
#include <vector>

#include "core/config/TaskInfo.h"
#include "core/data/OrderedMap.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class TaskDataMgr {
 public:
  /// A task kind's counter and the target of the last task claimed (0 before any claim).
  struct TaskData {
    int curRecordNum = 0;
    int getAwardNum = 0;
  };
  /// A day-task slot: drawn (0) or started (1), when drawn or started, its row and its pay.
  struct DayTaskData {
    int stateId = 0;
    engine::DateTime time;
    int taskId = 0;
    int awardNum = 0;
  };

  static constexpr const char* Key_Wickmere_TaskData = "Key_Wickmere_TaskData";
  static constexpr const char* Key_Wickmere_DayTaskData = "Key_Wickmere_DayTaskData";
  static constexpr const char* Key_Wickmere_DayTaskIdListData = "Key_Wickmere_DayTaskIdListData";
  static constexpr const char* Key_Wickmere_SignInTaskData = "Key_Wickmere_SignInTaskData";
  static constexpr const char* Key_Wickmere_SignInTimeData = "Key_Wickmere_SignInTimeData";
  /// How many of each grade 1..10 a refilled bag holds (400 in all).
  static constexpr int dayTaskArray[10] = {100, 75, 20, 4, 1, 100, 75, 20, 4, 1};
  /// The day-task slots the screen shows.
  static constexpr int kFirstSlot = 1;
  static constexpr int kLastSlot = 5;

  explicit TaskDataMgr(engine::World& world);

  /// Return the manager of the current world.
  static TaskDataMgr& Instance();

  // ---- tasks ----
  /// Report an amount into a task kind (added or kept as the highest, as its tasks say).
  void TaskDataRecord(TaskType _type, int record);
  /// Return the kind's record, creating (and saving) a missing one.
  const TaskData& GetTaskData(TaskType _type);
  /// Mark the task with target award as claimed; saves and raises OnRefreshTaskDataAction.
  void GetTaskAward(TaskType _type, int award);
  /// True when some task can be claimed.
  bool RefreshTaskRedPoint();
  /// Raised after a task record changes.
  engine::Event<> OnRefreshTaskDataAction;

  // ---- day tasks ----
  /// Return the slot map (slot 1..5 to its task).
  const OrderedMap<int, DayTaskData>& GetdayTaskDic() const { return dayTaskDic; }
  /// Return the slot's task, first drawing one into a missing slot; nullptr when none can be
  /// drawn (no fitting row in the day-task table). Valid until the slots next change.
  const DayTaskData* GetDayTaskData(int index, const engine::DateTime& timer);
  /// Draw a new task into the slot; nullptr (and no change) when the table has no fitting row.
  const DayTaskData* RefreshDayTask(int index, const engine::DateTime& timer, bool isNormal);
  /// Mark an existing slot started at timer.
  void StartTaskById(int index, const engine::DateTime& timer);
  /// True when the slot's task has run its whole duration by nowTime.
  bool IsCompleteDayTaskByIndex(int index, const engine::DateTime& nowTime) const;
  /// Redraw every unstarted task drawn on another day of the year than timer.
  void DayTaskRefresh(const engine::DateTime& timer);
  /// True when there is no slot yet, a task not started, or a started task that is complete.
  bool RefreshDayTaskRedPoint() const;
  /// Draw a grade 1..10 (1-5 gold stars 1-5, 6-10 diamond stars 1-5).
  int GetRandomDayTaskQualityId(bool _isNormal);
  /// Return the grades left in the bag, in bag order.
  const std::vector<int>& qualityBag() const { return qualityIdList; }

  // ---- sign-in ----
  /// Return the day's state: 0 open, 1 claimed (0 for a missing day).
  int GetSignInState(int dayId) const;
  /// Claim a day (days 1..7) and move the last claim to _time.
  void GetSignInAward(int dayId, const engine::DateTime& _time);
  /// True when a sign-in may be claimed at _time (a later calendar day than the last claim).
  bool IsFullGetSignInAward(const engine::DateTime& _time) const;
  /// Return the day the dialog offers: claimed days, plus 1 when a claim is due.
  int GetCurSignInDay(const engine::DateTime& _time) const;
  /// Return the traps of the days still open, in day order of the map, repeats kept.
  std::vector<int> GetUnLockedTrapList() const;
  /// Return the moment of the last sign-in claim.
  const engine::DateTime& GetSignInTime() const { return signInTime; }

 private:
  void LoadTasks();
  void LoadBag();
  void LoadDayTasks();
  void LoadSignIn();
  void SaveTasks();
  void SaveDayTasks();
  void SaveBag();
  void SaveSignInDays();
  void SaveSignInTime();
  int GoldDayTaskAmount(int baseAmount) const;

  engine::World& world_;
  OrderedMap<int, TaskData> taskDic;  // by kind; kinds this build does not know are kept
  OrderedMap<int, DayTaskData> dayTaskDic;
  std::vector<int> qualityIdList;
  OrderedMap<int, int> signInTaskDic;
  engine::DateTime signInTime;
};

}  // namespace game
