// The battle camera: shaking, turning, the end-of-battle zoom and the developer camera.
#include <gtest/gtest.h>

#include "battle/camera/CameraBehavior.h"
#include "battle/camera/InputTouch.h"
#include "battle/camera/OnButtonPressed.h"
#include "battle/camera/RotateTouch.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/UISlider.h"
#include "engine/World.h"

namespace game::test {
namespace {

// A power of two, so adding up frame times brings no rounding error and the frame counts below
// match whole fractions of a second.
constexpr double kDt = 1.0 / 32.0;

// A small scene with no battle: the main camera hangs under a pivot that turns it, and the touch
// control and the shaker sit on one hub object. The world owns the objects, and the pointers below
// only refer to them.
struct CameraRig {
  CameraRig() {
    // A fixed seed makes the random shaking the same in every run.
    world.random().Seed(5);
    engine::GameObject* hub = world.CreateObject("Hub");
    pivot = world.CreateObject("Pivot");
    engine::GameObject* camGo = world.CreateObject("MainCamera", &pivot->transform());
    cam = camGo->AddComponent<engine::Camera>();
    cam->fieldOfView = 25.0f;
    engine::GameObject* gmGo = world.CreateObject("GMCamera");
    gmCam = gmGo->AddComponent<engine::Camera>();
    touch = hub->AddComponent<InputTouch>();
    touch->m_Camera = cam;
    touch->rotateTrans = pivot;
    touch->GM_CameraGo = gmGo;
    touch->gm_Camera = gmCam;
    shaker = hub->AddComponent<CameraBehavior>();
    shaker->m_Camera = cam;
    // One frame passes before a test acts on the components added above.
    Step();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  engine::World world;
  engine::GameObject* pivot = nullptr;
  engine::Camera* cam = nullptr;
  engine::Camera* gmCam = nullptr;
  InputTouch* touch = nullptr;
  CameraBehavior* shaker = nullptr;
};

TEST(KindsCamera, QuakeShakesTheViewportWithinAQuarterPercentForOneAndAHalfSeconds) {
  CameraRig r;
  r.shaker->VibrateCamera(0.5f, 1.5f);
  float most = 0.0f;
  // 47 frames are about 1.47 seconds, just inside the 1.5 asked for. The two frames after the loop
  // pass the end, where the viewport must be back at exactly zero.
  for (int i = 0; i < 47; ++i) {
    r.Step();
    most = std::max({most, std::fabs(r.cam->rect.x), std::fabs(r.cam->rect.y)});
    EXPECT_LE(std::fabs(r.cam->rect.x), 0.0025f);
    EXPECT_LE(std::fabs(r.cam->rect.y), 0.0025f);
  }
  // Without this, a camera that never shook would pass the limits in the loop.
  EXPECT_GT(most, 0.0f);
  r.Step(2);
  EXPECT_FALSE(r.shaker->IsVibrating);
  EXPECT_EQ(r.cam->rect.x, 0.0f);
  EXPECT_EQ(r.cam->rect.y, 0.0f);
}

// The shake counts scaled time. It lasts 16 frames, so 64 frames at scale 0 must not use it up,
// and 20 frames at normal speed must.
TEST(KindsCamera, ShakeHoldsStillWhileTimeIsStopped) {
  CameraRig r;
  r.shaker->VibrateCamera(1.0f, 0.5f);
  r.world.time().timeScale = 0.0f;
  r.Step(64);
  EXPECT_TRUE(r.shaker->IsVibrating);
  r.world.time().timeScale = 1.0f;
  r.Step(20);
  EXPECT_FALSE(r.shaker->IsVibrating);
}

TEST(KindsCamera, HoldingATurnButtonForOneSecondTurnsAboutSeventyTwoDegrees) {
  CameraRig r;
  auto* button = r.world.CreateObject("TurnRight")->AddComponent<OnButtonPressed>();
  engine::PointerEventData e;
  button->OnPointerDown(e);
  r.Step(32);
  button->OnPointerUp(e);
  float yaw = r.pivot->transform().localEulerAngles().y;
  // Angles are read as 0 to 360, so a turn to the left of 10 degrees would show as 350. Folding it
  // to -10 keeps the sign of the turn.
  if (yaw > 180.0f) yaw -= 360.0f;
  EXPECT_NEAR(yaw, 72.0f, 3.0f);
  EXPECT_FALSE(r.touch->IsRotate);
}

// Five frames are about 0.16 seconds, too short to count as holding. Leaving the button ends the
// press like a release, and the ten frames after it would show a turn that starts late.
TEST(KindsCamera, ShortTapDoesNotTurn) {
  CameraRig r;
  auto* button = r.world.CreateObject("TurnLeft")->AddComponent<OnButtonPressed>();
  button->rotateMul = -1;
  engine::PointerEventData e;
  button->OnPointerDown(e);
  r.Step(5);
  button->OnPointerExit(e);
  r.Step(10);
  EXPECT_NEAR(r.pivot->transform().localEulerAngles().y, 0.0f, 1e-3f);
}

TEST(KindsCamera, SliderSetsTheYawExactlyAndTurningEndsHalfASecondLater) {
  CameraRig r;
  engine::GameObject* sliderGo = r.world.CreateObject("Slider");
  auto* slider = sliderGo->AddComponent<engine::UISlider>();
  slider->minValue = -180.0f;
  slider->maxValue = 180.0f;
  auto* rotate = sliderGo->AddComponent<RotateTouch>();
  r.Step();
  // The pivot starts at 130, so that ending at 45 shows the slider sets the yaw rather than adding
  // to it, which would give 175.
  r.pivot->transform().SetEulerAngles({0.0f, 130.0f, 0.0f});
  slider->SetValue(45.0f);
  (void)rotate;
  EXPECT_NEAR(r.pivot->transform().eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_TRUE(r.touch->IsRotate);
  // 17 frames are about 0.53 seconds, just past the half second after which the turning flag
  // falls.
  r.Step(17);
  EXPECT_FALSE(r.touch->IsRotate);
}

// 48 frames are 1.5 seconds, when the zoom has to be between its two ends. The 50 frames after
// them bring it to about 3.06 seconds, past the end.
TEST(KindsCamera, EndOfBattleZoomReachesItsFieldOfViewInThreeSeconds) {
  CameraRig r;
  r.touch->MainCameraFieldOfViewMove();
  r.Step(48);
  EXPECT_GT(r.cam->fieldOfView, 25.0f);
  EXPECT_LT(r.cam->fieldOfView, 32.6f);
  r.Step(50);
  EXPECT_NEAR(r.cam->fieldOfView, 32.6f, 1e-3f);
}

// The call works as a switch: the argument is true both times, yet the second call closes the
// developer camera again. Exactly one of the two camera objects is active after each call.
TEST(KindsCamera, DeveloperCameraButtonTwiceReturnsToTheMainCamera) {
  CameraRig r;
  EXPECT_FALSE(r.touch->IsOpenGMCamera());
  r.touch->SetGMCamera(true);
  EXPECT_TRUE(r.touch->IsOpenGMCamera());
  EXPECT_TRUE(r.gmCam->gameObject()->activeSelf());
  EXPECT_FALSE(r.cam->gameObject()->activeSelf());
  r.touch->SetGMCamera(true);
  EXPECT_FALSE(r.touch->IsOpenGMCamera());
  EXPECT_FALSE(r.gmCam->gameObject()->activeSelf());
  EXPECT_TRUE(r.cam->gameObject()->activeSelf());
}

// A single finger does nothing here. The first call with two fingers gives the starting gap of
// 100, and the next spreads them to 100000, which drives the distance to the limit zoomClamp.x.
TEST(KindsCamera, PinchZoomStaysInsideItsClampAndIgnoresDrags) {
  CameraRig r;
  r.touch->UpdateCameraZoom(1, {}, {});
  r.touch->UpdateCameraZoom(2, {100, 100}, {200, 100});
  r.touch->UpdateCameraZoom(2, {0, 100}, {100000, 100});
  EXPECT_FLOAT_EQ(r.touch->distance, r.touch->zoomClamp.x);
  r.touch->IsDrag = true;
  // Nearly closing the fingers would move the distance away from its limit if a drag did not block
  // zooming.
  r.touch->UpdateCameraZoom(2, {0, 0}, {1, 1});
  EXPECT_FLOAT_EQ(r.touch->distance, r.touch->zoomClamp.x);
}

}  // namespace
}  // namespace game::test
