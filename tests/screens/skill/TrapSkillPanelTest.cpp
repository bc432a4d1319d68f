// The skill level-up price (growth per step of 16, the cut to tens) and the roll's draw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/config/TrapSkillConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/TrapSkillDataMgr.h"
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

// The price is held at 2 000 000 000. The first case is above the hold but still within an int,
// so a missing hold shows as a wrong price before any case that could not be converted at all.
TEST(TrapSkillPanel, PriceIsHeldWithinAnInt) {
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  auto* panel = world.CreateObject("Skill")->AddComponent<game::TrapSkillPanel>();
  struct Case {
    int baseGold;
    std::vector<float> factors;
    int times;
  } cases[] = {
      {2100000000, {1.0f}, 0},  // 2.1e9 fits an int but is above the hold
      {50, {1.3f}, 100},        // about 1.2e13
      {50, {1.5f, 3.0e38f}, 40},  // overflows to infinity
  };
  for (const Case& c : cases) {
    panel->baseGold = c.baseGold;
    panel->upPercents = c.factors;
    ASSERT_EQ(panel->GetPrice(c.times), 2000000000) << c.baseGold << " " << c.times;
  }
}

namespace {

// A skill table of two green skills of 20 levels each, and a laid-out page on it.
class SkillRoll : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetSettings(engine::MakeMemorySettingsStore());
    world.random().Seed(11);
    auto table = std::make_shared<game::TrapSkillConfig>();
    for (game::TrapSkillEnum s : {game::TrapSkillEnum::ConsumeMastery, game::TrapSkillEnum::GroundMastery})
      for (int level = 1; level <= 20; ++level) {
        game::TrapSkillInfo row;
        row.index = static_cast<int>(s) * 100 + level;
        row.skillId = s;
        row.skillName = "Skill";
        row.skillLevel = level;
        row.skillQuality = game::TrapSkillQuality::Green;
        row.upValue = static_cast<float>(level);
        row.destribe = "X% more";
        table->_list.push_back(row);
      }
    table->initDict();
    world.Get<game::DataTables>().SetTrapSkillConfig(table);
    engine::GameObject* page = world.CreateObject("Skill");
    page->SetActive(false);
    panel = page->AddComponent<game::TrapSkillPanel>();
    game::TrapSkillPanel::Layout(*page, *panel);
    page->SetActive(true);
  }
  int Level(game::TrapSkillEnum s) { return skills().GetTrapSkillLevel(s); }
  game::TrapSkillDataMgr& skills() { return world.Get<game::TrapSkillDataMgr>(); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 40); ++i) world.Step(1.0 / 40);
  }

  engine::World world;
  game::TrapSkillPanel* panel = nullptr;
};

TEST_F(SkillRoll, TheDrawKeepsToSkillsCloseInLevel) {
  using game::TrapSkillEnum;
  for (int i = 0; i < 10; ++i) skills().TrapSkillLevelUp(TrapSkillEnum::ConsumeMastery);
  for (int i = 0; i < 13; ++i) skills().TrapSkillLevelUp(TrapSkillEnum::GroundMastery);
  // Levels 10 and 13: the gap is max(2, 10 x 0.2) = 2, so only the level-10 skill can rise.
  // A blue or purple draw finds no skill of its quality and hands the price back.
  panel->payNum = 0;
  for (int tries = 0; tries < 16 && Level(TrapSkillEnum::ConsumeMastery) == 10; ++tries) {
    panel->RandomSkill();
    Seconds(3.0);
  }
  EXPECT_EQ(Level(TrapSkillEnum::ConsumeMastery), 11);
  EXPECT_EQ(Level(TrapSkillEnum::GroundMastery), 13);
  EXPECT_FALSE(panel->isRun);
}

// The level-up is stored with the payment: a game that ends during the roll (no page shutdown,
// nothing more runs) finds the skill raised in what it saved.
TEST_F(SkillRoll, TheLevelUpIsSavedWithThePaymentNotAtTheRollsEnd) {
  using game::TrapSkillEnum;
  world.Get<game::CurrencyMgr>().AddCurrency(game::CurrencyType::Gold, 1000, 0);
  panel->payNum = 0;
  const int before = Level(TrapSkillEnum::ConsumeMastery) + Level(TrapSkillEnum::GroundMastery);
  // A blue or purple draw finds no skill of its quality (and hands the price back): draw again.
  auto roll = [&] {
    for (int tries = 0; tries < 16 && !panel->isRun; ++tries) panel->RandomSkill();
    return panel->isRun;
  };
  ASSERT_TRUE(roll());
  Seconds(1.0);
  ASSERT_TRUE(panel->isRun) << "still rolling";
  game::TrapSkillDataMgr saved(world);
  EXPECT_EQ(saved.GetTrapSkillLevel(TrapSkillEnum::ConsumeMastery) +
                saved.GetTrapSkillLevel(TrapSkillEnum::GroundMastery),
            before + 1);
  // The roll's end shows the level-up; it does not add a second one.
  Seconds(3.0);
  EXPECT_FALSE(panel->isRun);
  EXPECT_EQ(Level(TrapSkillEnum::ConsumeMastery) + Level(TrapSkillEnum::GroundMastery), before + 1);
  // Nor does leaving the page during a roll.
  ASSERT_TRUE(roll());
  panel->gameObject()->SetActive(false);
  EXPECT_EQ(Level(TrapSkillEnum::ConsumeMastery) + Level(TrapSkillEnum::GroundMastery), before + 2);
}

TEST_F(SkillRoll, TheButtonDoesNothingDuringTheRoll) {
  world.Get<game::CurrencyMgr>().AddCurrency(game::CurrencyType::Gold, 1000, 0);
  panel->payNum = 50;
  panel->RandomSkill();
  ASSERT_TRUE(panel->isRun);
  const int gold = world.Get<game::CurrencyMgr>().GetCurrencyByType(game::CurrencyType::Gold);
  panel->Brn_OnLevelUpClick();
  EXPECT_EQ(world.Get<game::CurrencyMgr>().GetCurrencyByType(game::CurrencyType::Gold), gold);
  Seconds(3.0);
  EXPECT_FALSE(panel->isRun);
}

}  // namespace
