// The battle result dialog's exit: what the continue button records for won, lost and endless
// battles (level progress, tasks, perfect passes, first-pass marks, attribution), the level it
// selects next and the return to the main window; and the double-gold video through the ad
// facade.
#include <gtest/gtest.h>

#include "battle_ui/result/UIResultAwardGroup.h"
#include "battle_ui/result/UIResultAwardItem.h"
#include "battle_ui/widgets/UIGoldAwardDial.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/UIText.h"
#include "platform/sdk/QuorvelSDK.h"
#include "tests/battle_ui/result/ResultTestWorld.h"

namespace game::test {
namespace {

TEST(ResultContinue, AFirstWinRecordsTheLevelTasksAndAttributionAndReturnsToTheMainWindow) {
  ResultTestWorld t;
  // Level 1 is passed beforehand, so that level 2 is the next one and winning it counts as a first
  // pass.
  t.PassLevels(1);
  t.Played(2, 10);  // level 2 keeps 10 house points: all of them
  ResultDlg& dlg = t.OpenResult(true);
  dlg.Btn_OnContinueClick();

  EXPECT_FALSE(t.ui().IsShowByDlg(UIDlgId::ResultDlg));
  EXPECT_TRUE(t.ui().GetNewUIWindow(UIWindowID::Main));
  EXPECT_FALSE(t.ui().GetNewUIWindow(UIWindowID::Playing));
  EXPECT_EQ(t.levels().GetLevelPassData(2), 10);
  EXPECT_TRUE(t.levels().IsFullSelectLevel(3)) << "the next level is unlocked";
  EXPECT_EQ(t.levels().GetCurLevel(), 3);
  EXPECT_EQ(t.sc->CurLevel, 3) << "the next level to show";
  EXPECT_EQ(t.world.Get<AdvertiseGiftMgr>().FirstPassLevelIndex(), 2);
  EXPECT_EQ(t.sc->firstPassLevel, 2);
  // These tasks record the number of the level reached, not how many were won, hence 2 after a
  // single battle.
  for (TaskType k : {TaskType::PassLevel, TaskType::PassLevel_2, TaskType::PerfectPassLevel,
                     TaskType::PerfectPassLevel_2})
    EXPECT_EQ(t.Task(k), 2) << static_cast<int>(k);
  EXPECT_EQ(t.Achieved("2"), 1);
  EXPECT_EQ(t.world.Get<AdvertiseGiftMgr>().LevelDefeatedNumber(), 0);
}

TEST(ResultContinue, PerfectPassesByLevelType) {
  // Level 4 is a normal level of 16 house points, level 15 (hard) a gold level.
  struct Case {
    int level, hp;
    // Each level is tried one point below its full amount and exactly at it: 15 and 16 for the
    // normal level, 999 and 1000 for the gold level.
    bool perfect;
  } cases[] = {{4, 15, false}, {4, 16, true}, {15, 999, false}, {15, 1000, true}};
  for (const Case& c : cases) {
    // A new world for every case, so that a level number recorded by one case cannot satisfy the
    // next.
    ResultTestWorld t;
    t.PassLevels(c.level - 1);
    t.Played(c.level, c.hp);
    t.OpenResult(true).Btn_OnContinueClick();
    // The plain pass task advances in all cases; only the perfect ones depend on the points left.
    EXPECT_EQ(t.Task(TaskType::PassLevel), c.level);
    EXPECT_EQ(t.Task(TaskType::PerfectPassLevel), c.perfect ? c.level : 0) << c.level << "/" << c.hp;
    EXPECT_EQ(t.Task(TaskType::PerfectPassLevel_2), c.perfect ? c.level : 0) << c.level << "/" << c.hp;
  }
}

TEST(ResultContinue, WinningLevelOneSetsNoFirstPassMarksAndAReplayKeepsTheBest) {
  ResultTestWorld t;
  t.Played(1, 7);
  t.OpenResult(true).Btn_OnContinueClick();
  // 0 and -1 are the values of the two marks when no first pass has been noted.
  EXPECT_EQ(t.world.Get<AdvertiseGiftMgr>().FirstPassLevelIndex(), 0);
  EXPECT_EQ(t.sc->firstPassLevel, -1);
  EXPECT_EQ(t.levels().GetLevelPassData(1), 7);
  EXPECT_EQ(t.Achieved("1"), 1);

  t.Played(1, 3);  // replayed with fewer points left
  t.OpenResult(true).Btn_OnContinueClick();
  // The stored result is the best one: 3 points do not replace the 7 from the first win.
  EXPECT_EQ(t.levels().GetLevelPassData(1), 7);
  EXPECT_EQ(t.sc->CurLevel, 2) << "the level after the last one passed";
}

TEST(ResultContinue, ALossCountsTheDefeatAndRecordsNoProgress) {
  ResultTestWorld t;
  t.PassLevels(1);
  t.Played(2, 0);
  t.OpenResult(false).Btn_OnContinueClick();
  EXPECT_EQ(t.world.Get<AdvertiseGiftMgr>().LevelDefeatedNumber(), 1);
  EXPECT_FALSE(t.levels().IsPassLevel(2));
  EXPECT_EQ(t.Task(TaskType::PassLevel), 0);
  EXPECT_EQ(t.Achieved("2"), 0);
  // After a loss the same level is offered again.
  EXPECT_EQ(t.sc->CurLevel, 2);
  EXPECT_TRUE(t.ui().GetNewUIWindow(UIWindowID::Main));
}

TEST(ResultContinue, AWonEndlessBattleRaisesTheRankOnlyAndPaysByTheLastNormalLevel) {
  ResultTestWorld t;
  t.PassLevels(3);
  // The rank is read first, since the test only expects it to rise by one from wherever it starts.
  const int rank = t.levels().GetEndlessRank();
  // The endless panel plays its own level without selecting it.
  t.sc->CurLevel = t.levels().GetEndlessLevel();
  t.sc->CurLevelHp = 10;
  t.sc->IsEndlessLevel = true;
  ResultDlg& dlg = t.OpenResult(true);
  // The dialog takes its award row from the highest level of difficulty 1 and not from the endless
  // level stored in CurLevel.
  EXPECT_EQ(dlg.curLevelInfo.index, t.levels().MaxLevelByDifficulty(1));
  dlg.Btn_OnContinueClick();
  EXPECT_EQ(t.levels().GetEndlessRank(), rank + 1);
  EXPECT_EQ(t.Task(TaskType::PassLevel), 0);
  EXPECT_EQ(t.Task(TaskType::PerfectPassLevel), 0);
  // The endless win must not be reported as a passed level, so no attribution event at all is
  // expected.
  EXPECT_TRUE(t.attribution->events.empty());
  EXPECT_FALSE(t.levels().IsPassLevel(4)) << "no level progress";
  EXPECT_EQ(t.levels().GetCurLevel(), 4);
  EXPECT_EQ(t.sc->CurLevel, 4) << "the chapter page shows the next level to play";
  EXPECT_TRUE(t.ui().GetNewUIWindow(UIWindowID::Main));
}

TEST(ResultVideo, TheDoubleGoldVideoPaysTheExtraAndBlocksTheButtonsWhileItRuns) {
  ResultTestWorld t;
  t.PassLevels(3);
  t.Played(4, 12);
  t.sc->LevelAwardGoldNum = 70;
  ResultDlg& dlg = t.OpenResult(true);
  ASSERT_TRUE(dlg.doubleButtonGo->activeSelf()) << "level 3 is passed";
  // The normal award has already been credited when the dialog opens. The gold is read after that,
  // so the later checks measure only what the video adds.
  const int paid = dlg.awardNumber;
  ASSERT_GT(paid, 0);
  const int gold = t.Money(CurrencyType::Gold);
  // Gives the dial some frames to turn before the tap stops it.
  t.Step(20);
  dlg.Btn_OnDoubleGoldClick();
  ASSERT_TRUE(dlg.isStopClick);
  // The multiplier is copied once the tap has fixed it; the dial must stand still from then on.
  const float mul = dlg.vedioMul;
  EXPECT_FALSE(dlg.doubleButtonGo->GetComponentInChildren<UIGoldAwardDial>(true)->isRotate);
  // Both buttons are pressed during the video: neither may close the dialog or start a second
  // request.
  dlg.Btn_OnContinueClick();
  dlg.Btn_OnDoubleGoldClick();
  EXPECT_TRUE(t.ui().IsShowByDlg(UIDlgId::ResultDlg)) << "taps wait for the video";

  ASSERT_TRUE(t.StepUntil([&] { return !dlg.isStopClick; }, 5.0)) << "the video answers";
  // The product is cut to a whole number; an award of 75 at 1.5 would give 112. Since the award
  // was paid before, the gold grows only by the difference, target minus paid.
  const int target = static_cast<int>(mul * static_cast<float>(paid));
  EXPECT_EQ(dlg.awardNumber, target);
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold + target - paid);
  EXPECT_FALSE(dlg.doubleButtonGo->activeSelf());
  EXPECT_EQ(t.Task(TaskType::VedioNum), 1);
  // Leaves time for the number on the award item to run up to its new value.
  t.Step(60);
  EXPECT_EQ(dlg.awardGroup->itemList[0]->newNumberText->text, "x" + std::to_string(target));
  dlg.Btn_OnContinueClick();
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold + target - paid) << "continue credits nothing";
}

// With no video ready the ad service never answers; the buttons must not stay blocked.
TEST(ResultVideo, NoVideoReadyFreesTheButtonsSoContinueStillWorks) {
  ResultTestWorld t;
  // The device's SDK, which has no video to offer on the desktop.
  QuorvelNS::QuorvelSDK::Use(t.world, QuorvelNS::QuorvelSDK::Implementation::Android);
  t.PassLevels(3);
  t.Played(4, 12);
  ResultDlg& dlg = t.OpenResult(true);
  const int gold = t.Money(CurrencyType::Gold);
  dlg.Btn_OnDoubleGoldClick();
  // The tap blocks the buttons even though no video will answer, so the release has to come from
  // the dialog's side.
  ASSERT_TRUE(dlg.isStopClick);
  ASSERT_TRUE(t.StepUntil([&] { return !dlg.isStopClick; }, 3.0)) << "released after the request";
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold);
  // Nothing was paid, so the offer stays available.
  EXPECT_TRUE(dlg.doubleButtonGo->activeSelf());
  dlg.Btn_OnContinueClick();
  EXPECT_FALSE(t.ui().IsShowByDlg(UIDlgId::ResultDlg));
}

TEST(ResultVideo, AFailedVideoPaysNothingAndReleasesTheButtons) {
  ResultTestWorld t;
  t.PassLevels(3);
  t.Played(4, 12);
  // A lost battle offers the double gold too, as the check of the button below shows.
  ResultDlg& dlg = t.OpenResult(false);
  const int gold = t.Money(CurrencyType::Gold);
  dlg.isStopClick = true;  // as the double-gold tap leaves it
  dlg.vedioMul = 3.0f;
  // The state after a tap is set by hand and the answer delivered directly, so no ad service takes
  // part.
  dlg.CallBack(false);
  EXPECT_FALSE(dlg.isStopClick);
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold);
  EXPECT_TRUE(dlg.doubleButtonGo->activeSelf());
  EXPECT_EQ(t.Task(TaskType::VedioNum), 0);
}

// Level 3 has just been won here, but a win is recorded only by the continue button, so it does
// not yet count as passed when the dialog opens.
TEST(ResultVideo, NoDoubleGoldButtonBeforeLevelThreeIsPassed) {
  ResultTestWorld t;
  t.PassLevels(2);
  t.Played(3, 10);
  EXPECT_FALSE(t.OpenResult(true).doubleButtonGo->activeSelf());
}

}  // namespace
}  // namespace game::test
