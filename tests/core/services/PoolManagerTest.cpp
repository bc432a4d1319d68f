/*
 * Tests the object pools: GetObject hands out a copy of a template, RecycleObject puts it back
 * into the pool of its name, and later requests reuse it. The tests follow copies by pointer to
 * prove which object comes back, and by Ref to see when one has been destroyed. Destruction shows
 * after a world step, so tests that destroy something step before they look. The last two tests
 * let a PoolObject component return its copy by itself, driven by game time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/services/PoolManager.h"
#include "core/services/PoolObject.h"
#include "core/services/PoolSpawn.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

using engine::GameObject;
using engine::Ref;
using game::PoolManager;
using game::PoolSpawn;

namespace {

// 1/32 is exact in binary floating point, so 96 steps add up to exactly 3.0 and the lifetime test
// can stand on the boundary.
constexpr double kDt = 1.0 / 32;

// Members are built in the order written and torn down in reverse: the world must come first
// because the template and the manager need it.
class PoolTest : public ::testing::Test {
 protected:
  engine::World w;
  GameObject* smoke = w.CreateTemplate("Smoke");
  PoolManager& pools = PoolManager::Instance();

  // Asks the manager on each call and keeps no reference, because ResetPool destroys the pools.
  PoolSpawn& SmokePool() { return pools.GetPool("Smoke"); }
};

}  // namespace

TEST_F(PoolTest, ThePoolRootIsMadeWithTheManagerAndOutlivesSceneChanges) {
  w.scenes().Register("Game", [](engine::World&) {});
  GameObject* root = w.Find(PoolManager::kRootName);
  ASSERT_NE(root, nullptr);
  GameObject* copy = pools.GetObject(smoke);
  pools.RecycleObject(copy);
  w.scenes().LoadScene("Game");
  EXPECT_EQ(w.Find(PoolManager::kRootName), root);
  EXPECT_TRUE(SmokePool().IsIdle(copy));
  // The pool's own object hangs under the root, so the root surviving the scene change carries the
  // pool and its idle copies along.
  EXPECT_EQ(SmokePool().gameObject()->transform().parent(), &root->transform());
}

TEST_F(PoolTest, ANewCopyCarriesTheTemplateNameUnderTheGivenParent) {
  GameObject* parent = w.CreateObject("Effects");
  GameObject* copy = pools.GetObject(smoke, &parent->transform());
  EXPECT_EQ(copy->name(), "Smoke");
  EXPECT_TRUE(copy->activeSelf());  // the template's own state
  EXPECT_EQ(copy->transform().parent(), &parent->transform());

  // Without a parent argument the copy is placed under its pool.
  GameObject* loose = pools.GetObject(smoke);
  EXPECT_EQ(loose->transform().parent(), &SmokePool().transform());
}

TEST_F(PoolTest, HandsOutIdleCopiesInTheOrderTheyCameBackAndInactive) {
  GameObject* parent = w.CreateObject("Effects");
  GameObject* a = pools.GetObject(smoke);
  GameObject* b = pools.GetObject(smoke);
  GameObject* c = pools.GetObject(smoke);
  pools.RecycleObject(b);
  pools.RecycleObject(c);
  pools.RecycleObject(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), &SmokePool().transform());

  std::vector<GameObject*> out;
  for (int i = 0; i < 3; ++i) out.push_back(pools.GetObject(smoke, &parent->transform()));
  // First in, first out: the return order b, c, a is the order of reuse, whatever order the copies
  // were made in.
  EXPECT_EQ(out, (std::vector<GameObject*>{b, c, a}));
  // GetObject does not switch a reused copy on; the caller has to do that, while a newly made copy
  // keeps the template's active state.
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->transform().parent(), &parent->transform());
  EXPECT_EQ(SmokePool().IdleCount(), 0u);
}

TEST_F(PoolTest, KeepsSixtyIdleCopiesAndDestroysFurtherReturns) {
  std::vector<GameObject*> copies;
  // Nothing is returned during this loop, so each request has to make a new copy and 61 distinct
  // objects exist.
  for (int i = 0; i < 61; ++i) copies.push_back(pools.GetObject(smoke));
  for (GameObject* c : copies) pools.RecycleObject(c);
  EXPECT_EQ(SmokePool().IdleCount(), 60u);
  // The 61st return finds the pool full and is destroyed; copies[59], the 60th, is the last one
  // kept. The Ref lets the test ask about the object after it is gone, where a raw pointer would
  // dangle.
  Ref<GameObject> last(copies.back());
  w.Step(kDt);
  EXPECT_FALSE(last);
  EXPECT_TRUE(SmokePool().IsIdle(copies[59]));
}

TEST_F(PoolTest, AnObjectWithATemplateNameJoinsThatPool) {
  // Made directly in the world and not by a pool; the matching name alone decides where it goes.
  GameObject* stray = w.CreateObject("Smoke");
  pools.RecycleObject(stray);
  EXPECT_TRUE(SmokePool().IsIdle(stray));
  EXPECT_EQ(pools.GetObject(smoke), stray);
}

// Regression: a second return of the same copy used to put it in the list twice, so two later
// users would have been handed the same object.
TEST_F(PoolTest, ASecondReturnOfAnIdleCopyIsIgnored) {
  GameObject* a = pools.GetObject(smoke);
  pools.RecycleObject(a);
  pools.RecycleObject(a);
  EXPECT_EQ(SmokePool().IdleCount(), 1u);
  GameObject* first = pools.GetObject(smoke);
  // The list held a once only, so this second request finds it empty and makes a new copy.
  GameObject* second = pools.GetObject(smoke);
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
}

TEST_F(PoolTest, ACopyDestroyedWhileIdleIsSkippedOnceForANewCopy) {
  GameObject* a = pools.GetObject(smoke);
  GameObject* b = pools.GetObject(smoke);
  pools.RecycleObject(a);
  pools.RecycleObject(b);
  // The pool is not told: the dead entry stays at the front of its list until a request meets it.
  w.Destroy(a);
  w.Step(kDt);

  // This request uses up the dead entry for a and makes a new copy, without going on to b in the
  // same call.
  GameObject* fresh = pools.GetObject(smoke);
  EXPECT_NE(fresh, b);
  EXPECT_EQ(fresh->name(), "Smoke");
  EXPECT_EQ(pools.GetObject(smoke), b);  // the next idle copy waited for this call
}

TEST_F(PoolTest, ResetPoolDestroysThePoolsAndTheirIdleCopiesButKeepsTheRoot) {
  GameObject* a = pools.GetObject(smoke);
  pools.RecycleObject(a);
  // Both Refs are taken before the reset, as the raw pointers may not be used once the objects are
  // destroyed.
  Ref<GameObject> idle(a);
  Ref<PoolSpawn> pool(&SmokePool());
  pools.ResetPool();
  w.Step(kDt);
  EXPECT_FALSE(idle);
  EXPECT_FALSE(pool);
  EXPECT_EQ(pools.FindPool("Smoke"), nullptr);
  ASSERT_NE(w.Find(PoolManager::kRootName), nullptr);
  EXPECT_NE(pools.GetObject(smoke), nullptr);  // a pool is made again on first use
  EXPECT_NE(pools.FindPool("Smoke"), nullptr);
}

TEST_F(PoolTest, APoolCannotTakeItself) {
  PoolSpawn& pool = SmokePool();
  // Neither the pool's object nor the root may be put away: parking one would switch it off
  // together with everything below it.
  pools.RecycleObject(pool.gameObject());
  pools.RecycleObject(w.Find(PoolManager::kRootName));
  EXPECT_TRUE(pool.gameObject()->activeSelf());
  EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(PoolTest, APoolObjectReturnsInTheFirstFrameAfterItsLifetime) {
  // Added to the template before the first copy is made, so the copy gets the component and its
  // lifetime.
  auto* po = smoke->AddComponent<game::PoolObject>();
  po->lifeTime = 3.0f;
  GameObject* copy = pools.GetObject(smoke);
  for (int i = 0; i < 96; ++i) w.Step(kDt);  // exactly 3 s: not yet more than the lifetime
  EXPECT_TRUE(copy->activeSelf());
  // Frame 97 brings the age to 3.03125 s, the first value above 3.
  w.Step(kDt);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(SmokePool().IsIdle(copy));

  // Handed out and enabled again, it counts from 0.
  ASSERT_EQ(pools.GetObject(smoke), copy);
  copy->SetActive(true);
  for (int i = 0; i < 96; ++i) w.Step(kDt);
  EXPECT_TRUE(copy->activeSelf());
  w.Step(kDt);
  EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, APoolObjectNeverReturnsWhileTheTimeScaleIsZero) {
  smoke->AddComponent<game::PoolObject>();
  GameObject* copy = pools.GetObject(smoke);
  w.time().timeScale = 0.0f;
  // Ten seconds of frames pass, but at scale 0 the scaled time that ages the copy stands still.
  w.Advance(10.0, kDt);
  EXPECT_TRUE(copy->activeSelf());
}
