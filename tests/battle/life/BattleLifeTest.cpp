// The start and end of a battle around the battle state: who ends it and how, the report's
// numbers, the result dialogs' timing, the revive of special levels, and the preparation of a
// level as the level panel does it.
#include <gtest/gtest.h>

#include "battle/life/BattleReport.h"
#include "battle_ui/PlayWindow.h"
#include "battle/enemy/EnemyBase.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "core/data/PowMgr.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using test::BattleSetup;
using test::BattleWorld;

// A normal battle of level 1, started, with one live enemy that the test may remove as the last.
class LifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(b.Prepare(1), "");
    b.gm().StartGame();
    ASSERT_TRUE(b.spawner());
  }
  // Make one live enemy the last of the level.
  engine::GameObject* LastEnemy() {
    EnemySpawner& s = *b.spawner();
    engine::GameObject* e = s.InitEnemy(b.tables.tables().enemyConfig->_list.front().enemyId, 0, 0, {}, true);
    EXPECT_TRUE(e);
    s.totalEnemyNumber = s.curDieEnemyNumber + 1;
    return e;
  }
  BattleWorld b{BattleSetup::Shipped()};
};

TEST_F(LifeTest, TheLastEnemyReachingAHouseWithTwoPointsWinsWithOneLeft) {
  engine::GameObject* last = LastEnemy();
  b.sc->CurLevelHp = 2;
  b.sc->CutHp();
  b.spawner()->DestroyEnemy(last);
  EXPECT_EQ(b.outcome, 1);
  EXPECT_EQ(b.sc->CurLevelHp, 1);
}

TEST_F(LifeTest, TwoHitsOnTheLastPointEndTheBattleOnce) {
  b.sc->CurLevelHp = 1;
  b.sc->CutHp();
  b.sc->CutHp();
  EXPECT_EQ(b.outcome, 2);
  EXPECT_EQ(b.sc->CurLevelHp, -1);
  EXPECT_EQ(b.life().endedBattles, 1);
}

TEST_F(LifeTest, ABattleThatEndsWhilePausedReleasesThePause) {
  b.gm().SetIsPause(true);  // a dialog holds the battle
  b.gm().GameOver(false);
  EXPECT_FALSE(b.gm().IsPause());
}

TEST_F(LifeTest, TheResultDialogOpensOneSecondAfterALossAndOneAndAHalfAfterAWin) {
  struct Case {
    bool won;
    double delay;
  };
  for (const Case c : {Case{false, 1.0}, Case{true, 1.5}}) {
    BattleWorld w{BattleSetup::Shipped()};
    ASSERT_EQ(w.Prepare(1), "");
    w.gm().StartGame();
    w.gm().SetTimeScale(0.1f);  // a slow motion at the end does not stretch the wait
    w.gm().GameOver(c.won);
    const double end = w.world.time().time;
    ASSERT_TRUE(w.StepUntil([&] { return w.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 3.0));
    EXPECT_NEAR(w.world.time().time - end, c.delay, BattleWorld::kDt + 1e-9) << c.won;
    EXPECT_EQ(static_cast<ResultDlg*>(w.ui().FindDlg(UIDlgId::ResultDlg))->isSuccess, c.won);
  }
}

TEST_F(LifeTest, TheReportCarriesTheBattlesNumbers) {
  struct Case {
    bool won;
    int hp, wave;
    int resultId, failWave, passWave, perfect;
  };
  const Case cases[] = {
      {true, 10, 3, BattleReport::kResultWon, 0, 3, 1},
      {true, 9, 3, BattleReport::kResultWon, 0, 3, 0},
      {false, 0, 3, BattleReport::kResultLost, 3, 3, 0},
      {false, -1, 1, BattleReport::kResultLost, 1, 1, 0},
  };
  b.sc->chickenTotalAddNum = 500;
  b.sc->chickenTotalSpendNum = 320;
  b.sc->CurLevelGold = 180;
  b.sc->SpecialDieNumber = 2;
  b.sc->IsUsedSpecialTrap = true;
  b.sc->CurLevelVideoNum = 1;
  PlayWindow::Instance(b.world)->gameTime = 61.6f;
  for (const Case& c : cases) {
    b.sc->CurLevelHp = c.hp;
    b.spawner()->curWave = c.wave;
    const BattleReport r = BattleReport::Make(b.world, *b.sc, c.won);
    EXPECT_EQ(r.resultId, c.resultId);
    EXPECT_EQ(r.failWave, c.failWave);
    EXPECT_EQ(r.passWave, c.passWave);
    EXPECT_EQ(r.perfectPassId, c.perfect) << "hp " << c.hp;
    EXPECT_EQ(r.levelId, 1);
    EXPECT_EQ(r.chapterId, 1);
    EXPECT_EQ(r.levelType, 1);
    EXPECT_EQ(r.gameTimes, 62);
    EXPECT_EQ(r.totalChickenNum, 500);
    EXPECT_EQ(r.useChickenNum, 320);
    EXPECT_EQ(r.surplusChickenNum, 180);
    EXPECT_EQ(r.specialKill, 2);
    EXPECT_EQ(r.specialTrapQua, 1);
    EXPECT_EQ(r.adNum, 1);
    EXPECT_EQ(r.userLv, 0);
    EXPECT_EQ(r.useSkillNum, 0);
  }
}

TEST_F(LifeTest, LeavingForTheMainWindowShowsNoResultAndSendsNoReport) {
  b.sc->ReturnMainWindow();
  b.Step(32 * 3);
  EXPECT_FALSE(b.ui().IsShowByDlg(UIDlgId::ResultDlg));
  EXPECT_FALSE(b.life().lastReport);
  EXPECT_EQ(b.life().endedBattles, 0);
  EXPECT_NE(b.ui().GetNewUIWindow(UIWindowID::Main), nullptr);
}

// A special level: the house's emptying waits for the revive; a won revive tests victory again.
TEST(SpecialLife, NoVictoryWhileTheReviveIsUndecidedAndVictoryAfterIt) {
  BattleWorld b{BattleSetup::Shipped()};
  MapControl* mc = MapControl::Instance(b.world);
  b.sc->IsSpecialLevel = true;
  b.sc->CurLevelPro = 1;
  mc->CreateMapPro(1);
  // The battle window is shown once the special level is set, as the special-level dialog does.
  b.ui().ChangeWindow(UIWindowID::Playing);
  ASSERT_TRUE(b.spawner());
  b.gm().StartGame();
  b.sc->LoadingDataPro();
  const int pass = b.sc->isPassLevelStatue;
  EnemySpawner& s = *b.spawner();
  engine::GameObject* last = s.InitEnemy(b.tables.tables().enemyConfig->_list.front().enemyId, 0, 0, {}, true);
  ASSERT_TRUE(last);
  s.totalEnemyNumber = s.curDieEnemyNumber + 1;
  b.sc->CurLevelHp = 1;
  b.sc->CutHp();  // the belt panel would open the revive dialog now
  b.ui().ShowDlg(UIDlgId::ReviveDlg);
  s.DestroyEnemy(last);
  EXPECT_EQ(b.outcome, 0) << "no victory while the house is empty and the revive undecided";
  EXPECT_TRUE(b.gm().IsPause());

  static_cast<ReviveDlg*>(b.ui().FindDlg(UIDlgId::ReviveDlg))->OnVideoResult(true);
  EXPECT_EQ(b.sc->CurLevelHp, 1);
  EXPECT_EQ(b.sc->ReviveNumber, 1);
  EXPECT_EQ(b.outcome, 1) << "victory is tested again after the revive";
  EXPECT_FALSE(b.life().lastReport) << "special levels send their report from their result dialog";
  EXPECT_EQ(b.sc->isPassLevelStatue, pass);
  ASSERT_TRUE(PlayWindow::Instance(b.world));
  EXPECT_TRUE(PlayWindow::Instance(b.world)->isBanSettingBtn);
  ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::SpecialResultDlg); }, 3.0));
  b.Step(32 * 2);
  EXPECT_FALSE(PlayWindow::Instance(b.world)->isBanSettingBtn) << "unlocked 2 s after the revive";
  EXPECT_FALSE(b.gm().IsPause());
}

TEST(SpecialLife, TheReviveCountdownRunningOutLosesAndReleasesThePause) {
  BattleWorld b{BattleSetup::Shipped()};
  b.sc->IsSpecialLevel = true;
  b.sc->CurLevelPro = 1;
  MapControl::Instance(b.world)->CreateMapPro(1);
  b.gm().StartGame();
  b.sc->LoadingDataPro();
  b.ui().ShowDlg(UIDlgId::ReviveDlg);
  ASSERT_TRUE(b.gm().IsPause());
  ASSERT_TRUE(b.StepUntil([&] { return b.outcome != 0; }, 10.0));
  EXPECT_EQ(b.outcome, 2);
  EXPECT_FALSE(b.gm().IsPause());
  EXPECT_FALSE(b.ui().IsShowByDlg(UIDlgId::ReviveDlg));
}

TEST(Preparation, ALevelThatCannotBePlayedCostsNothing) {
  struct Case {
    int level, pow;
    const char* error;
  };
  const Case cases[] = {
      {999, 20, "no level 999"},
      {1, 2, "Not enough stamina"},
      {1, 3, ""},
  };
  for (const Case& c : cases) {
    BattleWorld b{BattleSetup::Shipped()};
    PowMgr& pow = b.world.Get<PowMgr>();
    pow.SetCurPow(c.pow);
    const std::string error = BattlePreparation::PrepareNormalLevel(b.world, c.level);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.empty(), c.error[0] == '\0');
    EXPECT_EQ(pow.curPow(), error.empty() ? c.pow - 3 : c.pow);
    EXPECT_EQ(b.ui().GetNewUIWindow(UIWindowID::Playing) != nullptr, error.empty());
  }
}

TEST(Preparation, StaminaCostsThreeBelowLevelElevenAndFiveFromIt) {
  EXPECT_EQ(BattlePreparation::StaminaCost(1), 3);
  EXPECT_EQ(BattlePreparation::StaminaCost(10), 3);
  EXPECT_EQ(BattlePreparation::StaminaCost(11), 5);
}

TEST(Preparation, AFreshBattleStartsFromTheLevelRowAndTheWaveGoldIsPaid) {
  BattleWorld b{BattleSetup::Shipped()};
  ASSERT_EQ(b.Prepare(1), "");
  EXPECT_EQ(b.sc->CurLevel, 1);
  EXPECT_FALSE(b.sc->IsSpecialLevel);
  EXPECT_TRUE(b.sc->IsFinishSelect);
  EXPECT_EQ(b.sc->CurLevelGold, 300);
  EXPECT_EQ(b.sc->CurLevelHp, 10);
  b.gm().StartGame();
  EXPECT_EQ(b.spawner()->curWave, 1);
  // Kill the first wave: its end pays the wave's gold and the next wave follows after the pause.
  auto* pool = TrapPoolSelectCtrl::Instance(b.world);
  ASSERT_TRUE(b.StepUntil(
      [&] {
        for (const auto& r : b.spawner()->enemyList)
          if (EnemyBase* e = r ? r->GetComponent<EnemyBase>() : nullptr; e && !e->IsDied()) e->Hurt_Normal(1.0e6f, 1);
        return pool->IsBetweenWaves();
      },
      120.0));
  const int gold = b.sc->CurLevelGold;
  // Level 1 has no wave choice: the next wave follows the next-wave button's 20 s count-down.
  ASSERT_TRUE(b.StepUntil([&] { return b.spawner()->curWave == 2; }, 21.0));
  EXPECT_EQ(b.sc->CurLevelGold, gold);
  EXPECT_GT(gold, 300) << "kills and the wave's gold were paid";
}

}  // namespace
}  // namespace game
