// The shipped templates of these kinds build and play when placed through the trap spawner.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "battle/trapkinds/TrapBox_SmallBomb.h"
#include "battle/trapkinds/TrapBox_StretchClamp.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::trapkindtest {
namespace {

// Checks that the template files load and that two of the traps built from them work once placed.
// BuildError builds a file again by itself and returns the error text, so a missing template is
// reported with its reason; the text is only produced when the check fails, as gtest skips the
// streamed message otherwise.
std::string BuildError(TrapKindsWorld& w, const std::string& name) {
  std::ifstream in("content/templates/traps/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  TrapLibrary::Build(w.world, text.str(), error);
  return error;
}

TEST(TrapKindTemplates, EveryCardOfTheseKindsHasATemplateThatPlaysWhenPlaced) {
  TrapKindsWorld w;
  TrapLibrary::InstallFolder(w.world, "content/templates/traps", w.config->_trapModeListConfig);
  for (const char* name : {"SmallBomb", "Mini_SmallBomb", "Mini_BigBomb", "Mini_IceBomb", "DelayMine", "Furnace",
                           "FireWorks", "GoldFactory", "JokerBox", "TelescopicClip"})
    EXPECT_NE(w.config->_trapModeListConfig.GetObject(name), nullptr) << name << ": " << BuildError(w, name);
  TrapBox* bomb = w.Place(TrapEnum::SmallBomb, 3, 2, DirectionType::Forward);
  ASSERT_NE(dynamic_cast<TrapBox_SmallBomb*>(bomb), nullptr);
  EnemyBase* e = w.AddEnemy(3, 3);
  // The bomb destroys itself, so its end is followed through a Ref and not through the raw
  // pointer.
  engine::Ref<TrapBox> ref(bomb);
  // Time enough for the bomb to go off, hurt the chicken one cell away and leave its cell's list.
  w.Run(1.1);
  EXPECT_GT(TrapKindsWorld::Lost(e), 0.0f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(w.Cell(3, 2)->trapList.empty());
  auto* clip = dynamic_cast<TrapBox_StretchClamp*>(w.Place(TrapEnum::TelescopicClip, 2, 1, DirectionType::Right));
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->length, 0.0f);
}

}  // namespace
}  // namespace game::trapkindtest
