// Achievement tasks, day tasks and the sign-in days.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

class TaskDataMgrTest : public DataTest {
 protected:
  TaskDataMgr& tasks() { return world->Get<TaskDataMgr>(); }
};

TEST_F(TaskDataMgrTest, CountKindsKeepTheHighestAndAddKindsSum) {
  int events = 0;
  tasks().OnRefreshTaskDataAction.Add([&] { ++events; });
  tasks().TaskDataRecord(TaskType::VedioNum, 5);
  tasks().TaskDataRecord(TaskType::VedioNum, 3);
  tasks().TaskDataRecord(TaskType::KillEnemy, 5);
  tasks().TaskDataRecord(TaskType::KillEnemy, 3);
  EXPECT_EQ(tasks().GetTaskData(TaskType::VedioNum).curRecordNum, 5);
  EXPECT_EQ(tasks().GetTaskData(TaskType::KillEnemy).curRecordNum, 8);
  EXPECT_EQ(events, 4);
  // A kind without tasks in the table is kept in memory only.
  tasks().TaskDataRecord(TaskType::TerrainKill, 4);
  EXPECT_EQ(events, 4);
  EXPECT_EQ(Text("Key_Wickmere_TaskData").find("3,"), std::string::npos);
}

TEST_F(TaskDataMgrTest, RedPointFollowsTheFirstUnclaimedTarget) {
  // No card counted yet; making the card manager counts its first pair, then one more.
  EXPECT_FALSE(tasks().RefreshTaskRedPoint());
  world->Get<CardDataMgr>().UnlockCard(10103);
  EXPECT_TRUE(tasks().RefreshTaskRedPoint());
  tasks().GetTaskAward(TaskType::TrapCardNum, 3);
  EXPECT_FALSE(tasks().RefreshTaskRedPoint());  // next target 5
  // Level kinds look at the levels: PassLevel 2, PerfectPassLevel 3 (full 1000 hp).
  auto& levels = world->Get<LevelDataMgr>();
  levels.AddLevel(900);
  levels.AddLevel(900);
  EXPECT_TRUE(tasks().RefreshTaskRedPoint());
  tasks().GetTaskAward(TaskType::PassLevel, 2);
  levels.AddLevel(999);
  EXPECT_FALSE(tasks().RefreshTaskRedPoint());
  levels.SelectLevel(3, false);
  levels.AddLevel(1000);
  EXPECT_TRUE(tasks().RefreshTaskRedPoint());
}

TEST_F(TaskDataMgrTest, GoldDayTasksPayAtLeastTen) {
  tables.dayTasks->_list[0].awardNum = 4;  // gold star 1, row 110
  tables.dayTasks->_list.back().awardNum = 4;
  store.SetString("Key_Wickmere_DayTaskIdListData", "1,");
  Restart();
  EXPECT_EQ(tasks().RefreshDayTask(1, clock.Now(), true)->awardNum, 10);
}

TEST_F(TaskDataMgrTest, SlotsAreDrawnShownStartedAndReplaced) {
  EXPECT_TRUE(tasks().RefreshDayTaskRedPoint());  // no slot yet
  const auto first = *tasks().GetDayTaskData(1, clock.Now());
  EXPECT_EQ(first.stateId, 0);
  EXPECT_EQ(tasks().GetDayTaskData(1, clock.Now())->taskId, first.taskId);
  tasks().StartTaskById(1, clock.Now());
  tasks().StartTaskById(4, clock.Now());  // a missing slot: nothing
  EXPECT_EQ(tasks().GetdayTaskDic().Size(), 1u);
  EXPECT_FALSE(tasks().RefreshDayTaskRedPoint());
  tasks().GetDayTaskData(2, clock.Now());
  EXPECT_TRUE(tasks().RefreshDayTaskRedPoint());
  // The next day an unstarted slot is drawn anew, a started one stays.
  clock.Advance(86400);
  tasks().DayTaskRefresh(clock.Now());
  EXPECT_EQ(tasks().GetdayTaskDic().Find(1)->time, first.time);
  EXPECT_EQ(tasks().GetdayTaskDic().Find(2)->time, clock.Now());
  EXPECT_EQ(Text("Key_Wickmere_DayTaskData").substr(0, 24), "1-1,03/01/2026 10:00:00,");
}

TEST_F(TaskDataMgrTest, ATableWithoutAFittingRowDrawsNothing) {
  tables.dayTasks->_list.clear();
  Restart();
  EXPECT_EQ(tasks().GetDayTaskData(1, clock.Now()), nullptr);
  EXPECT_TRUE(tasks().GetdayTaskDic().Empty());
  EXPECT_EQ(Text("Key_Wickmere_DayTaskData"), "<absent>");
}

TEST_F(TaskDataMgrTest, OpenSignInDaysHoldBackTheirTraps) {
  EXPECT_EQ(tasks().GetUnLockedTrapList(), (std::vector<int>{10103, 10201}));
  tasks().GetSignInAward(2, clock.Now());
  EXPECT_EQ(tasks().GetUnLockedTrapList(), (std::vector<int>{10201}));
  EXPECT_EQ(Text("Key_Wickmere_SignInTaskData"), "1,0;2,1;3,0;4,0;5,0;6,0;7,0;");
  EXPECT_EQ(Text("Key_Wickmere_SignInTimeData"), "03/01/2026 10:00:00");
}

}  // namespace
}  // namespace game::test
