// The named-object lists: templates and pictures found by name.
#include <gtest/gtest.h>

#include "core/config/ModeListConfigs.h"
#include "engine/World.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

// Exercises the lists that find templates and pictures by name. Reset merges new entries into the
// list when its flag is false and starts over when it is true; SetObject swaps an entry whose name
// is already listed. A failed lookup gives an empty result and a log line, so LogCapture is set up
// before the lookup it watches.
TEST(ModeListConfigTest, ObjectsByNameAndReplacement) {
  engine::World world;
  auto* a = world.CreateTemplate("Level_1");
  auto* b = world.CreateTemplate("Level_2");
  LevelModeListConfig list;
  list.Reset({ModeObject::Of(a), ModeObject::Of(b), ModeObject::Of(a)}, false);
  ASSERT_EQ(list.modeList->size(), 2u);  // a is not added twice
  // a is already listed and b is not given, yet both remain: without the flag, Reset keeps the old
  // entries.
  list.Reset({ModeObject::Of(a)}, false);
  EXPECT_EQ(list.modeList->size(), 2u);
  EXPECT_EQ(list.GetObject("Level_2"), b);

  // A downloaded map replaces the entry of its name; one of another name is ignored.
  auto* newer = world.CreateTemplate("Level_1");
  auto* stranger = world.CreateTemplate("Level_99");
  list.SetObject(newer);
  list.SetObject(stranger);
  EXPECT_EQ(list.GetObject("Level_1"), newer);
  cfgtest::LogCapture log;
  EXPECT_EQ(list.GetObject("Level_99"), nullptr);
  EXPECT_TRUE(log.Has("Cannot find mode with name Level_99"));
}

TEST(ModeListConfigTest, ResetDropsMissingEntries) {
  engine::World world;
  auto* gone = world.CreateTemplate("Gone");
  auto* kept = world.CreateTemplate("Kept");
  EnemyModeListConfig list;
  list.Reset({ModeObject::Of(gone), ModeObject::Of(kept)}, true);
  // The list still holds an entry for the destroyed template; the next Reset, although it adds
  // nothing, has to drop it.
  world.DestroyImmediate(gone);
  cfgtest::LogCapture log;
  list.Reset({}, false);
  ASSERT_EQ(list.modeList->size(), 1u);
  EXPECT_EQ(list.modeList->front().name(), "Kept");
  EXPECT_TRUE(log.Has("The mode is Miss!"));
  // With the flag set even the valid entry Kept goes.
  list.Reset({}, true);
  EXPECT_TRUE(list.modeList->empty());
}

TEST(ModeListConfigTest, PicturesByName) {
  TrapCardSpriteListConfig list;
  list.Reset({ModeObject::Of(std::make_shared<Texture>(Texture{"GroundThorn", 128, 64}))}, true);
  auto first = list.GetSprite("GroundThorn");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "GroundThorn");
  cfgtest::LogCapture log;
  EXPECT_FALSE(list.GetSprite("Nope"));
  EXPECT_TRUE(log.Has("Cannot find Sprite with name Nope"));
  // A list that was never filled finds nothing.
  WaveSelectListConfig empty;
  EXPECT_FALSE(empty.GetSprite("x"));
  EXPECT_EQ(empty.GetObject("x"), nullptr);
}

}  // namespace
}  // namespace game
