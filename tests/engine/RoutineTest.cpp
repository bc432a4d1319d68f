/*
 * Tests coroutines that a World runs on behalf of a component: when each kind of wait resumes, and
 * what ends a routine early. StartRoutine runs the body at once up to its first wait, and each
 * Step of the World then resumes those whose wait has passed. A routine's life hangs on its host
 * object being active, not on its component being enabled. The tests drive time by hand with a
 * fixed step, so the expected frame counts are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {

class Host : public Behaviour<Host> {};

// A power of two, so sums of steps are exact in binary: 16 steps make exactly 0.5 seconds and no
// wait slips a frame through rounding.
constexpr double kDt = 1.0 / 32;

// Records the frame number before and after one wait; the difference is the number of frames it
// took. The references must outlive the routine, since its frame holds only the references.
Routine Waits(std::vector<int64_t>& frames, WaitAwaiter (*make)(double), double s) {
  frames.push_back(Time::frameCount());
  co_await make(s);
  frames.push_back(Time::frameCount());
}

// Never ends by itself, so a tick count that stands still shows that something else stopped it.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

// An operation that the test completes by hand.
struct Flag : AsyncOperation {
  bool done = false;
  bool IsDone() const override { return done; }
};

}  // namespace

struct WaitCase {
  const char* name;
  WaitAwaiter (*make)(double);
  double seconds;
  float timeScale;
  int64_t resumedAfterFrames;  // -1: never (within 200 frames)
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheFirstFrameTheWaitHasPassed) {
  const WaitCase& c = GetParam();
  World w;
  w.time().timeScale = c.timeScale;
  Host* h = w.CreateObject("h")->AddComponent<Host>();
  std::vector<int64_t> frames;
  h->StartRoutine(Waits(frames, c.make, c.seconds));
  ASSERT_EQ(frames.size(), 1u);  // the body ran at once up to its first wait
  // The loop stops at the second entry, so 200 frames is only the limit for the cases that never
  // resume.
  for (int i = 0; i < 200 && frames.size() < 2; ++i) w.Step(kDt);
  if (c.resumedAfterFrames < 0) {
    EXPECT_EQ(frames.size(), 1u);
  } else {
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1] - frames[0], c.resumedAfterFrames);
  }
}

// With 32 frames a second, 0.1 seconds is 3.2 frames and so resumes in the fourth. At double speed
// each step counts as 1/16 second of scaled time, so 0.5 takes 8 frames. The realtime waits leave
// the scale out: 0.25 seconds takes 8 frames even at scale 4.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(
        WaitCase{"zero_resumes_next_frame", &WaitSeconds, 0.0, 1.0f, 1},
        WaitCase{"half_second_16_frames", &WaitSeconds, 0.5, 1.0f, 16},
        WaitCase{"between_frames_rounds_up", &WaitSeconds, 0.1, 1.0f, 4},
        WaitCase{"double_speed_halves", &WaitSeconds, 0.5, 2.0f, 8},
        WaitCase{"scaled_wait_at_scale_zero_never", &WaitSeconds, 0.5, 0.0f, -1},
        WaitCase{"realtime_at_scale_zero_runs", &WaitRealtime, 0.5, 0.0f, 16},
        WaitCase{"realtime_ignores_scale", &WaitRealtime, 0.25, 4.0f, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routines, DeactivatingTheHostEndsRoutinesForGood) {
  World w;
  GameObject* go = w.CreateObject("h");
  Host* h = go->AddComponent<Host>();
  int ticks = 0;
  RoutineId id = h->StartRoutine(Forever(ticks));
  w.Step(kDt);
  // One tick from StartRoutine itself and one from the step.
  EXPECT_EQ(ticks, 2);
  go->SetActive(false);
  EXPECT_FALSE(w.IsRoutineRunning(id));
  go->SetActive(true);
  for (int i = 0; i < 3; ++i) w.Step(kDt);
  EXPECT_EQ(ticks, 2);  // reactivation does not resume it
  EXPECT_EQ(w.RoutineCount(), 0u);
}

TEST(Routines, DisablingTheComponentKeepsItsRoutines) {
  World w;
  Host* h = w.CreateObject("h")->AddComponent<Host>();
  int ticks = 0;
  h->StartRoutine(Forever(ticks));
  h->SetEnabled(false);
  w.Step(kDt);
  EXPECT_EQ(ticks, 2);
}

TEST(Routines, StartOnInactiveObjectDoesNothing) {
  World w;
  GameObject* go = w.CreateObject("h");
  Host* h = go->AddComponent<Host>();
  go->SetActive(false);
  int ticks = 0;
  // Routine id 0 means that nothing was started, and the body did not run even up to its first
  // wait.
  EXPECT_EQ(h->StartRoutine(Forever(ticks)), 0u);
  EXPECT_EQ(ticks, 0);
}

TEST(Routines, DestroyingTheHostEndsThemAndLocalsAreReleased) {
  World w;
  GameObject* go = w.CreateObject("h");
  Host* h = go->AddComponent<Host>();
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  // The token is passed as a parameter, not captured, so it lives in the coroutine's own frame and
  // is released when that frame is destroyed. The weak pointer then tells whether the frame is
  // gone.
  auto holder = [](std::shared_ptr<int> t) -> Routine {
    for (;;) co_await NextFrame();
  };
  h->StartRoutine(holder(std::move(token)));
  w.Step(kDt);
  EXPECT_FALSE(watch.expired());
  w.Destroy(go);
  // The release is checked only after another step, so the test does not demand that Destroy frees
  // the routine at once.
  w.Step(kDt);
  EXPECT_TRUE(watch.expired());
}

TEST(Routines, RoutineThatDeactivatesItsOwnHostStopsCleanly) {
  World w;
  GameObject* go = w.CreateObject("h");
  Host* h = go->AddComponent<Host>();
  int after = 0;
  auto body = [](GameObject* g, int& a) -> Routine {
    co_await NextFrame();
    g->SetActive(false);
    ++a;  // the current slice finishes
    co_await NextFrame();
    ++a;
  };
  h->StartRoutine(body(go, after));
  for (int i = 0; i < 4; ++i) w.Step(kDt);
  // The second increment would make this 2; it is never reached because the routine ended with its
  // host.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(w.RoutineCount(), 0u);
}

TEST(Routines, AwaitingAnotherRoutineRunsItNowAndContinuesAfter) {
  World w;
  Host* h = w.CreateObject("h")->AddComponent<Host>();
  std::string log;
  auto child = [](std::string& l) -> Routine {
    l += "c1 ";
    co_await WaitSeconds(0.25);
    l += "c2 ";
  };
  // The child's closure is captured by reference, so it has to stay alive until the parent has
  // started it.
  auto parent = [&child](std::string& l) -> Routine {
    l += "p1 ";
    co_await child(l);
    l += "p2 ";
  };
  h->StartRoutine(parent(log));
  EXPECT_EQ(log, "p1 c1 ");
  // Eight steps pass the child's wait, and the parent goes on within the same advance.
  w.Advance(0.25, kDt);
  EXPECT_EQ(log, "p1 c1 c2 p2 ");
}

TEST(Routines, AwaitAsyncOperationAndWaitUntil) {
  World w;
  Host* h = w.CreateObject("h")->AddComponent<Host>();
  auto op = std::make_shared<Flag>();
  bool gate = false;
  std::string log;
  auto body = [](std::shared_ptr<Flag> o, bool& g, std::string& l) -> Routine {
    co_await o;
    l += "op ";
    co_await WaitUntil([&g] { return g; });
    l += "gate ";
  };
  h->StartRoutine(body(op, gate, log));
  w.Step(kDt);
  // The step polled the operation while it was unfinished, so the routine stayed at its first
  // wait.
  EXPECT_EQ(log, "");
  op->done = true;
  w.Step(kDt);
  EXPECT_EQ(log, "op ");
  gate = true;
  w.Step(kDt);
  EXPECT_EQ(log, "op gate ");
}

TEST(Routines, InvokeRunsOnceAfterDelayAndEndsWithHost) {
  World w;
  GameObject* go = w.CreateObject("h");
  Host* h = go->AddComponent<Host>();
  int calls = 0;
  h->Invoke([&] { ++calls; }, 0.5);
  h->Invoke([&] { calls += 100; }, 1.0);
  w.Advance(0.5, kDt);
  EXPECT_EQ(calls, 1);
  // Switching off and on again drops the second call, which was due at 1.0 second. Had it
  // survived, the advance below would reach 1.5 seconds and add 100.
  go->SetActive(false);
  go->SetActive(true);
  w.Advance(1.0, kDt);
  EXPECT_EQ(calls, 1);
}

TEST(Routines, StopRoutineFromAnotherRoutine) {
  World w;
  Host* h = w.CreateObject("h")->AddComponent<Host>();
  int ticks = 0;
  RoutineId victim = h->StartRoutine(Forever(ticks));
  auto killer = [](Host* host, RoutineId v) -> Routine {
    co_await NextFrame();
    host->StopRoutine(v);
  };
  h->StartRoutine(killer(h, victim));
  for (int i = 0; i < 5; ++i) w.Step(kDt);
  // The victim was started first, so in the first step it ticks once more before the killer stops
  // it: one tick at the start and one in that step.
  EXPECT_EQ(ticks, 2);
}
