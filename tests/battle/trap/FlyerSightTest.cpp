// A wave of flyers alone, made from the shipped flyer template, walking past one shipped trap:
// the traps that see the air (as their templates' stateList says) hurt every flyer, which then
// drops to the floor; the floor-only traps never touch it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy/EnemyTemplates.h"
#include "core/data/EnemyDataMgr.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::traptest {
namespace {

constexpr int kFlyerId = 3;
constexpr int kFlyers = 3;

struct FlyerWave {
  std::vector<engine::Ref<EnemyBase>> flyers;
  int hurt = 0;     // flyers that lost hit points
  int dropped = 0;  // flyers seen on the ground after their hit
};

// Send kFlyers flyers along the test map's path, 3 s apart (longer than a strike and its
// cool-down), and watch them for 14 s more.
FlyerWave SendFlyers(TrapWorld& w) {
  FlyerWave wave;
  std::vector<std::string> errors;
  EnemyTemplates::LoadInto(w.world, w.config->_enemyModeListConfig, &errors);
  EXPECT_TRUE(errors.empty());
  w.spawner()->InitData(*w.config->_levelConfig->GetInfo(1));
  w.spawner()->newWayPointList = w.spawner()->wayPointList;
  w.world.Get<EnemyDataMgr>().IsEnemyUnLocked(kFlyerId, true);  // no first-meeting pause
  w.sc->CurLevelHp = 100;
  std::vector<bool> hurt(kFlyers, false), dropped(kFlyers, false);
  for (int i = 0; i < kFlyers; ++i) {
    engine::GameObject* go = w.spawner()->InitEnemy(kFlyerId, 0, 0, w.spawner()->bornTransList[0]->transform().position(), true);
    EXPECT_TRUE(go);
    if (!go) continue;
    EnemyBase* e = go->GetComponent<EnemyBase>();
    EXPECT_EQ(e->m_VerticalState, EnemyVerticalState::Sky);
    e->OnCutHpAction.Add([&hurt, i](float) { hurt[i] = true; });
    wave.flyers.emplace_back(e);
    w.Step(3 * 32);
  }
  for (int f = 0; f < 14 * 32; ++f) {
    w.Step(1);
    for (int i = 0; i < kFlyers; ++i)
      if (EnemyBase* e = wave.flyers[static_cast<size_t>(i)].Get();
          e && hurt[i] && e->m_VerticalState == EnemyVerticalState::Ground)
        dropped[i] = true;
  }
  for (int i = 0; i < kFlyers; ++i) {
    wave.hurt += hurt[i] ? 1 : 0;
    wave.dropped += dropped[i] ? 1 : 0;
  }
  return wave;
}

TEST(FlyerSight, AWaveOfFlyersAloneIsHurtOnlyByTrapsThatSeeTheAir) {
  struct Case {
    TrapEnum trap;
    int x, y;
    DirectionType d;
    bool seesAir;
  };
  // The path runs along row 3; the wall row 4 lies beside it.
  const Case cases[] = {
      {TrapEnum::WallThorn, 3, 4, DirectionType::Back, true},
      {TrapEnum::GroundThorn, 3, 3, DirectionType::Forward, false},
      {TrapEnum::Thumbtack, 3, 3, DirectionType::Forward, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.trap));
    TrapWorld w;
    TrapBox* trap = w.Place(c.trap, c.x, c.y, c.d);
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->IsFullEnemyVerticalState(EnemyVerticalState::Sky), c.seesAir);
    EXPECT_TRUE(trap->IsFullEnemyVerticalState(EnemyVerticalState::Ground));
    const FlyerWave wave = SendFlyers(w);
    ASSERT_EQ(wave.flyers.size(), static_cast<size_t>(kFlyers));
    EXPECT_EQ(wave.hurt, c.seesAir ? kFlyers : 0);
    if (c.seesAir) {
      EXPECT_GT(wave.dropped, 0) << "a hurt flyer comes down to the floor traps";
    }
  }
}

}  // namespace
}  // namespace game::traptest
