/*
 * Steps a world in fixed 1/32 s frames and checks how long sounds last, what pauses or stops them,
 * how loud they come out and what the audio system logs. Nearly all tests build an AudioRig, set
 * up its source, call w.Step some number of times and then read the source's state. Playback time
 * comes from those steps, so nothing here waits for a real sound device. The last test needs no
 * world and works on a clip library alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Animation.h"
#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A power of two, so the sums stay exact in binary: 8 steps are 0.25 s and 32 steps are 1 s, with
// no drift that could add or lose a step.
constexpr double kDt = 1.0 / 32.0;

// A world with a few registered clips and one inactive source object to set up.
struct AudioRig {
  // The references below are taken from this world, so it must stay declared before them: members
  // are initialised in declaration order.
  World w;
  AudioClipLibrary& clips = w.Get<AudioClipLibrary>();
  AudioSystem& audio = w.Get<AudioSystem>();
  GameObject* go = w.CreateObject("Sound");
  AudioSource* src = nullptr;

  AudioRig() {
    clips.Register("Hit", 1.0f);
    clips.Register("Music", 2.0f);
    // The object is off while the source is added, so the play-on-awake choice is made before the
    // source is first enabled.
    go->SetActive(false);
    src = go->AddComponent<AudioSource>();
    src->SetPlayOnAwake(false);
    go->SetActive(true);
  }
  // Steps until the source stops (or limit); returns the number of steps it played.
  int StepsWhilePlaying(int limit = 400) {
    int n = 0;
    // The limit keeps a source that never stops, such as a looping one, from hanging the test;
    // such a run returns 400.
    while (n < limit && src->isPlaying()) {
      w.Step(kDt);
      ++n;
    }
    return n;
  }
};

}  // namespace

TEST(AudioSource, NonLoopingClipPlaysForLengthOverPitchOnRealTime) {
  struct Case {
    const char* what;
    float pitch, timeScale;
    int steps;
  };
  // Steps are clip length / |pitch| / kDt: 1 s at pitch -2 gives 0.5 s, or 16 steps. The time
  // scale has no part in it.
  const Case cases[] = {
      {"pitch 1", 1.0f, 1.0f, 32},
      {"pitch 2 halves it", 2.0f, 1.0f, 16},
      {"pitch 0.5 doubles it", 0.5f, 1.0f, 64},
      {"negative pitch plays backwards as long", -2.0f, 1.0f, 16},
      {"time scale 0 does not stop audio", 1.0f, 0.0f, 32},
      {"slow motion does not slow audio", 1.0f, 0.1f, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioRig r;
    Time::setTimeScale(c.timeScale);
    r.src->SetClip("Hit");
    r.src->SetPitch(c.pitch);
    r.src->Play();
    EXPECT_EQ(r.StepsWhilePlaying(), c.steps);
    // A clip that ran to its end reads 0 again, not its length.
    EXPECT_FLOAT_EQ(r.src->time(), 0.0f);
  }
}

TEST(AudioSource, OneShotLastsItsLengthOverPitchBesideTheMainClip) {
  struct Case {
    float pitch;
    int steps;
  };
  for (const Case& c : {Case{1.0f, 32}, Case{4.0f, 8}, Case{0.25f, 128}}) {
    SCOPED_TRACE(c.pitch);
    AudioRig r;
    r.src->SetPitch(c.pitch);
    r.src->PlayOneShot("Hit", 0.5f);
    EXPECT_FALSE(r.src->isPlaying());  // one-shots are not the source's clip
    ASSERT_EQ(r.src->oneShots().size(), 1u);
    int n = 0;
    // A finished one-shot leaves the list, so the empty list marks its end: 1 s at pitch 0.25
    // lasts 4 s, or 128 steps.
    while (n < 400 && !r.src->oneShots().empty()) {
      r.w.Step(kDt);
      ++n;
    }
    EXPECT_EQ(n, c.steps);
  }
}

TEST(AudioSource, LoopPlaysUntilStoppedAndPlayRestartsFromTheBeginning) {
  AudioRig r;
  r.src->SetClip("Music");
  r.src->SetLoop(true);
  r.src->Play();
  for (int i = 0; i < 80; ++i) r.w.Step(kDt);  // 2.5 s
  EXPECT_TRUE(r.src->isPlaying());
  // The 2 s clip wrapped once: 2.5 - 2 = 0.5.
  EXPECT_FLOAT_EQ(r.src->time(), 0.5f);
  r.src->Play();
  EXPECT_FLOAT_EQ(r.src->time(), 0.0f);
  r.src->PlayOneShot("Hit");
  // Stop ends the one-shots along with the main clip.
  r.src->Stop();
  EXPECT_FALSE(r.src->isPlaying());
  EXPECT_TRUE(r.src->oneShots().empty());
}

TEST(AudioSource, PauseHoldsAndGlobalPauseHoldsAllButTheExempt) {
  AudioRig r;
  r.src->SetClip("Hit");
  r.src->Play();
  for (int i = 0; i < 8; ++i) r.w.Step(kDt);
  r.src->Pause();
  EXPECT_FALSE(r.src->isPlaying());
  EXPECT_TRUE(r.src->isPaused());
  // Frames passed while paused add nothing to the 0.25 s already played.
  for (int i = 0; i < 8; ++i) r.w.Step(kDt);
  EXPECT_FLOAT_EQ(r.src->time(), 0.25f);
  r.src->UnPause();
  r.audio.SetPaused(true);
  for (int i = 0; i < 8; ++i) r.w.Step(kDt);
  // Unlike Pause, the global pause leaves isPlaying true while the time stands still.
  EXPECT_TRUE(r.src->isPlaying());
  EXPECT_FLOAT_EQ(r.src->time(), 0.25f);
  // The audio system is still paused here; the exemption alone lets the source move on from 0.25
  // to 0.5.
  r.src->SetIgnoreListenerPause(true);
  for (int i = 0; i < 8; ++i) r.w.Step(kDt);
  EXPECT_FLOAT_EQ(r.src->time(), 0.5f);
}

TEST(AudioSource, EffectiveVolumeFollowsMuteAndGlobalVolume) {
  AudioRig r;
  r.src->SetVolume(0.8f);
  r.audio.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(r.src->effectiveVolume(), 0.4f);
  r.src->SetMute(true);
  EXPECT_FLOAT_EQ(r.src->effectiveVolume(), 0.0f);
  // Volumes clamp to 0..1 when set: 3 becomes 1, and -1 below becomes 0.
  r.src->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(r.src->volume(), 1.0f);
  r.audio.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(r.audio.volume(), 0.0f);
}

TEST(AudioSource, InactiveSourceCannotPlayAndDisablingStopsIt) {
  AudioRig r;
  r.src->SetClip("Hit");
  r.src->Play();
  r.go->SetActive(false);
  EXPECT_FALSE(r.src->isPlaying());
  r.src->Play();  // would never be stepped, so it is refused
  r.src->PlayOneShot("Hit");
  EXPECT_FALSE(r.src->isPlaying());
  EXPECT_TRUE(r.src->oneShots().empty());
  // Just the first Play counts; refused starts leave no entry in the log.
  EXPECT_EQ(r.audio.CountStarts("Hit"), 1);

  r.src->SetClip("Nope");  // unknown clip: nothing plays
  r.go->SetActive(true);
  r.src->Play();
  EXPECT_FALSE(r.src->isPlaying());
}

TEST(AudioSource, PlayOnAwakeRestartsEachTimeItIsEnabledAndTheLogHasFrames) {
  AudioRig r;
  r.src->SetClip("Music");
  r.src->SetLoop(true);
  r.src->SetPlayOnAwake(true);
  // The flag acts when the source becomes enabled, so the object is switched off and on to trigger
  // it.
  r.go->SetActive(false);
  r.go->SetActive(true);
  for (int i = 0; i < 4; ++i) r.w.Step(kDt);
  r.go->SetActive(false);
  r.go->SetActive(true);
  EXPECT_TRUE(r.src->isPlaying());
  EXPECT_FLOAT_EQ(r.src->time(), 0.0f);
  r.src->PlayOneShot("Hit", 0.5f);
  ASSERT_EQ(r.audio.log().size(), 3u);
  EXPECT_EQ(r.audio.log()[0].clip, "Music");
  EXPECT_EQ(r.audio.log()[0].frame, 0);
  EXPECT_EQ(r.audio.log()[1].frame, 4);
  EXPECT_EQ(r.audio.log()[2].clip, "Hit");
  EXPECT_TRUE(r.audio.log()[2].oneShot);
  EXPECT_FLOAT_EQ(r.audio.log()[2].volume, 0.5f);
  r.audio.SetLogCapacity(2);
  EXPECT_EQ(r.audio.log().front().frame, 4);  // oldest entries go first
  // The source counts once; the one-shot beside its loop adds nothing.
  EXPECT_EQ(r.audio.PlayingCount(), 1);
}

TEST(AudioSource, TimeScaleZeroHoldsAnimationButNotAudio) {
  AudioRig r;
  auto* anim = r.go->AddComponent<Animation>();
  AnimationState* clip = anim->AddClip("Cluck", 1.0f, WrapMode::Once);
  anim->Play("Cluck");
  r.src->SetClip("Hit");
  r.src->Play();
  Time::setTimeScale(0.0f);
  for (int i = 0; i < 16; ++i) r.w.Step(kDt);
  EXPECT_FLOAT_EQ(clip->time(), 0.0f);
  EXPECT_FLOAT_EQ(r.src->time(), 0.5f);
}

TEST(AudioClipLibrary, RegistersByNameAndSanitisesLengths) {
  AudioClipLibrary lib;
  EXPECT_EQ(lib.Register("", 1.0f), nullptr);
  EXPECT_FLOAT_EQ(lib.Register("Bad", -2.0f)->length(), 0.0f);
  auto old = lib.Register("Hit", 1.0f);
  // Registering a name again replaces what Find returns, but leaves the clip handed out earlier as
  // it was.
  lib.Register("Hit", 0.5f);
  EXPECT_FLOAT_EQ(lib.Find("Hit")->length(), 0.5f);
  EXPECT_FLOAT_EQ(old->length(), 1.0f);  // holders keep their copy
  EXPECT_TRUE(lib.Remove("Hit"));
  EXPECT_FALSE(lib.Remove("Hit"));
  EXPECT_EQ(lib.Find("Hit"), nullptr);
}
