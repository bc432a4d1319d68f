// The checked-in templates of the enemy kinds' parts and of the battle camera rig load, and
// the pieces they name resolve. Run from the project folder (as ctest does).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/camera/CameraBehavior.h"
#include "battle/camera/CameraComponents.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/kinds/DropMoveBehaviour.h"
#include "battle/kinds/KindComponents.h"
#include "battle/kinds/Prop_BossFlyBoom.h"
#include "battle/kinds/Prop_EnemyHouse.h"
#include "battle/map/MapComponents.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game::test {
namespace {

// Loads the checked-in template folder once into a bare world and fails for every load error
// reported. The loaded templates are then keyed by name, and selected ones are asked for their
// kind or camera component. Fields that name other objects must be set, and speeds and gravity
// must be above zero.
TEST(KindsTemplates, EveryFileLoadsWithItsParts) {
  engine::World world;
  RegisterKindComponents();
  RegisterCameraComponents();
  RegisterMapComponents();
  std::vector<std::string> errors;
  const auto templates = EnemyTemplates::LoadFolder(world, "content/templates/kinds", &errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  std::map<std::string, engine::GameObject*> byName;
  // Two templates with the same name would share one entry, so the size check below counts
  // distinct names.
  for (engine::GameObject* t : templates) byName[std::string(t->name())] = t;
  ASSERT_EQ(byName.size(), 6u);

  for (const char* bomb : {"Boss_FlyBomb", "Boss_FireBomb"}) {
    // operator[] adds a null entry for a name that was not loaded; the test for null turns that
    // into a failed assertion naming the bomb.
    auto* b = byName[bomb] ? byName[bomb]->GetComponent<Prop_BossFlyBoom>() : nullptr;
    ASSERT_TRUE(b) << bomb;
    EXPECT_TRUE(b->explsionEffectGo) << bomb;
    EXPECT_GT(b->bulletSpeed, 0.0f) << bomb;
  }
  auto* coin = byName["Gold_Coin"]->GetComponent<DropMoveBehaviour>();
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->loadPos_Normal);
  EXPECT_GT(coin->normalGravity, 0.0f);
  EXPECT_TRUE(byName["EnemyHouse"]->GetComponent<Prop_EnemyHouse>());
  auto* touch = byName["BattleCameraRig"]->GetComponent<InputTouch>();
  ASSERT_TRUE(touch);
  EXPECT_TRUE(touch->m_Camera && touch->rotateTrans && touch->gm_Camera);
  auto* shaker = byName["BattleCameraRig"]->GetComponent<CameraBehavior>();
  ASSERT_TRUE(shaker);
  // Both components of the rig must point at one and the same camera, not merely each have one.
  EXPECT_EQ(shaker->m_Camera.Get(), touch->m_Camera.Get());
}

}  // namespace
}  // namespace game::test
