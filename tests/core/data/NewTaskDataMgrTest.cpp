// The daily new-day tasks and their milestones.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

class NewTaskDataMgrTest : public DataTest {
 protected:
  NewTaskDataMgr& daily() { return world->Get<NewTaskDataMgr>(); }
  // Passes levels 1 to 3 so that the daily tasks begin to count. Without it RecordNewTask drops
  // the progress and writes nothing.
  void PassLevelThree() {
    auto& l = world->Get<LevelDataMgr>();
    for (int i = 0; i < 3; ++i) l.AddLevel(900);
  }
};

TEST_F(NewTaskDataMgrTest, NothingCountsBeforeLevelThree) {
  daily().RecordNewTask(2, 5);
  EXPECT_EQ(daily().GetNewTaskInfo(2).number, 0);
  EXPECT_EQ(Text("Key_Wickmere_NewDayTaskData"), "<absent>");
}

TEST_F(NewTaskDataMgrTest, ATaskFinishesOnceWhenItReachesItsTarget) {
  PassLevelThree();
  std::vector<std::pair<int, std::string>> finished;
  // Has to be added before the recording starts, since the list holds only what is announced from
  // here on.
  daily().OnFinishAction.Add([&](int t, std::string m) { finished.emplace_back(t, m); });
  for (int i = 0; i < 7; ++i) daily().RecordNewTask(3, 1);
  // The fifth step reaches the target and is announced. Steps six and seven still raise the number
  // to 7 but must not announce again. The first value passed is 5, not the task id 3.
  EXPECT_EQ(finished, (std::vector<std::pair<int, std::string>>{
                          {5, "You have watched ads for 5 times."}}));
  EXPECT_EQ(daily().GetNewTaskInfo(3).number, 7);
}

TEST_F(NewTaskDataMgrTest, ClaimedPointsOpenMilestones) {
  PassLevelThree();
  daily().RecordNewTask(1, 30);
  daily().RecordNewTask(2, 20);
  daily().GetUnitTastAward(1);
  daily().GetUnitTastAward(2);
  EXPECT_EQ(daily().GetTotalAwardNumber(), 45);
  EXPECT_TRUE(daily().IsHaveAward());
  // The 45 points cover the milestone at 30 but not the one at 60, so this request must leave no
  // mark.
  daily().GetTotalTaskAward(60);  // not reached
  EXPECT_FALSE(daily().IsGetAward(60));
  daily().GetTotalTaskAward(30);
  EXPECT_TRUE(daily().IsGetAward(30));
  EXPECT_FALSE(daily().IsHaveAward());
  // Claimed milestones stand before the colon, then each task as id, claim mark and number.
  EXPECT_EQ(Text("Key_Wickmere_NewDayTaskData"), "30:1,1,30;2,1,20;");
}

TEST_F(NewTaskDataMgrTest, ListsOutsideTheTasksGiveTheFirstEntry) {
  EXPECT_EQ(NewTaskDataMgr::GetTaskMes(8), "Kill 30 chickens in any round.");
  // Entry 6 exists with an empty text, so it is returned as it is and does not fall back to the
  // first one.
  EXPECT_EQ(NewTaskDataMgr::GetTaskMes(6), "");
  EXPECT_EQ(NewTaskDataMgr::GetTargetTaskNumber(9), 30);
  EXPECT_EQ(NewTaskDataMgr::GetTargetTaskNumber(0), 30);
  EXPECT_EQ(NewTaskDataMgr::GetAwardNumberById(8), 10);
}

}  // namespace
}  // namespace game::test
