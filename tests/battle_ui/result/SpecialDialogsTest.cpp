// The special levels' dialogs on a prepared belt battle: the special result's stars, reward,
// multiplier video and continue; the revive dialog's count-down, background taps, give-up and
// video; and the start-bonus dialog's offer by chapter.
#include <gtest/gtest.h>

#include <vector>

#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/result/UIResultAwardItem.h"
#include "core/services/GameManager.h"
#include "core/ui/UIMgr.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "platform/sdk/QuorvelSDK.h"
#include "tests/battle_ui/result/ResultTestWorld.h"

namespace game::test {
namespace {

// The level table hands out const rows, so the const is cast away here to let a test fix a row's
// reward. The pointer is dereferenced unchecked, so id must name a row of the table.
LevelInfo& ProRow(ResultTestWorld& t, int id) {
  return const_cast<LevelInfo&>(*t.levels().GetLevelInfoPro(id));
}

// The outcome travels as the text "success" or "defeated". Set the battle state in t.sc before
// calling this: stars, amount and currency icon are already settled when ShowDlg returns, and the
// tests read them without stepping a frame.
SpecialResultDlg& OpenSpecialResult(ResultTestWorld& t, bool won) {
  t.ui().ShowDlg(UIDlgId::SpecialResultDlg, Params::Factory::Create(won ? "success" : "defeated"));
  return *static_cast<SpecialResultDlg*>(t.ui().FindDlg(UIDlgId::SpecialResultDlg));
}

// With waveGoldAward at 10 the reward is 10 x (stars + 1): 40 for three stars, 30 for two, 20 for
// one and 10 for none. A loss earns 0 stars however many mines are left, as the row with 4 of 4
// mines shows. Chapter 3 pays gold and adds the 7 earned in battle, giving 47 for a full win and
// 17 for a loss.
TEST(SpecialResultFlow, StarsPickTheRewardAndContinueCreditsItOnce) {
  ResultTestWorld t;
  // Both rewards are pinned so that the expected amounts do not move with the shipped level table.
  for (int id : {1, 3}) ProRow(t, id).waveGoldAward = 10;
  struct Case {
    int level;
    bool won;
    int mines;
    int stars;
    CurrencyType currency;
    int amount;
  } cases[] = {
      {1, true, 4, 3, CurrencyType::Diamond, 40},
      {1, true, 2, 2, CurrencyType::Diamond, 30},
      {1, true, 1, 1, CurrencyType::Diamond, 20},
      {1, false, 4, 0, CurrencyType::Diamond, 10},
      // Gold chapters add the battle gold (7) to the reward.
      {3, true, 4, 3, CurrencyType::Gold, 47},
      {3, false, 0, 0, CurrencyType::Gold, 17},
  };
  // One world serves all the rows, so wallet and star records carry over from row to row. That is
  // why the balance is read afresh each time, and why the star checks after the loop can tell
  // whether a later, worse battle overwrote a better one.
  for (const Case& c : cases) {
    t.sc->IsSpecialLevel = true;
    t.sc->CurLevelPro = c.level;
    t.sc->m_TotalMineNumber = 4;
    t.sc->CurMineNumber = c.mines;
    t.sc->LevelAwardGoldNum = 7;
    // Read before the dialog opens, so a payment made by the opening itself would show up below.
    const int before = t.Money(c.currency);
    SpecialResultDlg& dlg = OpenSpecialResult(t, c.won);
    EXPECT_EQ(dlg.starNum, c.stars) << c.level << " " << c.mines;
    EXPECT_EQ(dlg.awardNumber, c.amount) << c.level << " " << c.mines;
    EXPECT_EQ(dlg.diamondGo->activeSelf(), c.currency == CurrencyType::Diamond);
    EXPECT_EQ(t.Money(c.currency), before) << "nothing is paid before continue";
    // awardNumber is final at once, but its label is compared only after 50 frames, about 1.5 s at
    // 32 frames a second.
    t.Step(50);
    EXPECT_EQ(dlg.awardList[0]->numberText->text, "x" + std::to_string(c.amount));
    dlg.Btn_OnContinueClick();
    dlg.Btn_OnContinueClick();  // a second tap in the same frame
    EXPECT_EQ(t.Money(c.currency), before + c.amount) << c.level << " " << c.mines;
    EXPECT_FALSE(t.ui().IsShowByDlg(UIDlgId::SpecialResultDlg));
    EXPECT_TRUE(t.ui().GetNewUIWindow(UIWindowID::Main));
  }
  // Level 1 went 3, 2, 1 and then 0 stars and level 3 went 3 and then 0, so a record that simply
  // took the last result would read 0 here.
  EXPECT_EQ(t.levels().GetLevelProStar(1), 3) << "the best stars are kept";
  EXPECT_EQ(t.levels().GetLevelProStar(3), 3);
}

// A loss leaves the level unpassed and hides the whole star row instead of showing three dark
// stars. The mines left are not set, because they do not matter to a lost battle.
TEST(SpecialResultFlow, AFirstLossRecordsTheLevelWithNoStars) {
  ResultTestWorld t;
  t.sc->CurLevelPro = 2;
  t.sc->m_TotalMineNumber = 4;
  OpenSpecialResult(t, false);
  EXPECT_EQ(t.levels().GetLevelProStar(2), 0);
  EXPECT_FALSE(t.levels().IsPassLevelPro(2));
  EXPECT_FALSE(t.ui().FindDlg(UIDlgId::SpecialResultDlg)->transform().Find("Stars")->gameObject()->activeSelf());
}

// The star row lights as many of its three stars as the battle earned.
TEST(SpecialResultFlow, TheStarRowLightsTheEarnedStars) {
  // Two of four mines left is worth two stars, the case that tells a partly lit row from a full or
  // an empty one.
  ResultTestWorld t;
  t.sc->IsSpecialLevel = true;
  t.sc->CurLevelPro = 1;
  t.sc->m_TotalMineNumber = 4;
  t.sc->CurMineNumber = 2;
  SpecialResultDlg& dlg = OpenSpecialResult(t, true);
  ASSERT_EQ(dlg.starNum, 2);
  engine::Transform* row = dlg.transform().Find("Stars");
  ASSERT_TRUE(row && row->gameObject()->activeSelf());
  std::vector<bool> lit;
  // The states are collected from left to right, so the comparison also fails when the right
  // number of stars is lit in the wrong places.
  for (const char* star : {"Star1/Lit", "Star2/Lit", "Star3/Lit"}) {
    engine::Transform* s = row->Find(star);
    ASSERT_TRUE(s) << star;
    lit.push_back(s->gameObject()->activeSelf());
  }
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
}

// Three stars make 40 diamonds and the video doubles them to 80. The payment waits for continue,
// which grants the 80 in one sum, while the video tally has already risen by the extra 40 when the
// video is answered.
TEST(SpecialResultFlow, TheMultiplierVideoMultipliesWhatContinuePays) {
  ResultTestWorld t;
  ProRow(t, 1).waveGoldAward = 10;
  t.sc->CurLevelPro = 1;
  t.sc->m_TotalMineNumber = 4;
  t.sc->CurMineNumber = 4;
  SpecialResultDlg& dlg = OpenSpecialResult(t, true);
  const int diamonds = t.Money(CurrencyType::Diamond);
  const int normal = t.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Normal);
  const int video = t.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Vedio);
  t.Step(50);
  // The pending request and its factor are set by hand instead of tapping the button, so the
  // answer comes exactly when the test calls CallBack.
  dlg.isStopClick = true;
  dlg.vedioMul = 2.0f;
  dlg.Btn_OnContinueClick();
  EXPECT_TRUE(t.ui().IsShowByDlg(UIDlgId::SpecialResultDlg)) << "ignored while the video runs";
  dlg.CallBack(true);
  EXPECT_FALSE(dlg.isStopClick);
  EXPECT_EQ(dlg.awardNumber, 80);
  EXPECT_FALSE(dlg.doubleButtonGo->activeSelf());
  EXPECT_EQ(t.Task(TaskType::VedioNum), 1);
  // The video tally takes what the video added (40); the normal tally counts every grant once.
  auto tally = [&](CurrencyChannel c) {
    return t.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Diamond, c);
  };
  // Checked before continue is tapped: the video tally moves with the answer. The same check after
  // continue shows that the payment does not count the 40 a second time.
  EXPECT_EQ(tally(CurrencyChannel::Vedio), video + 40);
  t.Step(50);
  EXPECT_EQ(dlg.awardList[0]->numberText->text, "x80");
  dlg.Btn_OnContinueClick();
  // The balance grows by 80 altogether; paying the first 40 as well would make it 120.
  EXPECT_EQ(t.Money(CurrencyType::Diamond), diamonds + 80);
  EXPECT_EQ(tally(CurrencyChannel::Normal), normal + 80);
  EXPECT_EQ(tally(CurrencyChannel::Vedio), video + 40);
}

// The button is really tapped here, and no frame runs before the refusal, so the request is still
// open when CallBack(false) arrives. The amount stays at 10 x 4 = 40 and the button stays visible,
// so the offer can be taken again.
TEST(SpecialResultFlow, AFailedMultiplierVideoKeepsTheAmount) {
  ResultTestWorld t;
  ProRow(t, 1).waveGoldAward = 10;
  t.sc->CurLevelPro = 1;
  t.sc->m_TotalMineNumber = 4;
  t.sc->CurMineNumber = 4;
  SpecialResultDlg& dlg = OpenSpecialResult(t, true);
  dlg.Btn_OnDoubleGoldClick();
  ASSERT_TRUE(dlg.isStopClick);
  dlg.CallBack(false);
  EXPECT_FALSE(dlg.isStopClick);
  EXPECT_EQ(dlg.awardNumber, 40);
  EXPECT_TRUE(dlg.doubleButtonGo->activeSelf());
}

// A belt battle of chapter 1 that has started and whose house just fell.
class ReviveFlow : public ::testing::Test {
 protected:
  // The battle has to be running before the house is made to fall, and the mines and house points
  // have to be at 0 before the dialog opens. A failed ASSERT here keeps the test body from
  // running, so no test meets a null dlg.
  void SetUp() override {
    ASSERT_TRUE(t.PrepareSpecial(1));
    t.ui().HideDlg(UIDlgId::IcnBoomAwardDlg);
    t.belt()->Btn_OnStartGame(false, 1);
    ASSERT_TRUE(t.gm().IsPlaying());
    t.sc->m_TotalMineNumber = 4;
    t.sc->CurMineNumber = 0;
    t.sc->CurLevelHp = 0;
    t.ui().ShowDlg(UIDlgId::ReviveDlg);
    dlg = static_cast<ReviveDlg*>(t.ui().FindDlg(UIDlgId::ReviveDlg));
  }
  std::string Count() { return dlg->timeText->text; }
  bool Shown() { return t.ui().IsShowByDlg(UIDlgId::ReviveDlg); }

  ResultTestWorld t;
  // Belongs to the UI inside t; null until SetUp has shown the dialog.
  ReviveDlg* dlg = nullptr;
};

// At 32 frames a second the steps add up to 32, 94, 97, 319 and 321 frames. The give-up button is
// due at 96 (3 s) and the end at 320 (10 s), so each is checked just before and just after. The
// label rounds up: with 1/32 s left it still reads 1. The count goes on although the battle is
// paused.
TEST_F(ReviveFlow, TheCountDownShowsWholeSecondsAndRunningOutLosesTheBattle) {
  EXPECT_TRUE(t.gm().IsPause());
  EXPECT_EQ(Count(), "10");
  EXPECT_FALSE(dlg->continueGo->activeSelf());
  t.Step(32);  // 1 s
  EXPECT_EQ(Count(), "9");
  t.Step(32 * 2 - 2);
  EXPECT_FALSE(dlg->continueGo->activeSelf()) << "the give-up button waits 3 s";
  t.Step(3);
  EXPECT_TRUE(dlg->continueGo->activeSelf());
  EXPECT_TRUE(t.gm().IsPlaying());
  t.Step(32 * 7 - 2);
  EXPECT_EQ(Count(), "1");
  EXPECT_TRUE(Shown());
  t.Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(t.gm().IsPlaying()) << "lost";
}

// The taps change curTime at once, from 10 to 7, but button and label are checked after one more
// frame. By then 7 - 1/32 s is left, which still shows as 7 because the label rounds up.
TEST_F(ReviveFlow, TwelveBackgroundTapsTakeThreeSecondsOffBothCountDowns) {
  for (int i = 0; i < 12; ++i) dlg->Btn_OnPointBgClick();
  EXPECT_FLOAT_EQ(dlg->curTime, 7.0f);
  t.Step();
  EXPECT_TRUE(dlg->continueGo->activeSelf()) << "shown at once";
  EXPECT_EQ(Count(), "7");
  dlg->Btn_OnContinueClick();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(t.gm().IsPlaying());
}

// The revived battle gets 1 house point and all 4 mines back. It counts as playing but stays
// paused for 2 s after the dialog has gone; the 66 frames are those 2 s plus two frames of margin.
TEST_F(ReviveFlow, AWatchedVideoRevivesOnceWithTheMinesRestored) {
  t.Step(10);
  dlg->Btn_OnReviveClick();
  // The video answers some frames after the tap, so the test steps until the dialog hides and
  // gives up after 5 s.
  ASSERT_TRUE(t.StepUntil([&] { return !Shown(); }, 5.0));
  EXPECT_FALSE(dlg->isCountDown);
  EXPECT_EQ(t.sc->ReviveNumber, 1);
  EXPECT_EQ(t.sc->CurLevelHp, 1);
  EXPECT_EQ(t.sc->CurMineNumber, 4);
  EXPECT_EQ(t.Task(TaskType::VedioNum), 1);
  EXPECT_TRUE(t.gm().IsPlaying());
  EXPECT_TRUE(t.gm().IsPause());
  t.Step(32 * 2 + 2);
  EXPECT_FALSE(t.gm().IsPause()) << "the battle resumes 2 s later";
}

// The flag is cleared by hand rather than by a tap so that no answer arrives during the wait. The
// 11 s are longer than the whole count-down, so a clock still running would have lost the battle.
// The times are compared exactly, since a stopped clock subtracts nothing.
TEST_F(ReviveFlow, WhileTheVideoRunsTheCountDownStopsAndAFailureLosesTheBattle) {
  dlg->isCountDown = false;  // as the revive tap leaves it until the answer
  const float left = dlg->curTime;
  t.Step(32 * 11);
  EXPECT_EQ(dlg->curTime, left);
  EXPECT_TRUE(Shown());
  dlg->Btn_OnReviveClick();  // asks nothing while a request is under way
  EXPECT_TRUE(Shown());
  dlg->CallBack(false);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(t.gm().IsPlaying());
  EXPECT_EQ(t.sc->ReviveNumber, 0);
}

// With no video ready the facade answers false at once: the battle is lost there and then.
TEST(ReviveNoVideo, TheBattleIsLostAtOnce) {
  ResultTestWorld t;
  QuorvelNS::QuorvelSDK::Use(t.world, QuorvelNS::QuorvelSDK::Implementation::Android);
  ASSERT_TRUE(t.PrepareSpecial(1));
  t.ui().HideDlg(UIDlgId::IcnBoomAwardDlg);
  t.belt()->Btn_OnStartGame(false, 1);
  t.sc->m_TotalMineNumber = 4;
  t.sc->CurMineNumber = 0;
  t.sc->CurLevelHp = 0;
  t.ui().ShowDlg(UIDlgId::ReviveDlg);
  auto* dlg = static_cast<ReviveDlg*>(t.ui().FindDlg(UIDlgId::ReviveDlg));
  ASSERT_TRUE(t.gm().IsPlaying());
  // No frame is stepped between this tap and the checks, so the refusal, the closing and the
  // defeat all have to happen inside the click.
  dlg->Btn_OnReviveClick();
  EXPECT_FALSE(dlg->isCountDown);
  EXPECT_FALSE(t.ui().IsShowByDlg(UIDlgId::ReviveDlg));
  EXPECT_FALSE(t.gm().IsPlaying()) << "lost without waiting for the count-down";
  EXPECT_EQ(t.sc->ReviveNumber, 0);
}

class StartBonusFlow : public ::testing::Test {
 protected:
  IcnBoomAwardDlg& Open(int chapter) {
    // Hidden first so that each call is a new opening with its own chapter, also when the dialog
    // of the previous loop round is still up.
    t.ui().HideDlg(UIDlgId::IcnBoomAwardDlg);
    t.ui().ShowDlg(UIDlgId::IcnBoomAwardDlg, Params::Factory::Create(chapter));
    return *static_cast<IcnBoomAwardDlg*>(t.ui().FindDlg(UIDlgId::IcnBoomAwardDlg));
  }
  bool Shown() { return t.ui().IsShowByDlg(UIDlgId::IcnBoomAwardDlg); }
  ResultTestWorld t;
};

// Chapter 7 has no picture of its own and falls back to the location of chapter 1. It runs last on
// purpose of the check: the picture and location left by chapter 3 must both be replaced.
TEST_F(StartBonusFlow, EachChapterShowsItsPictureAndOffersAtItsLocation) {
  struct Case {
    int chapter;
    AdLocation location;
    bool one, two, three;
  } cases[] = {{1, AdLocation::Special_IceBoom, true, false, false},
               {2, AdLocation::Special_SpringBoard, false, true, false},
               {3, AdLocation::Special_BigBoom, false, false, true},
               {7, AdLocation::Special_IceBoom, false, false, false}};
  for (const Case& c : cases) {
    IcnBoomAwardDlg& dlg = Open(c.chapter);
    EXPECT_EQ(dlg.adLoacation, c.location) << c.chapter;
    EXPECT_EQ(dlg.buff_One->activeSelf(), c.one) << c.chapter;
    EXPECT_EQ(dlg.buff_Two->activeSelf(), c.two) << c.chapter;
    EXPECT_EQ(dlg.buff_Three->activeSelf(), c.three) << c.chapter;
  }
}

// A refused video leaves the offer open and the battle waiting, so the second attempt can use the
// same dialog. Only the watched video starts the battle and counts towards the video task.
TEST_F(StartBonusFlow, AFailedVideoKeepsTheDialogAndAWatchedOneStartsWithTwoSpringBoards) {
  ASSERT_TRUE(t.PrepareSpecial(2));
  IcnBoomAwardDlg& dlg = Open(2);
  dlg.CallBack(false);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(t.gm().IsPlaying()) << "the battle waits";

  dlg.Btn_OnVedioClick();
  ASSERT_TRUE(t.StepUntil([&] { return t.gm().IsPlaying(); }, 5.0)) << "the video answers";
  EXPECT_FALSE(Shown());
  EXPECT_EQ(t.Task(TaskType::VedioNum), 1);
  // Guards the indexing below. The bonus takes the first two places of the belt; more cards may
  // follow them.
  ASSERT_GE(t.belt()->trapList.size(), 2u);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(t.belt()->trapList[i]->GetComponent<UITrapCheckedItem>()->trapId,
              static_cast<int>(TrapEnum::SpringBoard));
}

// Declining still starts the battle, but with an empty belt and no video counted.
TEST_F(StartBonusFlow, CloseStartsWithoutTheBonus) {
  ASSERT_TRUE(t.PrepareSpecial(2));
  IcnBoomAwardDlg& dlg = Open(2);
  dlg.Btn_OnCloseClick();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(t.gm().IsPlaying());
  EXPECT_TRUE(t.belt()->trapList.empty());
  EXPECT_EQ(t.Task(TaskType::VedioNum), 0);
}

}  // namespace
}  // namespace game::test
