/*
 * Tests two ways to act after a time: Delay, which runs a callback as a routine on a host
 * component, and DieTimer, which destroys or hides its own object. Time moves only through Step
 * and Advance, so each test can name the exact frame of the effect. A delayed call lives and dies
 * with its host: deactivating or destroying the host drops the call for good.
 */
#include <gtest/gtest.h>

#include "core/services/Delay.h"
#include "core/services/DieTimer.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using game::Delay;

namespace {

// 1/32 is exact in binary, so 32 steps add up to exactly 1 s and the frame counts below hold
// without rounding.
constexpr double kDt = 1.0 / 32;

// A bare component to host delayed calls.
class Host : public engine::Behaviour<Host> {};

class DelayTest : public ::testing::Test {
 protected:
  engine::World w;
  // Initialised in order of declaration: the world, then its object, then the component on it.
  engine::GameObject* go = w.CreateObject("Host");
  Host* host = go->AddComponent<Host>();
  int calls = 0;

  engine::RoutineId Schedule(float seconds, bool timeScale) {
    return Delay::DelayInvoke(host, [this] { ++calls; }, seconds, timeScale);
  }
};

}  // namespace

TEST_F(DelayTest, CallsOnceInTheFirstFrameWithTheDelayPassed) {
  Schedule(1.0f, true);
  for (int i = 0; i < 31; ++i) w.Step(kDt);
  EXPECT_EQ(calls, 0);
  w.Step(kDt);
  EXPECT_EQ(calls, 1);
  w.Advance(2.0, kDt);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, GameTimeStandsStillAtTimeScaleZeroAndRealTimeDoesNot) {
  struct Case {
    bool timeScale;
    int callsAfterTwoSeconds;
  };
  for (Case c : {Case{true, 0}, Case{false, 1}}) {
    SCOPED_TRACE(c.timeScale ? "game time" : "real time");
    calls = 0;
    w.time().timeScale = 0.0f;
    Schedule(1.0f, c.timeScale);
    w.Advance(2.0, kDt);
    EXPECT_EQ(calls, c.callsAfterTwoSeconds);
    // The game-time call is still waiting, as its clock stood still; it is removed so that it
    // cannot reach the next case.
    host->StopAllRoutines();
  }
}

TEST_F(DelayTest, AHostDeactivatedBeforeTheTimeNeverCallsEvenWhenShownAgain) {
  Schedule(1.0f, true);
  Schedule(1.0f, false);
  w.Advance(0.5, kDt);
  go->SetActive(false);
  // Showing the host again does not revive the calls, on either clock.
  go->SetActive(true);
  w.Advance(3.0, kDt);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayTest, AHostDestroyedBeforeTheTimeNeverCalls) {
  Schedule(1.0f, true);
  w.Destroy(go);
  w.Advance(2.0, kDt);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayTest, TheReturnedIdStopsTheCallEarly) {
  engine::RoutineId id = Schedule(1.0f, true);
  ASSERT_NE(id, 0u);
  host->StopRoutine(id);
  w.Advance(2.0, kDt);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayTest, NothingIsScheduledWithoutAHostAnActionOrAnActiveHost) {
  // An id of 0 means nothing was scheduled. The delay of 0 would let a wrongly scheduled call fire
  // during the Advance below.
  EXPECT_EQ(Delay::DelayInvoke(nullptr, [this] { ++calls; }, 0.0f), 0u);
  EXPECT_EQ(Delay::DelayInvoke(host, nullptr, 0.0f), 0u);
  go->SetActive(false);
  EXPECT_EQ(Schedule(0.0f, true), 0u);
  go->SetActive(true);
  w.Advance(1.0, kDt);
  EXPECT_EQ(calls, 0);
}

TEST(DieTimerTest, DestroysItsObjectInTheFirstFrameThatBeginsWithTheTimeCounted) {
  engine::World w;
  engine::GameObject* go = w.CreateObject("Spark");
  go->AddComponent<game::DieTimer>()->dieTime = 1.0f;
  engine::Ref<engine::GameObject> ref(go);
  for (int i = 0; i < 32; ++i) w.Step(kDt);  // 1 s counted at the end of frame 32
  EXPECT_TRUE(ref);
  w.Step(kDt);
  EXPECT_FALSE(ref);
}

TEST(DieTimerTest, AHiddenObjectKeepsCountingFromOneFrameWhenShownAgain) {
  engine::World w;
  engine::GameObject* go = w.CreateObject("Hint");
  auto* timer = go->AddComponent<game::DieTimer>();
  timer->isHide = true;
  timer->dieTime = 1.0f;
  for (int i = 0; i < 33; ++i) w.Step(kDt);
  EXPECT_FALSE(go->activeSelf());
  // Frame 33 hides the object and starts the count again with its own 1/32 s. After showing, 31
  // frames complete the second, and the next one hides it.
  EXPECT_FLOAT_EQ(timer->curTime(), static_cast<float>(kDt));

  go->SetActive(true);
  for (int i = 0; i < 31; ++i) w.Step(kDt);
  EXPECT_TRUE(go->activeSelf());
  w.Step(kDt);
  EXPECT_FALSE(go->activeSelf());
}
