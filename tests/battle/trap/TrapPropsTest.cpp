// The trap projectiles and effect props: the crossbow's bolt, the rolling stone's boulder, the
// delay mine's fire pool, the icicle, the born-point marker and the decoration's mesh choice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spawner/BornTransformItem.h"
#include "battle/trap/Bow.h"
#include "battle/trap/Prop_FirePool.h"
#include "battle/trap/Prop_Icicle.h"
#include "battle/trap/ReplaceMeshFilter.h"
#include "battle/trap/Rolling.h"
#include "core/services/PoolManager.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::traptest {
namespace {

// Take a prop from the pool of a shipped template (or of one of its children), put it at a point
// and switch it on.
engine::GameObject* TakeProp(TrapWorld& w, const std::string& name, const std::string& child, engine::Vector3 at) {
  // A missing template is recorded as a failure and null is returned, so callers assert on the
  // result before using it.
  engine::GameObject* tmpl = w.config->_trapModeListConfig.GetObject(name);
  EXPECT_NE(tmpl, nullptr) << name;
  if (!tmpl) return nullptr;
  // A part inside a template can have a pool of its own, as the crossbow's Bolt does.
  if (!child.empty()) tmpl = tmpl->FindChild(child);
  engine::GameObject* go = w.world.Get<PoolManager>().GetObject(tmpl);
  // Placed while still off, so whatever starts when the prop is switched on starts at the right
  // point.
  go->transform().SetPosition(at);
  go->SetActive(true);
  return go;
}

// Tells whether a clip is sounding at this moment. That differs from CountStarts, which also
// counts sounds that have since ended, so looped sounds are checked here and one-shots there.
bool SoundPlays(const TrapWorld& w, const std::string& clip) {
  for (const auto& s : w.sound->listAudioSource)
    if (s && s->isPlaying() && s->clipName() == clip) return true;
  return false;
}

// ---------------------------------------------------------------- bolt

TEST(Bolt, PassesItsFirstChickenAndReturnsAtItsSecond) {
  TrapWorld w;
  // The dying chicken stands at z 1.4, before the others, so it is the first one the bolt reaches.
  EnemyBase* dying = w.AddBareEnemy({3.0f, 0.5f, 1.4f});
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  EnemyBase* first = w.AddEnemy(3, 2);
  EnemyBase* second = w.AddEnemy(3, 3);
  EnemyBase* third = w.AddBareEnemy({3.0f, 0.5f, 3.4f});
  w.Step(1);
  engine::GameObject* go = TakeProp(w, "CrossBow", "Bolt", {3.0f, 0.6f, 0.8f});
  ASSERT_NE(go, nullptr);
  Bow* bolt = go->GetComponent<Bow>();
  // Damage 10 with two hits to spend. Flying from z 0.8, the bolt takes the chickens at z 2 and z
  // 3 from 1000 to 990 and is gone before it reaches the one at z 3.4.
  bolt->InitData(DirectionType::Forward, 10.0f, 2);
  w.Run(0.5);
  EXPECT_FLOAT_EQ(dying->curHp, 1000.0f) << "a dying chicken neither takes a hit nor uses one";
  EXPECT_FLOAT_EQ(first->curHp, 990.0f);
  EXPECT_FLOAT_EQ(second->curHp, 990.0f);
  EXPECT_FLOAT_EQ(third->curHp, 1000.0f);
  EXPECT_FALSE(go->activeSelf()) << "back in the pool after its second hit";
  EXPECT_EQ(w.audio().CountStarts("sfx_drill_hit"), 2);
}

TEST(Bolt, StopsAtAWallAndStandsStillWhileAWaveIsPaused) {
  TrapWorld w;
  engine::GameObject* go = TakeProp(w, "CrossBow", "Bolt", {3.0f, 0.6f, 0.8f});
  ASSERT_NE(go, nullptr);
  Bow* bolt = go->GetComponent<Bow>();
  bolt->InitData(DirectionType::Forward, 10.0f, 2);
  w.spawner()->isWaveStay = true;
  w.gm().SetIsPause(true);
  w.Run(0.5);
  EXPECT_FLOAT_EQ(go->transform().position().z, 0.8f);
  // Only the pause is lifted. isWaveStay remains true, and the bolt flies on all the same.
  w.gm().SetIsPause(false);
  w.Run(0.2);
  EXPECT_TRUE(go->activeSelf());
  // The bolt has 2.7 units to go from z 0.8 to the wall's face, and has covered them by 0.5 s of
  // flight.
  w.Run(0.3);  // the far wall (3, 4) begins at z 3.5
  EXPECT_FALSE(go->activeSelf());
  EXPECT_LT(bolt->curMoveTime, 1.0f);
}

// ---------------------------------------------------------------- boulder

TEST(Boulder, SquashesEachChickenOnceAndSmashesAtAWall) {
  TrapWorld w;
  EnemyBase* a = w.AddEnemy(3, 1);
  EnemyBase* dying = w.AddEnemy(5, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  engine::GameObject* go = TakeProp(w, "RollingStoneBall", "", {1.0f, 0.0f, 1.0f});
  ASSERT_NE(go, nullptr);
  auto* ball = go->GetComponent<Rolling>();
  // Rolls along row 1 from x 1, over the chicken at x 3 and the dying one at x 5, towards the wall
  // at x 8.
  ball->InitData(DirectionType::Right, 50.0f, false, EnemyVerticalState::Null);
  EXPECT_TRUE(SoundPlays(w, "sfx_rolling_stone_rolling"));
  w.Run(2.0);
  EXPECT_FLOAT_EQ(a->curHp, 950.0f) << "hit once, though it rolled over it for many frames";
  EXPECT_FLOAT_EQ(dying->curHp, 1000.0f);
  w.Run(2.0);  // the wall (8, 1) ends the roll
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(w.audio().CountStarts("sfx_rolling_stone_normal_boom"), 1);
  // The rolling sound has to be stopped by the smash, or it would go on after the boulder is back
  // in the pool.
  EXPECT_FALSE(SoundPlays(w, "sfx_rolling_stone_rolling"));
}

TEST(Boulder, FallsIntoAHoleAndHurtsNobodyBeyondIt) {
  TrapWorld w;
  EnemyBase* beyond = w.AddEnemy(6, 2);
  engine::GameObject* go = TakeProp(w, "RollingStoneBall", "", {1.0f, 0.0f, 2.0f});
  ASSERT_NE(go, nullptr);
  go->GetComponent<Rolling>()->InitData(DirectionType::Right, 50.0f, false, EnemyVerticalState::Null);
  w.Run(1.6);  // over the hole at (4, 2) from x 3.5
  // The roll ends at the hole before the object goes away: the boulder stops moving first and is
  // switched off by 2.0 s.
  EXPECT_FALSE(go->GetComponent<Rolling>()->isMove);
  w.Run(0.4);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(w.audio().CountStarts("sfx_rolling_stone_fall_water"), 1);
  EXPECT_FLOAT_EQ(beyond->curHp, 1000.0f);
}

TEST(Boulder, ThePathsEndSmashesItAndTheSpecialBlastHurtsAround) {
  TrapWorld w;
  // Stands in row 2 while the boulder rolls along row 3, so only the blast can reach it: 0.3 of 50
  // is 15, which leaves 985.
  EnemyBase* near = w.AddEnemy(7, 2);
  engine::GameObject* go = TakeProp(w, "RollingStoneBall", "", {5.0f, 0.0f, 3.0f});
  ASSERT_NE(go, nullptr);
  // The third argument turns on the blast, which also has its own smash sound.
  go->GetComponent<Rolling>()->InitData(DirectionType::Right, 50.0f, true, EnemyVerticalState::Null);
  w.Run(1.0);  // (7, 3) ends the path
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(w.audio().CountStarts("sfx_rolling_stone_boom_boom"), 1);
  EXPECT_FLOAT_EQ(near->curHp, 985.0f) << "0.3 of the damage";
}

TEST(Boulder, TheBlastPushesByTheChickensCellAgainstTheSmashedCell) {
  struct Case {
    engine::Vector2 chicken;
    DirectionType push;
  };
  const engine::Vector2 at{4, 5};
  // Columns are compared first: (3, 6) differs from (4, 5) in both, and the column gives Left. The
  // row decides only within the same column, and a chicken on the smashed cell itself is pushed
  // Forward.
  const Case cases[] = {{{5, 5}, DirectionType::Right}, {{3, 6}, DirectionType::Left},
                        {{4, 4}, DirectionType::Back},  {{4, 6}, DirectionType::Forward},
                        {{4, 5}, DirectionType::Forward}};
  for (const Case& c : cases)
    EXPECT_EQ(Rolling::PushDirection(c.chicken, at), c.push) << c.chicken.x << "," << c.chicken.y;
}

// ---------------------------------------------------------------- fire pool

TEST(FirePool, BurnsTheLivingChickensInsideInTicksThenGoesBack) {
  TrapWorld w;
  EnemyBase* e = w.AddEnemy(2, 1);
  EnemyBase* dying = w.AddEnemy(2, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  engine::GameObject* go = TakeProp(w, "FirePool", "", {2.0f, 0.0f, 1.0f});
  ASSERT_NE(go, nullptr);
  // Lets a physics step register the chickens inside the pool before the burning starts.
  w.Step(1);
  go->GetComponent<Prop_FirePool>()->InitData(10.0f);
  EXPECT_TRUE(SoundPlays(w, "sfx_delay_mine_fire"));
  w.Run(0.31);
  // One tick has passed: 10 damage, halved, times 0.3 s is 1.5, so 1000 becomes 998.5.
  EXPECT_FLOAT_EQ(e->curHp, 998.5f) << "half the damage per second, in ticks of 0.3 s";
  EXPECT_TRUE(e->isFirePool);
  w.Run(3.0);
  const float lost = 1000.0f - e->curHp;
  // Frame rounding decides whether nine or ten ticks fit into the pool's life, so the loss may be
  // anything from 13.5 to 15, with a little room for float error.
  EXPECT_GE(lost, 9 * 1.5f - 1e-3f);
  EXPECT_LE(lost, 10 * 1.5f + 1e-3f);
  EXPECT_FLOAT_EQ(dying->curHp, 1000.0f) << "dying chickens are skipped";
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(SoundPlays(w, "sfx_delay_mine_fire"));
}

// ---------------------------------------------------------------- icicle

TEST(Icicle, HurtsTheChickensStillUnderItWhenItLands) {
  TrapWorld w;
  EnemyBase* stays = w.AddEnemy(2, 1);
  EnemyBase* leaves = w.AddEnemy(2, 1);
  EnemyBase* dying = w.AddEnemy(2, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  engine::GameObject* go = TakeProp(w, "Icicle", "", {2.0f, 0.5f, 1.0f});
  ASSERT_NE(go, nullptr);
  go->GetComponent<Prop_Icicle>()->InitData(30.0f, 1);
  w.Run(0.2);
  // Moved away while the icicle is still falling. It keeps its full 1000, so the victims are
  // chosen at the landing and not at InitData.
  leaves->transform().SetPosition({5.0f, 0.5f, 1.0f});
  w.Run(0.4);
  EXPECT_FLOAT_EQ(stays->curHp, 970.0f);
  EXPECT_FLOAT_EQ(leaves->curHp, 1000.0f);
  EXPECT_FLOAT_EQ(dying->curHp, 1000.0f);
  EXPECT_TRUE(go->activeSelf()) << "the icicle does not return itself";
}

// ---------------------------------------------------------------- marker and meshes

TEST(BornMarker, MadeOnFirstUseAndShownOrHidden) {
  TrapWorld w;
  engine::GameObject* point = w.world.CreateObject("Born");
  auto* item = point->AddComponent<BornTransformItem>();
  item->ShowPupple(true);
  EXPECT_FALSE(item->puppleGo) << "no marker template: nothing happens";
  w.mc->pupplePrefab = w.world.CreateTemplate("Pupple");
  // The first call that finds a template makes the marker, even when it is asked to hide it.
  item->ShowPupple(false);
  ASSERT_TRUE(item->puppleGo);
  EXPECT_FALSE(item->puppleGo->activeSelf());
  EXPECT_EQ(item->puppleGo->transform().parent(), &point->transform());
  engine::GameObject* marker = item->puppleGo.Get();
  item->ShowPupple(true);
  // Showing again reuses the same marker and does not make a second one.
  EXPECT_EQ(item->puppleGo.Get(), marker);
  EXPECT_TRUE(marker->activeSelf());
}

TEST(MeshChoice, AnEnabledObjectShowsOneMeshOfItsList) {
  engine::World w;
  // A fixed seed makes the thirty picks the same on every run.
  w.random().Seed(5);
  engine::GameObject* go = w.CreateObject("Tree");
  // Switched off before the component is added, so no pick is made until the list and the mesh
  // holder are set. Each later SetActive(true) makes a new one.
  go->SetActive(false);
  auto* choice = go->AddComponent<ReplaceMeshFilter>();
  choice->meshFilters = {"TreeA", "TreeB", "TreeC"};
  choice->m_meshFilter = w.CreateObject("Mesh", &go->transform());
  std::vector<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    go->SetActive(true);
    seen.push_back(choice->shownMesh);
    go->SetActive(false);
  }
  for (const std::string& m : seen) EXPECT_TRUE(m == "TreeA" || m == "TreeB" || m == "TreeC") << m;
  // TreeC is the last entry, so finding it shows that the random range reaches the end of the
  // list.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "TreeC"), seen.end());
  // This object is active from the start, so its component is enabled with an empty list and a
  // null holder and has to cope with both.
  auto* bare = w.CreateObject("Rock")->AddComponent<ReplaceMeshFilter>();
  EXPECT_EQ(bare->shownMesh, "") << "no list, no holder: nothing changes";
}

}  // namespace
}  // namespace game::traptest
