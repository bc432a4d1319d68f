// Real-time playback of animations and particles, and texture scrolling on game time.
#include <gtest/gtest.h>

#include "core/widgets/AnimationRealTimePlay.h"
#include "core/widgets/MaterialOffsetAnimation.h"
#include "core/widgets/ParticleRealTimePlay.h"
#include "engine/Animation.h"
#include "engine/MaterialLibrary.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace game {
namespace {

// Drives the widgets with fixed frames and compares the clocks or offsets they reach. The first
// two tests run at time scale 0, where progress has to come from real time; the last scrolls on
// game time and must stop there. A frame of 1/32 s is exact in binary, so adding up frames brings
// in no rounding of its own.
constexpr double kDt = 1.0 / 32.0;

TEST(AnimationRealTimePlayTest, PlaysAtTimeScaleZeroAndRestartsWhenShownAgain) {
  engine::World w;
  w.time().timeScale = 0.0f;
  engine::GameObject* go = w.CreateObject("Panel");
  // Kept inactive while the clip is added and chosen, so the player is first enabled with
  // everything in place.
  go->SetActive(false);
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip("Pop", 2.0f, engine::WrapMode::Loop);
  anim->SetClip("Pop");
  go->AddComponent<AnimationRealTimePlay>();
  go->SetActive(true);
  w.Advance(0.5, kDt);
  EXPECT_NEAR(anim->GetState("Pop")->time(), 0.5f, 1e-4f);
  // 0.5 s is 16 frames of 1/32 s, so the pose has to be sampled at least once per frame, not just
  // have its clock moved.
  EXPECT_GE(anim->sampleCount(), 16);
  w.Advance(2.0, kDt);
  EXPECT_NEAR(anim->GetState("Pop")->time(), 0.5f, 1e-4f) << "2.5 s of a looping 2 s clip";
  EXPECT_TRUE(anim->IsPlaying("Pop"));

  go->SetActive(false);
  go->SetActive(true);
  w.Step(kDt);
  // One frame after being shown again the clip stands at 1/32 s; had it resumed, it would be near
  // 0.53 s.
  EXPECT_NEAR(anim->GetState("Pop")->time(), kDt, 1e-4f) << "from the beginning again";
}

TEST(ParticleRealTimePlayTest, EverySystemBelowAdvancesOnceByRealTime) {
  engine::World w;
  w.time().timeScale = 0.0f;
  engine::GameObject* go = w.CreateObject("Fx");
  go->SetActive(false);
  auto* top = go->AddComponent<engine::ParticleSystem>();
  auto* child = w.CreateObject("Sparks", &go->transform())->AddComponent<engine::ParticleSystem>();
  auto* driver = go->AddComponent<ParticleRealTimePlay>();
  go->SetActive(true);
  // The list is filled by the time the object is active and holds the system on the object itself
  // as well as the one on its child.
  ASSERT_EQ(driver->mParticleList.size(), 2u);
  w.Advance(1.0, kDt);
  EXPECT_NEAR(top->time(), 1.0f, 1e-4f);
  EXPECT_NEAR(child->time(), 1.0f, 1e-4f) << "a child steps once, not with its parent too";
  EXPECT_GT(top->particleCount(), 0);
}

TEST(MaterialOffsetAnimationTest, ScrollsTheSharedMaterialOnGameTime) {
  engine::World w;
  auto belt = w.Get<engine::MaterialLibrary>().Create("Belt");
  engine::GameObject* a = w.CreateObject("BeltA");
  a->AddComponent<engine::Renderer>()->SetSharedMaterial(belt);
  engine::GameObject* b = w.CreateObject("BeltB");
  b->AddComponent<engine::Renderer>()->SetSharedMaterial(belt);
  a->SetActive(false);
  auto* scroll = a->AddComponent<MaterialOffsetAnimation>();
  scroll->offsetXspeed = 0.5f;
  scroll->offsetYspeed = -1.0f;
  a->SetActive(true);
  w.Advance(2.0, kDt);
  // Speed times elapsed time: 0.5 * 2 s = 1.0 across and -1.0 * 2 s = -2.0 down, so the offset is
  // not wrapped into 0..1.
  EXPECT_NEAR(belt->mainTextureOffset().x, 1.0f, 1e-4f);
  EXPECT_NEAR(belt->mainTextureOffset().y, -2.0f, 1e-4f);
  EXPECT_EQ(b->GetComponent<engine::Renderer>()->sharedMaterial()->mainTextureOffset(),
            belt->mainTextureOffset());

  w.time().timeScale = 0.0f;
  w.Advance(1.0, kDt);
  EXPECT_NEAR(belt->mainTextureOffset().x, 1.0f, 1e-4f) << "stands still at time scale 0";
  w.time().timeScale = 1.0f;
  // Switching the component off and on restarts its own offset: x had reached 1.0 and reads 0
  // before another frame runs.
  scroll->SetEnabled(false);
  scroll->SetEnabled(true);
  EXPECT_FLOAT_EQ(scroll->x, 0.0f);
}

}  // namespace
}  // namespace game
