// The debuff hint card: frame by quality, icon by kind, name from the debuff table.
#include <memory>

#include <gtest/gtest.h>

#include "battle_ui/UIDebuffHint.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/DataTables.h"
#include "engine/World.h"

namespace game {
namespace {

// Builds a hint card by hand in a small world and checks what InitData puts on it for a given
// debuff id. SetUp registers a three-row table with the world's DataTables, which has to happen
// before a test calls InitData, because the card's content comes from the row with that id. The
// choice of icon for a kind is a static function, so the last test checks it without a world.
class UIDebuffHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<DeBuffConfig>();
    ASSERT_TRUE(table
                    ->reset({{"1", "1", "1", "101", "Weak ground", "d", "10", "1"},
                             {"2", "3", "2", "207", "No boom", "d", "0", "2"},
                             {"3", "3", "2", "202", "Random cards", "d", "0", "3"}})
                    .ok());
    w.Get<DataTables>().SetDeBuffConfig(table);
    engine::GameObject* go = w.CreateObject("Card");
    hint = go->AddComponent<UIDebuffHint>();
    hint->destribeText = w.CreateObject("Name", &go->transform())->AddComponent<engine::UIText>();
    hint->loadImage = w.CreateObject("Frame", &go->transform())->AddComponent<engine::UIImage>();
    hint->iconImage = w.CreateObject("Icon", &go->transform())->AddComponent<engine::UIImage>();
    for (int i = 0; i < 12; ++i) hint->iconSprites.push_back("icon" + std::to_string(i));
    hint->loadSprites = {"frame_low", "frame_mid"};  // no high-quality frame set
  }
  engine::World w;
  UIDebuffHint* hint = nullptr;
};

TEST_F(UIDebuffHintTest, ShowsFrameIconAndNameOfTheRow) {
  hint->InitData(1);
  EXPECT_EQ(hint->loadImage->sprite, "frame_low");
  EXPECT_EQ(hint->iconImage->sprite, "icon0");
  EXPECT_EQ(hint->destribeText->text, "Weak ground");
  // Reuses the card on purpose: row 1 has set frame_low, so the test can see row 3 leave the frame
  // alone while its kind 202 still moves the icon to index 6.
  hint->InitData(3);
  EXPECT_EQ(hint->iconImage->sprite, "icon6");
  EXPECT_EQ(hint->loadImage->sprite, "frame_low") << "quality 3 has no frame: the old one stays";
  EXPECT_EQ(hint->m_DebuffId, 3);
}

TEST_F(UIDebuffHintTest, UnknownDebuffShowsNothing) {
  hint->InitData(99);
  EXPECT_EQ(hint->destribeText->text, "");
  EXPECT_EQ(hint->iconImage->sprite, "");
}

TEST(UIDebuffHintIconTest, KindsMapToTheirPictures) {
  struct Case {
    int kind;
    int picture;
  };
  // The 2xx kinds follow directly after the 1xx ones: 105 gives 4 and 201 gives 5. Unknown kinds
  // such as 106 fall back to 0, the picture of 101.
  for (Case c : {Case{101, 0}, Case{102, 1}, Case{105, 4}, Case{201, 5}, Case{207, 11},
                 Case{106, 0}, Case{0, 0}})
    EXPECT_EQ(UIDebuffHint::IconIndex(c.kind), c.picture) << c.kind;
}

}  // namespace
}  // namespace game
