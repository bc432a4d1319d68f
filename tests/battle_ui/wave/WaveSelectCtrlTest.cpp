/*
 * Checks how wave buffs are drawn, weighted, taken and counted, by calling the controller directly
 * without its dialog. The ids already taken and the compensation counter are the state that links
 * the calls: a draw reads both and also changes the counter. Each test builds fresh worlds with a
 * fixed random seed, so no state leaks between tests. Where one rule has to decide the result
 * alone, the test passes its own small table instead of the default rows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/battle_ui/wave/WaveTestWorld.h"

using namespace wave_test;
using game::AdditionQuality;

// High is 0.002 per carried card plus 0.01 per counter point: 5 cards and a counter of 30 give
// 0.01 + 0.30 = 0.31. Middle is 0.08 per card and ignores the counter, so 3 cards give 0.24.
TEST(WaveSelectCtrl, QualityOddsFollowTheCarriedCardsAndTheCounter) {
  WaveWorld w;
  struct Case {
    int cards, counter;
    float high, middle;
  } cases[] = {{1, 0, 0.002f, 0.08f}, {5, 0, 0.01f, 0.4f}, {5, 30, 0.31f, 0.4f}, {3, 0, 0.006f, 0.24f}};
  for (const Case& c : cases) {
    w.ctrl->compensateNumber = c.counter;
    EXPECT_NEAR(w.ctrl->GetRandomPercent(AdditionQuality::High, c.cards), c.high, 1e-6f) << c.cards;
    EXPECT_NEAR(w.ctrl->GetRandomPercent(AdditionQuality::Middle, c.cards), c.middle, 1e-6f) << c.cards;
    EXPECT_FLOAT_EQ(w.ctrl->GetRandomPercent(AdditionQuality::Low, c.cards), 1.0f);
  }
}

TEST(WaveSelectCtrl, DrawOffersThreeDifferentUntakenBetweenWaveRows) {
  WaveWorld w;
  w.ctrl->cardIdList = {1, 20};
  for (int i = 0; i < 200; ++i) {
    std::vector<int> ids = w.ctrl->RandomCardList({10101, 10102});
    ASSERT_EQ(ids.size(), 3u);
    // A sorted copy puts equal ids side by side, where adjacent_find can see them.
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an id offered twice";
    for (int id : ids) {
      EXPECT_NE(id, 1) << "taken";
      EXPECT_NE(id, 20) << "taken";
      EXPECT_NE(id, 30) << "start-buff rows are never drawn here";
      EXPECT_NE(id, 31);
    }
  }
}

TEST(WaveSelectCtrl, ChainsOfferOnlyTheirNextLevelAndNothingAboveTheTop) {
  WaveWorld w;
  // Guards the loop below: without it the test would also pass if the chain were never offered at
  // all.
  bool sawLevel1 = false;
  for (int i = 0; i < 300; ++i) {
    std::vector<int> ids = w.ctrl->RandomCardList({});
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 21), 0) << "level 2 before level 1 was taken";
    sawLevel1 = sawLevel1 || std::count(ids.begin(), ids.end(), 20) > 0;
  }
  EXPECT_TRUE(sawLevel1);
  // With both levels taken the chain has no next level, so neither id may come back.
  w.ctrl->cardIdList = {20, 21};
  for (int i = 0; i < 300; ++i) {
    std::vector<int> ids = w.ctrl->RandomCardList({});
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 20) + std::count(ids.begin(), ids.end(), 21), 0);
  }
}

TEST(WaveSelectCtrl, SlotsWithoutCandidatesFallBackToRow16) {
  // Every row is taken or belongs to the start pool: twenty failed draws give id 16 each time.
  WaveWorld w(7, {Row(16, 116, 1, 1, 3, 1, 100, 30, 1), Row(30, 130, 1, 1, 3, 7, 1, 10, 1)});
  // Row 16 is itself in the start pool here, so it can come only from the fallback, which may
  // repeat an id within one draw.
  EXPECT_EQ(w.ctrl->RandomCardList({}), (std::vector<int>{16, 16, 16}));
}

TEST(WaveSelectCtrl, CounterGrowsPerDrawAndHighOffersResetIt) {
  // Only Low rows: the counter grows by one per draw (re-draws count too).
  WaveWorld low(7, {Row(1, 101, 1, 1, 1, 1, 1, 10), Row(2, 102, 1, 1, 1, 2, 1, 10), Row(3, 103, 1, 1, 1, 3, 1, 5)});
  for (int i = 0; i < 30; ++i) low.ctrl->RandomCardList({});
  EXPECT_EQ(low.ctrl->compensateNumber, 30);
  // A counter of 100 makes every slot High: the draw offers the High row and resets it.
  WaveWorld w;
  w.ctrl->compensateNumber = 100;
  std::vector<int> ids = w.ctrl->RandomCardList({});
  // The default table has a single High row, id 5, so it has to be among the three offers.
  EXPECT_NE(std::find(ids.begin(), ids.end(), 5), ids.end());
  EXPECT_EQ(w.ctrl->compensateNumber, 0);
}

TEST(WaveSelectCtrl, WeightedPickFavoursHeavyRowsAndResetClearsTheBattle) {
  WaveWorld w(7, {Row(1, 101, 1, 1, 1, 1, 1, 10, 0, 1.0f), Row(2, 102, 1, 1, 1, 2, 1, 10, 0, 9.0f)});
  int heavy = 0;
  // The result is a position in the list, not an id: 1 means id 2 with weight 9. Its share is 9 /
  // (1 + 9), about 900 of 1000 picks, and the bounds leave room for chance.
  for (int i = 0; i < 1000; ++i) heavy += w.ctrl->RandomByWeight({1, 2}) == 1;
  EXPECT_GT(heavy, 820);
  EXPECT_LT(heavy, 960);
  // An empty list gives 0, which is also the first position, so the result alone does not tell the
  // two apart.
  EXPECT_EQ(w.ctrl->RandomByWeight({}), 0);
  w.ctrl->cardIdList = {1};
  w.ctrl->compensateNumber = 4;
  w.ctrl->ResetList();
  EXPECT_TRUE(w.ctrl->GetCardIdList().empty());
  EXPECT_EQ(w.ctrl->compensateNumber, 0);
}

TEST(WaveSelectCtrl, TakingABuffKeepsItInOrderAndLetsTrapsRecompute) {
  WaveWorld w;
  int recomputes = 0;
  w.scene->OnAdditionSelectAction.Add([&] { ++recomputes; });
  w.ctrl->AddCardList(3);
  w.ctrl->AddCardList(20);
  EXPECT_EQ(w.ctrl->GetCardIdList(), (std::vector<int>{3, 20}));
  EXPECT_EQ(recomputes, 2);
  EXPECT_EQ(w.ctrl->GetAllWaveSelectInfoList().size(), DefaultRows().size());
}

// The matching rows carry the amounts 5 and 2, yet the answer is 2 and not 7, because rows are
// counted and their amounts are not added up.
TEST(WaveSelectCtrl, LimitRowsCountOncePerRow) {
  WaveWorld w(7, {Row(901, 90, 1, 1, 2, 10101, 3, 5), Row(902, 91, 1, 1, 2, 10102, 3, 5), Row(903, 92, 1, 1, 1, 3, 3, 2),
                  Row(904, 93, 1, 1, 1, 1, 3, 2)});
  w.ctrl->cardIdList = {901, 902, 903, 904};
  EXPECT_EQ(w.ctrl->GetLimitAdditionValue(10101), 2) << "its own row and the all-traps row";
  EXPECT_EQ(w.ctrl->GetLimitAdditionValue(10001), 1);
}
