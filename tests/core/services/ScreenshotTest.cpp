/*
 * Covers the two ways to take a picture: the C key, handled by the component during a world step,
 * and a direct call to CaptureCamera. The fixture's scripted platform records capture requests
 * instead of drawing, so paths, sizes and counts can be compared exactly. The final test uses no
 * scripted platform and reads real PNG files back to check which pixels end up in them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/services/Screenshot.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FrameRenderer.h"
#include "engine/Painter.h"
#include "engine/Screen.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "tests/support/PngFile.h"
#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "ServicesTestSupport.h"

using game::Screenshot;

namespace {

// The platform is installed in the world before the component is created, and the world outlives
// both.
class ScreenshotTest : public ::testing::Test {
 protected:
  engine::World w;
  engine::ScriptedPlatform platform = engine::Platform::InstallScripted(w);
  Screenshot* shot = w.CreateObject("Shot")->AddComponent<Screenshot>();

  // Output paths start with this folder; with the scripted platform nothing is written there.
  void SetUp() override { w.paths().persistentData = "/data"; }
};

}  // namespace

TEST_F(ScreenshotTest, TheCKeySavesNumberedScreenshotsAtScreenSize) {
  services_test::LogCatcher log;
  auto& keys = w.Get<engine::KeyInput>();
  keys.Press("C");
  w.Step(1.0 / 32);
  // A frame with another key in between shows that only C captures, so two requests are expected
  // and not three.
  keys.Press("X");
  w.Step(1.0 / 32);
  keys.Press("C");
  w.Step(1.0 / 32);

  auto& caps = platform.screenCapture.captures;
  ASSERT_EQ(caps.size(), 2u);
  EXPECT_EQ(caps[0], (engine::CaptureRequest{"/data/ScreenShot/ScreenShot0.png", 1280, 720}));
  EXPECT_EQ(caps[1].path, "/data/ScreenShot/ScreenShot1.png");
  EXPECT_EQ(shot->mPath1(), "/data/ScreenShot/ScreenShot1.png");
  // index() is the number of the next picture: after files 0 and 1 it stands at 2.
  EXPECT_EQ(shot->index(), 2);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "CaptureScreenshot"));
}

TEST_F(ScreenshotTest, CaptureCameraChecksTheSizeBeforeUsingIt) {
  auto* camera = w.CreateObject("Camera")->AddComponent<engine::Camera>();
  EXPECT_TRUE(shot->CaptureCamera(camera, {0, 0, 64, 32}));
  // Converting NaN or 1e20 to int is undefined behaviour in C++, so such sizes have to be refused
  // while they are still floats.
  EXPECT_FALSE(shot->CaptureCamera(camera, {0, 0, NAN, 32}));
  EXPECT_FALSE(shot->CaptureCamera(camera, {0, 0, 1e20f, 32}));
  EXPECT_FALSE(shot->CaptureCamera(nullptr, {0, 0, 64, 32}));
  // Only the first of the four calls got as far as the platform; the refused ones left no request.
  ASSERT_EQ(platform.screenCapture.captures.size(), 1u);
  EXPECT_EQ(platform.screenCapture.captures[0],
            (engine::CaptureRequest{"/data/Screenshot.png", 64, 32, camera}));
}

// With the desktop platform the pictures are real: the key captures the frame at the screen's
// size, CaptureCamera what the camera sees at the asked size.
TEST(ScreenshotPictures, TheKeyWritesTheFrameAndCaptureCameraTheCamerasView) {
  services_test::TempDir dir;
  services_test::LogCatcher log;
  engine::World w;
  w.paths().persistentData = dir.str();
  // A small screen with unequal sides keeps the pictures small and would reveal swapped width and
  // height.
  w.Get<engine::Screen>().SetResolution(90, 160);
  engine::GameObject* canvas = w.CreateObject("UI");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* panel = w.CreateObject("Panel", &canvas->transform());
  panel->AddComponent<engine::UIImage>()->color = engine::Color{0, 0, 1, 1};
  panel->GetComponent<engine::UIRect>()->StretchToParent();
  auto* camera = w.CreateObject("Camera")->AddComponent<engine::Camera>();
  // The camera covers the left half of the screen: 0.5 of 90 is 45 pixels, the same width the red
  // pass fills below.
  camera->rect = {0, 0, 0.5f, 1};
  w.Get<engine::FrameRenderer>().AddWorldPass([](engine::Painter& p, const engine::Camera&) {
    p.FillRect({0, 0, 45, 160}, engine::Color{1, 0, 0, 1});
  });
  auto* shot = w.CreateObject("Shot")->AddComponent<Screenshot>();
  w.Get<engine::KeyInput>().Press("C");
  w.Step(1.0 / 32);

  auto frame = test_support::ReadPng(dir.str() + "/ScreenShot/ScreenShot0.png");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width(), 90);
  EXPECT_EQ(frame->height(), 160);
  // Pixel (10, 80) lies inside the red area, so blue here shows that the UI was drawn on top of
  // it.
  EXPECT_EQ(frame->Pixel(10, 80), (engine::Rgba8{0, 0, 255, 255}));  // the UI covers the world

  ASSERT_TRUE(shot->CaptureCamera(camera, {0, 0, 30, 20}));
  auto own = test_support::ReadPng(dir.str() + "/Screenshot.png");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->width(), 30);
  EXPECT_EQ(own->height(), 20);
  // (29, 19) is the last pixel of a 30 by 20 picture. It is red because the camera's half fills
  // the whole picture; a shrunken full screen would have its unpainted right half there.
  EXPECT_EQ(own->Pixel(29, 19), (engine::Rgba8{255, 0, 0, 255}));  // no UI, only the camera's half
  EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "/Screenshot.png"));
}
