// The special levels' conveyor belt on the shipped content: set-up, the draw bag, the card
// timing, the eight places, closing up, the bonus cards and the house damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle_ui/belt/UIBeltTrapMove.h"
#include "battle_ui/cards/UINewTrapInfoItem.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "core/data/LevelDataMgr.h"
#include "engine/UIRect.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"

namespace game {
namespace {

using test::SpecialBeltWorld;

// Plays special levels on the shipped content and watches the conveyor belt deal, move and remove
// cards. The fixture prepares a level through SpecialBeltWorld, which fills the draw bag, and then
// presses the belt's start button, after which stepping the world deals the cards. Tests count the
// cards through trapList, read their positions with Xs(), and raise the spawner's and scene's
// events directly to stand for purchases and house damage. Timings are in frames, 32 to the
// second.
class BeltTest : public ::testing::Test {
 protected:
  // Prepare a special level and start it as the award dialog's close does.
  void Start(int id, bool video = false) {
    // A level that could not be prepared may have no belt, so the helper returns here before
    // belt() is dereferenced.
    ASSERT_TRUE(b.PrepareSpecial(id));
    b.belt()->Btn_OnStartGame(video, b.belt()->curChapterId);
  }
  // Casts away const so a test can rewrite a level's row in this fixture's own world. Changes to
  // the dealt cards belong before PrepareSpecial, since the bag is already filled when it returns.
  // The id must exist, as the result is dereferenced unchecked.
  LevelInfo& Row(int id) { return const_cast<LevelInfo&>(*b.world.Get<LevelDataMgr>().GetLevelInfoPro(id)); }
  size_t Cards() { return b.belt()->trapList.size(); }

  SpecialBeltWorld b;
};

TEST_F(BeltTest, SetUpOpensTheRulesTipTheFirstTimeAndStopsTheBelt) {
  ASSERT_TRUE(b.PrepareSpecial(1));
  TrapBeltControl& belt = *b.belt();
  EXPECT_EQ(belt.curChapterId, 1);
  EXPECT_FALSE(belt.isBeltStay);
  EXPECT_TRUE(belt.trapList.empty());
  EXPECT_FALSE(belt.trapItemGo->activeSelf());
  EXPECT_FALSE(belt.oldTrapItemGo->activeSelf());
  EXPECT_TRUE(b.ui().IsShowByTip(UITipId::MiniMapTip));
  // Row 1 deals 3 + 2 + 1 + 1 cards.
  EXPECT_EQ(belt.m_TrapList.size(), 7u);
  b.Step(40);
  EXPECT_TRUE(belt.trapList.empty()) << "no card before the start";
}

TEST_F(BeltTest, EveryBagHandsOutEachConfiguredCardAsOftenAsConfigured) {
  Row(1).newTrapInfoList = {{1, 2}, {2, 1}};
  ASSERT_TRUE(b.PrepareSpecial(1));
  TrapBeltControl& belt = *b.belt();
  // Nine draws cross two bag boundaries, so the bag has to refill itself. Counting into a map
  // ignores the random order and compares the totals per bag.
  for (int bag = 0; bag < 3; ++bag) {
    std::map<int, int> drawn;
    for (int i = 0; i < 3; ++i) ++drawn[belt.RandomTrapId()];
    EXPECT_EQ(drawn, (std::map<int, int>{{1, 2}, {2, 1}}));
  }
  Row(1).newTrapInfoList.clear();
  // The row and the bag are both emptied: leftover cards could still be drawn from the bag, and a
  // filled row would refill it.
  belt.m_TrapList.clear();
  EXPECT_EQ(belt.RandomTrapId(), 0) << "a level that deals nothing";
}

TEST_F(BeltTest, TheFirstCardComesOnTheFirstFrameAndTheNextEveryIntervalWhileNotPaused) {
  Start(1);
  TrapBeltControl& belt = *b.belt();
  EXPECT_TRUE(belt.isBeltStay);
  EXPECT_EQ(Cards(), 0u);
  b.Step();
  ASSERT_EQ(Cards(), 1u);
  const engine::GameObject* first = belt.trapList[0].Get();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(first->GetComponent<UINewTrapInfoItem>()) << "chapter 1 deals bomb cards";
  // The next card 5 s after the start: the first frame's surplus counts towards it.
  b.Step(158);
  EXPECT_EQ(Cards(), 1u);
  b.Step();
  EXPECT_EQ(Cards(), 2u);
  b.gm().SetIsPause(true);
  // 400 frames are two and a half intervals, enough for two more cards if the pause did not hold
  // the timer.
  b.Step(400);
  EXPECT_EQ(Cards(), 2u) << "a paused battle adds none";
  b.gm().SetIsPause(false);
}

TEST_F(BeltTest, CardsEnterOnTheRightAndSlideToTheirPlace) {
  Start(1);
  b.Step();
  EXPECT_FLOAT_EQ(b.Xs()[0], TrapBeltControl::kEnterX);
  b.Step();
  EXPECT_NEAR(b.Xs()[0], TrapBeltControl::kEnterX - 75.0f / 32.0f, 0.01f);
  // 720 units at 75 per second.
  b.Step(32 * 10);
  EXPECT_NEAR(b.Xs()[0], 10.0f, 0.01f);
  ASSERT_EQ(b.Xs().size(), 3u);
  // The second card came in at frame 160 and has moved for 162 frames, about 380 units, so it is
  // near 350 and far from its place at 98.75.
  EXPECT_GT(b.Xs()[1], 98.75f + 100.0f) << "the second is still on its way";
}

TEST_F(BeltTest, AFullBeltSkipsCardsAndClosesUpWhenOneIsUsed) {
  Start(1);
  TrapBeltControl& belt = *b.belt();
  // Faster than the chickens reach the house.
  belt.natureIntervalTime = 0.5f;
  belt.beltMoveSpeed = 750.0f;
  // One frame brings the first card, and seven intervals of 0.5 s, 16 frames each, bring the other
  // seven.
  b.Step(1 + 16 * 7);
  ASSERT_EQ(Cards(), 8u);
  b.Step(16 * 2);
  EXPECT_EQ(Cards(), 8u) << "no ninth card";
  b.Step(32 * 2);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(b.Xs()[static_cast<size_t>(i)], TrapBeltControl::RestX(i), 0.11f);
  // A copy of the reference, because the entry in trapList goes away with the card; the copy then
  // tells when the object itself is gone.
  engine::Ref<engine::GameObject> second = belt.trapList[1];
  belt.DestroyTrap(second.Get());
  EXPECT_EQ(Cards(), 7u);
  b.Step(32);
  EXPECT_FALSE(second);
  // Checks the first seven places only, since the 32 frames span two intervals and a new card may
  // already be sliding in behind them.
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(b.Xs()[static_cast<size_t>(i)], TrapBeltControl::RestX(i), 0.11f);
  // The timer kept its remainder: a card comes at the next interval and goes to the right end.
  ASSERT_TRUE(b.StepUntil([&] { return Cards() == 8u; }, 0.6));
  b.Step(32 * 2);
  EXPECT_NEAR(b.Xs()[7], TrapBeltControl::RestX(7), 0.11f);
}

TEST_F(BeltTest, AVideoInChapterTwoPutsTwoSpringBoardsFirst) {
  Start(2, true);
  TrapBeltControl& belt = *b.belt();
  ASSERT_EQ(Cards(), 2u);
  for (const auto& r : belt.trapList) {
    const auto* card = r.Get()->GetComponent<UITrapCheckedItem>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->trapId, static_cast<int>(TrapEnum::SpringBoard));
  }
  // The bonus cards lie at their resting places before any frame has run, instead of sliding in
  // from the right.
  EXPECT_EQ(b.Xs(), (std::vector<float>{10.0f, 98.75f}));
  b.Step();
  ASSERT_EQ(Cards(), 3u);
  EXPECT_NE(belt.trapList[2].Get()->GetComponent<UITrapCheckedItem>()->trapId,
            static_cast<int>(TrapEnum::SpringBoard)) << "then the drawn cards (chapter 2 deals none)";
}

TEST_F(BeltTest, ABoughtTrapRemovesTheCardWhoseGhostWasPlaced) {
  Start(2);
  TrapBeltControl& belt = *b.belt();
  b.Step(1 + 160);
  ASSERT_EQ(Cards(), 2u);
  TrapSpawner& traps = *TrapSpawner::Instance(b.world);
  traps.OnBuyTrapAction.Raise(10151);
  EXPECT_EQ(Cards(), 2u) << "no card remembered: nothing removed";
  engine::Ref<engine::GameObject> first = belt.trapList[0];
  // Tells the belt which card the placed ghost belongs to. The same id is bought before, with and
  // after this memory, so the remembered card decides what is removed, not the id.
  traps.OnCreateTrapAction.Raise(first.Get());
  traps.OnBuyTrapAction.Raise(10151);
  EXPECT_EQ(Cards(), 1u);
  EXPECT_FALSE(belt.tempUITrapGo);
  traps.OnBuyTrapAction.Raise(10151);
  EXPECT_EQ(Cards(), 1u) << "the memory was spent";
}

TEST_F(BeltTest, HouseDamageWarnsThenOffersARevive) {
  Start(1);
  TrapBeltControl& belt = *b.belt();
  belt.CutHp(4, 5);
  EXPECT_TRUE(belt.cutHpWaringGo->activeSelf());
  b.Step(33);
  EXPECT_FALSE(belt.cutHpWaringGo->activeSelf()) << "hidden 1 s later";
  // Goes through the scene's event instead of calling CutHp, which shows that the belt listens to
  // it.
  b.sc->OnCutLevelHpAction.Raise(0, 5);
  EXPECT_TRUE(b.ui().IsShowByDlg(UIDlgId::ReviveDlg));
  EXPECT_TRUE(b.gm().IsPlaying()) << "the revive offer does not end the battle";
  // With one revive already counted, the same loss of all hit points ends the battle instead of
  // offering another.
  b.sc->ReviveNumber = 1;
  belt.CutHp(0, 5);
  EXPECT_FALSE(b.gm().IsPlaying());
  EXPECT_FALSE(belt.isBeltStay) << "the game over stops the belt";
}

TEST_F(BeltTest, ChapterThreeTakesHitsQuietly) {
  Start(3);
  TrapBeltControl& belt = *b.belt();
  EXPECT_EQ(belt.curChapterId, 3);
  belt.CutHp(4, 5);
  EXPECT_FALSE(belt.cutHpWaringGo->activeSelf());
}

TEST_F(BeltTest, ASecondStartDoesNotRestartARunningBattle) {
  Start(1);
  b.Step(1);
  // A marker value: starting the battle anew would not be expected to leave it in place.
  b.sc->CurLevelGold = 77;
  b.belt()->Btn_OnStartGame(true, 1);
  EXPECT_EQ(b.sc->CurLevelGold, 77);
  EXPECT_EQ(Cards(), 1u) << "no bonus cards either";
}

}  // namespace
}  // namespace game
