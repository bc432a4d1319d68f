// The chest dialog: a request is drawn at once, awards open one per tap, open-all skips, and
// the summary video multiplies the diamonds by five.
#include <gtest/gtest.h>

#include "core/services/Factory.h"
#include "engine/UIText.h"
#include "screens/chest/UIAwardItem.h"
#include "tests/screens/chest/ChestTestWorld.h"

namespace game::test {
namespace {

using P = ChestItemStruct::PropsType;

// The chest must have been added before this call, because showing the dialog draws its awards at
// once.
ChestDlg* Open(ChestTestWorld& t, int boxId) {
  EXPECT_TRUE(t.ui->ShowDlg(UIDlgId::ChestDlg, Params::Factory::Create(OpenBoxInfo(boxId, 1, false, false, false))));
  return static_cast<ChestDlg*>(t.ui->FindDlg(UIDlgId::ChestDlg));
}

TEST(ChestDlg, OpensOneAwardPerTapAndIgnoresTapsDuringAnOpening) {
  ChestTestWorld t;
  // Each inner list is one award. Entries repeat the same number, so the tests can count on exact
  // amounts.
  t.AddChest(1, {{t.Entry(P::Coin, 3, 3)}, {t.Entry(P::WhiteCard, 2, 2)}});
  ChestDlg* dlg = Open(t, 1);
  ASSERT_EQ(dlg->chestList.size(), 2u);
  EXPECT_EQ(dlg->awardNumText->text, "2");
  dlg->Btn_OnOpenBoxClick();
  // Counts the awards still closed: 2 at first, 1 after this tap, 0 after the last.
  EXPECT_EQ(dlg->curBoxNum, 1);
  dlg->Btn_OnOpenBoxClick();  // the opening still plays
  EXPECT_EQ(dlg->curBoxNum, 1);
  t.Frames(40);
  dlg->Btn_OnOpenBoxClick();
  EXPECT_EQ(dlg->curBoxNum, 0);
  // Opening the last award doesn't bring up the summary by itself; that follows after a wait.
  EXPECT_FALSE(dlg->endPanelGo->activeSelf());
  t.Frames(90);  // 2 s after the last opening
  EXPECT_TRUE(dlg->endPanelGo->activeSelf());
}

TEST(ChestDlg, AnEmptyChestShowsTheSummaryOnTheFirstTapAndOpenAllCancelsTheOpening) {
  ChestTestWorld t;
  t.AddChest(1, {});
  ChestDlg* dlg = Open(t, 1);
  EXPECT_EQ(dlg->awardNumText->text, "0");
  EXPECT_TRUE(dlg->itemList.empty());
  dlg->Btn_OnOpenBoxClick();
  EXPECT_TRUE(dlg->endPanelGo->activeSelf());

  t.AddChest(2, {{t.Entry(P::Coin, 1, 1)}, {t.Entry(P::Coin, 1, 1)}});
  // The same world and UI show a second chest, so nothing of the empty one may linger.
  dlg = Open(t, 2);
  dlg->Btn_OnOpenBoxClick();
  dlg->Btn_OnOpenAllCardClick();
  // No frame has passed since the tap, so open-all has to end the running opening immediately.
  EXPECT_FALSE(dlg->isOpen);
  EXPECT_TRUE(dlg->endPanelGo->activeSelf());
}

TEST(ChestDlg, DiamondVideoFivefoldsDiamondAwardsOnly) {
  ChestTestWorld t;
  t.AddChest(1, {{t.Entry(P::Diamond, 3, 3)}, {t.Entry(P::Diamond, 7, 7)}, {t.Entry(P::Coin, 4, 4)}});
  ChestDlg* dlg = Open(t, 1);
  // Read after the dialog has opened, so the differences below show only what the video adds.
  const int dia = t.Money(CurrencyType::Diamond), gold = t.Money(CurrencyType::Gold);
  dlg->CallBackNew(false);
  EXPECT_EQ(t.Money(CurrencyType::Diamond), dia);
  dlg->CallBackNew(true);
  // The video adds four further shares, 3 x 4 = 12 and 7 x 4 = 28, while the labels show the full
  // fivefold, x15 and x35.
  EXPECT_EQ(t.Money(CurrencyType::Diamond), dia + 12 + 28);
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold);
  EXPECT_EQ(dlg->itemList[0]->m_num->text, "x15");
  EXPECT_EQ(dlg->itemList[1]->m_num->text, "x35");
  EXPECT_EQ(dlg->itemList[2]->m_num->text, "x4");
}

TEST(ChestDlg, CutNumLeavesLaterShardsOfTheSameCardOut) {
  ChestTestWorld t;
  t.traps->listTrapInfo.resize(1);  // one white card only
  // Rebuilds the lookup after the list was shortened, so that both awards must land on the one
  // card left.
  t.traps->initDict();
  t.AddChest(1, {{t.Entry(P::WhiteCard, 2, 2)}, {t.Entry(P::WhiteCard, 3, 3)}});
  ChestDlg* dlg = Open(t, 1);
  // Sums the shards of the same card in later awards: 3 after the first, none after the second.
  EXPECT_EQ(dlg->GetCutCardNum(0), 3);
  EXPECT_EQ(dlg->GetCutCardNum(1), 0);
  dlg->Btn_OnOpenBoxClick();
  ASSERT_TRUE(dlg->poupupMode.Get());
  const int held = t.world.Get<CardDataMgr>().GetCardStruct(10101)->num;
  // The card already holds both awards, so the later 3 are taken off to show the state after the
  // first one; with 5 held the bar reads "2/10".
  EXPECT_EQ(dlg->poupupMode->barText->text, std::to_string(held - 3) + "/10");
}

}  // namespace
}  // namespace game::test
