// The enemy spawner: wave timetables, growth factors, the wave end and victory rules, the
// speed-up ramp, the special-level slot grid, path lookups and the bounds of its tables.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/map/GroundUnit.h"
#include "battle/map/WayPoint.h"
#include "battle/spawner/EnemyBatch.h"
#include "battle/spawner/SpecialWaveBuilder.h"
#include "tests/battle/spawner/SpawnerTestWorld.h"

namespace game::test {
namespace {

// The start time of 3 s and each item's wait add up: batch a is due at 3 + 0 = 3 s and 3 + 0 + 2 =
// 5 s, batch b at 3 + 1 = 4 s. The batches run side by side, so enemy 2 comes out between the two
// enemies of batch a.
TEST(EnemySpawnerWaves, BatchesReleaseOnTheirTimetableAndArmTheCountdownAtTheLastCreation) {
  SpawnerWorld s;
  const int a = s.AddBatch(0, 0, {{1, 0.0f}, {1, 2.0f}});
  const int b = s.AddBatch(1, 1, {{2, 1.0f}});
  s.AddWave({a, b}, 3.0f, 10.0f);
  EnemySpawner& sp = s.Build();
  EXPECT_EQ(sp.totalEnemyNumber, 3);
  std::vector<std::pair<int, double>> made;  // (enemy id, seconds after the wave start)
  const double t0 = s.w.world.time().time;
  // The callback reads the newest enemy from the back of the live list, so the spawner has to
  // append an enemy before it raises this action.
  sp.OnCreateEnemyShowAction.Add([&](int, int) {
    made.emplace_back(s.Live().back()->enemyId, s.w.world.time().time - t0);
  });
  sp.Spawner();
  EXPECT_EQ(sp.curWave, 1);
  EXPECT_TRUE(sp.isWaveStay);
  EXPECT_EQ(sp.curWaveEnemyNumber, 3);
  // The last creation is due at 5.0 s. Checking at 4.9 s and again at 5.1 s shows that the
  // countdown waits for it and does not start with the wave.
  s.w.Seconds(4.9);
  EXPECT_FALSE(sp.isCountDown);
  s.w.Seconds(0.2);
  ASSERT_EQ(made.size(), 3u);
  const double frame = 1.0 / 32.0;
  const std::pair<int, double> expected[] = {{1, 3.0}, {2, 4.0}, {1, 5.0}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i].first, expected[i].first) << i;
    EXPECT_GE(made[i].second, expected[i].second - 1e-9) << i;
    // Creation happens on a frame, so an enemy may be up to one frame late but never early; the
    // 1e-9 only absorbs rounding.
    EXPECT_LE(made[i].second, expected[i].second + frame + 1e-9) << i;
  }
  EXPECT_TRUE(sp.isCountDown);
  EXPECT_NE(sp.increaseRoutine, 0u) << "the ramp is armed on a normal level";
}

TEST(EnemySpawnerWaves, GapsOfZeroComeOutOnConsecutiveFrames) {
  SpawnerWorld s;
  s.AddWave({s.AddBatch(0, 0, {{1, 0.0f}, {1, 0.0f}, {1, 0.0f}})});
  EnemySpawner& sp = s.Build();
  sp.Spawner();
  s.w.Step();  // the batches start
  for (int expected = 1; expected <= 3; ++expected) {
    s.w.Step();
    EXPECT_EQ(sp.enemyList.size(), static_cast<size_t>(expected));
  }
}

// The numbers tell the two formulas apart. Speed adds its percents: 1 + 0.20 - 0.30 = 0.9, where
// multiplying would give 0.84. Health multiplies: 1.5 * 0.9 = 1.35, where adding would give 1.4.
// The boss row stays at 1.0 for both, so these percents do not reach it.
TEST(EnemySpawnerWaves, GrowthFactorsOfTheExample) {
  SpawnerWorld s;
  s.level.overall_hpGrowth = 100;
  s.level.overall_speedGrowth = 100;
  EnemySpawner& sp = s.Build();
  sp.curHpPercent = 50;
  sp.curSpeedPercent = 20;
  s.w.sc->CutEnemyHpPercent = 10;
  s.w.sc->CutEnemySpeedPercent = 30;
  struct Case {
    EnemyType type;
    float speed, hp;
  } cases[] = {{EnemyType::Normal, 0.9f, 1.35f}, {EnemyType::Boss, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    float speedF = 0, hpF = 0;
    sp.GrowthFactors(EnemyWorld::Row(1, c.type), speedF, hpF);
    EXPECT_NEAR(speedF, c.speed, 1e-5f);
    EXPECT_NEAR(hpF, c.hp, 1e-5f);
  }
  // Growth compounds by one percent per step: 200 * 1.01^10 is about 220.92, while adding ten
  // times one percent would give 220. Zero steps return the base unchanged.
  EXPECT_NEAR(EnemySpawner::EndlessBaseHpGrowth(200.0f, 10), 220.92f, 0.005f);
  EXPECT_FLOAT_EQ(EnemySpawner::EndlessBaseHpGrowth(200.0f, 0), 200.0f);
}

TEST(EnemySpawnerWaves, TheSpeedRampCompoundsTwentyPercentPerStep) {
  SpawnerWorld s;
  s.AddWave({s.AddBatch(0, 0, {{1, 0.0f}})}, 0.0f, 1.0f);
  s.AddWave({s.AddBatch(0, 0, {{1, 0.0f}})});  // the battle runs on when the first one arrives
  EnemySpawner& sp = s.Build();
  sp.Spawner();
  s.w.Step(2);  // the enemy is made: the ramp waits the wave's end time (1 s), then steps
  ASSERT_EQ(sp.enemyList.size(), 1u);
  // One second for the wave's end time, three for the first step of the ramp, and a small margin
  // so the step has finished.
  s.w.Seconds(1.0 + 3.0 + 0.1);
  EXPECT_NEAR(sp.otherUpSpeedP, 1.2f, 0.01f);
  EXPECT_FALSE(sp.isIncresae);
  // The enemy was made before the ramp began, so the factor must also be passed on to enemies
  // already on the field.
  EXPECT_NEAR(s.Live()[0]->otherUpSpeedP, sp.otherUpSpeedP, 1e-6f);
  // The second step multiplies the first: 1.2 * 1.2 = 1.44, not 1.4.
  s.w.Seconds(5.0);
  EXPECT_NEAR(sp.otherUpSpeedP, 1.44f, 0.02f);
}

TEST(EnemySpawnerWaves, ABossLeftAloneEndsItsWaveOnceEvenWhenSummonedEnemiesLeaveLater) {
  SpawnerWorld s;
  s.AddWave({s.AddBatch(0, 1, {{SpawnerWorld::kBoss, 0.0f}, {1, 0.0f}})});
  s.AddWave({s.AddBatch(0, 0, {{1, 0.0f}})});
  EnemySpawner& sp = s.Build();
  std::vector<int> ends;
  sp.OnWaveEndAction.Add([&](int gold) { ends.push_back(gold); });
  sp.Spawner();
  s.w.Step(3);
  ASSERT_EQ(sp.enemyList.size(), 2u);
  EnemyBase* normal = s.Live()[1];
  sp.DestroyEnemy(normal->gameObject());
  // The gold is entry 1 of waveGold, which is 100; entry 0 (300) does not belong to a wave's end.
  EXPECT_EQ(ends, std::vector<int>{100}) << "the boss alone ends wave 1";
  EXPECT_FALSE(sp.isWaveStay);
  sp.SummonEnemy_Car(1, 0, 0, EnemyWorld::At(4, 1));
  // Two enemies of wave 1, one of wave 2 and the summoned one: a summon raises the total, so its
  // later removal keeps the count balanced.
  EXPECT_EQ(sp.totalEnemyNumber, 4);
  ASSERT_EQ(sp.enemyList.size(), 2u);
  // This leaves the boss alone a second time, the same situation that ended the wave above, so the
  // end must be remembered and not paid again.
  sp.DestroyEnemy(sp.enemyList.back().Get());
  EXPECT_EQ(ends.size(), 1u) << "no second wave end, no second gold";
  EXPECT_TRUE(s.w.gm().IsPlaying());
  // Only three of the four counted enemies are gone by now, as wave 2's enemy was never made. The
  // boss's death therefore wins without waiting for the total.
  sp.DestroyEnemy(sp.enemyList.front().Get());
  EXPECT_FALSE(s.w.gm().IsPlaying()) << "killing the boss wins at once";
}

TEST(EnemySpawnerWaves, AStartAfterTheLastWaveOnlyCountsAndTheLastRemovalWins) {
  SpawnerWorld s;
  s.AddWave({s.AddBatch(0, 1, {{1, 0.0f}, {1, 0.0f}})});
  EnemySpawner& sp = s.Build();
  int ends = 0;
  sp.OnWaveEndAction.Add([&](int) { ++ends; });
  sp.Spawner();
  s.w.Step(4);
  ASSERT_EQ(sp.enemyList.size(), 2u);
  sp.Spawner();
  EXPECT_EQ(sp.curWave, 2);
  sp.DestroyEnemy(sp.enemyList.front().Get());
  // The enemy still standing is a normal one, so the rule for a boss left alone does not apply.
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(sp.DestroyEnemy(s.w.chickenTemplate)) << "not on the list";
  sp.DestroyEnemy(sp.enemyList.front().Get());
  EXPECT_FALSE(s.w.gm().IsPlaying());
  // Removing the last enemy of the last wave goes straight to victory and raises no wave end.
  EXPECT_EQ(ends, 0);
}

TEST(EnemySpawnerVictory, NoVictoryWhileTheHouseIsEmptyAndAReviveWinsWhenEveryoneIsGone) {
  SpawnerWorld s;
  s.AddWave({s.AddBatch(0, 1, {{1, 0.0f}})});
  EnemySpawner& sp = s.Build();
  std::vector<bool> overs;
  s.w.gm().OnGameOver.Add([&](bool won) { overs.push_back(won); });
  sp.Spawner();
  s.w.Step(3);
  ASSERT_EQ(sp.enemyList.size(), 1u);
  // Health must be zero before the removal, because removing the last enemy is what triggers the
  // victory check. The revive has to repeat that check, as no further removal will come.
  s.w.sc->CurLevelHp = 0;  // its hit emptied the house; the revive dialog is open
  sp.DestroyEnemy(sp.enemyList.front().Get());
  EXPECT_TRUE(s.w.gm().IsPlaying());
  EXPECT_TRUE(overs.empty());
  s.w.sc->Revive();
  EXPECT_EQ(overs, std::vector<bool>{true});
}

TEST(EnemySpawnerSpecial, TheSlotGridOfTwoPathsAndTenSeconds) {
  engine::Random rnd(3);
  // An odd length is rounded down to even, so 10 and 11 both give the slots 0, 2, 4, 6 and 8 on
  // each path.
  for (int T : {10, 11}) {
    for (int seed = 0; seed < 20; ++seed) {
      rnd.Seed(static_cast<uint64_t>(seed));
      const auto r = SpecialWaveBuilder::Build(2, T, {{1, 3}, {2, 1}}, rnd);
      ASSERT_EQ(r.perPath.size(), 2u);
      EXPECT_EQ(r.placed + r.leftOut, 4);
      std::set<std::pair<int, int>> slots;
      int lastId = 0, lastTime = -1, first = 99;
      bool otherAtLastRow = false;
      for (int p = 0; p < 2; ++p) {
        float t = 0;
        for (const BatchItemInfo& item : r.perPath[static_cast<size_t>(p)]) {
          // Each wait is the gap after the previous enemy on the same path, so the running sum
          // gives the slot's second.
          t += item.waitTime;
          const int sec = static_cast<int>(t);
          EXPECT_EQ(sec % 2, 0);
          EXPECT_LT(sec, 10);
          EXPECT_TRUE(slots.insert({p, sec}).second);
          first = std::min(first, sec);
          if (item.enemyId == 2) lastId = 2, lastTime = sec;
          else if (sec == 8) otherAtLastRow = true;
        }
      }
      EXPECT_EQ(first, 0) << "the first enemy comes at second 0";
      EXPECT_EQ(lastId, 2);
      // An earlier draw may already hold a slot in the last row, so the last enemy's time is
      // checked only when that row was free of others.
      if (!otherAtLastRow) {
        EXPECT_EQ(lastTime, 8) << "the last enemy goes to second T - 2 = 8";
      }
    }
  }
}

TEST(EnemySpawnerSpecial, EdgeGridsAndMoreEnemiesThanSlots) {
  engine::Random rnd(5);
  // Two enemies on a grid of one row: the second takes the other path at second 0.
  auto two = SpecialWaveBuilder::Build(2, 2, {{1, 2}}, rnd);
  EXPECT_EQ(two.placed, 2);
  EXPECT_EQ(two.perPath[0].size(), 1u);
  EXPECT_EQ(two.perPath[1].size(), 1u);
  EXPECT_FLOAT_EQ(two.perPath[0][0].waitTime, 0.0f);
  // Five enemies, two slots: the draws from an empty free list leave enemies out, never crash.
  auto crowded = SpecialWaveBuilder::Build(1, 4, {{1, 5}}, rnd);
  EXPECT_EQ(crowded.placed, 2);
  EXPECT_EQ(crowded.leftOut, 3);
  EXPECT_TRUE(SpecialWaveBuilder::Build(0, 10, {{1, 1}}, rnd).perPath.empty());
  EXPECT_EQ(SpecialWaveBuilder::GridLength(11), 10);
  // The length never drops below 2, which keeps at least the slot at second 0.
  EXPECT_EQ(SpecialWaveBuilder::GridLength(0), 2);
}

TEST(EnemySpawnerSpecial, WavesFollowEachOtherAndOnlyPlacedEnemiesCount) {
  SpawnerWorld s;
  s.level.wayPointNum = {2};
  s.level.enemyNumberList = {{{{1, 2}}}, {{{2, 1}}}};
  s.level.waveTimeList = {{1, 4}, {1, 2}};
  s.level.waveInfoList = {{}, {}};
  s.level.waveTabList = {};  // too short: read as "not a big wave"
  s.level.waveNum = 2;
  EnemySpawner& sp = *s.w.spawner();
  // This test calls InitDataPro itself instead of going through Build, so it has to reset the wave
  // counter by hand.
  sp.curWave = 0;
  sp.InitDataPro(s.level);
  EXPECT_EQ(sp.WaveCount(), 2);
  EXPECT_EQ(sp.totalEnemyNumber, 3);
  sp.Spawner();
  // Wave 1 starts after 1 s and its grid of 4 s puts the last enemy at second 2, so the countdown
  // begins at about 3 s.
  s.w.Seconds(1.0 + 2.0 + 0.2);
  EXPECT_EQ(sp.curWave, 2) << "the countdown started wave 2 by itself";
  s.w.Seconds(1.2);
  EXPECT_EQ(sp.enemyList.size(), 3u);
  EXPECT_EQ(sp.curWave, 3) << "the start after the last wave only counts";
}

TEST(EnemySpawnerTables, BrokenRowsAreLeftOutAndIndexesAreChecked) {
  SpawnerWorld s;
  const int good = s.AddBatch(0, 0, {{1, 0.0f}});
  const int empty = s.AddBatch(0, 0, {});
  const int badPath = s.AddBatch(0, 7, {{1, 0.0f}});
  const int badBorn = s.AddBatch(5, 0, {{1, 0.0f}});
  s.AddWave({good, empty, badPath, badBorn, 999});
  s.level.waveGold = {300};  // no gold entry for wave 1's end
  EnemySpawner& sp = s.Build();
  // Four of the five batches drop out: no items, unknown path 7, unknown born point 5, and id 999
  // without a row. Their enemies must not be counted, or the battle would wait for enemies that
  // never come.
  EXPECT_EQ(sp.totalEnemyNumber, 1);
  ASSERT_EQ(sp.enemyWaveList.size(), 1u);
  EXPECT_EQ(sp.enemyWaveList[0].batchList.size(), 1u);
  // The preview looks at the wave after curWave, so it has to be called before Spawner to light up
  // the first one.
  sp.ShowWaveWaySweepLight();  // the preview of wave 1
  EXPECT_TRUE(sp.enemyWaveList[0].batchList[0]->isShowSweep);
  sp.Spawner();
  sp.ShowWaveWaySweepLight();  // no wave after the last: nothing happens
  bool isEnd = false;
  DirectionType dir = DirectionType::Left;
  sp.GetWayPointPos(7, 0, isEnd, dir, nullptr);
  EXPECT_TRUE(isEnd) << "an unknown path ends the walk";
  // The direction passed in is left as it was when the path is unknown.
  EXPECT_EQ(dir, DirectionType::Left);
  isEnd = false;
  EXPECT_EQ(sp.GetWayPointPos(0, 99, isEnd, dir, nullptr), EnemyWorld::At(9, 1));
  EXPECT_TRUE(isEnd);
  EXPECT_EQ(sp.GetWayPointId(0, EnemyWorld::At(9.2f, 1)), 9) << "clamped to the last point";
  // The answer is the point ahead on the path, not the nearest one: from 3.1 the walker heads for
  // 4.
  EXPECT_EQ(sp.GetWayPointId(0, EnemyWorld::At(3.1f, 1)), 4);
  EXPECT_TRUE(sp.IsLastWayPoint(EnemyWorld::At(9.2f, 1)));
  EXPECT_FALSE(sp.IsLastWayPoint(EnemyWorld::At(8.0f, 1)));
}

// Id 77 is counted in the total but cannot be made, so the spawner books it as dead and runs the
// victory check; otherwise the total could never be reached.
TEST(EnemySpawnerTables, AnEnemyWithoutARowCountsAsGoneSoTheBattleEnds) {
  SpawnerWorld s;
  s.AddWave({s.AddBatch(0, 0, {{77, 0.0f}})});
  EnemySpawner& sp = s.Build();
  sp.Spawner();
  s.w.Step(3);
  EXPECT_TRUE(sp.enemyList.empty());
  EXPECT_EQ(sp.curDieEnemyNumber, 1);
  EXPECT_FALSE(s.w.gm().IsPlaying()) << "won: nothing is left to kill";
}

TEST(EnemySpawnerPaths, JoiningThePathsWalksTheCellsAndAWallBlocks) {
  SpawnerWorld s;
  EnemySpawner& sp = s.Build();
  // Cell (5, 3) sits over the wall at (5, 2): points 3 to 7 of path 0 lie behind it.
  GroundUnit* unit = s.w.map()->GetGroundUnitByMapId({5, 3});
  ASSERT_TRUE(unit);
  int wayId = -1, pointId = -1;
  sp.GetNewWayPointInfo(unit, wayId, pointId);
  EXPECT_EQ(wayId, 0);
  EXPECT_EQ(pointId, 2);
  // A cell just beside the path reaches the point in front of it.
  wayId = pointId = -1;
  // Both ids went back to -1 first, so results left over from the previous call cannot pass for an
  // answer.
  sp.GetNewWayPointInfo(s.w.map()->GetGroundUnitByMapId({1, 2}), wayId, pointId);
  EXPECT_EQ(wayId, 0);
  EXPECT_EQ(pointId, 1);
  wayId = pointId = 5;
  sp.GetNewWayPointInfo(nullptr, wayId, pointId);
  // Without a cell the outputs keep the caller's values.
  EXPECT_EQ(wayId, 5);
}

TEST(EnemySpawnerQueries, NeighboursAndCellsInLiveOrder) {
  SpawnerWorld s;
  EnemySpawner& sp = s.Build();
  EnemyBase* a = s.w.Spawn(EnemyWorld::At(2, 1));
  EnemyBase* b = s.w.Spawn(EnemyWorld::At(3, 1));
  EnemyBase* c = s.w.Spawn(EnemyWorld::At(7, 1));
  s.w.Step();
  const auto near = sp.GetEnemyListByDistance(a->transform(), 2.0f, 5);
  // The enemy that asks is not its own neighbour: b is within reach, c is too far, and a is left
  // out.
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], b->gameObject());
  const auto onCells = sp.GetEnemyListByMapId({c->curMapId, a->curMapId});
  ASSERT_EQ(onCells.size(), 2u);
  // The cells were asked for as c then a, but the result follows the live list, where a was
  // spawned first.
  EXPECT_EQ(onCells[0], a->gameObject());
  EXPECT_EQ(onCells[1], c->gameObject());
  EXPECT_EQ(sp.GetEnemyListByDistance(a->transform(), 100.0f, 5).size(), 2u);
}

}  // namespace
}  // namespace game::test
