/*
 * Tests the frame counter component and the target frame rate it sets on creation. MakeCounter
 * prepares the component, the world is stepped at a fixed 32 frames per second, and the count and
 * its text are then read.
 */
#include <gtest/gtest.h>

#include "core/services/ShowFpsOnGUI.h"
#include "core/services/TargetFrameRate.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using game::ShowFpsOnGUI;

namespace {

constexpr double kDt = 1.0 / 32;

ShowFpsOnGUI* MakeCounter(engine::World& w, bool display, int frameRate = 40) {
  engine::GameObject* go = w.CreateObject("Fps");
  // On an active object the component would wake inside AddComponent, before displayFPSInfo and
  // frameRate are set.
  go->SetActive(false);  // set the fields the scene would set before the component wakes
  auto* fps = go->AddComponent<ShowFpsOnGUI>();
  fps->displayFPSInfo = display;
  fps->frameRate = frameRate;
  go->SetActive(true);
  return fps;
}

}  // namespace

TEST(ShowFpsOnGUITest, CreationSetsTheTargetFrameRate) {
  engine::World w;
  MakeCounter(w, false);
  EXPECT_EQ(w.Get<game::TargetFrameRate>().value(), 40);
  EXPECT_DOUBLE_EQ(w.Get<game::TargetFrameRate>().FrameStep(), 1.0 / 40);
  // A second counter in the same world replaces the target: the last one created wins.
  MakeCounter(w, false, 60);
  EXPECT_EQ(w.Get<game::TargetFrameRate>().value(), 60);
}

// Regression: the count was time scale / scaled frame time, 0/0 while the game is paused.
TEST(ShowFpsOnGUITest, CountsRealFramesPerSecondAtEveryTimeScale) {
  for (float scale : {1.0f, 0.5f, 0.0f}) {
    SCOPED_TRACE(scale);
    engine::World w;
    w.time().timeScale = scale;
    ShowFpsOnGUI* fps = MakeCounter(w, true);
    w.Advance(1.0, kDt);
    // 32 frames in one real second give 32 whatever the scale, as the count uses unscaled time.
    EXPECT_FLOAT_EQ(fps->fps(), 32.0f);
    EXPECT_EQ(fps->GuiText(), "FPS:32.00");
  }
}

TEST(ShowFpsOnGUITest, NothingIsCountedOrShownWhileOff) {
  engine::World w;
  ShowFpsOnGUI* fps = MakeCounter(w, false);
  w.Advance(1.0, kDt);
  EXPECT_FLOAT_EQ(fps->fps(), 0.0f);
  EXPECT_EQ(fps->GuiText(), "");
}

TEST(ShowFpsOnGUITest, AFrameOfNoRealTimeIsNotCounted) {
  engine::World w;
  ShowFpsOnGUI* fps = MakeCounter(w, true);
  // Had these ten frames been counted, the result would be 42 and not 32.
  for (int i = 0; i < 10; ++i) w.Step(0.0);
  w.Advance(1.0, kDt);
  EXPECT_FLOAT_EQ(fps->fps(), 32.0f);
}
