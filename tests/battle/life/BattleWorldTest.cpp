// The battle test world: its built mode is the game's own battle scene on the content as the
// build ships it, and a shipped level plays in it with nothing in the log; a hand-made map goes
// into the hand-made scene and the shipped one with the same calls.
#include <gtest/gtest.h>

#include "battle/camera/CameraControlsPanel.h"
#include "battle/camera/InputTouch.h"
#include "battle/map/MapElementCtrl.h"
#include "battle/world/FarmHouse.h"
#include "battle/world/HouseHp.h"
#include "engine/Camera.h"
#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

TEST(BattleWorld, BuiltModeIsTheShippedSceneAndPlaysLevelOneWithACleanLog) {
  BattleWorld b{BattleSetup::Built()};
  ASSERT_TRUE(b.log);
  ASSERT_TRUE(b.sc && b.mc && b.traps && b.skill && b.touch);
  // One scene object holds the battle state, the map controller, the spawner and the skill.
  engine::GameObject* scene = b.sc->gameObject();
  EXPECT_EQ(scene->name(), "Battle");
  EXPECT_EQ(b.mc->gameObject(), scene);
  EXPECT_EQ(b.traps->gameObject(), scene);
  EXPECT_EQ(b.skill->gameObject(), scene);
  // The map controller's scene assets.
  EXPECT_EQ(b.mc->m_hurtLevel.size(), 3u);
  EXPECT_EQ(b.mc->groundPrefabList.size(), 5u);
  EXPECT_TRUE(b.mc->sweepLightEffectGo && b.mc->pupplePrefab && b.mc->waterElementCtrl &&
              b.mc->groundUnitHideEffect && b.mc->groundUnitShowEffect && b.mc->quakeEffect);
  // The farm house with its hit-point bar, and the camera rig with its camera and panel.
  auto* house = b.Find<FarmHouse>();
  auto* hp = b.Find<HouseHp>();
  ASSERT_TRUE(house && hp);
  EXPECT_TRUE(house->shieldGo && house->completeModeGo && house->cutHpEffect);
  EXPECT_TRUE(hp->hpImage);
  EXPECT_TRUE(b.touch->m_Camera);
  EXPECT_NE(engine::Camera::Main(b.world), nullptr);
  EXPECT_NE(b.Find<CameraControlsPanel>(), nullptr);

  // A shipped level: its real map and spawner come in, and once started its first chickens walk.
  ASSERT_EQ(b.Prepare(1), "");
  ASSERT_TRUE(b.map() && b.spawner());
  EXPECT_GT(b.spawner()->WaveCount(), 0);
  b.gm().StartGame();
  EXPECT_TRUE(b.StepUntil([&] { return !b.spawner()->enemyList.empty(); }, 10.0));
  EXPECT_TRUE(b.log->Clean()) << b.log->Text();
}

TEST(BattleWorld, AHandMadeMapGoesIntoEitherSceneWithTheSameCalls) {
  for (const BattleSetup& setup : {BattleSetup{}, BattleSetup::Shipped()}) {
    const bool shipped = setup.scene == BattleSetup::Scene::Shipped;
    BattleWorld b{setup};
    b.Step();  // the scene's start has passed
    MapClip* map = b.PutMap(kGridMap);
    ASSERT_TRUE(map) << shipped;
    EXPECT_EQ(b.map(), map);
    EXPECT_EQ(b.spawner(), b.mc->m_EnemySpawner.Get());
    EXPECT_EQ(b.Cell(0, 0), nullptr) << "the grid's (0, 0) has no piece";
    TrapBox* trap = b.PlaceTrap(*map, {2, 2}, TrapType::Ground_1, DirectionType::Forward);
    EXPECT_EQ(trap->curGroundUnit, b.Cell(2, 2));
    EnemyBase* e = b.AddBareEnemy({0, 0.5f, 0});
    EXPECT_TRUE(b.Live(e));
    // The hand-made scene has one object of its own; the shipped one is the authored scene.
    EXPECT_EQ(b.Find<FarmHouse>() != nullptr, shipped);
  }
}

}  // namespace
}  // namespace game::test
