// The loading video and the loading award panel.
#include <gtest/gtest.h>

#include "core/startup/LoadingAwardPanel.h"
#include "core/startup/LoadingVideoPlayer.h"
#include "core/startup/VideoPlayer.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "platform/SDKControl.h"

namespace {

using game::LoadingVideoPlayer;
using game::VideoPlayer;

// Plays a made-up clip frame by frame, checks that LoadingVideoPlayer shows it on a raw image and
// deactivates its own object near the end, and checks the award panel by calling its methods
// directly. Step length and frame rate match, so a step count can be read as a frame number.
constexpr double kDt = 1.0 / 32.0;

struct VideoScene {
  engine::World world;
  engine::GameObject* go = nullptr;
  engine::UIRawImage* image = nullptr;
  VideoPlayer* player = nullptr;

  explicit VideoScene(int frames, bool withImage = true) {
    engine::GameObject* screen = world.CreateObject("Screen");
    if (withImage) image = screen->AddComponent<engine::UIRawImage>();
    go = world.CreateObject("Video");
    // Kept inactive until the player, audio source and image are all in place, so the components
    // wake on a complete object.
    go->SetActive(false);
    player = go->AddComponent<VideoPlayer>();
    player->clip = "intro";
    player->audioClip = "intro_sound";
    player->frameCountField = frames;
    player->frameRate = 32.0f;  // one frame per step
    go->AddComponent<engine::AudioSource>();
    // Without an image this stores null, the case the second test relies on.
    go->AddComponent<LoadingVideoPlayer>()->m_RawImage = image;
    go->SetActive(true);
  }
};

TEST(LoadingVideoPlayer, ShowsEachFrameAndEndsNearTheClipsEnd) {
  struct Case {
    int frames;
    int endsAfterSteps;  // frame >= 0.99 x count, or the clip is over
  };
  // For 200 frames the limit is 0.99 x 200 = 198. For 10 it is 9.9, which no whole frame meets
  // before 10.
  for (Case c : {Case{200, 198}, Case{10, 10}}) {
    SCOPED_TRACE(c.frames);
    VideoScene s(c.frames);
    s.world.Step(kDt);
    EXPECT_EQ(s.go->GetComponent<engine::AudioSource>(), s.player->targetAudioSource());
    EXPECT_EQ(s.image->texture, "intro#1");
    // Counts the step already made above. The bound of 1000 ends the loop if the object never
    // closes.
    int steps = 1;
    while (s.go->activeSelf() && steps < 1000) {
      s.world.Step(kDt);
      ++steps;
    }
    EXPECT_EQ(steps, c.endsAfterSteps);
    EXPECT_EQ(game::SDKControl::Instance(s.world).initCalls(), 1);
  }
}

TEST(LoadingVideoPlayer, DoesNothingWithoutItsImage) {
  VideoScene s(4, false);
  // Two seconds are 64 steps, far beyond the 4 frames after which a clip with an image would have
  // ended.
  s.world.Advance(2.0, kDt);
  EXPECT_TRUE(s.go->activeSelf());
  EXPECT_EQ(game::SDKControl::Instance(s.world).initCalls(), 0);
}

TEST(LoadingAwardPanel, ShowsTheNoviceAwardAndCallsTheStoredCallback) {
  engine::World world;
  auto* turn = world.CreateObject("Turntable");
  auto* award = world.CreateObject("NoviceAward");
  award->SetActive(false);
  auto* panel = world.CreateObject("Panel")->AddComponent<game::LoadingAwardPanel>();
  panel->turntablePanel = turn;
  panel->noviceAwardPanel = award;
  panel->Btn_OnRealNameClick();  // nothing stored yet: nothing happens
  int calls = 0;
  panel->InitData([&calls] { ++calls; });
  EXPECT_FALSE(turn->activeSelf());
  EXPECT_TRUE(award->activeSelf());
  panel->Btn_OnRealNameClick();
  EXPECT_EQ(calls, 1);
  // InitData has already swapped the two panels, so they are put back to make the effect of the
  // turn button visible.
  turn->SetActive(true);
  award->SetActive(false);
  panel->Btn_OnTurnClick();
  EXPECT_FALSE(turn->activeSelf());
  EXPECT_TRUE(award->activeSelf());
}

}  // namespace
