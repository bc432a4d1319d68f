// The special level's shot items: the spawner's drag, the cannon's shot, the flying and ice
// bombs, the bouncing stone and the home mine.
#include <gtest/gtest.h>

#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_FlyBoom.h"
#include "battle/special/NewTrap_HomeMine.h"
#include "battle/special/NewTrap_IceBoom.h"
#include "battle/special/NewTrap_RollingStone.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::movingtraptest {
namespace {

// The kinds' world with a shot-item spawner holding one template of each flying kind.
class SpecialWorld : public TrapKindsWorld {
 public:
  SpecialWorld() {
    // The spawner has to exist first, because Template() appends to its list.
    items = world.CreateObject("NewTrapSpawner")->AddComponent<NewTrapSpawner>();
    boom = Template<NewTrap_FlyBoom>("FlyBoom", NewTrapEnum::SmallBoom);
    ice = Template<NewTrap_IceBoom>("IceBoom", NewTrapEnum::IceBoom);
    stone = Template<NewTrap_RollingStone>("Stone", NewTrapEnum::RollingStone);
  }

  // Registers a bare template for a kind. m_TrapEnum is what a drag matches against, and the list
  // keeps the order of the calls, so the stone registered last is the one pop_back() removes in
  // the drag test.
  template <class T>
  T* Template(const std::string& name, NewTrapEnum kind) {
    engine::GameObject* go = world.CreateTemplate(name);
    T* t = go->AddComponent<T>();
    t->m_TrapEnum = kind;
    items->newTrapTemplateList.emplace_back(go);
    return t;
  }

  /// Make an item of a kind as a drag would, give it trigger volumes and start it flying
  /// Forward from (x, 1, z) in lane.
  template <class T>
  T* Shoot(NewTrapEnum kind, float x, float z, int lane = 0) {
    // The item comes from a bare template and so has no trigger volumes yet. Tests that want it to
    // see or hurt chickens assign trigger_rayCast and trigger_hurt on the returned item.
    items->DragCreateTrap(kind);
    // Ending the drag lets go of the item. Without it the next Shoot would count as a new drag
    // over an unfinished one, and this item would be dropped.
    engine::GameObject* go = items->EndDragTrap(true);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_NE(go, nullptr);
    T* t = go->GetComponent<T>();
    // The start point is set before InitData, since the flight begins from there.
    go->transform().SetPosition({x, 1.0f, z});
    t->InitData(DirectionType::Forward, lane);
    return t;
  }

  TrapTrigger* Volume(engine::Component* owner) { return Trigger(owner); }

  NewTrapSpawner* items = nullptr;
  NewTrap_FlyBoom* boom = nullptr;
  NewTrap_IceBoom* ice = nullptr;
  NewTrap_RollingStone* stone = nullptr;
};

TEST(NewTrapSpawner, DragCreatesOnlyKnownKindsAndEndsEveryDragCleanly) {
  SpecialWorld w;
  w.items->newTrapTemplateList.pop_back();  // no stone template
  // A kind without a template gives neither a held item nor a list entry.
  w.items->DragCreateTrap(NewTrapEnum::RollingStone);
  EXPECT_FALSE(w.items->tempNewTrap);
  EXPECT_TRUE(w.items->trapItemList.empty());
  w.items->DragCreateTrap(NewTrapEnum::SmallBoom);
  engine::Ref<engine::GameObject> first = w.items->tempNewTrap;
  w.items->DragCreateTrap(NewTrapEnum::IceBoom);  // an unfinished drag is dropped
  // Destroyed objects go away during a step, so the Ref is checked only after one.
  w.Step(1);
  EXPECT_FALSE(first);
  // One entry, not two: the dropped bomb has left the list and the ice bomb has joined it.
  ASSERT_EQ(w.items->trapItemList.size(), 1u);
  EXPECT_FALSE(w.items->tempNewTrap.Get()->GetComponent<NewTrap_IceBoom>()->isRun);  // inert
  engine::Ref<engine::GameObject> held = w.items->tempNewTrap;
  EXPECT_EQ(w.items->EndDragTrap(false), nullptr);  // dropped off a free cannon
  w.Step(1);
  EXPECT_FALSE(held);
  EXPECT_TRUE(w.items->trapItemList.empty());
  w.items->trapItemList.clear();
  // A reset with nothing listed must do no harm.
  w.items->ResetTrap();
  EXPECT_TRUE(w.items->trapItemList.empty());
}

TEST(NewTrapSpawner, ResetDestroysEveryListedItem) {
  SpecialWorld w;
  auto* a = w.Shoot<NewTrap_FlyBoom>(NewTrapEnum::SmallBoom, 2, 1);
  // Two items, so the reset has to get through more than one entry.
  auto* b = w.Shoot<NewTrap_FlyBoom>(NewTrapEnum::SmallBoom, 3, 1);
  engine::Ref<engine::GameObject> ra(a->gameObject()), rb(b->gameObject());
  w.items->ResetTrap();
  w.Step(1);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_TRUE(w.items->trapItemList.empty());
}

// A cannon together with a count of how often its drop callback ran. MakeCannon returns it by
// value, so callbacks must capture the test's own copy.
struct CannonFixture {
  NewTrap_ShootCannon* cannon = nullptr;
  int dropped = 0;
};

CannonFixture MakeCannon(SpecialWorld& w) {
  CannonFixture f;
  engine::GameObject* go = w.world.CreateObject("Cannon");
  go->transform().SetPosition({5.0f, 0.0f, 1.0f});
  f.cannon = go->AddComponent<NewTrap_ShootCannon>();
  // The lane the shot must hand over; the bomb's m_WayPointId is compared with it later.
  f.cannon->wayPointId = 3;
  f.cannon->cannonAni = AddAnimation(f.cannon, {{"Shoot", 3.0f}});
  f.cannon->m_Clip = "Shoot";
  return f;
}

// Timeline from the drop at 0 s: at 0.45 s the bomb is still inert, at 0.55 s it flies, and at
// 1.05 s the cannon is free, because its 3 s clip at speed 3 lasts 1 s.
TEST(NewTrapShootCannon, ShootsHalfASecondAfterTheDropAndIsFreeAfterItsClipAtSpeed) {
  SpecialWorld w;
  CannonFixture f = MakeCannon(w);
  w.items->DragCreateTrap(NewTrapEnum::SmallBoom);
  engine::GameObject* item = w.items->EndDragTrap(true);
  f.cannon->CreateFlyBoom(item, [&f] { ++f.dropped; });
  // The callback has already run here, at the drop and not at the shot.
  EXPECT_EQ(f.dropped, 1);
  EXPECT_TRUE(f.cannon->isShoot);
  auto* boom = item->GetComponent<NewTrap_FlyBoom>();
  w.Run(0.45);
  EXPECT_FALSE(boom->isRun);
  w.Run(0.1);
  ASSERT_TRUE(boom->isRun);
  EXPECT_EQ(boom->m_WayPointId, 3);
  // The bomb leaves from the cannon's column, one unit above its base. Its z is not checked
  // because it may already have flown for a few frames.
  EXPECT_NEAR(boom->transform().position().x, 5.0f, 1e-4);
  EXPECT_NEAR(boom->transform().position().y, 1.0f, 1e-4);
  EXPECT_TRUE(f.cannon->isShoot);  // the clip lasts 3 s / speed 3
  w.Run(0.5);
  EXPECT_FALSE(f.cannon->isShoot);
  // A null item is refused: the callback does not run, so the count stays at 1.
  f.cannon->CreateFlyBoom(nullptr, [&f] { ++f.dropped; });
  EXPECT_EQ(f.dropped, 1);
}

TEST(NewTrapShootCannon, AnItemDestroyedWhileBeingSwallowedIsNeverTouchedAgain) {
  SpecialWorld w;
  CannonFixture f = MakeCannon(w);
  w.items->DragCreateTrap(NewTrapEnum::SmallBoom);
  // A null callback is allowed.
  f.cannon->CreateFlyBoom(w.items->EndDragTrap(true), nullptr);
  // The cannon is now waiting to fire an item that is gone. It has to notice that after the wait,
  // fire nothing and still become free when its clip ends.
  w.items->ResetTrap();  // the scene is cleared during the swallow
  w.Run(1.0);
  EXPECT_FALSE(f.cannon->isShoot);
  EXPECT_EQ(w.world.FindObjectOfType<NewTrap_FlyBoom>(), nullptr);
}

TEST(NewTrapShootCannon, AZeroClipSpeedStillFreesTheCannonAfterTheClip) {
  SpecialWorld w;
  CannonFixture f = MakeCannon(w);
  // Dividing the clip length by this speed would give no usable time. The cannon then stays busy
  // for the plain 3 s of the clip: still shooting at 2.9 s, free at 3.1 s.
  f.cannon->clipSpeed = 0.0f;
  w.items->DragCreateTrap(NewTrapEnum::SmallBoom);
  f.cannon->CreateFlyBoom(w.items->EndDragTrap(true), nullptr);
  w.Run(2.9);
  EXPECT_TRUE(f.cannon->isShoot);
  w.Run(0.2);
  EXPECT_FALSE(f.cannon->isShoot);
}

TEST(NewTrapFlyBoom, FliesOnPastDyingChickensAndBlowsUpAtALivingOne) {
  SpecialWorld w;
  auto* b = w.Shoot<NewTrap_FlyBoom>(NewTrapEnum::SmallBoom, 2, 1);
  // One volume serves both as what the bomb sees and as what it hurts, so a single AddEnemy fills
  // both sets.
  b->trigger_rayCast = b->trigger_hurt = w.Volume(b);
  EnemyBase* dying = w.AddEnemy(2, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  b->trigger_rayCast->AddEnemy(dying->gameObject());
  w.Step(8);
  // Full speed, 5 units per second, over all eight steps: the dying chicken in its sight neither
  // stops nor slows it.
  EXPECT_NEAR(b->transform().position().z, 1.0f + 5.0f * 8 * kDt, 1e-3);
  EnemyBase* alive = w.AddEnemy(2, 2);
  b->trigger_rayCast->AddEnemy(alive->gameObject());
  engine::Ref<engine::GameObject> ref(b->gameObject());
  w.Step(1);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(alive), 10.0f);
  // The dying chicken is in the same hurt set as the living one, yet the blast leaves it out.
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(dying), 0.0f);
  w.Step(1);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(w.items->trapItemList.empty());
}

// Neither item gets a trigger volume, so no chicken can end the flight early. The checks at 14.9 s
// and 15.1 s bracket the limit.
TEST(NewTrapFlyBoom, EveryItemEndsAfterFifteenSecondsOfFlight) {
  SpecialWorld w;
  auto* b = w.Shoot<NewTrap_FlyBoom>(NewTrapEnum::SmallBoom, 2, 1);
  auto* s = w.Shoot<NewTrap_RollingStone>(NewTrapEnum::RollingStone, 3, 1);
  engine::Ref<engine::GameObject> rb(b->gameObject()), rs(s->gameObject());
  w.Run(14.9);
  EXPECT_TRUE(rb);
  EXPECT_TRUE(rs);
  w.Run(0.2);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rs);
  EXPECT_TRUE(w.items->trapItemList.empty());
}

TEST(NewTrapIceBoom, FreezesChickensFarAwayAndHurtsNone) {
  SpecialWorld w;
  auto* b = w.Shoot<NewTrap_IceBoom>(NewTrapEnum::IceBoom, 2, 1);
  // Only the sight volume is set. The far chicken is never put into it and still freezes, so the
  // freeze does not depend on the volume's contents.
  b->trigger_rayCast = w.Volume(b);
  EnemyBase* near = w.AddEnemy(2, 1);
  EnemyBase* far = w.AddEnemy(7, 3);
  b->trigger_rayCast->AddEnemy(near->gameObject());
  w.Step(1);
  EXPECT_TRUE(far->isFrozenTime);
  EXPECT_TRUE(near->isFrozenTime);
  EXPECT_FLOAT_EQ(far->totalFrozenTime, 5.0f);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(near), 0.0f);
}

TEST(NewTrapRollingStone, NeverHitsTheSameColumnTwiceInARow) {
  SpecialWorld w;
  // Starts in column 3 with lane 1; the lane decides the turn after the first hit.
  auto* s = w.Shoot<NewTrap_RollingStone>(NewTrapEnum::RollingStone, 3, 1, 1);
  s->trigger_rayCast = s->trigger_hurt = w.Volume(s);
  EnemyBase* a = w.AddEnemy(3, 1);
  s->trigger_rayCast->AddEnemy(a->gameObject());
  w.Step(1);
  // The banned column is the x of the chicken just hit, 3.
  EXPECT_EQ(s->banWayId, 3);
  EXPECT_EQ(s->m_MoveState, NewTrap_RollingStone::MoveState::RightForward);  // lane 1, no chickens ahead
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(a), 10.0f);
  w.Run(0.6);  // past the cool-down
  EXPECT_FALSE(s->isTrigger);
  EnemyBase* sameColumn = w.AddEnemy(3, 2);
  // Takes the first chicken out of the set, so that only the new one, also in column 3, could set
  // the stone off.
  s->trigger_hurt->ResertHash();
  s->trigger_rayCast->AddEnemy(sameColumn->gameObject());
  w.Step(1);
  // The cool-down is over, so it is the ban on column 3 that keeps the stone from triggering.
  EXPECT_FALSE(s->isTrigger);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(sameColumn), 0.0f);
}

TEST(NewTrapRollingStone, AStraightStoneTurnsByItsLaneWhenNoChickenLiesOnADiagonal) {
  SpecialWorld w;
  using M = NewTrap_RollingStone::MoveState;
  struct Case {
    int lane;
    M expected;
  };
  // Lanes below 2 turn right and lanes above 2 turn left. The middle lane 2 picks a side at random
  // and is tested separately below.
  const Case cases[] = {{0, M::RightForward}, {1, M::RightForward}, {3, M::LeftForward}, {4, M::LeftForward}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    auto* s = w.Shoot<NewTrap_RollingStone>(NewTrapEnum::RollingStone, 3, 1, c.lane);
    s->ChangeDirection();
    EXPECT_EQ(s->m_MoveState, c.expected);
  }
  int left = 0;
  // Forty throws should show both sides; with even odds, all of them falling on one side has a
  // chance of about one in 5e11.
  for (int i = 0; i < 40; ++i) {
    auto* s = w.Shoot<NewTrap_RollingStone>(NewTrapEnum::RollingStone, 3, 1, 2);
    s->ChangeDirection();
    left += s->m_MoveState == M::LeftForward;
  }
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 40);
}

TEST(NewTrapRollingStone, AStraightStoneTurnsTowardsTheFartherChicken) {
  SpecialWorld w;
  // Lane 0 on its own would turn the stone right, so ending up left shows that the distance to the
  // chickens comes before the lane.
  auto* s = w.Shoot<NewTrap_RollingStone>(NewTrapEnum::RollingStone, 4, 1, 0);
  w.AddBareEnemy({6.0f, 1.0f, 3.0f});  // 2 cells out on the right diagonal
  w.AddBareEnemy({1.0f, 1.0f, 4.0f});  // 3 cells out on the left diagonal
  // Puts the new chickens' positions into the physics world before EnemyDistance looks for them;
  // no step runs in between.
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  EXPECT_GT(s->EnemyDistance(engine::Vector3{-1.0f, 0.0f, 1.0f}.Normalized()),
            s->EnemyDistance(engine::Vector3{1.0f, 0.0f, 1.0f}.Normalized()));
  s->ChangeDirection();
  EXPECT_EQ(s->m_MoveState, NewTrap_RollingStone::MoveState::LeftForward);
}

struct Mine {
  NewTrap_HomeMine* mine = nullptr;
  engine::GameObject* model = nullptr;
};

// Builds a mine at (6, 3) whose model is a child object, so the model can be hidden while the mine
// itself stays active. It leaves CurMineNumber alone, which the test sets.
Mine MakeMine(SpecialWorld& w) {
  Mine m;
  engine::GameObject* go = w.world.CreateObject("HomeMine");
  go->transform().SetPosition({6.0f, 0.0f, 3.0f});
  m.model = w.world.CreateObject("Model", &go->transform());
  m.mine = go->AddComponent<NewTrap_HomeMine>();
  m.mine->trigger_rayCast = m.mine->trigger_hurt = w.Volume(m.mine);
  m.mine->modeGo = m.model;
  return m;
}

TEST(NewTrapHomeMine, BlowsOnceStaysSpentAndIsArmedTwoSecondsAfterARevive) {
  SpecialWorld w;
  w.sc->CurMineNumber = 3;
  Mine m = MakeMine(w);
  EnemyBase* first = w.AddEnemy(6, 3);
  m.mine->trigger_rayCast->AddEnemy(first->gameObject());
  w.Step(1);
  EXPECT_TRUE(m.mine->isBoom);
  EXPECT_EQ(w.sc->CurMineNumber, 2);
  EXPECT_FALSE(m.model->activeSelf());
  EXPECT_GE(TrapKindsWorld::Lost(first), 1000.0f);
  // A living chicken in the sight set of a spent mine: no further count, no damage.
  EnemyBase* later = w.AddEnemy(6, 3);
  m.mine->trigger_rayCast->AddEnemy(later->gameObject());
  w.Step(3);
  EXPECT_EQ(w.sc->CurMineNumber, 2);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(later), 0.0f);
  w.sc->OnSpecialLevelReviveAction.Raise(nullptr);
  // The revive starts a 2 s wait: still spent at 1.9 s, armed again at 2.1 s.
  w.Run(1.9);
  EXPECT_TRUE(m.mine->isBoom);
  w.Run(0.2);
  EXPECT_FALSE(m.mine->isBoom);
  EXPECT_TRUE(m.model->activeSelf());
  // Arming also empties the sight set. The later chicken was still in it and would otherwise set
  // the mine off at once.
  EXPECT_TRUE(m.mine->trigger_rayCast->GetEnemyHashSet().empty());
}

}  // namespace
}  // namespace game::movingtraptest
