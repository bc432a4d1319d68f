/*
 * Drives an EndlessIconMove along four points of a bare UI root and checks where it lands, how
 * large it is and which pointId it reports. The fixture puts the points at x = 0, 100, 200 and
 * 300, so a position read back names the point. InitData has to hand over the points before Move
 * can walk them, and the world's steps carry the hops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ui/UILayout.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/endless/EndlessIconMove.h"

namespace game::test {
namespace {

class EndlessIconMoveTest : public ::testing::Test {
 protected:
  EndlessIconMoveTest() {
    world.SetSettings(engine::MakeMemorySettingsStore());
    engine::GameObject* root = world.CreateObject("Root");
    root->AddComponent<engine::UIRect>();
    for (int i = 0; i < 4; ++i)
      points.emplace_back(UILayout::Element(*root, "P" + std::to_string(i), {100.0f * static_cast<float>(i), 0}, {10, 10})
                              ->GetComponent<engine::UIRect>());
    icon = UILayout::Element(*root, "Icon", {0, 0}, {10, 10})->AddComponent<EndlessIconMove>();
  }
  void Run(double s) {
    for (double t = 0; t < s - 1e-9; t += 1.0 / 40.0) world.Step(1.0 / 40.0);
  }
  engine::Vector2 Pos() { return icon->GetComponent<engine::UIRect>()->anchoredPosition(); }
  float Scale() { return icon->transform().localScale().x; }

  engine::World world;
  std::vector<engine::Ref<engine::UIRect>> points;
  EndlessIconMove* icon = nullptr;
};

TEST_F(EndlessIconMoveTest, InitDataPlacesTheIconAndScalesItAtPointTwo) {
  struct Case {
    int point;
    float x;
    float scale;
  };
  // The larger scale belongs to point 2 alone: going on to point 3 has to bring it back to 1.
  for (const Case& c : {Case{0, 0, 1.0f}, Case{2, 200, 1.5f}, Case{3, 300, 1.0f}}) {
    icon->InitData(c.point, points);
    EXPECT_FLOAT_EQ(Pos().x, c.x) << c.point;
    EXPECT_FLOAT_EQ(Scale(), c.scale) << c.point;
    EXPECT_EQ(icon->pointId, c.point);
  }
}

TEST_F(EndlessIconMoveTest, MoveHopsPointByPointAndWrapsPastTheLastPoint) {
  icon->InitData(2, points);
  icon->Move(3);  // to 3, then round to 1 (from 0), then to 2
  // Move sets pointId to the first target at once, so the record starts with 3 although no frame
  // has run yet.
  std::vector<int> visited{icon->pointId};
  float lowest = Pos().x;
  for (int frame = 0; frame < 40; ++frame) {
    world.Step(1.0 / 40.0);
    if (icon->pointId != visited.back()) visited.push_back(icon->pointId);
    lowest = std::min(lowest, Pos().x);
  }
  EXPECT_EQ(visited, (std::vector<int>{3, 1, 2}));
  EXPECT_LT(lowest, 100.0f);  // the wrap started from the first point
  EXPECT_FLOAT_EQ(Pos().x, 200);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  // A move of zero hops must leave the icon on its point.
  icon->Move(0);
  EXPECT_EQ(icon->pointId, 2);
}

}  // namespace
}  // namespace game::test
