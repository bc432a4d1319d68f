// The bomb cards of chapter-1 special levels: dropping one on a free cannon fires it and takes
// the card off the belt; a drop anywhere else, or on a cannon still firing, keeps the card.
#include <gtest/gtest.h>

#include "battle/bot/SpecialBeltBot.h"
#include "battle_ui/cards/UINewTrapDrag.h"
#include "battle_ui/cards/UINewTrapInfoItem.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"

namespace game {
namespace {

class BombDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use the
    // card without checking it again.
    ASSERT_TRUE(b.PrepareSpecial(1));
    ASSERT_EQ(b.ArmChapterOne(), 2);
    b.belt()->Btn_OnStartGame(false, 1);
    b.Step();
    ASSERT_EQ(b.belt()->trapList.size(), 1u);
    card = b.belt()->trapList[0];
    // Keeps the last cannon found; the tests need just one to aim at.
    for (NewTrap_ShootCannon* c : b.world.FindObjectsOfType<NewTrap_ShootCannon>()) cannon = c;
    items = NewTrapSpawner::Instance(b.world);
  }
  UINewTrapDrag& Drag() { return *card.Get()->GetComponent<UINewTrapDrag>(); }
  // Drag the card and let go with the finger at screen point at.
  void DropAt(engine::Vector2 at) {
    engine::PointerEventData e;
    // The drag component is looked up before the release, since a successful drop takes the card
    // away.
    UINewTrapDrag& d = Drag();
    d.OnBeginDrag(e);
    e.position = at;
    // The finger must leave the card before the drag moves on. The ghost is noted before
    // OnEndDrag, because the release may fire or drop it, and the reference then shows whether the
    // object itself survived.
    d.OnPointerExit(e);
    d.OnDrag(e);
    ghost = items->tempNewTrap;
    d.OnEndDrag(e);
    // Both flags must be down after every gesture, including those refused from the start.
    EXPECT_FALSE(d.isDrag);
    EXPECT_FALSE(d.isPointExit);
  }
  // Derives the release point from the cannon's world position, so the tests hold no screen
  // coordinates that depend on the camera.
  engine::Vector2 OnCannon() { return SpecialBeltBot::FingerFor(b.world, cannon->transform().position()); }

  test::SpecialBeltWorld b;
  // These references turn false once their object is destroyed, which is how the tests tell a card
  // or ghost that is gone from one that still exists.
  engine::Ref<engine::GameObject> card, ghost;
  NewTrap_ShootCannon* cannon = nullptr;
  NewTrapSpawner* items = nullptr;
};

TEST_F(BombDragTest, AFreeCannonFiresTheBombAndTheCardLeaves) {
  DropAt(OnCannon());
  ASSERT_TRUE(ghost);
  EXPECT_TRUE(cannon->isShoot);
  EXPECT_TRUE(b.belt()->trapList.empty());
  // The belt's list is empty right after the drop, while the card object is expected to be gone
  // after the next frame.
  b.Step();
  EXPECT_FALSE(card);
  b.Step(32);
  ASSERT_TRUE(ghost) << "the bomb flies";
  EXPECT_TRUE(ghost.Get()->GetComponent<NewTrap_PropBase>()->isRun);
}

TEST_F(BombDragTest, ADropOffTheCannonsKeepsTheCard) {
  DropAt({5, 5});
  b.Step();
  EXPECT_FALSE(ghost) << "the ghost is gone";
  EXPECT_TRUE(items->trapItemList.empty());
  ASSERT_EQ(b.belt()->trapList.size(), 1u);
  EXPECT_TRUE(card);
}

TEST_F(BombDragTest, ACannonStillFiringRefusesTheBomb) {
  // Set by hand to put the cannon in the middle of a shot; the drop point is the same one that
  // succeeds with a free cannon.
  cannon->isShoot = true;
  DropAt(OnCannon());
  b.Step();
  EXPECT_FALSE(ghost);
  EXPECT_TRUE(card);
  EXPECT_EQ(b.belt()->trapList.size(), 1u);
}

TEST_F(BombDragTest, NoDragBeforeTheCardChoiceHasEnded) {
  b.sc->IsFinishSelect = false;
  DropAt(OnCannon());
  EXPECT_FALSE(ghost);
  EXPECT_FALSE(cannon->isShoot);
  EXPECT_TRUE(card);
}

TEST(BombCard, FillsNameIconAndBackgroundByKind) {
  engine::World w;
  auto* item = w.CreateObject("Card")->AddComponent<UINewTrapInfoItem>();
  item->iconImage = w.CreateObject("Icon")->AddComponent<engine::UIImage>();
  item->loadImage = w.CreateObject("Bg")->AddComponent<engine::UIImage>();
  item->nameText = w.CreateObject("Name")->AddComponent<engine::UIText>();
  item->iconSprites = {"i1", "i2"};
  struct Case {
    int kind;
    const char* name;
    const char* icon;
  };
  // The expected icons fit kind minus one, held inside the list of two: kind 3 gives index 2, held
  // to 1 for "i2", and kind 0 gives -1, held to 0 for "i1". Kinds without a name get an empty
  // text, and since one item serves all cases, the name of the case before must be overwritten.
  for (Case c : {Case{1, "Mini Bomb", "i1"}, Case{2, "Big Bomb", "i2"}, Case{3, "Rolling Stone", "i2"},
                 Case{4, "Freezing Bomb", "i2"}, Case{9, "", "i2"}, Case{0, "", "i1"}}) {
    item->InitData(static_cast<NewTrapEnum>(c.kind));
    EXPECT_EQ(item->nameText->text, c.name) << c.kind;
    EXPECT_EQ(item->iconImage->sprite, c.icon) << c.kind;
    EXPECT_EQ(item->loadImage->sprite, "") << "no backgrounds: left unchanged";
  }
}

}  // namespace
}  // namespace game
