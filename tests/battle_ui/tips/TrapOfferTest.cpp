// The trap offer tip and its row of picked tiles.
#include <gtest/gtest.h>

#include "BattleTipsTestUI.h"
#include "battle_ui/SelectTrapTip.h"
#include "battle_ui/UITrapGroup.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"

namespace game {
namespace {

using tips_test::TipsUI;

// A row with three tile templates for kinds 0 to 2. The templates are children of the row
// themselves, so child counts in the tests start at 3.
class UITrapGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* row = world.CreateObject("Row");
    group = row->AddComponent<UITrapGroup>();
    for (int kind = 0; kind < 3; ++kind) {
      engine::GameObject* t = world.CreateObject("Kind" + std::to_string(kind), &row->transform());
      group->trapItems.emplace_back(t);
    }
  }
  std::vector<std::string> Tiles() {
    std::vector<std::string> out;
    for (auto& t : group->trapItemList) out.push_back(t ? t->name() : "gone");
    return out;
  }
  engine::World world;
  UITrapGroup* group = nullptr;
};

// The sixth pick pushes out the oldest, so the row stays at 5 tiles and its object at 3 templates
// + 5 tiles. Resetting destroys the tiles but leaves the templates.
TEST_F(UITrapGroupTest, TheRowKeepsTheFiveMostRecentPicksInOrder) {
  EXPECT_EQ(UITrapGroup::Instance(world), group);
  for (int kind : {0, 1, 2, 0, 1}) group->AddTrap(kind);
  // Kept only to compare identities; the tile is gone after the next pick, so it must not be
  // dereferenced.
  const engine::GameObject* first = group->trapItemList.front().Get();
  group->AddTrap(2);
  ASSERT_EQ(group->trapItemList.size(), 5u);
  EXPECT_FALSE(group->trapItemList.front() == first);
  EXPECT_EQ(world.FindIncludingInactive("Row")->transform().childCount(), 3u + 5u) << "the oldest is destroyed";
  group->ResetList();
  EXPECT_TRUE(group->trapItemList.empty());
  EXPECT_EQ(world.FindIncludingInactive("Row")->transform().childCount(), 3u);
  EXPECT_FALSE(group->trapItems[0]->activeSelf()) << "templates are hidden";
}

// The row is filled to its limit first. If AddTrap made room before checking the kind, each bad
// kind would cost a tile and the size would fall below 5.
TEST_F(UITrapGroupTest, AnUnknownKindCostsNoTile) {
  for (int kind : {0, 1, 2, 0, 1}) group->AddTrap(kind);
  for (int bad : {-1, 3, 99}) group->AddTrap(bad);
  EXPECT_EQ(group->trapItemList.size(), 5u);
  EXPECT_EQ(group->CreateItem(7), nullptr);
}

// Spending acts on the selected object only when it is a tile of the row: the stranger leaves 2
// tiles, the first tile leaves 1, and spending again without a new selection changes nothing.
TEST_F(UITrapGroupTest, SpendRemovesOnlyTheSelectedTileOfTheRow) {
  group->AddTrap(0);
  group->AddTrap(1);
  engine::GameObject* stranger = world.CreateObject("Stranger");
  group->SetSelectTrap(stranger);
  group->SpendTrap();
  EXPECT_EQ(group->trapItemList.size(), 2u);
  group->SetSelectTrap(group->trapItemList[0].Get());
  group->SpendTrap();
  ASSERT_EQ(group->trapItemList.size(), 1u);
  group->SpendTrap();  // already spent
  EXPECT_EQ(group->trapItemList.size(), 1u);
}

class SelectTrapTipTest : public ::testing::Test {
 protected:
  SelectTrapTipTest() : ui([](UIScreenCatalog& c) { c.AddTip<SelectTrapTip>(UITipId::SelectTrapTip); }) {
    // A fixed seed makes the random offers the same on each run.
    ui.world.random().Seed(7);
    tip = ui.Tip<SelectTrapTip>(UITipId::SelectTrapTip);
  }
  // The row is looked up only after the tip has been shown, so group is null before the first
  // Open.
  void Open(std::function<void()> cb) {
    ui.mgr->ShowTip(UITipId::SelectTrapTip, Params::Factory::Create(std::move(cb)));
    group = UITrapGroup::Instance(ui.world);
  }
  TipsUI ui;
  SelectTrapTip* tip = nullptr;
  UITrapGroup* group = nullptr;
};

// The row grows from 2 tiles at opening to 4, one for each choice. The first choice leaves the tip
// open and the game paused; the second closes it, resumes the game and runs the callback. The tap
// after closing must not run it again.
TEST_F(SelectTrapTipTest, TwoChoicesReRollThenCloseAndRunTheCallbackOnce) {
  // Both values are set before Open, which already uses them for the first offer.
  tip->firstWaveIdList = {2, -1};
  tip->firstWaveChooseNum = 2;
  int calls = 0;
  Open([&] { ++calls; });
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(ui.world.Get<GameManager>().IsPause());
  EXPECT_EQ(group->trapItemList.size(), 2u) << "the first offer's kinds are added";
  for (auto& offer : tip->trapList) {
    EXPECT_GE(offer->trapId, 0);
    EXPECT_LT(offer->trapId, 5);
  }
  tip->trapList[0]->Btn_OnSelectClick();
  EXPECT_TRUE(ui.mgr->IsShowByTip(UITipId::SelectTrapTip));
  EXPECT_EQ(calls, 0);
  tip->trapList[1]->Btn_OnSelectClick();
  EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::SelectTrapTip));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ui.world.Get<GameManager>().IsPause());
  EXPECT_EQ(group->trapItemList.size(), 4u);
  tip->ChooseClick();  // a late tap after closing
  EXPECT_EQ(calls, 1);
}

// The second opening passes no callback. The one from the first opening must have been dropped by
// then, or the choice would raise calls to 2.
TEST_F(SelectTrapTipTest, AllInTakesEveryOfferAndAnOpeningWithoutCallbackRunsNoOldOne) {
  int calls = 0;
  Open([&] { ++calls; });
  tip->Btn_OnAllInClick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(group->trapItemList.size(), 3u);
  ui.mgr->ShowTip(UITipId::SelectTrapTip);
  tip->trapList[0]->Btn_OnSelectClick();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::SelectTrapTip));
}

}  // namespace
}  // namespace game
