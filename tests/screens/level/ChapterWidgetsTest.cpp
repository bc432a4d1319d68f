/*
 * Checks the chapter page's widgets in a simulated menu world: the chest progress bar and row, the
 * scrolling level list, the difficulty menu, the enemy preview and the chest reward tip. Tests
 * usually put the player data in place first, by passing levels or recording awards, then call
 * Refresh() so that the panel picks it up, and read positions, texts and balances back. The tip
 * tests build on a second fixture that opens the tip for one level and compares balances around a
 * claim. BarWidth() and ScrollIndex() are plain calculations and are checked without a world.
 */
#include <gtest/gtest.h>

#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Factory.h"
#include "engine/UIRect.h"
#include "platform/SDKControl.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/PassLevelAwardTip.h"
#include "screens/level/UIDifficultyMenu.h"
#include "screens/level/UIDifficultyMenuItem.h"
#include "screens/level/UIEnemyShowGroup.h"
#include "screens/level/UILevelBoxGroup.h"
#include "screens/level/UILevelBoxItem.h"
#include "screens/level/UIEnemyShowItem.h"
#include "screens/level/UILevelGroup.h"
#include "screens/level/UINewLevelBoxAward.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

constexpr const char* kPanel = "UI/MainWindow/Pages/LevelPanel/NormalPanel";

class ChapterWidgetsTest : public ::testing::Test {
 protected:
  LevelPanel& panel() { return *LevelPanel::Instance(m.world); }
  UINewLevelBoxAward& progress() { return *panel().boxAward; }
  // Progress is drawn by widening a mask, so this width is what the player sees: 0 with nothing
  // passed in the stretch, 260 when it is complete.
  float MaskWidth() { return progress().maskImage->GetComponent<engine::UIRect>()->size().x; }
  // Call this after the last data change and before reading widgets: InitLevelPanel() takes up the
  // new data, and 0.6 seconds pass before widths and positions are compared.
  void Refresh() {
    panel().InitLevelPanel();
    m.Run(0.6);
  }

  MenuTestWorld m;
};

TEST(ChestWeight, EarlyLevelsOfAStretchFillMoreOfTheBar) {
  std::vector<float> widths;
  // The levels of a five-level stretch weigh 5, 4, 3, 2 and 1, which sum to 15. Three passed
  // levels therefore fill (5 + 4 + 3) / 15 of 260, or 208.
  for (int passed = 0; passed <= 5; ++passed) widths.push_back(UINewLevelBoxAward::BarWidth(passed, 5));
  // EXPECT_EQ compares the floats exactly, so the expected widths stay written as fractions
  // instead of rounded decimals.
  EXPECT_EQ(widths, (std::vector<float>{0.0f, 260.0f * 5 / 15, 260.0f * 9 / 15, 260.0f * 12 / 15, 260.0f * 14 / 15, 260.0f}));
  EXPECT_EQ(UINewLevelBoxAward::CalculateWeight(0, 5), 0.0f);
  EXPECT_EQ(UINewLevelBoxAward::BarWidth(0, 0), 0.0f);  // no stretch: no division by zero
}

TEST_F(ChapterWidgetsTest, ProgressAimsAtTheFirstUncollectedChest) {
  for (int i = 1; i <= 3; ++i) m.Pass(i);
  Refresh();
  EXPECT_EQ(progress().m_LevelInfo.index, 5);
  EXPECT_EQ(progress().totalNum, 5);
  EXPECT_EQ(progress().passedNum, 3);
  EXPECT_FLOAT_EQ(MaskWidth(), 208.0f);
  EXPECT_EQ(m.Text(std::string(kPanel) + "/BoxAward/Level"), "1-5");

  for (int i = 4; i <= 7; ++i) m.Pass(i);
  // Recording chest 5 moves the aim to chest 10, whose stretch begins at level 6. Of the seven
  // passed levels only 6 and 7 count there, so the bar is (5 + 4) / 15 of 260 = 156.
  m.world.Get<LevelDataMgr>().RecordLevelAward(5);
  Refresh();
  EXPECT_EQ(progress().m_LevelInfo.index, 10);
  EXPECT_EQ(progress().totalNum, 5);
  EXPECT_EQ(progress().passedNum, 2);
  EXPECT_FLOAT_EQ(MaskWidth(), 156.0f);
}

TEST_F(ChapterWidgetsTest, WithEveryChestCollectedTheRowCentresOnItsFirstAndTheLastShowsOpen) {
  for (int i = 1; i <= 10; ++i) m.Pass(i);
  m.world.Get<LevelDataMgr>().RecordLevelAward(5);
  m.world.Get<LevelDataMgr>().RecordLevelAward(10);
  m.world.Get<LevelDataMgr>().SelectLevel(10, false);
  Refresh();
  UILevelBoxGroup& row = *panel().levelBoxGroup;
  // With no uncollected chest left to centre on, the row falls back to its first item, whose
  // offset is 117.
  EXPECT_FLOAT_EQ(row.groupTrans->gameObject()->GetComponent<engine::UIRect>()->anchoredPosition().x, 117.0f);
  EXPECT_EQ(progress().m_LevelInfo.index, 10);
  EXPECT_TRUE(progress().openGo->activeInHierarchy());
  EXPECT_FALSE(progress().closeGo->activeInHierarchy());
  // A collected chest answers with the toast and opens no tip.
  progress().Btn_OnGetAwardClick();
  EXPECT_EQ(m.CountText("Treasure chest has been collected"), 1);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::PassLevelAwardTip));
}

TEST_F(ChapterWidgetsTest, TheChestRowCentresOnTheFirstUncollectedChest) {
  m.world.Get<LevelDataMgr>().RecordLevelAward(5);
  Refresh();
  UILevelBoxGroup& row = *panel().levelBoxGroup;
  ASSERT_EQ(row.itemList.size(), 2u);
  EXPECT_EQ(row.pointList.size(), 1u);
  // Each chest further along shifts the row 132 to the left. Chest 10 is the second item, so x
  // becomes 117 - 132 = -15.
  EXPECT_FLOAT_EQ(row.groupTrans->gameObject()->GetComponent<engine::UIRect>()->anchoredPosition().x, 117.0f - 132.0f);
}

TEST(LevelScroll, TheSelectedCheckpointStaysInView) {
  struct Case {
    int k, n, index;
  };
  // The expected values follow k - 3 held between 0 and n - 5. For n = 10, k = 6 gives 3, k = 1
  // stops at 0, and k = 9 would give 6 but stops at 5.
  for (const Case& c : {Case{3, 10, 0}, Case{6, 10, 3}, Case{9, 10, 5}, Case{1, 10, 0}, Case{8, 10, 5}, Case{7, 10, 4}})
    EXPECT_EQ(UILevelGroup::ScrollIndex(c.k, c.n), c.index) << c.k;
}

TEST_F(ChapterWidgetsTest, SelectingALevelScrollsTheList) {
  for (int i = 1; i <= 8; ++i) m.Pass(i);
  panel().SelectLevel(6);
  m.Run(0.6);
  // ScrollIndex(6, 10) is 3, and each index moves the list 66.81 to the left, so x ends at
  // -200.43.
  EXPECT_FLOAT_EQ(panel().levelGroup->GetComponent<engine::UIRect>()->anchoredPosition().x, 3 * -66.81f);
  EXPECT_EQ(m.world.Get<LevelDataMgr>().GetCurLevel(), 6);
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/LevelGroup/Content/Level6/Select"));
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/LevelGroup/Content/Level1/Select"));
}

TEST_F(ChapterWidgetsTest, ALevelNeverReachedIgnoresAPressAndAPassedGoldLevelRefuses) {
  m.Tap(std::string(kPanel) + "/LevelGroup/Content/Level4");
  EXPECT_EQ(m.world.Get<LevelDataMgr>().GetCurLevel(), 1);
  // The row is taken by reference because the type has to change in the table itself, not in a
  // copy.
  for (auto& r : m.levels->_list)
    if (r.index == 1) r.type = LevelType::Gold;
  m.Pass(1);
  // Level 2 is made current first; if level 1 were still selected, the last check could not tell a
  // refused press from an accepted one.
  m.world.Get<LevelDataMgr>().SelectLevel(2, false);
  Refresh();
  m.Tap(std::string(kPanel) + "/LevelGroup/Content/Level1");
  EXPECT_EQ(m.CountText("You can't challenge coin stages repetitively"), 1);
  EXPECT_EQ(m.world.Get<LevelDataMgr>().GetCurLevel(), 2);
}

class StageChestTipTest : public ChapterWidgetsTest {
 protected:
  void Open(int level) {
    m.ui->ShowTip(UITipId::PassLevelAwardTip, Params::Factory::Create(level));
    m.world.Step(MenuTestWorld::kDt);
  }
  // The result is dereferenced without a check, so Open() has to come first.
  PassLevelAwardTip& tip() { return *static_cast<PassLevelAwardTip*>(m.ui->FindTip(UITipId::PassLevelAwardTip)); }
  // This total includes the video channel: a video claim raises both Gold() and VideoGold(), while
  // a plain claim raises only Gold().
  int Gold() { return m.world.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold); }
  int VideoGold() { return m.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Vedio); }
  // A null card entry counts as zero shards, so before-and-after differences also work when the
  // player has no such entry yet.
  int Shards() {
    const CardDataMgr::CardStruct* c = m.world.Get<CardDataMgr>().GetCardStruct(10101);
    return c ? c->num : 0;
  }
};

TEST_F(StageChestTipTest, AnUnpassedLevelShowsTheRewardsWithoutTheCollectButtons) {
  Open(5);
  EXPECT_EQ(tip().itemList.size(), 2u);
  EXPECT_EQ(m.Text("UI/PassLevelAwardTip/Group/Award1/Num"), "x100");
  EXPECT_FALSE(m.Shown("UI/PassLevelAwardTip/Pass"));
  EXPECT_TRUE(m.Shown("UI/PassLevelAwardTip/UnPass"));
}

TEST_F(StageChestTipTest, TheVideoTriplesTheChestOnTheVideoChannel) {
  for (int i = 1; i <= 5; ++i) m.Pass(i);
  const int gold = Gold(), video = VideoGold(), shards = Shards();
  Open(5);
  ASSERT_TRUE(m.Shown("UI/PassLevelAwardTip/Pass"));
  // The desktop build's ad simulation answers at once with a watched video.
  ASSERT_TRUE(m.Tap("UI/PassLevelAwardTip/Pass/VedioBtn"));
  // The plain chest pays 100 gold, so the tripled one pays 300; the 6 shards below are 3 times 2.
  EXPECT_EQ(Gold(), gold + 300);
  EXPECT_EQ(VideoGold(), video + 300);
  EXPECT_EQ(Shards(), shards + 6);
  EXPECT_TRUE(m.world.Get<LevelDataMgr>().GetLevelAward(5));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::PassLevelAwardTip));
}

TEST_F(StageChestTipTest, AFailedVideoPaysNothingAndLeavesTheTipOpen) {
  for (int i = 1; i <= 5; ++i) m.Pass(i);
  const int gold = Gold();
  Open(5);
  // The result is passed in directly, since tapping the video button here would be answered with
  // success.
  tip().CallBack(false);
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::PassLevelAwardTip));
  EXPECT_FALSE(m.world.Get<LevelDataMgr>().GetLevelAward(5));
}

TEST_F(StageChestTipTest, AVideoAnswerAfterTheChestWasCollectedPaysNothingMore) {
  for (int i = 1; i <= 5; ++i) m.Pass(i);
  const int gold = Gold();
  Open(5);
  const int video = VideoGold();
  ASSERT_TRUE(m.Tap("UI/PassLevelAwardTip/Pass/GetBtn"));  // collected once while a video plays
  EXPECT_EQ(Gold(), gold + 100);
  // Chest 5 is already recorded as collected at this point, so even a successful answer must leave
  // both balances alone.
  tip().CallBack(true);  // the video's late answer
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(VideoGold(), video);
}

// The tip itself does not refuse a collected level: reopened on one, neither claim pays again.
TEST_F(StageChestTipTest, AReopenedTipOnACollectedChestPaysNothing) {
  for (int i = 1; i <= 5; ++i) m.Pass(i);
  Open(5);
  ASSERT_TRUE(m.Tap("UI/PassLevelAwardTip/Pass/GetBtn"));
  ASSERT_TRUE(m.world.Get<LevelDataMgr>().GetLevelAward(5));
  for (const char* button : {"GetBtn", "VedioBtn"}) {
    // The balances are read again for each button, so a payment by one cannot be hidden by or
    // blamed on the other.
    const int gold = Gold(), video = VideoGold(), shards = Shards();
    Open(5);
    ASSERT_TRUE(m.Tap(std::string("UI/PassLevelAwardTip/Pass/") + button)) << button;
    EXPECT_EQ(Gold(), gold) << button;
    EXPECT_EQ(VideoGold(), video) << button;
    EXPECT_EQ(Shards(), shards) << button;
    // Hiding the tip and stepping the world lets the next pass open it afresh.
    m.ui->HideTip(UITipId::PassLevelAwardTip);
    m.world.Step(MenuTestWorld::kDt);
  }
}

TEST_F(StageChestTipTest, CollectingRefreshesTheChestRow) {
  for (int i = 1; i <= 5; ++i) m.Pass(i);
  Refresh();
  EXPECT_TRUE(panel().levelBoxGroup->itemList[0]->closeGo->activeSelf());
  Open(5);
  ASSERT_TRUE(m.Tap("UI/PassLevelAwardTip/Pass/GetBtn"));
  // There is no Refresh() after the claim: collecting must by itself swap the item from closeGo to
  // openGo and move the progress aim to chest 10.
  EXPECT_TRUE(panel().levelBoxGroup->itemList[0]->openGo->activeSelf());
  EXPECT_EQ(progress().m_LevelInfo.index, 10);
}

TEST_F(ChapterWidgetsTest, TheHardItemAlwaysSwitchesBackToNormal) {
  UIDifficultyMenu& menu = *panel().difficultyMenu;
  ASSERT_EQ(menu.itemList.size(), 2u);
  for (int i = 1; i <= 13; ++i) m.Pass(i);
  // The argument is not the resulting mode: Select(1) leads to difficulty 2, and Select(2) below
  // leads back to 1.
  menu.Select(1);
  EXPECT_EQ(m.world.Get<LevelDataMgr>().GetCurLevel(), 16);
  EXPECT_EQ(panel().curModelDifficulty, 2);
  m.Run(0.7);
  EXPECT_TRUE(menu.itemList[1]->gameObject()->activeSelf());
  EXPECT_FALSE(menu.itemList[0]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(menu.GetComponent<engine::UIRect>()->anchoredPosition().x, 0.0f);
  menu.Select(2);
  EXPECT_EQ(panel().curModelDifficulty, 1);
}

TEST_F(ChapterWidgetsTest, LockedHardModeShowsTheToastAndStillEndsItsTutorialStep) {
  NoviceGuideMgr& guide = m.world.Get<NoviceGuideMgr>();
  guide.SetCurGuideStep(GuideStepEnum::Other_ChangeDifficult);
  panel().difficultyMenu->itemList[0]->Btn_OnSelctDifficultyClick();
  EXPECT_EQ(m.CountText(UIDifficultyMenu::kLockedToast), 1);
  EXPECT_EQ(panel().curModelDifficulty, 1);
  // The refused switch must still finish the step; otherwise the tutorial would remain on a button
  // that cannot succeed yet.
  EXPECT_EQ(guide.CurGuideStep(), GuideStepEnum::Empty);
  EXPECT_TRUE(guide.IsOverGuideStep(GuideStepEnum::Other_ChangeDifficult));
}

TEST_F(ChapterWidgetsTest, TheEnemyPreviewListsEachEnemyOnceInOrderOfFirstAppearance) {
  auto batch = [](int id, std::vector<int> enemies) {
    BatchInfo b;
    b.index = id;
    for (int e : enemies) b.itemInfoList.push_back({e, 0.0f});
    return b;
  };
  // Both tables are edited in place, and each is followed by initDict() before anything looks a
  // batch or level up.
  m.batches->_list = {batch(3, {1, 2}), batch(5, {2, 4})};
  m.batches->initDict();
  for (auto& r : m.levels->_list)
    if (r.index == 2) r.waveInfoList = {WaveInfo{0, 0, {3}, 0, 0}, WaveInfo{0, 0, {5}, 0, 0}, WaveInfo{0, 0, {3}, 0, 0}};
  m.levels->initDict();
  // The waves name batches 3, 5 and 3. Batch 3 gives 1 and 2, batch 5 adds only 4 because 2 is
  // already listed, and the repeated batch 3 adds nothing.
  EXPECT_EQ(UIEnemyShowGroup::EnemyIds(*m.levels, *m.batches, 2), (std::vector<int>{1, 2, 4}));
  UIEnemyShowGroup& group = *panel().enemyShowGroup;
  group.CreateItem(2);
  ASSERT_EQ(group.itemList.size(), 3u);
  EXPECT_EQ(group.itemList[2]->enemyId, 4);
  // CreateItem() replaces the earlier items instead of appending, so an unknown level must clear
  // the three left from level 2.
  group.CreateItem(99);  // a level absent from the table
  EXPECT_TRUE(group.itemList.empty());
}

}  // namespace
}  // namespace game::test
