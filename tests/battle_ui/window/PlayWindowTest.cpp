// The battle window and its trap pool on the shipped content: the card choice before the first
// wave (with the tutorial levels' exceptions) and the pacing between waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using test::BattleSetup;
using test::BattleWorld;

// A sample battle world whose player has passed levels 1 .. passed.
class PoolTest : public ::testing::Test {
 protected:
  // Walks up from level 1, so Pass(3) selects and adds levels 1, 2 and 3 in that order; Pass(0)
  // leaves a new player.
  void Pass(int passed) {
    LevelDataMgr& levels = b.world.Get<LevelDataMgr>();
    for (int l = 1; l <= passed; ++l) {
      levels.SelectLevel(l, true);
      levels.AddLevel(1);
    }
  }
  void Own(std::initializer_list<int> ids) {
    for (int id : ids) b.world.Get<CardDataMgr>().UnlockCard(id);
  }
  TrapPoolSelectCtrl& pool() { return *TrapPoolSelectCtrl::Instance(b.world); }
  std::vector<int> carried() { return *pool().usedTrapIdList; }
  // Reads the slot items rather than the carried list, so free slots show up as -1. With two cards
  // carried the result still has five entries, which lets a test see both the order and the
  // padding.
  std::vector<int> slots() {
    std::vector<int> ids;
    for (const auto& s : pool().checkedTrapList) ids.push_back(s.Get()->trapId);
    return ids;
  }
  // Prepare level and run through the opening wait until the pool is open.
  void OpenChoice(int level) {
    // PrepareNormalLevel reports success as an empty string. A failing ASSERT here returns from
    // OpenChoice alone; the failure is recorded and the calling test goes on.
    ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, level), "");
    ASSERT_TRUE(b.StepUntil([&] { return pool().IsChoosing(); }, 3.0));
  }
  // A reference that is not set counts as hidden, so EXPECT_FALSE(Shown(x)) holds for a missing
  // object as well as for an inactive one.
  bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }

  // gtest builds a new fixture for each test, so levels passed and cards unlocked in one test do
  // not reach the next.
  BattleWorld b{BattleSetup::Shipped()};
};

TEST_F(PoolTest, EachBattleGetsANewHexIdAndAClockFromZero) {
  ASSERT_EQ(b.Prepare(1), "");
  PlayWindow* pw = PlayWindow::Instance(b.world);
  ASSERT_TRUE(pw);
  // A copy, because the same window object gets a new id at the second Prepare and is compared
  // with this one below.
  const std::string first = pw->fightId;
  ASSERT_EQ(first.size(), 32u);
  // Digits pass both conditions, and of the letters a to f are accepted but A to F are not.
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
  EXPECT_GT(pw->gameTime, 2.0f) << "the clock runs from the window's showing";
  EXPECT_TRUE(Shown(pw->m_NormalPanel));
  EXPECT_FALSE(Shown(pw->m_MiniPanel));
  b.gm().GameOver(false);
  b.Step(80);
  b.ui().ChangeWindow(UIWindowID::Main);
  ASSERT_EQ(b.Prepare(1), "");
  EXPECT_NE(pw->fightId, first);
  // The first battle had already taken the clock past 2, so a second preparation of like length
  // added on top would end above 4. A value under 3 shows that it began again.
  EXPECT_LT(pw->gameTime, 3.0f);
}

TEST_F(PoolTest, ANewPlayersFirstChoiceEndsByItselfWithTheTwoStartCards) {
  // The opening wait still lies ahead after this call, so the test can try the arrow and a card
  // during it before any time is stepped.
  ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 1), "");
  EXPECT_TRUE(pool().isSelectWait);
  EXPECT_FALSE(b.sc->IsFinishSelect);
  pool().Btn_OnChangePoolClick();  // the arrow does nothing while waiting
  EXPECT_FALSE(pool().isActive);
  pool().OnNewSelectTrap(10001, 1);  // nor can cards be carried
  // The condition is never true, so StepUntil just lets 2.25 seconds pass. Together with the next
  // wait this puts the finish between 2.25 and 2.75 seconds.
  b.StepUntil([] { return false; }, 2.0 + 0.25);
  EXPECT_FALSE(b.sc->IsFinishSelect) << "the pool is still sliding out";
  EXPECT_TRUE(b.StepUntil([&] { return b.sc->IsFinishSelect; }, 0.5));
  // The list holds the two start cards alone, which also shows that the attempt to carry 10001
  // during the wait left no trace.
  EXPECT_EQ(carried(), (std::vector<int>{10101, 10102}));
  EXPECT_EQ(slots(), (std::vector<int>{10101, 10102, -1, -1, -1}));
  EXPECT_TRUE(pool().isSelectWait) << "the wait stays on for the automatic finish";
  EXPECT_FALSE(pool().isActive);
  EXPECT_TRUE(Shown(pool().startBtnGo));
  EXPECT_FALSE(Shown(pool().poolLoadRectTfm));
  EXPECT_EQ(pool().GetNameDostatictis(),
            (std::vector<std::string>{"Trap10101", "Trap10102", "Empty", "Empty", "Empty"}));
}

TEST_F(PoolTest, CarryingFollowsTheRulesAndFinishingSavesTheOrder) {
  Pass(5);
  Own({10001, 10002, 10201, 10202, 10204});
  OpenChoice(4);
  EXPECT_TRUE(pool().isActive);
  ASSERT_EQ(carried(), (std::vector<int>{10101, 10102}));
  // Three cards on top of the two start cards fill all five slots, in the order in which they were
  // added.
  for (int id : {10001, 10002, 10201}) pool().OnNewSelectTrap(id, 1);
  EXPECT_EQ(slots(), (std::vector<int>{10101, 10102, 10001, 10002, 10201}));
  // Both calls must be refused, one because the five slots are full and one because the card is a
  // duplicate. The unchanged list afterwards proves both at once.
  pool().OnNewSelectTrap(10204, 1);  // a sixth card
  pool().OnNewSelectTrap(10001, 1);  // carried already
  EXPECT_EQ(carried(), (std::vector<int>{10101, 10102, 10001, 10002, 10201}));
  pool().OnNewSelectTrap(10102, -1);  // dropping shifts the later cards left
  EXPECT_EQ(slots(), (std::vector<int>{10101, 10001, 10002, 10201, -1}));
  // The same card that was refused as the sixth is now accepted, and it goes to the end, not into
  // the place of the dropped 10102.
  pool().OnNewSelectTrap(10204, 1);
  EXPECT_EQ(carried(), (std::vector<int>{10101, 10001, 10002, 10201, 10204}));

  pool().FinishSelect();
  pool().FinishSelect();  // a second tap during the slide-out
  EXPECT_FALSE(b.sc->IsFinishSelect);
  ASSERT_TRUE(b.StepUntil([&] { return b.sc->IsFinishSelect; }, 1.0));
  // The saved selection is the chosen order (the list handed over is the manager's own).
  EXPECT_EQ(b.world.Get<CardDataMgr>().GetSelectCardList(), (std::vector<int>{10101, 10001, 10002, 10201, 10204}));
  // A second manager made on the same world has to read the saved selection itself, so this shows
  // that the order was stored and not merely held in the first manager's memory.
  CardDataMgr reloaded(b.world);
  EXPECT_EQ(reloaded.GetSelectCardList(), (std::vector<int>{10101, 10001, 10002, 10201, 10204}));
  // Were this drop accepted, the carried list would shrink to four while the trap list for the
  // battle still held five.
  pool().OnNewSelectTrap(10201, -1);  // the choice is over
  EXPECT_EQ(carried().size(), 5u);
  EXPECT_EQ(pool().trapUsedList.size(), 5u);
}

// An arrow tap while the pool slides out after Finish must not reopen it: the finish steps ride
// on the slide-out, and without them the battle could never start.
TEST_F(PoolTest, TheArrowIsIgnoredWhileThePoolSlidesOutAfterFinish) {
  Pass(5);
  OpenChoice(5);
  ASSERT_TRUE(pool().isActive);
  pool().FinishSelect();
  // A tenth of a second puts the tap in the middle of the slide-out; the test above shows that the
  // finish has not yet come right after FinishSelect.
  b.StepUntil([] { return false; }, 0.1);
  pool().Btn_OnChangePoolClick();
  EXPECT_FALSE(pool().isActive);
  ASSERT_TRUE(b.StepUntil([&] { return b.sc->IsFinishSelect; }, 1.0));
  EXPECT_TRUE(Shown(pool().startBtnGo));
  EXPECT_FALSE(Shown(pool().poolLoadRectTfm));
}

TEST_F(PoolTest, AnEmptyChoiceCannotBeFinished) {
  Pass(5);
  OpenChoice(4);
  engine::UIButton* finish = pool().m_finishBtn.Get();
  EXPECT_TRUE(finish->interactable);
  pool().OnNewSelectTrap(10101, -1);
  pool().OnNewSelectTrap(10102, -1);
  EXPECT_TRUE(carried().empty());
  // Dropping the last card blocks the button but leaves it on screen, so the player still sees
  // where to finish once a card is carried again.
  EXPECT_FALSE(finish->interactable);
  EXPECT_TRUE(finish->gameObject()->activeSelf());
}

TEST_F(PoolTest, TheTutorialKeepsAFreeSlotForTheCardItTeaches) {
  Pass(2);
  Own({10001, 10201, 10202, 10204});
  b.world.Get<NoviceGuideMgr>().IsOpenGuide = true;
  b.world.Get<NoviceGuideMgr>().AddGuideStep(static_cast<GuideStepEnum>(799));  // the boxing glove is taught
  // The saved choice fills all five slots and has 10001 in second place, so a slot can come free
  // only by leaving a saved card out.
  b.world.Get<CardDataMgr>().SetSelectCardList({10101, 10001, 10102, 10201, 10202});
  OpenChoice(3);
  // 10001 is left out and the other four keep their saved order. The player then has to carry it
  // himself, and it lands in the fifth slot.
  EXPECT_EQ(slots(), (std::vector<int>{10101, 10102, 10201, 10202, -1}));
  pool().OnNewSelectTrap(10001, 1);
  EXPECT_EQ(slots(), (std::vector<int>{10101, 10102, 10201, 10202, 10001}));
}

TEST_F(PoolTest, BoughtTrapsCountForTheirCarriedCardOnly) {
  ASSERT_EQ(b.Prepare(1), "");
  TrapSpawner* traps = TrapSpawner::Instance(b.world);
  for (int i = 0; i < 3; ++i) traps->OnBuyTrapAction.Raise(10101);
  // 10204 is not among the carried cards, so this purchase is not counted anywhere; 10102 is
  // carried but was not bought and stays at 0 too.
  traps->OnBuyTrapAction.Raise(10204);
  EXPECT_EQ(pool().GetSelectTrapUsedClassNumber(10101), 3);
  EXPECT_EQ(pool().GetSelectTrapUsedClassNumber(10102), 0);
  EXPECT_EQ(pool().GetSelectTrapUsedClassNumber(10204), 0);
}

// ---- pacing ----

// Kill every live enemy until the wave-end pause begins.
bool ClearWave(BattleWorld& b, const std::function<bool()>& until) {
  // The blows are dealt before the condition is looked at, and again at every step, because
  // enemies may still spawn after the first pass. Dead ones are skipped. The result is false when
  // the condition has not come true within 120 seconds.
  return b.StepUntil(
      [&] {
        for (const auto& r : b.spawner()->enemyList)
          if (EnemyBase* e = r ? r->GetComponent<EnemyBase>() : nullptr; e && !e->IsDied()) e->Hurt_Normal(1.0e6f, 1);
        return until();
      },
      120.0);
}

TEST_F(PoolTest, LevelOnePausesAtOnceAndTheCountDownStartsTheNextWave) {
  ASSERT_EQ(b.Prepare(1), "");
  pool().Btn_OnStartGame();
  ASSERT_EQ(b.spawner()->curWave, 1);
  int goldBefore = 0;
  ASSERT_TRUE(ClearWave(b, [&] {
    goldBefore = b.sc->CurLevelGold;
    return pool().IsBetweenWaves();
  }));
  // The count-down has to run on during this pause, otherwise the next wave would not start by
  // itself below.
  EXPECT_TRUE(b.gm().IsPause());
  EXPECT_TRUE(Shown(pool().nextFingerHintGo));
  EXPECT_FALSE(Shown(pool().addSpeedBtnGo));
  EXPECT_FALSE(b.ui().IsShowByDlg(UIDlgId::WaveSelectDlg)) << "level 1 has no wave choice";
  EXPECT_NEAR(pool().NextWaveIn(), 20.0f, 0.1f);
  // Nothing may happen for 19.5 seconds, and the wave must come within the second after that, so
  // the start is pinned to between 19.5 and 20.5 seconds.
  EXPECT_FALSE(b.StepUntil([&] { return b.spawner()->curWave == 2; }, 19.5));
  EXPECT_TRUE(b.StepUntil([&] { return b.spawner()->curWave == 2; }, 1.0));
  EXPECT_FALSE(b.gm().IsPause());
  EXPECT_FALSE(Shown(pool().NestWaveGo));
}

TEST_F(PoolTest, OtherLevelsWaitASecondWithTheSettingsDeadThenOpenTheWaveChoice) {
  Pass(4);
  OpenChoice(4);
  pool().FinishSelect();
  ASSERT_TRUE(b.StepUntil([&] { return b.sc->IsFinishSelect; }, 1.0));
  b.ui().HideDlg(UIDlgId::PlayingBuffDlg);
  pool().Btn_OnStartGame();
  const int gold = b.sc->CurLevelGold;
  pool().WaveEndClick(50);
  PlayWindow* pw = PlayWindow::Instance(b.world);
  EXPECT_TRUE(pw->isBanSettingBtn);
  EXPECT_EQ(b.sc->CurLevelGold, gold) << "paid after the wait";
  // One step more than the second, so that rounding in the summed steps cannot leave the wait just
  // short of its end.
  b.StepUntil([] { return false; }, 1.0 + BattleWorld::kDt);
  // A lower bound, so other gold coming in during the same second does not fail the test.
  EXPECT_GE(b.sc->CurLevelGold, gold + 50);
  EXPECT_TRUE(b.gm().IsPause());
  EXPECT_FALSE(pw->isBanSettingBtn);
}

TEST_F(PoolTest, TheHouseRepairIsOfferedBeforeTheLastWaveOfANormalLevel) {
  Pass(4);
  OpenChoice(4);
  pool().FinishSelect();
  ASSERT_TRUE(b.StepUntil([&] { return b.sc->IsFinishSelect; }, 1.0));
  b.ui().HideDlg(UIDlgId::PlayingBuffDlg);
  pool().Btn_OnStartGame();
  EnemySpawner* s = b.spawner();
  // With 10 waves this sets wave 9, the one before the last. The lower limit of 1 covers a level
  // with a single wave, where the subtraction gives 0.
  s->curWave = std::max(1, s->WaveCount() - 1);
  b.sc->CurLevelHp = b.sc->m_TotalLevelHp - 3;
  pool().OverWaveSelect();
  // Either the tip is on screen or the window has no such tip, and then the check on the next-wave
  // offer is passed over.
  EXPECT_TRUE(b.ui().IsShowByTip(UITipId::RecoveryHpTip) || !b.ui().FindTip(UITipId::RecoveryHpTip));
  if (b.ui().FindTip(UITipId::RecoveryHpTip)) {
    EXPECT_FALSE(Shown(pool().NestWaveGo)) << "offered when the tip closes";
  }
  b.ui().HideTip(UITipId::RecoveryHpTip);
  // With the house whole the next wave is offered at once.
  b.sc->CurLevelHp = b.sc->m_TotalLevelHp;
  pool().OverWaveSelect();
  EXPECT_TRUE(Shown(pool().NestWaveGo));
}

TEST_F(PoolTest, ABuyThatLeavesACarriedCardUnaffordableOffersBattleGoldUntilItsVideo) {
  Pass(3);
  ASSERT_EQ(b.Prepare(1), "");
  pool().Btn_OnStartGame();
  EXPECT_FALSE(Shown(pool().addChickenBtnGo));
  // Without gold no carried card can be paid for, which is what makes the next click bring up the
  // offer.
  b.sc->CurLevelGold = 0;
  pool().ChickenBtnClick(10101);
  EXPECT_TRUE(Shown(pool().addChickenBtnGo));
  pool().Btn_OnAddChickenClick();
  EXPECT_EQ(pool().curChickenEnum, TrapPoolSelectCtrl::ChickenBtnEnum::Showed);
  pool().SetCurChickenBtnEnum(TrapPoolSelectCtrl::ChickenBtnEnum::VideoOver);
  EXPECT_FALSE(Shown(pool().addChickenBtnGo));
  // Gold is still 0, so the state VideoOver alone keeps the offer from coming back.
  pool().ChickenBtnClick(10101);
  EXPECT_FALSE(Shown(pool().addChickenBtnGo));
}

TEST_F(PoolTest, AHitShowsTheWarningForASecondAndTheLastHitLoses) {
  ASSERT_EQ(b.Prepare(1), "");
  pool().Btn_OnStartGame();
  pool().CutHp(5, 10);
  EXPECT_TRUE(Shown(pool().cutHpWaringGo));
  b.StepUntil([] { return false; }, 1.0 + BattleWorld::kDt);
  EXPECT_FALSE(Shown(pool().cutHpWaringGo));
  // The first number is the health left, not the damage: 5 of 10 gave a warning, 0 of 10 ends the
  // battle with outcome 2.
  pool().CutHp(0, 10);
  EXPECT_EQ(b.outcome, 2);
  EXPECT_FALSE(Shown(pool().cutHpWaringGo)) << "no warning on the losing hit";
}

TEST_F(PoolTest, TheSpeedButtonIsNotOfferedOnAFirstPlayOfTheFirstLevels) {
  ASSERT_EQ(b.Prepare(1), "");
  pool().Btn_OnStartGame();
  EXPECT_FALSE(Shown(pool().addSpeedBtnGo));
  EXPECT_EQ(b.sc->SpeedUpDestribe, 0);
  // The level number is changed in place, so the same window shows the other side of the rule.
  // SpeedUpDestribe follows the button, 0 while it is withheld and 2 once it is offered.
  pool().curLevel = 5;
  pool().SetAddSpeedBtnActive(true);
  EXPECT_TRUE(Shown(pool().addSpeedBtnGo));
  EXPECT_EQ(b.sc->SpeedUpDestribe, 2);
}

}  // namespace
}  // namespace game
