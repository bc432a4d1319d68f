/*
 * Steps real worlds by a fixed frame and checks what Animation, Animator and ParticleSystem report
 * after a counted number of steps. The tests configure a component, start it, step the world and
 * compare clocks, blend weights or particle counts with values worked out by hand. Configuration
 * comes before the start, because enabling an object can itself start playback. Time scale is
 * changed through the static Time once the world exists, so it acts on the steps that follow and
 * not on the setup.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationSystem.h"
#include "engine/Animator.h"
#include "engine/MediaComponents.h"
#include "engine/ParticleSystem.h"
#include "engine/TemplateLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A power of two, so sums of steps are exact in binary floating point: 8 steps are exactly 0.25 s
// and 32 exactly 1 s. The expected step numbers below rely on this; with 1/30 an ending could slip
// by one step.
constexpr double kDt = 1.0 / 32.0;

// One animated object in a fresh world; endings are journaled by clip name.
struct AnimRig {
  // Must stay the first member: go and anim are initialised from it in declaration order.
  World w;
  GameObject* go = w.CreateObject("Chicken");
  Animation* anim = go->AddComponent<Animation>();
  std::vector<std::string> ended;

  // The handler holds this rig's address, so a rig has to stay where it was built and must not be
  // copied or moved.
  AnimRig() {
    anim->onClipEnd.Add([this](const std::string& n) { ended.push_back(n); });
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kDt);
  }
};

}  // namespace

// ---------------------------------------------------------------- Animation

TEST(Animation, ClipEndsByWrapModeAndSpeed) {
  // One row of the table: a clip's setup and what 64 steps (2 s) make of it.
  struct Case {
    const char* what;
    WrapMode wrap;
    float length, speed, startTime;
    int endStep;        // step whose frame raises onClipEnd; -1: never
    bool playingAfter;  // after 64 steps
    float timeAfter;    // after 64 steps
  };
  // The end step is the distance to cover divided by the speed, times 32. The short clip at half
  // speed needs 0.25 / 0.5 = 0.5 s, so step 16. A loop's final time is the 2 s travelled, wrapped
  // into the length: 2 - 2 * 0.75 = 0.5 forwards and -2 + 3 * 0.75 = 0.25 backwards.
  const Case cases[] = {
      {"once at speed 1 ends at its length", WrapMode::Once, 1.0f, 1.0f, 0.0f, 32, false, 0.0f},
      {"double speed ends at half", WrapMode::Once, 1.0f, 2.0f, 0.0f, 16, false, 0.0f},
      {"half speed, short clip", WrapMode::Once, 0.25f, 0.5f, 0.0f, 16, false, 0.0f},
      {"reversed starts at its end, ends at 0", WrapMode::Once, 1.0f, -1.0f, 0.0f, 32, false, 0.0f},
      {"reversed from a set time", WrapMode::Once, 1.0f, -1.0f, 0.5f, 16, false, 0.0f},
      {"speed 0 never ends", WrapMode::Once, 1.0f, 0.0f, 0.25f, -1, true, 0.25f},
      {"clamp holds the last frame", WrapMode::Clamp, 0.5f, 1.0f, 0.0f, 16, true, 0.5f},
      {"loop wraps without ending", WrapMode::Loop, 0.75f, 1.0f, 0.0f, -1, true, 0.5f},
      {"reversed loop wraps below 0", WrapMode::Loop, 0.75f, -1.0f, 0.0f, -1, true, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimRig r;
    AnimationState* s = r.anim->AddClip("Clip", c.length, c.wrap);
    s->SetSpeed(c.speed);
    // Speed and time are both in place before Play: a reversed clip left at 0 begins at its end,
    // while one set to 0.5 begins there and ends after half a second.
    s->SetTime(c.startTime);
    ASSERT_TRUE(r.anim->Play("Clip"));
    int endStep = -1;
    for (int i = 1; i <= 64; ++i) {
      r.w.Step(kDt);
      // Only the first ending is noted, but the loop runs on to step 64 so that the size check
      // below would catch a clip that ends twice.
      if (endStep < 0 && !r.ended.empty()) endStep = i;
    }
    EXPECT_EQ(endStep, c.endStep);
    EXPECT_EQ(r.ended.size(), c.endStep < 0 ? 0u : 1u);
    EXPECT_EQ(r.anim->IsPlaying("Clip"), c.playingAfter);
    EXPECT_FLOAT_EQ(s->time(), c.timeAfter);
    // A clip that ends under Once leaves no current clip. Clamp raises its ending too, yet stays
    // current and holds its last time.
    EXPECT_EQ(r.anim->currentClip(), c.playingAfter ? "Clip" : "");
  }
}

// Play on a running clip is a no-op for its clock: 8 steps leave 0.25 s before and after the
// second call. Stop rewinds to 0 without raising onClipEnd, so handlers can treat that event as a
// real finish. Unknown names give false, null or 0.
TEST(Animation, PlayDoesNotRewindAPlayingClipButStopDoes) {
  AnimRig r;
  AnimationState* walk = r.anim->AddClip("Walk", 1.0f, WrapMode::Loop);
  r.anim->Play("Walk");
  r.Steps(8);
  r.anim->Play("Walk");
  EXPECT_FLOAT_EQ(walk->time(), 0.25f);
  EXPECT_FLOAT_EQ(walk->normalizedTime(), 0.25f);
  r.anim->Stop();
  EXPECT_FALSE(r.anim->isPlaying());
  EXPECT_FLOAT_EQ(walk->time(), 0.0f);
  EXPECT_TRUE(r.ended.empty());  // stopping is not ending
  EXPECT_FALSE(r.anim->Play("Missing"));
  EXPECT_EQ(r.anim->GetState("Missing"), nullptr);
  EXPECT_FLOAT_EQ(r.anim->ClipLength("Missing"), 0.0f);
}

// The current clip changes at the call, while both clips keep playing until the fade is over. A
// fade of 0.25 s takes 8 steps, so after 4 of them the weights are 4 / 8 = 0.5 each, and the pose
// holds two entries.
TEST(Animation, CrossFadeSwitchesCurrentClipAndFadesTheOldOneOut) {
  AnimRig r;
  AnimationState* walk = r.anim->AddClip("Walk", 1.0f, WrapMode::Loop);
  AnimationState* run = r.anim->AddClip("Run", 1.0f, WrapMode::Loop);
  r.anim->Play("Walk");
  r.Steps(4);
  r.anim->CrossFade("Run", 0.25f);
  EXPECT_EQ(r.anim->currentClip(), "Run");
  EXPECT_TRUE(r.anim->IsPlaying("Walk"));
  EXPECT_TRUE(r.anim->IsPlaying("Run"));
  r.Steps(4);  // half the fade
  EXPECT_FLOAT_EQ(run->weight(), 0.5f);
  EXPECT_FLOAT_EQ(walk->weight(), 0.5f);
  ASSERT_EQ(r.anim->pose().size(), 2u);
  r.Steps(4);
  EXPECT_FALSE(r.anim->IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(walk->time(), 0.0f);  // faded out clips are stopped (rewound)
  EXPECT_FLOAT_EQ(run->weight(), 1.0f);
  // The new clip's clock starts with the fade, not after it: 8 steps give 0.25 s.
  EXPECT_FLOAT_EQ(run->time(), 0.25f);
  EXPECT_TRUE(r.ended.empty());
}

// Play without a mode stops only clips on the same layer, which is why Wave on layer 1 leaves Walk
// running. StopAll ignores layers and stops both.
TEST(Animation, PlayModeDecidesWhichLayersStop) {
  AnimRig r;
  r.anim->AddClip("Walk", 1.0f, WrapMode::Loop);
  r.anim->AddClip("Wave", 1.0f, WrapMode::Loop)->SetLayer(1);
  r.anim->AddClip("Run", 1.0f, WrapMode::Loop);
  r.anim->Play("Walk");
  r.anim->Play("Wave");
  EXPECT_TRUE(r.anim->IsPlaying("Walk"));  // another layer keeps playing
  r.anim->Play("Run", PlayMode::StopAll);
  EXPECT_FALSE(r.anim->IsPlaying("Walk"));
  EXPECT_FALSE(r.anim->IsPlaying("Wave"));
  EXPECT_TRUE(r.anim->IsPlaying("Run"));
}

// A queued fade is tied to the end of the current clip and not to the call. Eat lasts 0.5 s, so
// Run is still silent after step 15 and starts within step 16, the same step that raises Eat's
// ending.
TEST(Animation, QueuedCrossFadeStartsWhenTheCurrentClipEnds) {
  AnimRig r;
  r.anim->AddClip("Eat", 0.5f, WrapMode::Once);
  AnimationState* run = r.anim->AddClip("Run", 1.0f, WrapMode::Loop);
  r.anim->CrossFade("Eat", 0.125f);
  AnimationState* queued = r.anim->CrossFadeQueued("Run", 0.125f);
  // The queue hands back the clip's own state and not a copy, so the speed set next is also seen
  // through run.
  ASSERT_EQ(queued, run);
  queued->SetSpeed(2.0f);  // the caller sets the speed of what will play
  EXPECT_EQ(r.anim->queuedCount(), 1u);
  r.Steps(15);
  EXPECT_FALSE(r.anim->IsPlaying("Run"));
  EXPECT_EQ(r.anim->currentClip(), "Eat");
  r.Steps(1);  // Eat reaches 0.5 s
  EXPECT_EQ(r.ended, std::vector<std::string>{"Eat"});
  EXPECT_TRUE(r.anim->IsPlaying("Run"));
  EXPECT_EQ(r.anim->currentClip(), "Run");
  EXPECT_EQ(r.anim->queuedCount(), 0u);
  r.Steps(2);
  // Two steps are 0.0625 s, half of the 0.125 s fade. The clip's speed of 2 doubles its clock but
  // not the pace of the fade.
  EXPECT_FLOAT_EQ(run->weight(), 0.5f);
  EXPECT_FLOAT_EQ(run->time(), 0.125f);  // two steps at speed 2
}

// A looping clip never raises onClipEnd, so the queue waits for its next wrap instead. Idle has
// run 4 steps when Hide is queued, and 12 more complete its 16-step cycle.
TEST(Animation, QueueWaitsForALoopCycleAndIsDroppedByPlay) {
  AnimRig r;
  r.anim->AddClip("Idle", 0.5f, WrapMode::Loop);
  r.anim->AddClip("Hide", 0.25f, WrapMode::Once);
  r.anim->Play("Idle");
  r.Steps(4);
  r.anim->PlayQueued("Hide");
  r.Steps(11);
  EXPECT_FALSE(r.anim->IsPlaying("Hide"));
  r.Steps(1);  // Idle wraps at 0.5 s
  EXPECT_TRUE(r.anim->IsPlaying("Hide"));
  EXPECT_FALSE(r.anim->IsPlaying("Idle"));

  r.anim->Play("Idle");
  r.anim->PlayQueued("Hide");
  r.anim->CrossFade("Idle", 0.1f);  // a new order replaces what was queued
  EXPECT_EQ(r.anim->queuedCount(), 0u);
  // With nothing playing a queued clip starts at once.
  r.anim->Stop();
  r.anim->PlayQueued("Hide");
  EXPECT_TRUE(r.anim->IsPlaying("Hide"));
}

// The fade follows the same clock as the clip: at time scale 0 both stand still on game time,
// while on real time both advance by the full step.
TEST(Animation, TimeScaleZeroHoldsClipsUnlessTheyRunOnRealTime) {
  for (bool unscaled : {false, true}) {
    SCOPED_TRACE(unscaled ? "unscaled" : "game time");
    AnimRig r;
    r.anim->SetUnscaledTime(unscaled);
    AnimationState* s = r.anim->AddClip("Show", 1.0f, WrapMode::Once);
    r.anim->CrossFade("Show", 0.25f);
    Time::setTimeScale(0.0f);
    r.Steps(8);
    EXPECT_FLOAT_EQ(s->time(), unscaled ? 0.25f : 0.0f);
    EXPECT_FLOAT_EQ(s->weight(), unscaled ? 1.0f : 0.0f);
    Time::setTimeScale(0.5f);
    r.Steps(8);
    // At half scale 8 steps add 0.125 s to the held clip. The one on real time ignores the scale
    // and goes from 0.25 to 0.5.
    EXPECT_FLOAT_EQ(s->time(), unscaled ? 0.5f : 0.125f);
  }
}

// Sample fills the pose without any world step, so a frame can be shown at once. Normalized time
// is a share of the length: 0.75 * 2 s = 1.5 s.
TEST(Animation, SetNormalizedTimeAndSampleShowTheFrameAtOnce) {
  AnimRig r;
  AnimationState* walk = r.anim->AddClip("Walk", 2.0f, WrapMode::Loop);
  r.anim->Play("Walk");
  walk->SetNormalizedTime(0.75f);
  walk->SetSpeed(0.0f);
  r.anim->Sample();
  ASSERT_EQ(r.anim->pose().size(), 1u);
  EXPECT_EQ(r.anim->pose()[0].name, "Walk");
  EXPECT_FLOAT_EQ(r.anim->pose()[0].time, 1.5f);
  EXPECT_EQ(r.anim->sampleCount(), 1);
  r.Steps(4);
  EXPECT_FLOAT_EQ(walk->time(), 1.5f);  // speed 0 holds the frame
  // NaN is stored as 0. Kept as it is, it would stay in the clock for good, since adding a step to
  // NaN gives NaN again.
  walk->SetTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(walk->time(), 0.0f);
}

// Handlers run in the middle of a step and may change the playback they are called from. Here Hit
// ends at step 8 and its handler's fade must survive the rest of that step, leaving Idle as the
// current clip.
TEST(Animation, EndHandlerMayPlayAnotherClipOrDestroyTheObject) {
  AnimRig r;
  r.anim->AddClip("Hit", 0.25f, WrapMode::Once);
  r.anim->AddClip("Idle", 1.0f, WrapMode::Loop);
  r.anim->onClipEnd.Add([&](const std::string&) { r.anim->CrossFade("Idle", 0.1f); });
  r.anim->Play("Hit");
  r.Steps(8);
  EXPECT_EQ(r.anim->currentClip(), "Idle");

  // A second object ends two clips in one step; the first handler destroys it at once.
  GameObject* other = r.w.CreateObject("Bomb");
  auto* a = other->AddComponent<Animation>();
  a->AddClip("A", 0.125f, WrapMode::Once);
  // Its own layer keeps Play("B") from stopping A, so both clips reach 0.125 s in step 4.
  a->AddClip("B", 0.125f, WrapMode::Once)->SetLayer(1);
  int calls = 0;
  a->onClipEnd.Add([&](const std::string&) {
    ++calls;
    r.w.DestroyImmediate(other);
  });
  a->Play("A");
  a->Play("B");
  r.Steps(8);
  // B's ending must not be raised once the first handler has destroyed the owner.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r.w.Find("Bomb"), nullptr);
  // Only the rig's own Animation is still registered; the destroyed one left the system's list.
  EXPECT_EQ(r.w.Get<AnimationSystem>().animations().Count(), 1u);
}

// Hiding freezes the clock where it is, here at 0.25 s after 8 steps. Showing the object again
// does not resume from there but starts the default clip from 0.
TEST(Animation, DisabledObjectIsNotSteppedAndReplaysItsDefaultClipWhenShown) {
  AnimRig r;
  r.anim->AddClip("Spin", 1.0f, WrapMode::Loop);
  r.anim->SetClip("Spin");
  // The component was enabled before it had a clip, so the object is toggled once to make the
  // automatic start happen with the clip set.
  r.go->SetActive(false);
  r.go->SetActive(true);  // playAutomatically: plays the default clip when enabled
  r.Steps(8);
  AnimationState* spin = r.anim->GetState("Spin");
  EXPECT_FLOAT_EQ(spin->time(), 0.25f);
  r.go->SetActive(false);
  r.Steps(8);
  EXPECT_FLOAT_EQ(spin->time(), 0.25f);
  r.go->SetActive(true);
  EXPECT_FLOAT_EQ(spin->time(), 0.0f);
  EXPECT_TRUE(r.anim->IsPlaying("Spin"));
}

TEST(Animation, ClipsComeFromDataTemplates) {
  // The loader has to know the type name "Animation" before it reads the template below.
  RegisterMediaComponents();
  World w;
  std::string err;
  GameObject* tmpl = TemplateLoader::LoadText(w, R"({"name": "Trap", "components": [
      {"type": "Animation", "clip": "Idle", "clips": ["Idle", "Beat", "Idle", "", "Odd"],
       "clipLengths": [0.5, -3, 9], "clipWrapModes": [1, 0, 0, 0, 7]}]})", &err);
  ASSERT_NE(tmpl, nullptr) << err;
  GameObject* go = w.Instantiate(*tmpl);
  auto* a = go->GetComponent<Animation>();
  ASSERT_NE(a, nullptr);
  // Lengths and wrap modes are matched by position in the list as written, before names are
  // dropped. Odd is at index 4, so it gets mode 7 and no length; counted after the dropping it
  // would take the 9 that belongs to the repeated Idle.
  EXPECT_EQ(a->GetClipCount(), 3);  // duplicate and empty names are dropped
  EXPECT_FLOAT_EQ(a->ClipLength("Idle"), 0.5f);
  EXPECT_FLOAT_EQ(a->ClipLength("Beat"), 0.0f);  // a bad length reads as 0
  EXPECT_FLOAT_EQ(a->ClipLength("Odd"), 0.0f);   // no length given
  EXPECT_EQ(a->GetState("Idle")->wrapMode(), WrapMode::Loop);
  EXPECT_EQ(a->GetState("Odd")->wrapMode(), WrapMode::Once);  // invalid mode: the default
  EXPECT_TRUE(a->IsPlaying("Idle"));
}

// ---------------------------------------------------------------- Animator

TEST(Animator, RecordsStatesParametersAndClipLengths) {
  // The transition has a clock of its own: 8 steps are 0.25 s, past the 0.2 s fade, while the
  // state stands at 0.25 / 0.5 = half of its clip. Speed 0 then holds the state time.
  World w;
  GameObject* go = w.CreateObject("Spring");
  auto* an = go->AddComponent<Animator>();
  an->AddClip("SpringBoard", 0.5f);
  an->CrossFade("SpringBoard", 0.2f);
  EXPECT_EQ(an->currentState(), "SpringBoard");
  EXPECT_FLOAT_EQ(an->transitionDuration(), 0.2f);
  EXPECT_TRUE(an->IsInTransition());
  for (int i = 0; i < 8; ++i) w.Step(kDt);
  EXPECT_FLOAT_EQ(an->normalizedTime(), 0.5f);
  EXPECT_FALSE(an->IsInTransition());
  an->SetSpeed(0.0f);
  for (int i = 0; i < 8; ++i) w.Step(kDt);
  EXPECT_FLOAT_EQ(an->stateTime(), 0.25f);
  an->Play("Idle");
  EXPECT_EQ(an->previousState(), "SpringBoard");
  // CrossFade and Play each count as one change.
  EXPECT_EQ(an->stateChanges(), 2);

  an->SetTrigger("Boom");
  an->SetBool("Open", true);
  an->SetFloat("Speed", 1.5f);
  an->SetInteger("Level", 3);
  EXPECT_TRUE(an->GetTrigger("Boom"));
  an->ResetTrigger("Boom");
  EXPECT_FALSE(an->GetTrigger("Boom"));
  EXPECT_TRUE(an->GetBool("Open"));
  EXPECT_FLOAT_EQ(an->GetFloat("Speed"), 1.5f);
  EXPECT_EQ(an->GetInteger("Level"), 3);
  EXPECT_FALSE(an->GetBool("Unset"));

  EXPECT_FLOAT_EQ(an->ClipLength("SpringBoard"), 0.5f);
  EXPECT_FLOAT_EQ(an->ClipLength(""), 0.0f);
  EXPECT_FLOAT_EQ(an->ClipLength("Missing"), 0.0f);
}

// Each enabling starts afresh: the default state replaces whatever was playing, and triggers set
// earlier are cleared.
TEST(Animator, EnablingReturnsToTheDefaultState) {
  World w;
  GameObject* go = w.CreateObject("Mine");
  // Kept inactive until the default state is set, so that the first enabling already finds it.
  go->SetActive(false);
  auto* an = go->AddComponent<Animator>();
  an->SetDefaultState("Idle");
  go->SetActive(true);
  EXPECT_EQ(an->currentState(), "Idle");
  an->Play("Boom");
  an->SetTrigger("Go");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(an->currentState(), "Idle");
  EXPECT_FALSE(an->GetTrigger("Go"));
}

// ---------------------------------------------------------------- ParticleSystem

TEST(ParticleSystem, PlaysForItsDurationOnGameTime) {
  struct Case {
    const char* what;
    bool loop;
    float delay, timeScale;
    int stopStep;  // first step after which isPlaying is false; -1: still playing at 96
  };
  // Step = (delay + duration) / time scale * 32: the delayed row gives 1.5 * 32 = 48, the half
  // scale row 1 / 0.5 * 32 = 64. Both -1 rows run through all 96 steps.
  const Case cases[] = {
      {"one-shot stops after its duration", false, 0.0f, 1.0f, 32},
      {"start delay comes first", false, 0.5f, 1.0f, 48},
      {"half time scale takes twice as long", false, 0.0f, 0.5f, 64},
      {"looping never stops", true, 0.0f, 1.0f, -1},
      {"time scale 0 holds it", false, 0.0f, 0.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    GameObject* go = w.CreateObject("Fx");
    // An active object would start playing as soon as the component is added, before its duration,
    // loop and delay are set.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetDuration(1.0f);
    ps->SetLoop(c.loop);
    ps->SetStartDelay(c.delay);
    go->SetActive(true);  // playOnAwake
    Time::setTimeScale(c.timeScale);
    int stopStep = -1;
    for (int i = 1; i <= 96 && stopStep < 0; ++i) {
      w.Step(kDt);
      if (!ps->isPlaying()) stopStep = i;
    }
    EXPECT_EQ(stopStep, c.stopStep);
    if (stopStep > 0) {
      // The clock stops at the duration and leaves the start delay out, so the delayed row reads
      // 1.0 as well.
      EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    }
  }
}

// Stop ends emission only. Particles already out keep the system alive until their lifetime of 1
// s, 32 steps, has passed; then it counts as stopped.
TEST(ParticleSystem, ParticlesOutliveStopUntilClearedOrExpired) {
  World w;
  GameObject* go = w.CreateObject("Fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetEmissionRate(8.0f);
  ps->SetStartLifetime(1.0f);
  for (int i = 0; i < 64; ++i) w.Step(kDt);
  EXPECT_EQ(ps->particleCount(), 8);  // steady state: rate x lifetime
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  for (int i = 0; i < 32; ++i) w.Step(kDt);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  EXPECT_FLOAT_EQ(ps->time(), 0.0f);  // a stopped system restarts
  for (int i = 0; i < 16; ++i) w.Step(kDt);
  // Half a second at 8 per second, with none old enough to expire.
  EXPECT_EQ(ps->particleCount(), 4);
  // Clear removes the particles but lets the system play on; the stop behavior below does both at
  // once.
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());
}

// Play, Stop and Pause act on the systems below unless told otherwise; passing false limits the
// call to the one component.
TEST(ParticleSystem, WithChildrenReachesTheSystemsBelow) {
  World w;
  GameObject* root = w.CreateObject("Fx");
  GameObject* child = w.CreateObject("Sparks", &root->transform());
  auto* top = root->AddComponent<ParticleSystem>();
  auto* sub = child->AddComponent<ParticleSystem>();
  top->Stop();
  EXPECT_FALSE(sub->isPlaying());
  top->Play(false);
  EXPECT_TRUE(top->isPlaying());
  EXPECT_FALSE(sub->isPlaying());
  top->Play();
  EXPECT_TRUE(sub->isPlaying());
  top->Pause();
  EXPECT_TRUE(sub->isPaused());
  for (int i = 0; i < 8; ++i) w.Step(kDt);
  EXPECT_FLOAT_EQ(sub->time(), 0.0f);  // paused systems hold
}

// Simulate restarts by default, advances by the given time and pauses: 0.5 s at 4 per second emits
// 2 particles. With false as its third argument it continues from the current time.
TEST(ParticleSystem, SimulateFastForwardsAndLeavesItPaused) {
  World w;
  GameObject* go = w.CreateObject("Fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetDuration(1.0f);
  ps->SetLoop(false);
  ps->SetEmissionRate(4.0f);
  // Longer than all the time simulated here, so the counts below are simply what was emitted.
  ps->SetStartLifetime(10.0f);
  ps->Simulate(0.5f);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  EXPECT_EQ(ps->particleCount(), 2);
  Time::setTimeScale(0.0f);  // a caller driving it on its own (real) clock
  // The clock starts at 0.5, so four of the eight calls reach the duration and the other four must
  // change nothing. Time scale 0 does not matter, as Simulate advances by its argument alone.
  for (int i = 0; i < 8; ++i) ps->Simulate(1.0f / 8.0f, true, false);
  EXPECT_FLOAT_EQ(ps->time(), 1.0f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isPaused());  // ended: a finished one-shot is not started again
  ps->Simulate(0.25f, true, false);
  EXPECT_FLOAT_EQ(ps->time(), 1.0f);
  EXPECT_EQ(ps->particleCount(), 4);
  ps->Simulate(0.25f);  // restart
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  EXPECT_EQ(ps->particleCount(), 1);
}
