/*
 * Checks the advert gifts of the main menu from their trigger to their payout: which counters and
 * levels start a gift, when its tip opens by itself, what the tip lists and what is paid. The
 * fixture fills a small gift table and one chest, then passes the first three levels. Tests set a
 * counter on AdvertiseGiftMgr and call Reshow, which makes the menu look at the triggers again,
 * then read the buttons, the tip and the balances. The manager's gift states and counters are the
 * shared state, so a test that wants a fresh trigger has to reset them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/config/AdvertiseGiftConfig.h"
#include "core/config/ChestConfig.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "screens/gifts/AdvertiseGiftItem.h"
#include "screens/gifts/UIGiftItem.h"
#include "tests/screens/settings/MenuTipsWorld.h"

namespace game::test {
namespace {

// The gift rows: the PassLevel gift grows from level 3 to level 5; the Diamond gift brings a
// chest and cards; the Free gift's chest and cards are never paid.
class AdvertiseGiftTest : public ::testing::Test {
 protected:
  // The rows are given as index, kind, level, coins, diamonds, chest id and cards. Both tables are
  // indexed by initDict after their last row and handed to a world that already exists.
  AdvertiseGiftTest() {
    AddRow(1, AdvertiseGiftEnum::PassLevel, 3, 0, 50, 0, {{10101, 5}});
    AddRow(2, AdvertiseGiftEnum::PassLevel, 5, 0, 80, 0, {{10101, 8}});
    AddRow(3, AdvertiseGiftEnum::Help, 1, 200, 0, 0, {});
    AddRow(4, AdvertiseGiftEnum::Gold, 1, 1000, 0, 0, {});
    AddRow(5, AdvertiseGiftEnum::Diamond, 1, 40, 30, 7, {{10101, 2}});
    AddRow(6, AdvertiseGiftEnum::Free, 1, 100, 5, 7, {{10101, 3}});
    table->initDict();
    m.world.Get<DataTables>().SetAdvertiseGiftConfig(table);
    ChestInfo chest;
    chest.id = 7;
    chest.chestType = ChestInfo::ChestType::Quality3;
    chests->listInfo.push_back(chest);
    chests->initDict();
    ConfigAssetsMgr::Instance(m.world)._chestConfig = chests;
    // Three passed levels open the gifts in general; each kind still needs its own trigger.
    for (int i = 1; i <= 3; ++i) m.Pass(i);
  }

  // Only appends the row. The caller must run initDict afterwards, once for the whole batch.
  void AddRow(int index, AdvertiseGiftEnum kind, int level, int gold, int diamonds, int box,
              std::vector<TrapBoxInfo> cards) {
    AdvertiseGiftInfo row;
    row.index = index;
    row.giftEnum = kind;
    row.levelId = level;
    row.goldNum = gold;
    row.diamondNum = diamonds;
    row.boxId = box;
    row.trapList = std::move(cards);
    table->_list.push_back(row);
  }

  AdvertiseGiftMgr& gifts() { return m.world.Get<AdvertiseGiftMgr>(); }
  CurrencyMgr& currency() { return m.world.Get<CurrencyMgr>(); }
  bool Running(AdvertiseGiftEnum k) { return gifts().GetGiftData(k).state == GiftState::Run; }
  bool ButtonShown(const char* name) { return m.Shown(std::string(MenuTipsWorld::kGifts) + "/" + name); }
  AdvertiseGiftTip& tip() { return m.Tip<AdvertiseGiftTip>(UITipId::AdvertiseGiftTip); }
  // The entries of the tip as "frame/icon/amount".
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    // References whose entry object is gone are skipped, so after a second showing the result
    // holds just the current entries.
    for (const auto& ref : tip().itemList)
      if (UIGiftItem* i = ref.Get())
        out.push_back(i->loadImage->sprite + "/" + i->iconImage->sprite + "/" + i->numText->text);
    return out;
  }

  // Declared before the tables, so the menu world is complete when the constructor body hands them
  // over. The tests keep shared ownership of the tables and can change the rows later.
  MenuTipsWorld m;
  std::shared_ptr<AdvertiseGiftConfig> table = std::make_shared<AdvertiseGiftConfig>();
  std::shared_ptr<ChestConfig> chests = std::make_shared<ChestConfig>();
};

TEST_F(AdvertiseGiftTest, NoGiftBeforeLevelThreeIsPassed) {
  // Uses a world of its own, because the fixture's world has already passed level 3.
  MenuTipsWorld fresh;
  fresh.Pass(1);
  fresh.Pass(2);
  AdvertiseGiftMgr& g = fresh.world.Get<AdvertiseGiftMgr>();
  // Counters far above their triggers leave the passed level as the only thing that can hold the
  // gifts back.
  g.SetLevelDefeatedNumber(99);
  g.SetChallengeNumber_Free(99);
  fresh.Reshow();
  for (const char* b : {"PassLevelBtn", "HelpBtn", "GoldBtn", "DiamondBtn", "FreeBtn"})
    EXPECT_FALSE(fresh.Shown(std::string(MenuTipsWorld::kGifts) + "/" + b)) << b;
  // Not merely hidden: no data was stored for these gifts either.
  EXPECT_FALSE(g.HasGiftData(AdvertiseGiftEnum::Help));
  EXPECT_FALSE(g.HasGiftData(AdvertiseGiftEnum::Free));
}

TEST_F(AdvertiseGiftTest, AFirstPassOfTheGiftLevelStartsItAndOpensItsTipOnce) {
  // Matches the levelId 3 of the first PassLevel row, which is what starts this kind.
  gifts().SetFirstPassLevelIndex(3);
  m.Reshow();
  EXPECT_TRUE(Running(AdvertiseGiftEnum::PassLevel));
  // A gift runs for 1800 s, half an hour, and 0.1 s of it has already been counted down when
  // Reshow returns.
  EXPECT_FLOAT_EQ(gifts().GetSurplusTime(AdvertiseGiftEnum::PassLevel), 1800.0f - 0.1f);
  EXPECT_TRUE(ButtonShown("PassLevelBtn"));
  ASSERT_TRUE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip));
  EXPECT_EQ(m.Text("UI/AdvertiseGiftTip/Title"), "Limited time Rare Trap Gift Pack");
  EXPECT_EQ(tip().m_AdLocation, AdLocation::AdvertiseGift_PassLevel);
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::PassLevel).openTimes, 1);
  ASSERT_TRUE(m.Tap("UI/AdvertiseGiftTip/CloseBtn"));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip));
  m.Reshow();
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip)) << "once per run";
  EXPECT_TRUE(ButtonShown("PassLevelBtn")) << "closing leaves the gift running";
  ASSERT_TRUE(m.Tap(std::string(MenuTipsWorld::kGifts) + "/PassLevelBtn"));
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip)) << "its button opens it again";
}

TEST(AdvertiseGiftAutoTip, WaitsForTheGuideAndTheSignIn) {
  // The two rounds cover the two screens that hold the tip back: the novice guide first, then the
  // sign-in dialog.
  for (bool guide : {true, false}) {
    MenuTipsWorld w;
    for (int i = 1; i <= 3; ++i) w.Pass(i);
    w.world.Get<AdvertiseGiftMgr>().SetLevelDefeatedNumber(2);
    // The windows are switched by hand so that the guide or the dialog is already open before the
    // next frames run.
    w.ui->ChangeWindow(UIWindowID::Playing);
    w.ui->ChangeWindow(UIWindowID::Main);
    if (guide) w.ui->ShowTip(UITipId::NoviceGuideTip);
    else w.ui->ShowDlg(UIDlgId::SignInTaskDlg);
    w.Run(0.2);
    // Only the tip waits. The gift itself starts, and its time runs, behind the other screen.
    EXPECT_TRUE(w.world.Get<AdvertiseGiftMgr>().GetGiftData(AdvertiseGiftEnum::Help).state == GiftState::Run);
    EXPECT_FALSE(w.ui->IsShowByTip(UITipId::AdvertiseGiftTip)) << guide;
  }
}

TEST_F(AdvertiseGiftTest, ADiamondGiftNeedsFewDiamondsAndEnoughBattles) {
  struct Case {
    int diamonds, battles;
    bool starts;
  };
  // The game's entry: fewer than 50 diamonds, 5 battles since the last diamond gift.
  const Case cases[] = {{10, 5, true}, {49, 9, true}, {50, 5, false}, {10, 4, false}};
  for (const Case& c : cases) {
    // Ends the gift of the previous case, which would otherwise still be running and hide whether
    // this one started.
    gifts().SetGiftState(AdvertiseGiftEnum::Diamond, GiftState::Idle);
    // Adds the difference to reach the exact balance: going from 10 to 49 adds 39, and going from
    // 50 back to 10 adds -40.
    currency().AddCurrency(CurrencyType::Diamond, c.diamonds - currency().GetCurrencyByType(CurrencyType::Diamond), 0);
    gifts().SetChallengeNumber_Diamond(c.battles);
    m.Reshow();
    EXPECT_EQ(Running(AdvertiseGiftEnum::Diamond), c.starts) << c.diamonds << " " << c.battles;
    EXPECT_EQ(ButtonShown("DiamondBtn"), c.starts) << c.diamonds << " " << c.battles;
    EXPECT_FALSE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip)) << "only PassLevel and Help open by themselves";
  }
}

TEST_F(AdvertiseGiftTest, TheLevelTabButtonRefreshesTheGifts) {
  // No Reshow follows, so it has to be the tap on the tab that checks the triggers.
  gifts().SetChallengeNumber_Free(5);
  ASSERT_TRUE(m.Tap("UI/MainWindow/MenuDownBar/LevelBtn"));
  EXPECT_TRUE(Running(AdvertiseGiftEnum::Free));
  EXPECT_TRUE(ButtonShown("FreeBtn"));
}

TEST_F(AdvertiseGiftTest, TheFreeGiftPaysCoinsAndDiamondsAtOnceAndEnds) {
  gifts().SetChallengeNumber_Free(5);
  m.Reshow();
  ASSERT_TRUE(ButtonShown("FreeBtn"));
  const int gold = currency().GetCurrencyByType(CurrencyType::Gold);
  const int diamonds = currency().GetCurrencyByType(CurrencyType::Diamond);
  const CardDataMgr::CardStruct* card = m.world.Get<CardDataMgr>().GetCardStruct(10101);
  // A card that was never owned may have no record, which counts as zero shards here and in the
  // second reading below.
  const int shards = card ? card->num : 0;
  ASSERT_TRUE(m.Tap(std::string(MenuTipsWorld::kGifts) + "/FreeBtn"));
  // Row 6 pays its 100 coins and 5 diamonds on the tap itself, without a tip or a video, while the
  // chest and the three cards of the row are left out.
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Gold), gold + 100);
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Diamond), diamonds + 5);
  // Credited under the normal channel, unlike the gifts paid for with a video.
  EXPECT_EQ(currency().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Normal) >= 100, true);
  card = m.world.Get<CardDataMgr>().GetCardStruct(10101);
  EXPECT_EQ(card ? card->num : 0, shards) << "no cards";
  EXPECT_FALSE(m.ui->IsShowByDlg(UIDlgId::ChestDlg)) << "no chest";
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip));
  EXPECT_FALSE(ButtonShown("FreeBtn"));
  EXPECT_FALSE(Running(AdvertiseGiftEnum::Free));
  // Paying resets the counter, so five more battles are needed before the gift can return.
  EXPECT_EQ(gifts().ChallengeNumber_Free(), 0);
}

TEST_F(AdvertiseGiftTest, TheCountdownReadsMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Minutes are not turned into hours: 3725 s is 62 x 60 + 5, so 62:05. Fractions are cut off, so
  // 59.9 reads 00:59; negative times read as zero, and the minutes may grow to three digits.
  for (const Case c : {Case{3725, "62:05"}, Case{59.9f, "00:59"}, Case{0, "00:00"}, Case{-4, "00:00"},
                       Case{6000, "100:00"}})
    EXPECT_EQ(AdvertiseGiftItem::FormatTime(c.seconds), c.text) << c.seconds;
  gifts().SetLevelDefeatedNumber(2);
  m.Reshow();
  // The extra half second leaves room for the frame that runs before the label is read, so it
  // still shows 62:05.
  gifts().SetGiftById(AdvertiseGiftEnum::Help, 3725.5f);
  m.Run(MenuTestWorld::kDt);
  EXPECT_EQ(m.Text(std::string(MenuTipsWorld::kGifts) + "/HelpBtn/Time"), "62:05");
}

TEST_F(AdvertiseGiftTest, TheTipListsChestCardsDiamondsAndCoinsInThatOrder) {
  // The tip is opened directly with the kind as an int, so no gift has to be running for its
  // entries to be listed.
  m.ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(static_cast<int>(AdvertiseGiftEnum::Diamond)));
  EXPECT_EQ(m.Text("UI/AdvertiseGiftTip/Title"), "Limited time Diamonds Gift Pack");
  // Chest type 203 has the third chest icon; card 10101 is a blue card.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"frame_common/box_3/x1", "frame_blue/" + tip().itemList[1]->iconImage->sprite + "/x2",
                                                 "frame_diamond/icon_diamond/x30", "frame_common/icon_gold/x40"}));
  // Shown again for another kind, the old entries go.
  m.ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(static_cast<int>(AdvertiseGiftEnum::Gold)));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"frame_common/icon_gold/x1000"}));
  EXPECT_EQ(tip().m_AdLocation, AdLocation::AdvertiseGift_Gold);
  // A parameter that is no gift kind changes nothing.
  m.ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(9));
  // First a value of the wrong type, then no parameter at all: like the unknown number 9, both
  // keep the Gold kind and its entries.
  m.ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(std::string("Help")));
  m.ui->ShowTip(UITipId::AdvertiseGiftTip);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"frame_common/icon_gold/x1000"}));
  EXPECT_EQ(tip().giftEnum, AdvertiseGiftEnum::Gold);
}

TEST_F(AdvertiseGiftTest, AWatchedVideoPaysTheGiftAndEndsIt) {
  // Emptying the balance meets the limit of fewer than 50 diamonds, and also makes the later total
  // exactly what the gift paid.
  currency().AddCurrency(CurrencyType::Diamond, -currency().GetCurrencyByType(CurrencyType::Diamond), 0);
  gifts().SetChallengeNumber_Diamond(5);
  m.Reshow();
  ASSERT_TRUE(ButtonShown("DiamondBtn"));
  ASSERT_TRUE(m.Tap(std::string(MenuTipsWorld::kGifts) + "/DiamondBtn"));
  ASSERT_TRUE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip));
  const int gold = currency().GetCurrencyByType(CurrencyType::Gold);
  // The share earned through videos is counted separately and is compared as a difference,
  // whatever it holds at this point.
  const int videoDiamonds = currency().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Vedio);

  // A video that was not completed pays nothing and ends nothing: the gift runs on and the tip
  // stays open for another try.
  tip().CallBack(false);
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Diamond), 0);
  EXPECT_TRUE(Running(AdvertiseGiftEnum::Diamond));
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip));

  tip().CallBack(true);
  // The gift's own 30 diamonds. Chest 7 has no slots in this fixture, so it adds none to the
  // total.
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Diamond), 30);
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Gold), gold + 40);
  EXPECT_EQ(currency().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Vedio), videoDiamonds + 30);
  ASSERT_TRUE(m.ui->IsShowByDlg(UIDlgId::ChestDlg));
  // The chest dialog receives its order as a parameter: chest 7, with no replacing, level result
  // or shop factor, and the video channel for whatever it credits.
  const OpenBoxInfo* box = m.ui->FindDlg(UIDlgId::ChestDlg)->mParam->GetObjectAs<OpenBoxInfo>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxId, 7);
  EXPECT_FALSE(box->isReplace || box->isLevelResult || box->isShop);
  EXPECT_EQ(box->channel, CurrencyChannel::Vedio);
  const CardDataMgr::CardStruct* card = m.world.Get<CardDataMgr>().GetCardStruct(10101);
  ASSERT_NE(card, nullptr);
  EXPECT_GE(card->num, 2);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::AdvertiseGiftTip));
  EXPECT_FALSE(Running(AdvertiseGiftEnum::Diamond));
  EXPECT_FALSE(ButtonShown("DiamondBtn"));
  // The counter starts again from zero; otherwise the low balance and five battles could start the
  // gift anew.
  EXPECT_EQ(gifts().ChallengeNumber_Diamond(), 0);
}

TEST_F(AdvertiseGiftTest, ATimeOutWhileShownEndsTheGiftAndResetsItsCounter) {
  gifts().SetLevelDefeatedNumber(2);
  m.Reshow();
  // The Help gift opens its tip by itself, so it is closed first and the time runs out with just
  // the button showing.
  m.ui->HideTip(UITipId::AdvertiseGiftTip);
  ASSERT_TRUE(ButtonShown("HelpBtn"));
  // Sets the remaining time to half a second, which the one second below outlasts.
  gifts().SetGiftById(AdvertiseGiftEnum::Help, 0.5f);
  m.Run(1.0);
  EXPECT_FALSE(ButtonShown("HelpBtn"));
  // Running out in view of the menu counts as used up and clears the defeats. This is the
  // difference from a gift that runs out during a battle.
  EXPECT_EQ(gifts().LevelDefeatedNumber(), 0);
  m.Reshow();
  EXPECT_FALSE(Running(AdvertiseGiftEnum::Help)) << "its trigger no longer holds";
}

TEST_F(AdvertiseGiftTest, ATimeOutDuringABattleKeepsTheCounterSoTheGiftComesBack) {
  gifts().SetLevelDefeatedNumber(2);
  m.Reshow();
  m.ui->HideTip(UITipId::AdvertiseGiftTip);
  gifts().SetGiftById(AdvertiseGiftEnum::Help, 0.5f);
  // With the playing window up, the gift's button is hidden while the time runs out.
  m.ui->ChangeWindow(UIWindowID::Playing);
  m.Run(1.0);
  EXPECT_FALSE(Running(AdvertiseGiftEnum::Help));
  // The gift has ended but its two defeats are kept, so the trigger still holds and returning to
  // the main window starts it again.
  EXPECT_EQ(gifts().LevelDefeatedNumber(), 2);
  m.ui->ChangeWindow(UIWindowID::Main);
  m.Run(0.2);
  EXPECT_TRUE(Running(AdvertiseGiftEnum::Help));
  EXPECT_TRUE(ButtonShown("HelpBtn"));
}

TEST_F(AdvertiseGiftTest, AKindWithoutRowsNeitherStartsNorPays) {
  table->_list.clear();
  // The index must be rebuilt after the rows are cleared, or lookups would still find the old
  // ones.
  table->initDict();
  gifts().SetFirstPassLevelIndex(3);
  gifts().SetChallengeNumber_Free(5);
  m.Reshow();
  EXPECT_FALSE(Running(AdvertiseGiftEnum::PassLevel));
  const int gold = currency().GetCurrencyByType(CurrencyType::Gold);
  // The Free button is still there to tap, since its counter alone brings it up. Without a row the
  // tap pays nothing, yet it ends the gift.
  ASSERT_TRUE(m.Tap(std::string(MenuTipsWorld::kGifts) + "/FreeBtn"));
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Gold), gold);
  EXPECT_FALSE(Running(AdvertiseGiftEnum::Free));
  m.ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(static_cast<int>(AdvertiseGiftEnum::Help)));
  EXPECT_TRUE(Entries().empty());
  // The tip has no kind with a row behind it, so neither the video button nor a successful answer
  // may change the balance.
  tip().Btn_OnVedioClick();  // nothing to claim
  tip().CallBack(true);
  EXPECT_EQ(currency().GetCurrencyByType(CurrencyType::Gold), gold);
}

}  // namespace
}  // namespace game::test
