// The task dialog and its achievement page: which page opens, the ladder row an item shows, its
// progress, claim and place in the list, level tasks and their texts, chest awards, and the
// opener's delegate.
#include <gtest/gtest.h>

#include <functional>

#include "core/services/Factory.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "screens/tasks/UITaskItem.h"
#include "screens/tasks/UITaskPanel.h"
#include "tests/screens/tasks/TaskTestWorld.h"

namespace {

using game::CurrencyType;
using game::RecordType;
using game::TaskAwardType;
using game::TaskType;
using game::UIDlgId;
using game::UITaskItem;

// Builds a small achievement table and some progress for each test, then opens the task dialog and
// checks what it shows and pays. Table rows and records come before BuildUI, so the dialog opens
// on finished data. The achievement list has one item per task type, which stands for one row of
// that type's ladder at a time. Claims go through the dialog, and the tests confirm them in the
// money and in the task records.
constexpr const char* kList = "UI/TaskDlg/TaskPanel/List/Content/";

// Without a parameter the dialog opens with no delegate from the caller. The short run lets the
// dialog settle before a test reads it.
game::TaskDlg* OpenTasks(game::test::TaskTestWorld& t, game::ParamsPtr p = nullptr) {
  EXPECT_TRUE(t.ui->ShowDlg(UIDlgId::TaskDlg, std::move(p)));
  t.Run(0.05);
  return t.Screen<game::TaskDlg>("TaskDlg");
}

// Items are named by the number of their task type, not by table row: Task1 is KillEnemy even when
// the table has three rows for it. Gives null when the list has no such item.
UITaskItem* Item(game::test::TaskTestWorld& t, TaskType type) {
  engine::GameObject* go = t.world.Find(std::string(kList) + "Task" + std::to_string(static_cast<int>(type)));
  return go ? go->GetComponent<UITaskItem>() : nullptr;
}

// Sibling indexes start at 0, so the last of n children has index n - 1.
bool IsLast(const UITaskItem& item) {
  const engine::Transform& tf = item.transform();
  return tf.GetSiblingIndex() + 1 == static_cast<int>(tf.parent()->childCount());
}

// Every day slot started and still running: the day page has nothing to collect.
void StartAllSlots(game::test::TaskTestWorld& t) {
  const engine::DateTime now = t.clock->Now();
  for (int slot = 1; slot <= 5; ++slot) {
    // Fetches the slot's task before starting it. Both calls get the same time, so a task has its
    // whole duration ahead while the clock stands still.
    t.taskData().GetDayTaskData(slot, now);
    t.taskData().StartTaskById(slot, now);
  }
}

TEST(TaskDlgTest, OpensOnThePageWithSomethingToCollect) {
  struct Case {
    bool dayRed, achievementRed, dayPage;
  };
  // The achievement page opens only when it alone has something to collect. The day page wins when
  // both have something and also when neither has.
  for (const Case c : {Case{true, false, true}, Case{false, true, false}, Case{false, false, true},
                       Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "day " << c.dayRed << " achievements " << c.achievementRed);
    game::test::TaskTestWorld t;
    t.AddTask(1, TaskType::KillEnemy, RecordType::Add, 10, TaskAwardType::Gold, 100);
    // Day slots that are not started light the day tab by themselves, so a case without the day
    // red point has to start them all.
    if (!c.dayRed) StartAllSlots(t);
    if (c.achievementRed) t.taskData().TaskDataRecord(TaskType::KillEnemy, 10);
    t.BuildUI();
    game::TaskDlg* dlg = OpenTasks(t);
    EXPECT_EQ(dlg->isDayTaskPanel, c.dayPage);
    EXPECT_EQ(t.Shown("UI/TaskDlg/DayTaskPanel"), c.dayPage);
    EXPECT_EQ(t.Shown("UI/TaskDlg/TaskPanel"), !c.dayPage);
    // The tab of the page on show carries closeSp, and openSp marks the tab that can be switched
    // to.
    EXPECT_EQ(dlg->dayTaskImage->sprite, c.dayPage ? dlg->closeSp : dlg->openSp);
    EXPECT_EQ(t.Shown("UI/TaskDlg/DayTaskTab/RedPoint"), c.dayRed);
    EXPECT_EQ(t.Shown("UI/TaskDlg/AchievementTab/RedPoint"), c.achievementRed);
  }
}

TEST(TaskDlgTest, ItemShowsTheFirstUnclaimedRowAndClaimsItOnce) {
  game::test::TaskTestWorld t;
  t.AddTask(1, TaskType::KillEnemy, RecordType::Add, 10, TaskAwardType::Gold, 100, "Kill X chickens.");
  t.AddTask(2, TaskType::KillEnemy, RecordType::Add, 50, TaskAwardType::Gold, 300, "Kill X chickens.");
  t.AddTask(3, TaskType::KillEnemy, RecordType::Add, 100, TaskAwardType::Diamond, 30, "Kill X chickens.");
  t.AddTask(4, TaskType::VedioNum, RecordType::Add, 3, TaskAwardType::Power, 5, "Watch X videos.");
  t.AddTask(5, TaskType::TerrainKill, RecordType::Add, 5, TaskAwardType::Gold, 50);
  // 130 kills pass all three targets of the ladder: 10, 50 and 100.
  t.taskData().TaskDataRecord(TaskType::KillEnemy, 130);
  // Claims are stored as the target reached, so 50 marks both the 10 and the 50 row as claimed.
  // The item then shows the third row, with target 100.
  t.taskData().GetTaskAward(TaskType::KillEnemy, 50);
  t.taskData().TaskDataRecord(TaskType::TerrainKill, 1);
  t.BuildUI();
  OpenTasks(t);
  ASSERT_TRUE(t.Tap("UI/TaskDlg/AchievementTab"));

  UITaskItem* kill = Item(t, TaskType::KillEnemy);
  ASSERT_NE(kill, nullptr);
  EXPECT_EQ(kill->curTaskInfo.targetNumber, 100);
  EXPECT_EQ(kill->taskListId, 3);
  EXPECT_EQ(kill->destribeText->text, "Kill 100 chickens.");
  EXPECT_EQ(kill->awardText->text, "x30");
  // The pictures are indexed by award kind: 1 for gold, 2 for diamonds, 3 for a chest. Only the
  // one for the current row may be active.
  EXPECT_TRUE(kill->awardList[2]->activeSelf());
  EXPECT_FALSE(kill->awardList[1]->activeSelf());
  // Progress beyond the target reads as the target, with a full bar.
  EXPECT_EQ(kill->fillText->text, "100/100");
  EXPECT_FLOAT_EQ(kill->fillImage->fillAmount(), 1.0f);
  EXPECT_EQ(kill->CurStatue(), UITaskItem::kClaimable);
  EXPECT_EQ(kill->transform().GetSiblingIndex(), 0);
  EXPECT_TRUE(t.Shown("UI/TaskDlg/AchievementTab/RedPoint"));

  const int diamonds = t.Money(CurrencyType::Diamond);
  ASSERT_TRUE(t.Tap(std::string(kList) + "Task1/GetBtn"));
  EXPECT_EQ(t.Money(CurrencyType::Diamond), diamonds + 30);
  EXPECT_EQ(t.taskData().GetTaskData(TaskType::KillEnemy).getAwardNum, 100);
  // There is no row after 100, so the item stays on its last row and changes only its state to all
  // claimed.
  EXPECT_EQ(kill->curTaskInfo.targetNumber, 100);
  EXPECT_EQ(kill->CurStatue(), UITaskItem::kAllClaimed);
  EXPECT_TRUE(t.Shown(std::string(kList) + "Task1/Done"));
  EXPECT_FALSE(t.Shown(std::string(kList) + "Task1/GetBtn"));
  EXPECT_TRUE(IsLast(*kill));
  // The other two types are still short of their targets, with 1 of 5 and 0 of 3, so nothing is
  // left to light the tab.
  EXPECT_FALSE(t.Shown("UI/TaskDlg/AchievementTab/RedPoint"));

  // Neither a claimed row nor one in progress pays when its claim is called anyway.
  kill->Btn_OnGetAwardClick();
  EXPECT_EQ(t.Money(CurrencyType::Diamond), diamonds + 30);
  UITaskItem* terrain = Item(t, TaskType::TerrainKill);
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->CurStatue(), UITaskItem::kInProgress);
  EXPECT_EQ(terrain->fillText->text, "1/5");
  const int gold = t.Money(CurrencyType::Gold);
  terrain->Btn_OnGetAwardClick();
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold);
  EXPECT_EQ(t.taskData().GetTaskData(TaskType::TerrainKill).getAwardNum, 0);
}

TEST(TaskDlgTest, PerfectPassNeedsTheLevelsFullHouseHp) {
  struct Case {
    int level, hp;
    bool reached;
  };
  // Level 7 is a gold level (1000 needed); the others need their levelHp of 10.
  for (const Case c : {Case{7, 999, false}, Case{7, 1000, true}, Case{3, 9, false}, Case{3, 10, true}}) {
    // Each pair of cases sits on both sides of the limit, 999 and 1000 or 9 and 10, so reaching
    // the exact value has to count.
    SCOPED_TRACE(testing::Message() << "level " << c.level << " hp " << c.hp);
    game::test::TaskTestWorld t;
    t.AddTask(1, TaskType::PerfectPassLevel, RecordType::Count, c.level, TaskAwardType::Gold, 100);
    t.AddTask(2, TaskType::PassLevel, RecordType::Count, c.level, TaskAwardType::Gold, 100);
    t.Pass(c.level, c.hp);
    t.BuildUI();
    // The unstarted day slots make the dialog open on the day page, so the test switches to
    // achievements, page 1.
    OpenTasks(t)->Btn_OnChangeTaskTypeClick(1);
    UITaskItem* perfect = Item(t, TaskType::PerfectPassLevel);
    ASSERT_NE(perfect, nullptr);
    // The target number of a level task is the level itself, not an amount. Progress therefore
    // reads as 0 or 1 out of 1, whatever the level or the hp.
    EXPECT_EQ(perfect->fillText->text, c.reached ? "1/1" : "0/1");
    EXPECT_EQ(perfect->CurStatue(), c.reached ? UITaskItem::kClaimable : UITaskItem::kInProgress);
    EXPECT_EQ(Item(t, TaskType::PassLevel)->CurStatue(), UITaskItem::kClaimable);
    // True in all four cases, since the plain pass of the same level is claimable even where the
    // perfect pass is not.
    EXPECT_EQ(t.taskData().RefreshTaskRedPoint(), true);
  }
}

TEST(TaskDlgTest, LevelTasksNameTheModeAndStage) {
  game::test::TaskTestWorld t;
  t.AddTask(1, TaskType::KillEnemy, RecordType::Add, 10, TaskAwardType::Gold, 1, "Kill X chickens.");
  t.AddTask(2, TaskType::PassLevel, RecordType::Count, 15, TaskAwardType::Gold, 1, "Pass X");
  t.AddTask(3, TaskType::PassLevel_2, RecordType::Count, 20, TaskAwardType::Gold, 1, "Pass X!");
  t.AddTask(4, TaskType::PerfectPassLevel, RecordType::Count, 99, TaskAwardType::Gold, 1, "Perfect X");
  t.AddTask(5, TaskType::TrapLevel, RecordType::Count, 3, TaskAwardType::Gold, 1, "Card level 3");
  t.BuildUI();
  OpenTasks(t)->Btn_OnChangeTaskTypeClick(1);
  struct Case {
    TaskType type;
    const char* text;
  };
  // X is replaced and the text around it stays, like the "!" after the hard stage. Level 15 with
  // ten stages to a chapter is chapter 2, stage 5. Level 20 would be 2-10 by that sum but is
  // expected as Hard Mode1-3, so the sum does not hold for every level. Level 99 is not in the
  // table and puts nothing in place of X; a text without X is left alone.
  for (const Case c : {Case{TaskType::KillEnemy, "Kill 10 chickens."}, Case{TaskType::PassLevel, "Pass Normal Mode2-5"},
                       Case{TaskType::PassLevel_2, "Pass Hard Mode1-3!"}, Case{TaskType::PerfectPassLevel, "Perfect "},
                       Case{TaskType::TrapLevel, "Card level 3"}}) {
    UITaskItem* item = Item(t, c.type);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->destribeText->text, c.text);
  }
  // A level the table lacks is never reached.
  EXPECT_EQ(Item(t, TaskType::PerfectPassLevel)->CurStatue(), UITaskItem::kInProgress);
}

TEST(TaskDlgTest, ChestAwardShowsItsChestAndOpensTheChestDialog) {
  game::test::TaskTestWorld t;
  t.AddTask(1, TaskType::TrapLevel, RecordType::Count, 2, TaskAwardType::Box, 3002);
  t.AddTask(2, TaskType::SignInDay, RecordType::Add, 3, TaskAwardType::Box, 4444);
  t.taskData().TaskDataRecord(TaskType::TrapLevel, 2);
  t.BuildUI();
  OpenTasks(t)->Btn_OnChangeTaskTypeClick(1);
  UITaskItem* trap = Item(t, TaskType::TrapLevel);
  ASSERT_NE(trap, nullptr);
  // The number of a chest award is the chest's id, here 3002, so the label shows a count of one
  // and not that number.
  EXPECT_EQ(trap->awardText->text, "x1");
  EXPECT_TRUE(trap->awardList[3]->activeSelf());
  EXPECT_EQ(trap->awardList[3]->GetComponent<engine::UIImage>()->sprite, trap->boxSprites[3]);
  // A chest the table lacks shows the first picture.
  UITaskItem* sign = Item(t, TaskType::SignInDay);
  EXPECT_EQ(sign->awardList[3]->GetComponent<engine::UIImage>()->sprite, sign->boxSprites[0]);

  // Task5 is the item of TrapLevel, whose record of 2 meets its target of 2.
  ASSERT_TRUE(t.Tap(std::string(kList) + "Task5/GetBtn"));
  EXPECT_TRUE(t.ui->IsShowByDlg(UIDlgId::ChestDlg));
  const auto* chest = t.Screen<game::ChestDlg>("ChestDlg");
  EXPECT_EQ(chest->m_OpenBoxInfo.boxId, 3002);
  EXPECT_TRUE(chest->m_OpenBoxInfo.isShop);
  EXPECT_FALSE(chest->m_OpenBoxInfo.isLevelResult);
  // The ladder has a single row, so one claim finishes it.
  EXPECT_EQ(trap->CurStatue(), UITaskItem::kAllClaimed);
}

TEST(TaskDlgTest, CloseCallsTheOpenersDelegate) {
  game::test::TaskTestWorld t;
  t.BuildUI();
  int calls = 0;
  // The lambda refers to calls, and the dialog keeps the delegate after it closes, so a later
  // close adds to the same counter.
  OpenTasks(t, game::Params::Factory::Create(std::function<void()>([&calls] { ++calls; })));
  ASSERT_TRUE(t.Tap("UI/TaskDlg/CloseBtn"));
  // The delegate runs during the tap itself, while the dialog is checked as hidden only after
  // another second.
  EXPECT_EQ(calls, 1);
  t.Run(1.0);
  EXPECT_FALSE(t.ui->IsShowByDlg(UIDlgId::TaskDlg));
  // A carrier of another kind leaves the delegate as it was.
  OpenTasks(t, game::Params::Factory::Create(5));
  ASSERT_TRUE(t.Tap("UI/TaskDlg/CloseBtn"));
  // The number 5 is not a function, so the delegate of the first opener is still in place and runs
  // a second time.
  EXPECT_EQ(calls, 2);
}

}  // namespace
