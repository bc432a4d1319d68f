// The battle state's rules: gold, the house's shield and hit points, the wave-choice modifiers,
// the time scale, both preparations and the clean-up.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WaveChoiceChecker.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

// The three cases are the exact price (30 - 30 = 0, allowed), one coin short (refused, gold stays
// 29) and a price of zero. The callback and the gold event both run in the refused case too.
TEST(SceneControlGold, ExpendGoldRefusesOnlyWhatWouldGoNegative) {
  struct Case {
    int have, cost;
    bool ok;
    int after;
  };
  for (const Case c : {Case{30, 30, true, 0}, Case{29, 30, false, 29}, Case{50, 0, true, 50}}) {
    BattleWorld b;
    b.sc->CurLevelGold = c.have;
    std::vector<int> events;
    b.sc->OnCurLevelGoldChangeAction.Add([&](int g) { events.push_back(g); });
    // Starts as the opposite of the expected answer, and the gold at -1, so a callback that never
    // runs fails the test.
    bool gotOk = !c.ok;
    int gotGold = -1;
    b.sc->ExpendGold(c.cost, [&](bool ok, int gold) {
      gotOk = ok;
      gotGold = gold;
    });
    EXPECT_EQ(gotOk, c.ok) << c.have << " - " << c.cost;
    EXPECT_EQ(gotGold, c.after);
    EXPECT_EQ(b.sc->CurLevelGold, c.after);
    // The spending total grows only when the purchase goes through.
    EXPECT_EQ(b.sc->chickenTotalSpendNum, c.ok ? c.cost : 0);
    EXPECT_EQ(events, std::vector<int>{c.after}) << "the gold event is raised also when refused";
  }
}

// AddLevelGold(30) with 5 extra gives 10 + 30 + 5 = 45 and counts 35 as earned.
// NormalAddLevelGold(200) leaves the extra out, giving 245 gold and 235 earned.
TEST(SceneControlGold, ExtraGoldRidesOnEveryAddButNotOnTheNormalAdd) {
  BattleWorld b;
  b.sc->CurLevelGold = 10;
  b.sc->curExtraLevelGold = 5;
  int cb = 0;
  b.sc->AddLevelGold(30, [&](int g) { cb = g; });
  EXPECT_EQ(b.sc->CurLevelGold, 45);
  // The callback receives the new balance, not the amount added.
  EXPECT_EQ(cb, 45);
  EXPECT_EQ(b.sc->chickenTotalAddNum, 35);
  b.sc->NormalAddLevelGold(200);
  EXPECT_EQ(b.sc->CurLevelGold, 245);
  EXPECT_EQ(b.sc->chickenTotalAddNum, 235);
}

// With a shield of 2, three hits take the shield to 1, then to 0, and only then the hit points
// from 10 to 9.
TEST(SceneControlHouse, ShieldTakesHitsBeforeHitPoints) {
  BattleWorld b;
  b.sc->m_TotalLevelHp = b.sc->CurLevelHp = 10;
  b.sc->extraLevelHp = 2;
  std::vector<std::pair<int, int>> cuts;
  std::vector<int> shields;
  b.sc->OnCutLevelHpAction.Add([&](int c, int t) { cuts.emplace_back(c, t); });
  b.sc->OnBuffHouseShieldAction.Add([&](int s) { shields.push_back(s); });
  for (int i = 0; i < 3; ++i) b.sc->CutHp();
  EXPECT_EQ(b.sc->extraLevelHp, 0);
  EXPECT_EQ(b.sc->CurLevelHp, 9);
  // The hit event is raised for each of the three hits, with unchanged hit points while the shield
  // holds. The shield event is raised only for the two hits that the shield takes.
  EXPECT_EQ(cuts, (std::vector<std::pair<int, int>>{{10, 10}, {10, 10}, {9, 10}}));
  EXPECT_EQ(shields, (std::vector<int>{1, 0}));
}

TEST(SceneControlHouse, HealingStopsAtTheTotal) {
  BattleWorld b;
  b.sc->m_TotalLevelHp = 10;
  b.sc->CurLevelHp = 3;
  // 3 + 999 is cut to the total of 10, so a large value works as a full heal.
  b.sc->Buff_AdditionLevelHp(999);
  EXPECT_EQ(b.sc->CurLevelHp, 10);
}

// One wave-choice row per whole-battle id (row id = 100 + additionId), and a trap-class row 99.
void AddWaveRows(BattleWorld& b, int value) {
  auto& rows = b.config->_waveSelectConfig->_list;
  // Clearing first lets a test call this helper again on the same world to give the same row ids
  // another value.
  rows.clear();
  for (int id = 1; id <= 14; ++id) {
    WaveSelectInfo r;
    r.index = 100 + id;
    r.type = AdditionType::OverAllBuff;
    r.additionId = id;
    r.additionValue = value;
    rows.push_back(r);
  }
  WaveSelectInfo trapRow;
  trapRow.index = 99;
  trapRow.type = AdditionType::ClassOfTrap;
  // Uses the id of the enemy hit point cut on purpose. If the row type were ignored, picking row
  // 99 would change CutEnemyHpPercent.
  trapRow.additionId = 5;
  trapRow.additionValue = value;
  rows.push_back(trapRow);
  // Rebuilds the table's lookup after the list has changed. It has to come last, when the rows are
  // complete.
  b.config->_waveSelectConfig->initDict();
}

// Some modifiers add and some multiply. Id 5 twice by 10 gives 10 + 10 = 20, while id 4 twice by
// 30 gives 0.7 * 0.7 = 0.49 and id 7 twice by 10 gives 1.1 * 1.1 = 1.21. Id 4 by 120 would be 1 -
// 1.2 = -0.2 and is held at 0. Id 2 heals 7 + 4 = 11, held at the total of 10.
TEST(SceneControlWaveChoice, ModifierArithmeticOfIds1To14) {
  struct Case {
    const char* name;
    std::vector<int> picks;  // additionIds, each picked with the case's value
    int value;
    std::function<void(const SceneControl&)> check;
  };
  const std::vector<Case> cases = {
      {"1 adds extra gold", {1, 1}, 5, [](const SceneControl& s) { EXPECT_EQ(s.curExtraLevelGold, 10); }},
      {"2 heals up to the total", {2}, 4, [](const SceneControl& s) { EXPECT_EQ(s.CurLevelHp, 10); }},
      {"3 adds shield", {3, 3}, 2, [](const SceneControl& s) { EXPECT_EQ(s.extraLevelHp, 4); }},
      {"4 twice by 30", {4, 4}, 30, [](const SceneControl& s) { EXPECT_NEAR(s.CutSkillCD, 0.49f, 1e-6f); }},
      {"4 by 120 stops at 0", {4}, 120, [](const SceneControl& s) { EXPECT_EQ(s.CutSkillCD, 0.0f); }},
      {"5 adds hp cut", {5, 5}, 10, [](const SceneControl& s) { EXPECT_EQ(s.CutEnemyHpPercent, 20.0f); }},
      {"6 adds speed cut", {6, 6}, 15, [](const SceneControl& s) { EXPECT_EQ(s.CutEnemySpeedPercent, 30.0f); }},
      {"7 twice by 10", {7, 7}, 10, [](const SceneControl& s) { EXPECT_NEAR(s.AllInDamageUpPercent, 1.21f, 1e-6f); }},
      {"8 pays gold without the extra", {1, 8}, 100,
       [](const SceneControl& s) { EXPECT_EQ(s.CurLevelGold, 100); }},
      {"9 to 14 set the level", {9, 10, 11, 12, 13, 14}, 3,
       [](const SceneControl& s) {
         // The six fields receive the same value here, so these lines do not show which id sets
         // which field. The next test ties id 9 to ThunderstormWeatherId.
         EXPECT_EQ(s.ThunderstormWeatherId, 3);
         EXPECT_EQ(s.ElectricShockId, 3);
         EXPECT_EQ(s.AttackBurnId, 3);
         EXPECT_EQ(s.UnstableAttackId, 3);
         EXPECT_EQ(s.IceThornId, 3);
         EXPECT_EQ(s.IcicleId, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, because the modifiers pile up on the scene control.
    BattleWorld b;
    AddWaveRows(b, c.value);
    // Starting at 7 of 10 leaves room to heal by 3, less than the 4 that the healing case offers.
    b.sc->m_TotalLevelHp = 10;
    b.sc->CurLevelHp = 7;
    int raised = 0, shieldEvents = 0;
    b.sc->OnAdditionSelectAction.Add([&] { ++raised; });
    b.sc->OnBuffHouseShieldAction.Add([&](int) { ++shieldEvents; });
    // Turns an addition id into its row id, the key that WaveSelectOverAllBuff takes.
    for (int id : c.picks) b.sc->WaveSelectOverAllBuff(100 + id);
    c.check(*b.sc);
    EXPECT_EQ(raised, static_cast<int>(c.picks.size()));
    // Gaining shield through a choice does not raise this event, not even for id 3; hits on the
    // shield raise it.
    EXPECT_EQ(shieldEvents, 0);
  }
}

// Row 109 is picked with value 2 and then with value 1. The result 1 shows that the later level
// replaces the earlier one, where a sum would give 3 and a maximum 2.
TEST(SceneControlWaveChoice, LevelsReplaceAndOtherRowsChangeNothingButStillRaise) {
  BattleWorld b;
  AddWaveRows(b, 2);
  b.sc->WaveSelectOverAllBuff(109);
  AddWaveRows(b, 1);
  b.sc->WaveSelectOverAllBuff(109);
  EXPECT_EQ(b.sc->ThunderstormWeatherId, 1);
  int raised = 0;
  // Added after the first two picks, so the counter sees just the two that change nothing.
  b.sc->OnAdditionSelectAction.Add([&] { ++raised; });
  b.sc->WaveSelectOverAllBuff(99);   // trap-class row
  b.sc->WaveSelectOverAllBuff(555);  // no such row
  EXPECT_EQ(raised, 2);
  // Row 99 carries addition id 5 with a value of 1, so a zero here shows that its type kept it
  // from being applied.
  EXPECT_EQ(b.sc->CutEnemyHpPercent, 0.0f);
}

// The two cuts act differently. Hit points multiply: 1.5 growth * 0.9 left = 1.35. Speed subtracts
// within the wave growth: 1.2 - 0.3 = 0.9. That is why the second case needs a speed cut of 120 to
// reach zero but a hit point cut of only 100; the third case would go negative. Both end at
// kMinEnemyFactor.
TEST(SceneControlWaveChoice, EnemyCutsNeverTakeAnEnemyBelowTheFloor) {
  struct Case {
    float hpCut, speedCut, hp, speed;
  };
  for (const Case c : {Case{10, 30, 1.35f, 0.9f}, Case{100, 120, SceneControl::kMinEnemyFactor, SceneControl::kMinEnemyFactor},
                       Case{250, 500, SceneControl::kMinEnemyFactor, SceneControl::kMinEnemyFactor}}) {
    BattleWorld b;
    b.sc->CutEnemyHpPercent = c.hpCut;
    b.sc->CutEnemySpeedPercent = c.speedCut;
    // Overall growth 100, wave growth 50 (hit points) and 20 (speed).
    EXPECT_NEAR(b.sc->EnemyHpFactor(100, 50), c.hp, 1e-6f) << c.hpCut;
    EXPECT_NEAR(b.sc->EnemySpeedFactor(100, 20), c.speed, 1e-6f) << c.speedCut;
  }
}

// The check adds up the rows of one id, as if each were picked once. The speed rows give 60 + 40 =
// 100 and are rejected, and the hit point rows give 50 + 30 = 80 and pass. With 29 in the last row
// the speed sum is 89 and the table is accepted.
TEST(SceneControlWaveChoice, TheAuthoringCheckRejectsCutsThatCouldReachTheFloor) {
  WaveSelectConfig table;
  auto row = [](int index, int id, int v) {
    WaveSelectInfo r;
    r.index = index;
    r.type = AdditionType::OverAllBuff;
    r.additionId = id;
    r.additionValue = v;
    return r;
  };
  table._list = {row(1, 5, 50), row(2, 6, 60), row(3, 5, 30), row(4, 6, 40)};
  auto issues = WaveChoiceChecker::Check(table);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].line, 5);  // the speed row that reaches 100
  EXPECT_NE(issues[0].message.find("enemy speed"), std::string::npos) << issues[0].ToString();
  table._list = {row(1, 5, 50), row(2, 6, 60), row(3, 5, 30), row(4, 6, 29)};
  EXPECT_TRUE(WaveChoiceChecker::Check(table).empty());
}

// SetNormalTimeScale stores the wanted speed but leaves a slowed battle alone. ChangeTimeScale
// then applies the stored value, so a speed chosen during a drag is not lost.
TEST(SceneControlTimeScale, SpeedUpWaitsWhileADragHoldsTheBattleAtATenth) {
  BattleWorld b;
  b.gm().SetTimeScale(0.1f);  // a new trap is being dragged
  b.sc->SetNormalTimeScale(2.0f);
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 0.1f);
  b.sc->ChangeTimeScale();  // the drag ends
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 2.0f);
  b.sc->SetNormalTimeScale(1.0f);  // running normally: applied at once
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f);
}

TEST(SceneControlPreparation, NormalBattleStartsFromTheRowAndAGoldLevelHas1000) {
  BattleWorld b;
  b.BuildGrid();
  LevelInfo& row = b.levels->_list.front();
  row.type = LevelType::Gold;
  // A gold level ignores this value: the checks below expect 1000 hit points, and the house label
  // shows a sign instead of a number.
  row.levelHp = 20;
  // The first entry is the starting gold, which also counts as earned. The second does not enter
  // into the preparation.
  row.waveGold = {350, 100};
  b.sc->CurLevel = 1;
  // Leftovers of an earlier battle, here and in the next two lines. The preparation has to bring
  // them back to 0, 0 and a time scale of 1.
  b.sc->curExtraLevelGold = 9;
  b.sc->CutEnemySpeedPercent = 40;
  b.sc->normalTimeScale = 2.0f;
  std::vector<std::pair<int, int>> hp;
  b.sc->OnCurLevelHpChangeAction.Add([&](int c, int t) { hp.emplace_back(c, t); });
  // Read before the preparation, because the check is on the difference: preparing a normal battle
  // adds one to the count.
  const int free = b.world.Get<AdvertiseGiftMgr>().ChallengeNumber_Free();
  b.sc->LoadingData();
  EXPECT_EQ(b.sc->CurLevelGold, 350);
  EXPECT_EQ(b.sc->chickenTotalAddNum, 350);
  EXPECT_EQ(b.sc->CurLevelHp, 1000);
  EXPECT_EQ(b.sc->TotalLevelHp(), 1000);
  // Exactly one event, already with the final values, so listeners never see the row's 20.
  EXPECT_EQ(hp, (std::vector<std::pair<int, int>>{{1000, 1000}}));
  EXPECT_EQ(b.mc->m_MapClip->m_EnemyHouseHp->text(), "∞");
  EXPECT_EQ(b.sc->curExtraLevelGold, 0);
  EXPECT_EQ(b.sc->CutEnemySpeedPercent, 0.0f);
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f);
  EXPECT_FALSE(b.sc->IsFinishSelect);
  EXPECT_EQ(b.world.Get<AdvertiseGiftMgr>().ChallengeNumber_Free(), free + 1);
}

// The normal and the special preparation share one scene control, so what the first battle left
// behind has to be cleared by the second.
TEST(SceneControlPreparation, SpecialBattleAfterANormalOneStartsWithoutItsWinnings) {
  BattleWorld b;
  LevelInfo& row = b.AddLevel(1, "Grid", true);
  // The second number is the mine count, which sets both the current and the total mine number to
  // 3.
  row.wayPointNum = {2, 3};
  row.levelHp = 5;
  b.sc->IsSpecialLevel = true;
  b.sc->CurLevelPro = 1;
  b.sc->extraLevelHp = 4;
  b.sc->curExtraLevelGold = 5;
  b.sc->CutEnemyHpPercent = 30;
  b.sc->IceThornId = 2;
  b.sc->CurLevelVideoNum = 3;  // watched in the normal battle before
  b.sc->LoadingDataPro();
  EXPECT_EQ(b.sc->extraLevelHp, 0);
  EXPECT_EQ(b.sc->curExtraLevelGold, 0);
  EXPECT_EQ(b.sc->CutEnemyHpPercent, 0.0f);
  EXPECT_EQ(b.sc->IceThornId, 0);
  EXPECT_EQ(b.sc->CurLevelVideoNum, 0) << "the special report must not carry the last battle's videos";
  EXPECT_EQ(b.sc->CurMineNumber, 3);
  EXPECT_EQ(b.sc->TotalMineNumber(), 3);
  EXPECT_EQ(b.sc->CurLevelHp, 5);
  // A special battle starts with the selection already finished, while the normal preparation
  // above leaves the flag false.
  EXPECT_TRUE(b.sc->IsFinishSelect);
}

// Both preparations have to look at the row before they touch any state. The gold of 77 is the
// marker: a preparation that starts resetting too early would overwrite it.
TEST(SceneControlPreparation, ARowThatCannotBePreparedChangesNothing) {
  BattleWorld b;
  LevelInfo& row = b.AddLevel(1, "Grid", true);
  // With one entry there is no second number to read, so LoadingDataPro has to stop before it
  // changes the gold.
  row.wayPointNum = {2};  // no mine count
  b.sc->CurLevelPro = 1;
  b.sc->CurLevelGold = 77;
  b.sc->LoadingDataPro();
  EXPECT_EQ(b.sc->CurLevelGold, 77);
  b.sc->CurLevel = 42;  // no such row
  b.sc->LoadingData();
  EXPECT_EQ(b.sc->CurLevelGold, 77);
}

// The battle set up here is not an endless one, so the call has to leave the hit points at 10.
TEST(SceneControlPreparation, TheHitPointDebuffActsOnlyInEndlessBattles) {
  BattleWorld b;
  b.sc->m_TotalLevelHp = b.sc->CurLevelHp = 10;
  b.sc->DeBuffCurLevelHp();
  EXPECT_EQ(b.sc->CurLevelHp, 10);
}

// Ending the battle does not lift a pause, as the check after GameOver shows. Both ways out,
// ClearScene and ReturnMainWindow, have to lift it themselves, or the pause would carry over into
// the next battle.
TEST(SceneControlLifecycle, ClearingTheSceneReleasesAPauseLeftByTheReviveDialog) {
  BattleWorld b;
  b.BuildGrid();
  b.gm().StartGame();
  b.gm().SetIsPause(true);  // the revive dialog counts down
  b.gm().GameOver(false);   // ... and runs out
  EXPECT_TRUE(b.gm().IsPause());
  b.sc->ClearScene();
  EXPECT_FALSE(b.gm().IsPause()) << "the next battle would never run";
  b.gm().SetIsPause(true);  // the pause between waves, left through the settings tip
  b.sc->ReturnMainWindow();
  EXPECT_FALSE(b.gm().IsPause());
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f);
}

// Two clocks start at the preparation. SelectTrapTime stops when the battle starts, and
// OverAllTime runs on until it ends.
TEST(SceneControlLifecycle, TimersAndOutcome) {
  BattleWorld b;
  b.BuildGrid();
  b.sc->CurLevel = 1;
  b.sc->LoadingData();
  // 32 frames are one second, here spent before the start, so both clocks count it.
  b.Step(32);
  EXPECT_NEAR(b.sc->SelectTrapTime, 1.0f, 1e-4f);
  b.gm().StartGame();
  EXPECT_EQ(b.mc->m_EnemySpawner->curWave, 1);
  b.Step(32);
  EXPECT_NEAR(b.sc->SelectTrapTime, 1.0f, 1e-4f) << "stops at the start";
  // One second before the start and one after it.
  EXPECT_NEAR(b.sc->OverAllTime, 2.0f, 1e-4f);
  b.gm().GameOver(true);
  EXPECT_EQ(b.sc->isPassLevelStatue, 1);
  EXPECT_FALSE(b.sc->isStartStatictisTime);
  // Another second after the end must not be added to the total.
  b.Step(32);
  EXPECT_NEAR(b.sc->OverAllTime, 2.0f, 1e-4f);
}

// Screens ask for the ads' level number outside battles too: before the first battle there is
// no battle state, and the number is that of its initial level 0 (no row: 10000), never 0.
TEST(SceneControlAds, TheAdsLevelNumberExistsBeforeTheFirstBattle) {
  {
    engine::World w;
    w.SetSettings(engine::MakeMemorySettingsStore());
    // The function is static and takes only the world, so it can be called while no battle state
    // exists.
    EXPECT_EQ(SceneControl::NormalLevelConvert(w), 10000);
  }
  BattleWorld b;
  b.AddLevel(1, "Level_1").modelId = 12;
  b.sc->CurLevel = 1;
  // The number is 10000 plus the row's modelId, 10000 + 12, and not the level index of 1.
  EXPECT_EQ(SceneControl::NormalLevelConvert(b.world), 10012);
  // The statistics text is the event name and the same level number, joined by '|'.
  EXPECT_EQ(SceneControl::ShopStatistics(b.world, "shop_box_buy"), "shop_box_buy|10012");
}

}  // namespace
}  // namespace game::test
