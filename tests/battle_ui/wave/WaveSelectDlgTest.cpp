/*
 * Plays the wave choice dialog as a player would, through its click handlers and by letting frames
 * pass. A choice goes through fixed stages: the open button appears after a wait, opening the
 * cards makes them selectable, and taking one starts a short display that ends the choice. Taken
 * ids land in the controller's list at once, while the recorded effects and the end count are
 * checked after the display. Videos stay pending until a test answers them, which lets a test act
 * between the request and the answer.
 */
#include <gtest/gtest.h>

#include "core/data/CurrencyMgr.h"
#include "core/data/TaskDataMgr.h"
#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/UIButton.h"
#include "tests/battle_ui/wave/WaveTestWorld.h"

using namespace wave_test;
using game::UIDlgId;

namespace {

// Show the choice and open the offers; returns the dialog with its offers open and selectable.
game::WaveSelectDlg& OpenOffers(WaveWorld& w) {
  w.ui->ShowDlg(UIDlgId::WaveSelectDlg);
  game::WaveSelectDlg& d = w.dlg();
  // Checks here are EXPECT and not ASSERT, because fatal assertions need a function that returns
  // void.
  EXPECT_FALSE(d.startRandomBtnGo->activeSelf()) << "the open button waits 1 s";
  w.Run(1.1);
  EXPECT_TRUE(d.startRandomBtnGo->activeSelf());
  d.startRandomBtnGo->GetComponent<engine::UIButton>()->onClick.Raise();
  w.Run(1.1);
  EXPECT_TRUE(d.IsChoosing());
  return d;
}

}  // namespace

TEST(WaveSelectDlg, OpeningAndTakingOneOfferEndsTheChoiceOnce) {
  WaveWorld w(2);  // before level 3: no upgrade panel, no take-all
  game::WaveSelectDlg& d = OpenOffers(w);
  ASSERT_EQ(d.curBuffIdList.size(), 3u);
  for (auto& item : d.itemList) EXPECT_TRUE(item->isOpen);
  EXPECT_TRUE(d.showCardPanel->activeSelf());
  EXPECT_FALSE(d.allInBtnGo->activeSelf());
  // On an offer, index is the buff's id, the same number that ends up in the controller's list.
  const int chosen = d.itemList[1]->index;
  d.itemList[1]->Btn_OnSelectClick();
  d.itemList[0]->Btn_OnSelectClick();  // a second tap during the display takes nothing
  EXPECT_TRUE(d.getCardPanel->activeSelf());
  EXPECT_EQ(w.ctrl->GetCardIdList(), (std::vector<int>{chosen}));
  // The buff is already taken, but the end is announced only after the display, within the next
  // 1.5 s.
  EXPECT_EQ(w.overs, 0);
  w.Run(1.5);
  EXPECT_FALSE(w.Shown(UIDlgId::WaveSelectDlg));
  EXPECT_EQ(w.effects, (std::vector<std::vector<int>>{{chosen}}));
  EXPECT_EQ(w.overs, 1);
}

TEST(WaveSelectDlg, TakeAllByVideoTakesEverySlotAndALateAnswerPaysNothing) {
  WaveWorld w;
  game::WaveSelectDlg& d = OpenOffers(w);
  d.Btn_OnSelectAllClick();
  w.AnswerVideo(true);
  EXPECT_EQ(w.ctrl->GetCardIdList(), d.curBuffIdList);
  EXPECT_EQ(d.extraBuffId, 1);
  EXPECT_EQ(w.scene->CurLevelVideoNum, 1);
  w.Run(1.5);
  EXPECT_EQ(w.overs, 1);

  // The player asks for the video, then takes one offer; the video's late close must not
  // hand out the other two as well.
  WaveWorld v;
  game::WaveSelectDlg& e = OpenOffers(v);
  e.Btn_OnSelectAllClick();
  // Taking an offer while the video is pending settles the choice, so the count read next is
  // already final. The late answer must add no buffs and must not raise the level's video count.
  e.OnItemSelect(*e.itemList[0]);
  const size_t taken = v.ctrl->GetCardIdList().size();
  v.AnswerVideo(true);
  EXPECT_EQ(v.ctrl->GetCardIdList().size(), taken);
  EXPECT_EQ(v.scene->CurLevelVideoNum, 0);
}

TEST(WaveSelectDlg, UpgradeVideoTakesBothLevelsAndShowsTheDoubledNextLevel) {
  WaveWorld w;
  game::WaveSelectDlg& d = OpenOffers(w);
  // Id 20 is level 1 of a two-level chain, so the panel offers id 21 as its upgrade.
  d.OpenDooublePanel(20);
  EXPECT_TRUE(d.doublePanel->activeSelf());
  EXPECT_EQ(d.doubleCardItem_Up->index, 21);
  d.Btn_OnDoubleVedioClick();
  w.AnswerVideo(false);
  EXPECT_TRUE(w.ctrl->GetCardIdList().empty()) << "a failed video changes nothing";
  // After a failed video the panel can still ask again. The second answer takes both levels in
  // chain order.
  d.Btn_OnDoubleVedioClick();
  w.AnswerVideo(true);
  EXPECT_EQ(w.ctrl->GetCardIdList(), (std::vector<int>{20, 21}));
  ASSERT_EQ(d.showList.size(), 1u);
  auto* shown = d.showList[0]->GetComponent<game::UIWaveSelectItem>();
  EXPECT_EQ(shown->index, 21);
  // Row 21 has the amount 2 and the panel shows it doubled, 2 x 2 = 4. The angle brackets around
  // the number match the text's markup, so a 4 elsewhere in the text does not count.
  EXPECT_NE(shown->mesText->text.find(">4<"), std::string::npos) << shown->mesText->text;
  d.Btn_OnDoubleContinueClick();  // after the video the panel is closed: no third take
  w.Run(1.5);
  EXPECT_EQ(w.ctrl->GetCardIdList().size(), 2u);
  // Only the upper level is sent to the effect, although both ids are in the list of taken buffs.
  EXPECT_EQ(w.effects, (std::vector<std::vector<int>>{{21}}));
}

TEST(WaveSelectDlg, RedrawPaysDiamondsOrKeepsTheOffers) {
  WaveWorld w;
  game::WaveSelectDlg& d = OpenOffers(w);
  const std::vector<int> before = d.curBuffIdList;
  d.Btn_OnNextRandomClick();  // no diamonds
  EXPECT_EQ(d.curBuffIdList, before);
  EXPECT_TRUE(d.IsChoosing());
  // 15 diamonds go in and 5 remain, so a redraw costs 10.
  w.world.Get<game::CurrencyMgr>().AddCurrency(game::CurrencyType::Diamond, 15, 0);
  d.Btn_OnNextRandomClick();
  EXPECT_EQ(w.world.Get<game::CurrencyMgr>().GetCurrencyByType(game::CurrencyType::Diamond), 5);
  EXPECT_TRUE(d.isNexted);
  EXPECT_FALSE(d.IsChoosing()) << "new offers start closed";
  EXPECT_FALSE(d.showCardPanel->activeSelf());
}

TEST(WaveSelectDlg, DeveloperKeyShowsNewOffersOpenAtOnce) {
  WaveWorld w;
  w.ui->ShowDlg(UIDlgId::WaveSelectDlg);
  w.world.Get<engine::KeyInput>().Press("J");
  // Two frames, far short of the 1 s wait for the open button, so the key must bypass both the
  // wait and the opening.
  w.Run(0.05);
  game::WaveSelectDlg& d = w.dlg();
  EXPECT_TRUE(d.IsChoosing());
  EXPECT_FALSE(d.startRandomBtnGo->activeSelf());
  EXPECT_TRUE(d.itemList[0]->infoGo->activeSelf());
  EXPECT_EQ(d.curBuffIdList.size(), 3u);
}

// Each offer has two faces, modeGo for the closed card and infoGo for the open one. Neither shows
// at first, then only the closed one, and after the click only the open one.
TEST(WaveSelectDlg, OffersDropInAsClosedChickensAndOpenToTheirFaces) {
  WaveWorld w;
  w.ui->ShowDlg(UIDlgId::WaveSelectDlg);
  game::WaveSelectDlg& d = w.dlg();
  for (auto& item : d.itemList) {
    ASSERT_TRUE(item->modeGo) << "the closed card is part of the offer's layout";
    EXPECT_FALSE(item->modeGo->activeSelf()) << "it drops in after a moment";
    EXPECT_FALSE(item->infoGo->activeSelf());
  }
  w.Run(1.1);
  for (auto& item : d.itemList) {
    EXPECT_TRUE(item->modeGo->activeSelf());
    EXPECT_FALSE(item->infoGo->activeSelf()) << "the face stays hidden until opened";
  }
  d.startRandomBtnGo->GetComponent<engine::UIButton>()->onClick.Raise();
  w.Run(1.1);
  for (auto& item : d.itemList) {
    EXPECT_FALSE(item->modeGo->activeSelf());
    EXPECT_TRUE(item->infoGo->activeSelf());
  }
}
