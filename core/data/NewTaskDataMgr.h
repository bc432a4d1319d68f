#pragma once
// The small set of daily tasks that restart every day: each counts one activity towards a fixed
// target, a completed task is claimed for points, and the points open three milestones (30, 60,
// 100). Counting starts once level 3 is passed.
#include <array>
#include <string>

#include "core/data/OrderedMap.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class NewTaskDataMgr {
 public:
  /// A task's claim flag (0 open, 1 claimed) and its count.
  struct NewTaskInfo {
    int getId = 0;
    int number = 0;
  };

  static constexpr const char* Key_Wickmere_NewDayTimeData = "Key_Wickmere_NewDayTimeData";
  static constexpr const char* Key_Wickmere_NewDayTaskData = "Key_Wickmere_NewDayTaskData";
  /// The targets of tasks 1..8.
  static constexpr std::array<int, 8> taskArray = {30, 20, 5, 1, 1, 1, 1, 1};
  /// The points each task pays.
  static constexpr std::array<int, 8> awardArray = {20, 25, 25, 20, 10, 10, 10, 10};
  /// The task texts (tasks 6 and 7 have none; task 8 is past the list).
  static constexpr std::array<const char*, 7> messageArray = {
      "Kill 30 chickens in any round.",      "20 Energy has been costed.",
      "You have watched ads for 5 times.",   "Upgrade one of any traps at a time.",
      "Pass one of any events at a time.",   "",
      ""};
  /// The milestones.
  static constexpr std::array<int, 3> awardTargetArray = {30, 60, 100};
  /// Counting starts once this level is passed.
  static constexpr int kStartLevel = 3;

  explicit NewTaskDataMgr(engine::World& world);

  /// Return the manager of the current world.
  static NewTaskDataMgr& Instance();

  /// Report addMum into a task (nothing before level 3 is passed).
  void RecordNewTask(int index, int addMum);
  /// Return the task's record, creating an empty one in memory when missing.
  const NewTaskInfo& GetNewTaskInfo(int index);
  /// Return the task's target (the first for a number outside the list).
  static int GetTargetTaskNumber(int index);
  /// Return the task's points (the first for a number outside the list).
  static int GetAwardNumberById(int index);
  /// Return the task's text (the first for a number outside the list).
  static std::string GetTaskMes(int index);
  /// Claim a task that has a record; raises OnRefreshTaskRecordAction.
  void GetUnitTastAward(int index);
  /// Return today's points: the sum of the points of the claimed tasks.
  int GetTotalAwardNumber() const;
  /// Claim a milestone when today's points reach it; raises OnRefreshTaskRecordAction.
  void GetTotalTaskAward(int number);
  /// True when that milestone is claimed.
  bool IsGetAward(int number) const { return awardNum >= number; }
  /// True when a milestone or a completed task can be claimed.
  bool IsHaveAward() const;
  /// Return the highest milestone claimed today.
  int GetAwardNum() const { return awardNum; }
  /// Return the day the tasks belong to.
  const engine::DateTime& GetLastDayTime() const { return lastDayTime; }

  /// Raised when a task reaches its target (the target and the task's text).
  engine::Event<int, std::string> OnFinishAction;
  /// Raised after counts or claims change.
  engine::Event<> OnRefreshTaskRecordAction;

 private:
  static size_t Slot(int index, size_t size);
  void LoadTasks();
  void LoadDate();
  void Save();

  engine::World& world_;
  engine::DateTime lastDayTime;
  OrderedMap<int, NewTaskInfo> taskDic;
  int awardNum = 0;
};

}  // namespace game
