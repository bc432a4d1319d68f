#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/services/Screenshot.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "ServicesTestSupport.h"

using game::Screenshot;

namespace {

class ScreenshotTest : public ::testing::Test {
 protected:
  engine::World w;
  engine::ScriptedPlatform platform = engine::Platform::InstallScripted(w);
  Screenshot* shot = w.CreateObject("Shot")->AddComponent<Screenshot>();

  void SetUp() override { w.paths().persistentData = "/data"; }
};

}  // namespace

TEST_F(ScreenshotTest, TheCKeySavesNumberedScreenshotsAtScreenSize) {
  services_test::LogCatcher log;
  auto& keys = w.Get<engine::KeyInput>();
  keys.Press("C");
  w.Step(1.0 / 32);
  keys.Press("X");
  w.Step(1.0 / 32);
  keys.Press("C");
  w.Step(1.0 / 32);

  auto& caps = platform.screenCapture.captures;
  ASSERT_EQ(caps.size(), 2u);
  EXPECT_EQ(caps[0], (engine::CaptureRequest{"/data/ScreenShot/ScreenShot0.png", 1280, 720}));
  EXPECT_EQ(caps[1].path, "/data/ScreenShot/ScreenShot1.png");
  EXPECT_EQ(shot->mPath1(), "/data/ScreenShot/ScreenShot1.png");
  EXPECT_EQ(shot->index(), 2);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "CaptureScreenshot"));
}

TEST_F(ScreenshotTest, CaptureCameraChecksTheSizeBeforeUsingIt) {
  auto* camera = w.CreateObject("Camera")->AddComponent<engine::Camera>();
  EXPECT_TRUE(shot->CaptureCamera(camera, {0, 0, 64, 32}));
  EXPECT_FALSE(shot->CaptureCamera(camera, {0, 0, NAN, 32}));
  EXPECT_FALSE(shot->CaptureCamera(camera, {0, 0, 1e20f, 32}));
  EXPECT_FALSE(shot->CaptureCamera(nullptr, {0, 0, 64, 32}));
  ASSERT_EQ(platform.screenCapture.captures.size(), 1u);
  EXPECT_EQ(platform.screenCapture.captures[0],
            (engine::CaptureRequest{"/data/Screenshot.png", 64, 32}));
}
