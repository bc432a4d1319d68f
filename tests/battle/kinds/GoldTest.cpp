// The gold carrier's payments and its coins.
#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "battle/kinds/DropMoveBehaviour.h"
#include "battle/kinds/EnemyGold.h"
#include "core/data/LevelDataMgr.h"
#include "tests/battle/kinds/KindsWorld.h"

namespace game::test {
namespace {

// Damages a chicken that carries EnemyGold and checks what it pays into LevelAwardGoldNum and how
// its coins fly off. The two lists pair up by index: falling to 0.5 of the hit points pays 10,
// falling to 0.2 pays 20. The amounts are scaled by the goldPercent of the last level entry when
// the enemy is set up, so the tests that check amounts set it before they call Spawn.
constexpr std::string_view kGoldChicken = R"({
  "name": "GoldChicken", "layer": "Enemy",
  "components": [
    {"type": "EnemyBase", "totalHp": 100, "moveSpeed": 1},
    {"type": "EnemyGold", "goldEffect": "Coin", "goldEffectNum": 5,
     "goldPercents": [0.5, 0.2], "goldNums": [10, 20]}
  ],
  "children": [
    {"name": "Coin", "active": false,
     "components": [{"type": "DropMoveBehaviour", "loadPos_Normal": "Coin/Mark"}],
     "children": [{"name": "Mark", "position": [0, -0.5, 2]}]}
  ]
})";

// Keeps the battle world and the carrier template together; the template is loaded into the same
// world that spawns from it.
struct GoldWorld {
  GoldWorld() { templ = LoadTemplate(w.world, kGoldChicken); }
  EnemyBase* Spawn() { return w.Spawn(3, 3, EnemyType::Normal, templ); }
  KindsWorld w;
  engine::GameObject* templ = nullptr;
};

TEST(KindsGold, PaysThresholdsOnceEachAndTheRestAtDeath) {
  GoldWorld g;
  g.w.levels->_list.back().goldPercent = 1.0f;
  EnemyBase* e = g.Spawn();
  std::vector<int> paid;
  g.w.spawner()->OnGoldLevelAwardRefreshClick.Add([&paid](int n) { paid.push_back(n); });
  g.w.sc->LevelAwardGoldNum = 0;
  e->CutHp(60.0f, 0, false, false, nullptr);  // 40 % left: the 0.5 threshold
  EXPECT_EQ(g.w.sc->LevelAwardGoldNum, 10);
  // 39 % left lies between the two thresholds, so nothing more is paid.
  e->CutHp(1.0f, 0, false, false, nullptr);
  EXPECT_EQ(g.w.sc->LevelAwardGoldNum, 10);
  // The kill jumps past the 0.2 threshold; its 20 is still paid, which makes 10 + 20 = 30.
  e->CutHp(100.0f, 0, false, false, nullptr);
  EXPECT_EQ(g.w.sc->LevelAwardGoldNum, 30);
  EXPECT_EQ(paid, (std::vector<int>{10, 20}));
}

TEST(KindsGold, AmountsFollowTheLevelsGoldPercentCutDown) {
  // On the first amount of 10: 1.5 gives 15, 2.25 gives 22.5 cut down to 22, and 0 gives an entry
  // worth 0 that stays in the list.
  for (auto [percent, first] : {std::pair{1.5f, 15}, std::pair{2.25f, 22}, std::pair{0.0f, 0}}) {
    GoldWorld g;
    g.w.levels->_list.back().goldPercent = percent;
    EnemyBase* e = g.Spawn();
    const auto* gold = e->GetComponent<EnemyGold>();
    ASSERT_EQ(gold->naturalGoldList.size(), 2u);
    EXPECT_EQ(gold->naturalGoldList[0].goldNum, first) << percent;
  }
}

TEST(KindsGold, SpecialLevelMultiplierByHighestPassedLevel) {
  for (auto [level, m] : {std::pair{0, 1}, std::pair{14, 1}, std::pair{15, 2}, std::pair{34, 2},
                          std::pair{35, 3}, std::pair{40, 3}, std::pair{45, 5}, std::pair{55, 7},
                          std::pair{64, 7}, std::pair{65, 10}, std::pair{300, 10}})
    EXPECT_EQ(EnemyGold::SpecialLevelMultiplier(level), m) << level;
}

TEST(KindsGold, CoinsOfOnePaymentLeaveSeventyTwoDegreesApart) {
  GoldWorld g;
  EnemyBase* e = g.Spawn();
  e->CutHp(60.0f, 0, false, false, nullptr);
  std::vector<float> yaws;
  for (auto* d : g.w.world.FindObjectsOfType<DropMoveBehaviour>()) {
    // Coins that are not in flight, such as the inactive one in the template, do not count.
    if (!d->gameObject()->activeInHierarchy()) continue;
    const engine::Vector3 v = d->parabolaStepVec;
    yaws.push_back(std::atan2(v.x, v.z) * 180.0f / 3.14159265f);
  }
  ASSERT_EQ(yaws.size(), 5u);
  std::sort(yaws.begin(), yaws.end());
  // Five coins share the full circle, 360 / 5 = 72 degrees. Sorting leaves four gaps to compare,
  // each with 10 degrees of play.
  for (size_t i = 1; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i] - yaws[i - 1], 72.0f, 10.0f);
}

TEST(KindsGold, RecycledCarrierStartsUnpaidWithOneHandlerEach) {
  GoldWorld g;
  g.w.levels->_list.back().goldPercent = 1.0f;
  EnemyBase* e = g.Spawn();
  e->CutHp(1000.0f, 0, false, false, nullptr);
  EnemyBase* again = g.Spawn();
  // The test means something only if the pool hands out the same object again.
  ASSERT_EQ(again, e);
  g.w.sc->LevelAwardGoldNum = 0;
  again->CutHp(60.0f, 0, false, false, nullptr);
  // A threshold still marked as paid from the first life would leave 0 here, and a handler added
  // twice could pay 20.
  EXPECT_EQ(g.w.sc->LevelAwardGoldNum, 10);
}

}  // namespace
}  // namespace game::test
