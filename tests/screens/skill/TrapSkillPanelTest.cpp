// The skill level-up price: growth per step of 16 and the cut to tens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "screens/skill/TrapSkillPanel.h"

TEST(TrapSkillPanel, PriceGrowsPerStepAndCutsToTens) {
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  auto* panel = world.CreateObject("Skill")->AddComponent<game::TrapSkillPanel>();
  panel->upPercents = {1.1f, 1.2f};
  EXPECT_EQ(panel->GetPrice(0), 50);
  EXPECT_EQ(panel->GetPrice(7), 97);  // 50 x 1.1^7 = 97.4: below 100 nothing is cut
  const double at16 = std::nearbyint(50 * std::pow(1.1f, 16));
  EXPECT_EQ(panel->GetPrice(16), static_cast<int>(at16) / 10 * 10);
  // Beyond the listed steps the last factor holds.
  EXPECT_GT(panel->GetPrice(60), panel->GetPrice(59));
}
