// The gold dial: zones by angle (the inner zone at the boundaries) and the swing between the
// two ends on game time.
#include <gtest/gtest.h>

#include "battle_ui/widgets/UIGoldAwardDial.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(UIGoldAwardDial, ZonesByAngle) {
  struct Case {
    float angle;
    int zone;
  } cases[] = {{90, 0}, {36.01f, 0}, {36, 1}, {-36, 1}, {9.01f, 1}, {9, 2}, {-9, 2}, {0, 2}, {-37, 0}};
  for (const Case& c : cases) EXPECT_EQ(UIGoldAwardDial::ZoneOf(c.angle), c.zone) << c.angle;
}

TEST(UIGoldAwardDial, SwingsOnGameTimeAndStopsOnTheZoneUnderTheNeedle) {
  engine::World world;
  engine::GameObject* go = world.CreateObject("Dial");
  UIGoldAwardDial* dial = UIGoldAwardDial::Build(*go);
  dial->InitData();
  EXPECT_EQ(dial->mulListId, 0);
  for (int i = 0; i < 40; ++i) world.Step(1.0 / 40.0);  // 90 degrees down: the centre
  EXPECT_NEAR(dial->rotateAngle, 0.0f, 0.01f);
  EXPECT_EQ(dial->StopRotate(), 5.0f);
  world.Step(1.0);
  EXPECT_NEAR(dial->rotateAngle, 0.0f, 0.01f) << "stopped";
  dial->InitData();
  for (int i = 0; i < 100; ++i) world.Step(1.0 / 40.0);  // past -90: turns back
  EXPECT_EQ(dial->moveDirection, 1);
  EXPECT_GE(dial->rotateAngle, -90.0f);
}

}  // namespace
}  // namespace game
