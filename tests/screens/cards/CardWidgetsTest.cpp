// The card screens on a small world: attribute widgets, the level-up count, the trap tip and the
// card upgrade with coins and by video.
#include <gtest/gtest.h>

#include <memory>

#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/services/Factory.h"
#include "core/ui/NewUITip.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "screens/cards/CardPanel.h"
#include "screens/cards/ScreenFx.h"
#include "screens/cards/TrapInfoClass.h"
#include "screens/cards/TrapInfoTip.h"
#include "screens/cards/UILevelUpDestribeGroup.h"

namespace {

using game::CurrencyType;

// Builds one level row of card 10101. The index is the card id with the level as its last digit,
// so level 2 gives 101012; this holds for levels 0 to 9 only, as level 10 would give 101020 and
// run into the next id. The costs are the price of leaving this level, not of reaching it.
game::TrapInfo Level(int level, float damage, float cd, int coins, int shards) {
  game::TrapInfo r;
  r.index = 10101 * 10 + level;
  r.trapEnum = game::TrapEnum::GroundThorn;
  r.name = "Ground Thorn";
  r.describeStr = "Spikes";
  r.level = level;
  r.damage = damage;
  r.cd = cd;
  r.costCoin = coins;
  r.costCarfNum = shards;
  return r;
}

class CardScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    auto traps = std::make_shared<game::TrapConfig>();
    // Three levels of one card. The last row costs nothing because no level follows it.
    traps->listTrapInfo = {Level(1, 10, 2.0f, 1000, 5), Level(2, 15, 1.8f, 2000, 10),
                           Level(3, 20, 1.6f, 0, 0)};
    // Settings kept in memory give each test a fresh start. They and the trap table are put in
    // place before a test first asks for the card or currency manager.
    world.SetSettings(engine::MakeMemorySettingsStore());
    world.Get<game::DataTables>().SetTrapConfig(traps);
    root = world.CreateObject("Root");
  }

  game::CardDataMgr& cards() { return world.Get<game::CardDataMgr>(); }
  game::CurrencyMgr& money() { return world.Get<game::CurrencyMgr>(); }

  engine::World world;
  engine::GameObject* root = nullptr;
};

TEST_F(CardScreens, LevelUpRowCountsAfterTwoSeconds) {
  auto* group = root->AddComponent<game::UILevelUpDestribeGroup>();
  group->attributeItemGo = game::UILevelUpDestribeItem::BuildTemplate(*root);
  // Level 1 is compared with level 2: damage 10 to 15 gives "+5", while the cooldown drops from
  // 2.0 to 1.8.
  group->InitData(10101, 1);
  ASSERT_EQ(group->itemList.size(), 2u);
  game::UILevelUpDestribeItem* damage = group->itemList[0].Get();
  game::UILevelUpDestribeItem* cd = group->itemList[1].Get();
  EXPECT_EQ(damage->curNumText->text, "10");
  EXPECT_EQ(damage->upNumText->text, "+5");
  EXPECT_EQ(cd->curNumText->text, "2.0s");
  EXPECT_EQ(cd->upNumText->text, "");  // a falling cooldown does not count
  for (int i = 0; i < 79; ++i) world.Step(1.0 / 40);  // 1.975 s
  EXPECT_EQ(damage->curNumText->text, "10");
  // Makes 103 frames in all, which leaves about half a second after the two-second wait for the
  // number to reach 15 and the "+5" to be cleared.
  for (int i = 0; i < 24; ++i) world.Step(1.0 / 40);  // 2.575 s
  EXPECT_EQ(damage->curNumText->text, "15");
  EXPECT_EQ(damage->upNumText->text, "");
}

TEST_F(CardScreens, TrapInfoTipShowsPlayerLevelAboveThePosition) {
  auto* tip = root->AddComponent<game::TrapInfoTip>();
  game::TrapInfoTip::Layout(*root, *tip);
  cards().AddCardNum(10101, 0);
  tip->OnParamsEvent(game::Params::Factory::Create(game::TrapInfoClass(10101, {10, 20, 0})));
  EXPECT_EQ(tip->lvText->text, "Lv.1");
  EXPECT_EQ(tip->nameText->text, "Ground Thorn");
  // The position passed in has y = 20 and the tip sits 100 above it, hence 120.
  EXPECT_EQ(tip->loadRect->anchoredPosition().y, 120.0f);
  ASSERT_EQ(tip->itemList.size(), 2u);
  EXPECT_EQ(tip->itemList[1]->nextLevelText->text, "2.0s");
  // A carrier of another kind shows nothing and throws nothing.
  tip->OnParamsEvent(game::Params::Factory::Create(5));
  // The earlier card is dropped as well, so a wrong carrier doesn't leave old data behind.
  EXPECT_FALSE(tip->m_info.has_value());
}

class CardUpgrade : public CardScreens {
 protected:
  void SetUp() override {
    // The base goes first, since the page is parented to its root and the panel reads its trap
    // table.
    CardScreens::SetUp();
    page = world.CreateObject("CardPanel", &root->transform());
    panel = page->AddComponent<game::CardPanel>();
    game::CardPanel::Layout(*page, *panel);
  }
  // Valid only after Layout and while the page lives; the test that destroys the page must not
  // call it afterwards.
  game::DisplayCardInfo& info() { return *panel->_displayCardInfo; }
  engine::GameObject* page = nullptr;
  game::CardPanel* panel = nullptr;
};

TEST_F(CardUpgrade, CoinUpgradeSpendsAndRaises) {
  // Level 1 costs 5 shards, so 6 leave exactly one after the upgrade.
  cards().AddCardNum(10101, 6);
  money().AddCurrency(CurrencyType::Gold, 1500, 0);
  // Read after the deposit, so the checks hold whatever gold a new world starts with.
  const int gold = money().GetCurrencyByType(CurrencyType::Gold);
  panel->InitCardPanel();
  EXPECT_EQ(info().curCardId, 10101);
  info().Btn_OnLevelUpClick();
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 2);
  EXPECT_EQ(cards().GetCardStruct(10101)->num, 1);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), gold - 1000);
  // Short of shards now: nothing more is spent.
  info().Btn_OnLevelUpClick();
  // Level 2 asks for 10 shards and one is left, so the second tap is refused however much gold
  // there is.
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), gold - 1000);
}

TEST_F(CardUpgrade, FirstCardIsSelectedWithoutAnyUpgrade) {
  panel->InitCardPanel();
  EXPECT_EQ(info().curCardId, 10101);
  // The three table rows are levels of the same card, so the group shows a single item.
  ASSERT_EQ(panel->_uiCardGround->itemList.size(), 1u);
  EXPECT_TRUE(panel->_uiCardGround->itemList[0]->selectGo->activeSelf());
}

TEST_F(CardUpgrade, TopLevelShowsTheMarkAndNoButtons) {
  // Two raises need 5 + 10 = 15 shards, so 100 is ample. CardLevUp is called directly and takes no
  // coins, so none are added.
  cards().AddCardNum(10101, 100);
  cards().CardLevUp(10101);
  cards().CardLevUp(10101);
  panel->InitCardPanel();
  panel->SelectCard(10101);
  EXPECT_TRUE(info().fullHeighestLevelGo->activeSelf());
  EXPECT_FALSE(info().levelUpBtnGo->activeSelf());
  ASSERT_EQ(info().attributeGroup->itemList.size(), 2u);
  // Level 3 has no next row: the value 20 stands alone and the change part is empty, though its
  // colour tags remain.
  EXPECT_EQ(info().attributeGroup->itemList[0]->nextLevelText->text,
            "<color=#FFC01C>20</color>  <color=#00FF28></color>");
}

TEST_F(CardUpgrade, VideoUpgradeLeavesNoCoins) {
  cards().AddCardNum(10101, 5);
  // Brings the balance to exactly 900 whatever it was before; a start of 200 would add 700. That
  // is below the 1000 coin price, so the video has to cover the gap and the upgrade takes all that
  // is there.
  money().AddCurrency(CurrencyType::Gold, 900 - money().GetCurrencyByType(CurrencyType::Gold), 0);
  panel->InitCardPanel();
  // The desktop stands in for the ads SDK and lets every video finish.
  info().Btn_OnVedioLevelUpClick();
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 2);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), 0);
}

TEST_F(CardUpgrade, LateVideoAnswerWithoutShardsTakesNoCoins) {
  cards().AddCardNum(10101, 5);
  panel->InitCardPanel();
  const int gold = money().GetCurrencyByType(CurrencyType::Gold);
  // The shards were spent before the video closed.
  cards().CardLevUp(10101);
  // The direct raise used all 5 shards and level 2 asks for 10, so a finished video must neither
  // raise the card again nor take gold.
  info().CallBack(true);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), gold);
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 2);
}

TEST_F(CardUpgrade, VideoAnswerAfterThePanelIsGoneIsDropped) {
  cards().AddCardNum(10101, 5);
  panel->InitCardPanel();
  const int gold = money().GetCurrencyByType(CurrencyType::Gold);
  // The guard is made while the panel still exists, as a real request would be, and is called only
  // after its target has been destroyed.
  auto answer = game::ScreenFx::Guard(&info(), &game::DisplayCardInfo::CallBack);
  world.DestroyImmediate(page);
  answer(true);
  // Five shards would have paid for a raise, so a card still at level 1 shows that the callback
  // never ran.
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 1);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), gold);
}

}  // namespace
