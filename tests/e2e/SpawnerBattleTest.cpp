// A whole battle of the first sample level on its sample map, with the sample tables and enemy
// templates and no traps: the waves walk their paths and each arriving enemy costs the house
// exactly one point until the battle is lost; killing every enemy wins with the last removal.
#include <gtest/gtest.h>

#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "engine/PhysicsWorld.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using test::kDt;

class SampleBattle : public test::BattleWorld {
 public:
  SampleBattle() : BattleWorld({test::BattleSetup::Scene::None, 7}) {
    UseTables(test::ShippedTables());
    InstallShippedEnemies();
    EXPECT_GT(InstallShippedMaps(), 0);
    world.Get<engine::PhysicsWorld>();
    scene = world.CreateObject("Battle");
    sc = scene->AddComponent<SceneControl>();
    mc = scene->AddComponent<MapControl>();
    traps = scene->AddComponent<TrapSpawner>();
    touch = scene->AddComponent<InputTouch>();
    world.Step(kDt);
    sc->CurLevel = 1;
    mc->CreateMap(1);
    sc->LoadingData();
    MeetAllEnemies();  // meetings would pause for a tip; not what this battle looks at
    // The battle interface's part: an empty house loses, a wave end asks for the next wave.
    sc->OnCutLevelHpAction.Add([this](int cur, int) {
      ++houseHits;
      if (cur <= 0) gm().GameOver(false);
    });
    gm().OnGameOver.Add([this](bool won) { outcome = won ? 1 : 2; });
  }

  int houseHits = 0;
};

TEST(SpawnerBattle, EveryArrivingEnemyCostsTheHouseOnePointUntilTheBattleIsLost) {
  SampleBattle b;
  ASSERT_TRUE(b.spawner());
  ASSERT_GT(b.spawner()->WaveCount(), 0);
  bool nextWave = false;
  b.spawner()->OnWaveEndAction.Add([&](int) { nextWave = true; });
  const int hp = b.sc->CurLevelHp;
  ASSERT_GT(hp, 0);
  b.gm().StartGame();
  int removed = 0;
  b.spawner()->OnDeleteEnemyAction.Add([&](engine::GameObject*) { ++removed; });
  for (int frame = 0; frame < 32 * 600 && b.outcome == 0; ++frame) {
    b.world.Step(kDt);
    if (nextWave) {
      nextWave = false;
      b.spawner()->Spawner();
    }
    EXPECT_EQ(b.houseHits, removed) << "one point per arriving enemy, no kill without traps";
    EXPECT_EQ(b.sc->CurLevelHp, hp - b.houseHits);
  }
  EXPECT_EQ(b.outcome, 2) << "the house ran out";
  EXPECT_EQ(b.houseHits, hp);
}

TEST(SpawnerBattle, KillingEveryEnemyWinsWithTheLastRemoval) {
  SampleBattle b;
  ASSERT_TRUE(b.spawner());
  bool nextWave = false;
  b.spawner()->OnWaveEndAction.Add([&](int) { nextWave = true; });
  b.gm().StartGame();
  int removedWhenWon = -1;
  b.gm().OnGameOver.Add([&](bool) { removedWhenWon = b.spawner()->curDieEnemyNumber; });
  for (int frame = 0; frame < 32 * 900 && b.outcome == 0; ++frame) {
    b.world.Step(kDt);
    if (nextWave) {
      nextWave = false;
      b.spawner()->Spawner();
    }
    const auto live = b.spawner()->enemyList;
    for (const auto& r : live)
      if (EnemyBase* e = r ? r->GetComponent<EnemyBase>() : nullptr; e && !e->IsDied())
        e->Hurt_Normal(1.0e6f, 1);
  }
  EXPECT_EQ(b.outcome, 1);
  EXPECT_EQ(b.houseHits, 0);
  EXPECT_EQ(removedWhenWon, b.spawner()->totalEnemyNumber);
  EXPECT_GT(b.spawner()->totalEnemyNumber, 0);
}

}  // namespace
}  // namespace game
