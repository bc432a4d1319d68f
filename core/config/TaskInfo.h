#pragma once
// One row of the task table: a counter of one kind reaching a target pays an award.
#include <string>

#include "core/config/RowReader.h"

namespace game {

/// What a task counts.
enum class TaskType {
  KillEnemy = 1,
  ExpendPower = 2,
  TerrainKill = 3,
  VedioNum = 4,
  TrapLevel = 5,
  PassLevel = 6,
  PerfectPassLevel = 7,
  SignInDay = 8,
  TrapCardNum = 9,
  PassLevel_2 = 10,
  PerfectPassLevel_2 = 11,
};
/// How reported amounts update a task counter.
enum class RecordType { Add = 1, Count = 2 };
/// Kind of task award.
enum class TaskAwardType { Power = 1, Gold = 2, Diamond = 3, Box = 4 };

/// A task's award: its kind and amount (the chest id for Box).
struct TaskAwardInfo {
  TaskAwardType awardType = TaskAwardType::Gold;
  int number = 0;
  /// Parse "award type,amount" from a cell (two integers needed).
  static TaskAwardInfo Parse(RowReader& cells, size_t column);
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("awardType", s.awardType);
    v("number", s.number);
  }
};

struct TaskInfo {
  int index = 0;
  TaskType taskType = TaskType::KillEnemy;
  RecordType recordType = RecordType::Add;
  int targetNumber = 0;
  TaskAwardInfo awardInfo;
  std::string destribe;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 6;
  /// Parse the 6 cells in column order.
  static TaskInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("taskType", s.taskType);
    v("recordType", s.recordType);
    v("targetNumber", s.targetNumber);
    v("awardInfo", s.awardInfo);
    v("destribe", s.destribe);
  }
};

}  // namespace game
