// Whole battles of the first level with the shipped content, prepared as the level panel does:
// the bot wins it, a player who places nothing loses it; the result dialog opens 1.5 s after a
// win and 1 s after a loss, and the report holds the numbers of the battle.
#include <gtest/gtest.h>

#include "battle/bot/BattleBot.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using test::BattleSetup;
using test::BattleWorld;

constexpr double kBattleLimit = 900.0;  // game seconds; level 1 takes a few minutes

TEST(Battle, TheBotWinsLevelOne) {
  BattleWorld b{BattleSetup::Shipped()};
  const int pow = b.world.Get<PowMgr>().curPow();
  ASSERT_EQ(b.Prepare(1), "");
  EXPECT_EQ(b.world.Get<PowMgr>().curPow(), pow - 3);
  auto* bot = b.world.CreateObject("Bot")->AddComponent<BattleBot>();
  ASSERT_TRUE(b.StepUntil([&] { return b.outcome != 0; }, kBattleLimit));
  EXPECT_EQ(b.outcome, 1);
  EXPECT_GT(bot->placedCount, 0);
  // The dialog waits 1.5 s of game time after a win.
  EXPECT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 3.0));
  EXPECT_NEAR(b.world.time().time - b.endTime, 1.5, 2 * BattleWorld::kDt);
  auto* dlg = static_cast<ResultDlg*>(b.ui().FindDlg(UIDlgId::ResultDlg));
  EXPECT_TRUE(dlg->isSuccess);
  EXPECT_EQ(dlg->resultText, "success");

  ASSERT_TRUE(b.life().lastReport);
  const BattleReport& r = *b.life().lastReport;
  EXPECT_EQ(r.resultId, BattleReport::kResultWon);
  EXPECT_EQ(r.levelId, 1);
  EXPECT_EQ(r.chapterId, 1);
  EXPECT_EQ(r.failWave, 0);
  EXPECT_EQ(r.passWave, b.spawner()->WaveCount());
  EXPECT_EQ(r.useChickenNum, b.sc->chickenTotalSpendNum);
  EXPECT_GT(r.useChickenNum, 0);
  EXPECT_EQ(r.totalChickenNum, b.addAtEnd);
  EXPECT_EQ(r.surplusChickenNum, b.goldAtEnd);
  EXPECT_EQ(r.totalChickenNum - r.useChickenNum, r.surplusChickenNum) << "gold is conserved";
  EXPECT_EQ(r.perfectPassId, b.sc->CurLevelHp >= b.sc->TotalLevelHp() ? 1 : 0);
  EXPECT_GT(r.gameTimes, 0);
  EXPECT_EQ(b.sc->isPassLevelStatue, 1);

  // Continue: back to the main window with the battle cleared.
  dlg->Btn_OnContinueClick();
  EXPECT_NE(b.ui().GetNewUIWindow(UIWindowID::Main), nullptr);
  EXPECT_TRUE(TrapSpawner::Instance(b.world)->trapItemList.empty());
  EXPECT_TRUE(b.spawner()->enemyList.empty());
}

TEST(Battle, APlayerWhoPlacesNothingLosesLevelOne) {
  BattleWorld b{BattleSetup::Shipped()};
  ASSERT_EQ(b.Prepare(1), "");
  const int gold = b.sc->CurLevelGold;
  b.gm().StartGame();
  ASSERT_TRUE(b.StepUntil([&] { return b.outcome != 0; }, kBattleLimit));
  EXPECT_EQ(b.outcome, 2);
  EXPECT_LE(b.sc->CurLevelHp, 0);
  EXPECT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 3.0));
  EXPECT_NEAR(b.world.time().time - b.endTime, 1.0, 2 * BattleWorld::kDt);
  EXPECT_FALSE(static_cast<ResultDlg*>(b.ui().FindDlg(UIDlgId::ResultDlg))->isSuccess);

  ASSERT_TRUE(b.life().lastReport);
  const BattleReport& r = *b.life().lastReport;
  EXPECT_EQ(r.resultId, BattleReport::kResultLost);
  EXPECT_EQ(r.failWave, b.spawner()->curWave);
  EXPECT_EQ(r.passWave, b.spawner()->curWave);
  EXPECT_GE(r.failWave, 1);
  EXPECT_EQ(r.perfectPassId, 0);
  EXPECT_EQ(r.useChickenNum, 0);
  EXPECT_EQ(r.surplusChickenNum, b.goldAtEnd);
  EXPECT_GE(r.surplusChickenNum, gold);
  EXPECT_EQ(b.sc->isPassLevelStatue, 2);
}

// Past level 6 a battle opens the start buff before the first wave and the wave choice after
// each wave; the bot declines the one and takes a buff from the other, and the battle ends.
TEST(Battle, TheBotGoesThroughTheStartBuffAndTheWaveChoices) {
  BattleWorld b{BattleSetup::Shipped()};
  auto& levels = b.world.Get<LevelDataMgr>();
  for (int level = 1; level <= 6; ++level) levels.AddLevel(1000);
  ASSERT_EQ(b.Prepare(7), "");
  b.world.CreateObject("Bot")->AddComponent<BattleBot>();
  bool sawStartBuff = false;
  ASSERT_TRUE(b.StepUntil([&] {
    sawStartBuff = sawStartBuff || b.ui().IsShowByDlg(UIDlgId::PlayingBuffDlg);
    return b.outcome != 0;
  }, 3 * kBattleLimit));
  EXPECT_TRUE(sawStartBuff);
  ASSERT_NE(WaveSelectCtrl::Instance(b.world), nullptr);
  EXPECT_FALSE(WaveSelectCtrl::Instance(b.world)->cardIdList.empty());
}

}  // namespace
}  // namespace game
