// The new-day task dialog: the countdown to midnight, claiming tasks for points, the points
// bar and its milestones, the count-up of the points label, and the list order.
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "screens/tasks/UINewTaskItem.h"
#include "tests/screens/tasks/TaskTestWorld.h"

namespace {

using game::CurrencyType;
using game::NewTaskDataMgr;
using game::UIDlgId;
using game::UINewTaskItem;

// Plays the daily task dialog on a task world where level 3 is passed before the UI is built.
// Tests finish tasks through the data manager, open the dialog, then claim by tapping or by
// calling the handler. Claimed tasks add points, and the points drive the label, the bar and the
// three milestones. Label changes and closing take time, so those tests run the world before they
// read the final state.
constexpr const char* kDlg = "UI/NewDayTaskDlg/";
constexpr const char* kList = "UI/NewDayTaskDlg/List/Content/";

class NewDayTaskDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Pass(3);  // tasks count once level 3 is passed
    t.BuildUI();
  }
  game::NewDayTaskDlg* Open() {
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns a pointer.
    EXPECT_TRUE(t.ui->ShowDlg(UIDlgId::NewDayTaskDlg));
    t.Run(0.05);
    return t.Screen<game::NewDayTaskDlg>("NewDayTaskDlg");
  }
  // Indexes start at 1. The found object is used without a null check, so the dialog must be open
  // and its list must hold that task.
  UINewTaskItem* Item(int index) {
    return t.world.Find(std::string(kList) + "Task" + std::to_string(index))->GetComponent<UINewTaskItem>();
  }
  NewTaskDataMgr& daily() { return t.world.Get<NewTaskDataMgr>(); }
  /// Finish tasks 1..n.
  void Finish(int n) {
    // Records the whole target in one call, such as 30 for task 1, which then reads "30/30". The
    // award stays unclaimed.
    for (int i = 1; i <= n; ++i) daily().RecordNewTask(i, NewTaskDataMgr::GetTargetTaskNumber(i));
  }

  game::test::TaskTestWorld t;
};

TEST_F(NewDayTaskDlgTest, CountdownShowsTheTimeLeftUntilMidnight) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  game::NewDayTaskDlg* dlg = Open();
  // Seconds are dropped, not rounded. At 13:20:30 there are 10:39:30 left, shown as "10H 39Min";
  // at 23:59:30 the last 30 seconds show as "0H 0Min".
  for (const Case c : {Case{13, 20, "10H 39Min"}, Case{23, 59, "0H 0Min"}, Case{0, 0, "23H 59Min"}}) {
    t.clock->Set(engine::DateTime{2026, 3, 2, c.hour, c.minute, 30});
    dlg->Refresh();
    EXPECT_EQ(t.Text(std::string(kDlg) + "Time"), c.text);
  }
}

TEST_F(NewDayTaskDlgTest, ClaimedTasksFillTheBarTowardTheMilestones) {
  Finish(2);
  game::NewDayTaskDlg* dlg = Open();
  EXPECT_EQ(Item(1)->fillText->text, "30/30");
  EXPECT_EQ(Item(1)->mesText->text, "Kill 30 chickens in any round.");
  EXPECT_EQ(Item(1)->numberText->text, "20");
  EXPECT_EQ(Item(4)->fillText->text, "0/1");
  EXPECT_FALSE(t.Shown(std::string(kList) + "Task4/GetBtn"));
  ASSERT_TRUE(t.Tap(std::string(kList) + "Task1/GetBtn"));
  ASSERT_TRUE(t.Tap(std::string(kList) + "Task2/GetBtn"));
  EXPECT_TRUE(t.Shown(std::string(kList) + "Task1/Mask"));
  EXPECT_FALSE(t.Shown(std::string(kList) + "Task1/GetBtn"));
  // Longer than the count-up of ten steps at 0.1 s, so the label has reached its final value: 20 +
  // 25 = 45.
  t.Run(1.5);
  EXPECT_EQ(t.Text(std::string(kDlg) + "Total"), "45");
  EXPECT_EQ(dlg->tempGoldCount, 45);
  // The bar is full at 100 points, so 45 points fill 0.45 of it.
  EXPECT_NEAR(dlg->fillImage->fillAmount(), 0.45f, 1e-5f);
  EXPECT_TRUE(t.Shown(std::string(kDlg) + "Award1/Effect"));
  EXPECT_TRUE(t.Shown(std::string(kDlg) + "Award1Point"));
  // The second milestone needs 60 points, so 45 light only the first.
  EXPECT_FALSE(t.Shown(std::string(kDlg) + "Award2/Effect"));
  EXPECT_FALSE(t.Shown(std::string(kDlg) + "Award2Point"));

  // Claimed tasks sit at the bottom, full size again; an unfinished one is not claimable.
  const engine::Transform& content = *t.world.Find(kList)->transform().parent()->GetChild(0);
  (void)content;
  const size_t n = Item(1)->transform().parent()->childCount();
  // With n children the last two places are n - 2 and n - 1. The two claimed tasks may take them
  // in either order.
  EXPECT_GE(Item(1)->transform().GetSiblingIndex(), static_cast<int>(n) - 2);
  EXPECT_GE(Item(2)->transform().GetSiblingIndex(), static_cast<int>(n) - 2);
  EXPECT_EQ(Item(1)->GetComponent<engine::UIRect>()->sizeDelta, UINewTaskItem::kSize);
  EXPECT_EQ(Item(1)->transform().localScale(), (engine::Vector3{1, 1, 1}));
  // Called directly because the button of an unfinished task is hidden and cannot be tapped. The
  // handler itself has to refuse.
  Item(4)->Btn_OnGetAwardClick();
  EXPECT_EQ(daily().GetNewTaskInfo(4).getId, 0);
  EXPECT_EQ(daily().GetTotalAwardNumber(), 45);
}

TEST_F(NewDayTaskDlgTest, OnlyTheHighestClaimedMilestoneCounts) {
  Finish(3);
  game::NewDayTaskDlg* dlg = Open();
  for (int i = 1; i <= 3; ++i) Item(i)->Btn_OnGetAwardClick();
  // 20 + 25 + 25 = 70 points: past the second milestone at 60, short of the third at 100.
  ASSERT_EQ(daily().GetTotalAwardNumber(), 70);
  // Milestones are numbered from 1 and totalAwardInfos from 0, so entry 1 belongs to Award2. The
  // diamond checks below rely on its award type.
  ASSERT_EQ(dlg->totalAwardInfos[1].awardType, 2);
  const int diamonds = t.Money(CurrencyType::Diamond);
  const int gold = t.Money(CurrencyType::Gold);
  dlg->Btn_OnGetAwardClick(3);  // 100 not reached
  EXPECT_EQ(daily().GetAwardNum(), 0);
  ASSERT_TRUE(t.Tap(std::string(kDlg) + "Award2"));
  EXPECT_EQ(t.Money(CurrencyType::Diamond), diamonds + dlg->totalAwardInfos[1].awardNumber);
  // The manager keeps the points of the highest claimed milestone, not its number. Award1 lies
  // below 60, so it now counts as taken though it never paid.
  EXPECT_EQ(daily().GetAwardNum(), 60);
  EXPECT_TRUE(t.Shown(std::string(kDlg) + "Award1/Got"));
  EXPECT_FALSE(t.Shown(std::string(kDlg) + "Award1/Effect"));
  ASSERT_TRUE(t.Tap(std::string(kDlg) + "Award1"));
  ASSERT_TRUE(t.Tap(std::string(kDlg) + "Award2"));
  // 0 and 4 are outside the milestone numbers 1 to 3 and must pay nothing.
  dlg->Btn_OnGetAwardClick(0);
  dlg->Btn_OnGetAwardClick(4);
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold);
  EXPECT_EQ(t.Money(CurrencyType::Diamond), diamonds + dlg->totalAwardInfos[1].awardNumber);
}

TEST_F(NewDayTaskDlgTest, PointsCountUpFromTheLastShownValueInTenSteps) {
  Finish(3);
  game::NewDayTaskDlg* dlg = Open();
  Item(1)->Btn_OnGetAwardClick();
  t.Run(1.5);
  ASSERT_EQ(t.Text(std::string(kDlg) + "Total"), "20");
  // 20 -> 45 in steps of 2.5, one every 0.1 s of real time, also while the game is paused.
  t.world.time().timeScale = 0.0f;
  Item(2)->Btn_OnGetAwardClick();
  // The first step is made at once: 20 + 2.5 = 22.5, and the label drops the fraction.
  EXPECT_EQ(t.Text(std::string(kDlg) + "Total"), "22");
  // The pauses end between steps, away from the moment the label changes. After 0.15 s the second
  // step gives 25; after 0.275 s in all the third gives 27.5, shown as "27".
  t.Run(0.15);
  EXPECT_EQ(t.Text(std::string(kDlg) + "Total"), "25");
  t.Run(0.125);
  EXPECT_EQ(t.Text(std::string(kDlg) + "Total"), "27");
  t.Run(1.5);
  EXPECT_EQ(t.Text(std::string(kDlg) + "Total"), "45");
  EXPECT_EQ(dlg->tempGoldCount, 45);
}

TEST_F(NewDayTaskDlgTest, ChestMilestoneOpensTheChestDialogAndCloses) {
  Finish(5);
  game::NewDayTaskDlg* dlg = Open();
  for (int i = 1; i <= 5; ++i) Item(i)->Btn_OnGetAwardClick();
  // The first five tasks together give exactly 100, the points of the last milestone.
  ASSERT_EQ(daily().GetTotalAwardNumber(), 100);
  ASSERT_TRUE(t.Tap(std::string(kDlg) + "Award3"));
  EXPECT_EQ(daily().GetAwardNum(), 100);
  EXPECT_TRUE(t.ui->IsShowByDlg(UIDlgId::ChestDlg));
  // For this milestone awardNumber is the id of a chest, not an amount.
  EXPECT_EQ(t.Screen<game::ChestDlg>("ChestDlg")->m_OpenBoxInfo.boxId, dlg->totalAwardInfos[2].awardNumber);
  t.Run(1.0);
  EXPECT_FALSE(t.ui->IsShowByDlg(UIDlgId::NewDayTaskDlg));
}

}  // namespace
