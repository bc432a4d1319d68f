// The day-task page and its award tip: locked slots, durations and time left, starting,
// claiming plainly or tripled by a video, the redraw video, and claims that must not pay.
#include <gtest/gtest.h>

#include "core/config/DayTaskConfig.h"
#include "core/services/Factory.h"
#include "engine/UIImage.h"
#include "platform/SDKControl.h"
#include "screens/tasks/DayTaskAwardTip.h"
#include "screens/tasks/UIDayTaskItem.h"
#include "screens/tasks/UIDayTaskPanel.h"
#include "tests/screens/tasks/TaskTestWorld.h"

namespace {

using game::CurrencyChannel;
using game::CurrencyType;
using game::DayAwardType;
using game::RecordType;
using game::TaskAwardType;
using game::TaskType;
using game::UIDlgId;
using game::UITipId;
using game::test::TaskTestWorld;

constexpr const char* kSlots = "UI/TaskDlg/DayTaskPanel/Group/Slot";

class DayTaskTest : public ::testing::Test {
 protected:
  void Open() {
    ASSERT_TRUE(t.ui->ShowDlg(UIDlgId::TaskDlg));
    t.Run(0.05);
    ASSERT_TRUE(t.Shown("UI/TaskDlg/DayTaskPanel"));
  }
  std::string Slot(int slot, const std::string& child) { return kSlots + std::to_string(slot) + "/" + child; }
  game::UIDayTaskItem* Item(int slot) {
    engine::GameObject* go = t.world.Find(kSlots + std::to_string(slot));
    return go ? go->GetComponent<game::UIDayTaskItem>() : nullptr;
  }
  game::UIDayTaskPanel* Panel() { return t.world.Find("UI/TaskDlg/DayTaskPanel")->GetComponent<game::UIDayTaskPanel>(); }
  game::DayTaskAwardTip* Tip() { return t.Screen<game::DayTaskAwardTip>("DayTaskAwardTip"); }
  const game::TaskDataMgr::DayTaskData& Record(int slot) { return *t.taskData().GetdayTaskDic().Find(slot); }
  const game::DayAwardInfo& Row(int slot) {
    return *t.world.Get<game::DataTables>().dayTaskConfig().GetInfo(Record(slot).taskId);
  }
  CurrencyType TypeOf(int slot) {
    return Row(slot).awardType == DayAwardType::Gold ? CurrencyType::Gold : CurrencyType::Diamond;
  }
  /// Let the clock run s seconds and the page refresh.
  void Later(int64_t s) {
    t.clock->Advance(s);
    t.Run(0.55);
  }

  TaskTestWorld t;
};

TEST_F(DayTaskTest, SlotsFourAndFiveOpenWithTheirLevels) {
  t.BuildUI();
  Open();
  EXPECT_TRUE(t.Shown(Slot(4, "Locked")));
  EXPECT_EQ(t.Text(Slot(4, "Locked/Tip")), "Activated in stage 1-10");
  EXPECT_EQ(t.Text(Slot(5, "Locked/Tip")), "Activated in stage 2-5");
  EXPECT_TRUE(t.Shown("UI/TaskDlg/DayTaskPanel/StarTip"));
  EXPECT_FALSE(t.Shown(Slot(1, "Locked")));
  EXPECT_EQ(t.taskData().GetdayTaskDic().Find(4), nullptr);  // nothing drawn behind a lock

  t.Pass(10);
  Later(1);
  EXPECT_FALSE(t.Shown(Slot(4, "Locked")));
  EXPECT_TRUE(t.Shown(Slot(5, "Locked")));
  EXPECT_NE(t.taskData().GetdayTaskDic().Find(4), nullptr);
  t.ui->HideDlg(UIDlgId::TaskDlg);
  t.Run(1.0);
  Open();
  EXPECT_FALSE(t.Shown("UI/TaskDlg/DayTaskPanel/StarTip"));
}

TEST_F(DayTaskTest, DurationBeforeTheStartAndTimeLeftWhileRunning) {
  t.SetDayTasks(5400);
  t.BuildUI();
  Open();
  EXPECT_EQ(t.Text(Slot(1, "Duration")), "Mission duration: 1.5hour");
  EXPECT_TRUE(t.Shown(Slot(1, "StartBtn")));
  EXPECT_FALSE(t.Shown(Slot(1, "Bar")));
  EXPECT_FALSE(t.Shown(Slot(1, "GetBtn")));

  ASSERT_TRUE(t.Tap(Slot(1, "StartBtn")));
  EXPECT_TRUE(Item(1)->isStart);
  Item(1)->Btn_OnStartTaskClick();  // ignored while the first waits for its time stamp
  t.Run(0.1);
  EXPECT_FALSE(Item(1)->isStart);
  EXPECT_EQ(Record(1).stateId, 1);
  EXPECT_EQ(Record(1).time, (engine::DateTime{2026, 3, 2, 8, 0, 0}));
  EXPECT_TRUE(t.Shown(Slot(1, "Bar")));
  EXPECT_TRUE(t.Shown(Slot(1, "Stay")));
  EXPECT_FALSE(t.Shown(Slot(1, "Duration")));

  Later(5400 - 3599);
  EXPECT_EQ(t.Text(Slot(1, "Bar/Time")), "00:59:59");
  // Starting a running task again does not set its clock back.
  Item(1)->Btn_OnStartTaskClick();
  t.Run(0.1);
  EXPECT_EQ(Record(1).time, (engine::DateTime{2026, 3, 2, 8, 0, 0}));

  Later(3599);
  EXPECT_EQ(t.Text(Slot(1, "Bar/Time")), "Completed");
  EXPECT_TRUE(t.Shown(Slot(1, "GetBtn")));
  EXPECT_FALSE(t.Shown(Slot(1, "Stay")));
}

// A table row without a duration must not divide by zero: it is done at once.
TEST_F(DayTaskTest, TaskWithoutADurationIsDoneAtOnce) {
  t.SetDayTasks(0);
  t.BuildUI();
  Open();
  EXPECT_EQ(t.Text(Slot(1, "Duration")), "Mission duration: 0.0hour");
  EXPECT_TRUE(t.Shown(Slot(1, "GetBtn")));
  EXPECT_FLOAT_EQ(Item(1)->fillImage->fillAmount(), 1.0f);
  EXPECT_EQ(Item(1)->fillTimeText->text, "Completed");
}

TEST_F(DayTaskTest, TaskNeverStartedIsClaimableOnceItsTimeHasPassed) {
  t.BuildUI();
  Open();  // drawn at 08:00, one hour each
  Later(3599);
  EXPECT_FALSE(t.Shown(Slot(1, "GetBtn")));
  Item(1)->Btn_OnGetAwardClick();  // early: no tip
  t.Run(0.1);
  EXPECT_FALSE(t.ui->IsShowByTip(UITipId::DayTaskAwardTip));

  Later(1);  // 09:00
  ASSERT_TRUE(t.Tap(Slot(1, "GetBtn")));
  t.Run(0.1);
  ASSERT_TRUE(t.ui->IsShowByTip(UITipId::DayTaskAwardTip));
  const CurrencyType type = TypeOf(1);
  const int amount = Record(1).awardNum;
  EXPECT_EQ(amount, type == CurrencyType::Gold ? 200 : 20);
  EXPECT_EQ(t.Text("UI/DayTaskAwardTip/Num"), std::to_string(amount));
  const int before = t.Money(type);
  const int normal = t.MoneyOn(type, CurrencyChannel::Normal);
  ASSERT_TRUE(t.Tap("UI/DayTaskAwardTip/GetBtn"));
  t.Run(0.1);
  EXPECT_EQ(t.Money(type), before + amount);
  EXPECT_EQ(t.MoneyOn(type, CurrencyChannel::Normal), normal + amount);
  // The slot at once holds a new task, drawn at the claim.
  EXPECT_EQ(Record(1).stateId, 0);
  EXPECT_EQ(Record(1).time, (engine::DateTime{2026, 3, 2, 9, 0, 0}));
  t.Run(1.0);
  EXPECT_FALSE(t.ui->IsShowByTip(UITipId::DayTaskAwardTip));
}

TEST_F(DayTaskTest, VideoTriplesTheAwardOnTheVideoChannel) {
  t.AddTask(1, TaskType::VedioNum, RecordType::Add, 10, TaskAwardType::Gold, 1);
  t.BuildUI();
  Open();
  Later(3600);
  ASSERT_TRUE(t.Tap(Slot(2, "GetBtn")));
  t.Run(0.1);
  ASSERT_TRUE(t.ui->IsShowByTip(UITipId::DayTaskAwardTip));
  const CurrencyType type = TypeOf(2);
  const int amount = Record(2).awardNum;
  const int before = t.Money(type);
  const int normal = t.MoneyOn(type, CurrencyChannel::Normal);
  const int video = t.MoneyOn(type, CurrencyChannel::Vedio);
  // A video that does not finish changes nothing and leaves the tip open.
  Tip()->CallBack(false);
  EXPECT_EQ(t.Money(type), before);
  EXPECT_TRUE(t.ui->IsShowByTip(UITipId::DayTaskAwardTip));

  ASSERT_TRUE(t.Tap("UI/DayTaskAwardTip/VedioBtn"));
  t.Run(0.5);  // the desktop stands in for the ads SDK and finishes every video
  EXPECT_EQ(game::SDKControl::Instance(t.world).curAdLocation, game::AdLocation::DayTaskDoubleClick);
  EXPECT_EQ(t.Money(type), before + 3 * amount);
  EXPECT_EQ(t.MoneyOn(type, CurrencyChannel::Vedio), video + 3 * amount);
  // The normal tally counts every grant, the video tally the video ones.
  EXPECT_EQ(t.MoneyOn(type, CurrencyChannel::Normal), normal + 3 * amount);
  EXPECT_EQ(t.taskData().GetTaskData(TaskType::VedioNum).curRecordNum, 1);
}

// The video's answer can arrive after the tip already paid plainly: it must not pay again (nor
// pay the task the slot holds by then).
TEST_F(DayTaskTest, LateVideoAnswerAfterAPlainClaimPaysNothing) {
  t.AddTask(1, TaskType::VedioNum, RecordType::Add, 10, TaskAwardType::Gold, 1);
  t.BuildUI();
  Open();
  Later(3600);
  ASSERT_TRUE(t.Tap(Slot(1, "GetBtn")));
  t.Run(0.1);
  game::DayTaskAwardTip* tip = Tip();
  tip->refreshTime = t.clock->Now();
  const CurrencyType type = TypeOf(1);
  const int amount = Record(1).awardNum;
  const int before = t.Money(type);
  tip->GetAward(1);
  EXPECT_EQ(t.Money(type), before + amount);
  const int next = Record(1).taskId;
  tip->CallBack(true);
  tip->GetAward(1);
  EXPECT_EQ(t.Money(type), before + amount);
  EXPECT_EQ(Record(1).taskId, next);
  EXPECT_EQ(t.taskData().GetTaskData(TaskType::VedioNum).curRecordNum, 1);  // the video was watched

  // Opened for a slot whose task has not run its time (or no slot at all), the tip pays nothing.
  t.Run(1.0);
  for (game::ParamsPtr p : {game::Params::Factory::Create(1), game::Params::Factory::Create(9),
                            game::Params::Factory::Create("1")}) {
    ASSERT_TRUE(t.ui->ShowTip(UITipId::DayTaskAwardTip, p));
    const int now = t.Money(type);
    ASSERT_TRUE(t.Tap("UI/DayTaskAwardTip/GetBtn"));
    t.Run(0.1);
    EXPECT_EQ(t.Money(type), now);
    t.ui->HideTip(UITipId::DayTaskAwardTip);
    t.Run(1.0);
  }
  EXPECT_EQ(t.taskData().GetdayTaskDic().Find(9), nullptr);
}

TEST_F(DayTaskTest, RedrawVideoGivesTheFirstOpenSlotAThreeStarTask) {
  t.AddTask(1, TaskType::VedioNum, RecordType::Add, 10, TaskAwardType::Gold, 1);
  t.Pass(10);
  t.Pass(15);
  t.BuildUI();
  Open();
  const engine::DateTime drawn = t.clock->Now();
  for (int slot : {1, 3, 4}) t.taskData().StartTaskById(slot, drawn);
  const int kept[] = {Record(1).taskId, Record(3).taskId, Record(4).taskId};
  t.Run(0.1);
  Panel()->BtnRefresh();
  EXPECT_TRUE(Panel()->isOpenRefresh);

  t.clock->Advance(60);
  Panel()->Btn_OnRefreshVedioClick();
  t.Run(0.5);
  EXPECT_EQ(Row(2).star, 3);
  EXPECT_EQ(Record(2).time, t.clock->Now());
  EXPECT_EQ(Record(5).time, t.clock->Now());
  EXPECT_EQ(Record(5).stateId, 0);
  EXPECT_EQ(Record(1).taskId, kept[0]);
  EXPECT_EQ(Record(3).taskId, kept[1]);
  EXPECT_EQ(Record(4).taskId, kept[2]);
  EXPECT_EQ(t.taskData().GetTaskData(TaskType::VedioNum).curRecordNum, 1);

  // With every slot started the redraw is not offered and asks for no video.
  for (int slot : {2, 5}) t.taskData().StartTaskById(slot, t.clock->Now());
  Panel()->BtnRefresh();
  EXPECT_FALSE(Panel()->isOpenRefresh);
  Panel()->Btn_OnRefreshVedioClick();
  EXPECT_FALSE(game::SDKControl::Instance(t.world).adCallBack);
}

}  // namespace
