// The battle result: gold of the waves credited on arrival, the level chest only when won or
// when the level has one, the double-gold video, and the special result's stars.
#include <gtest/gtest.h>

#include "battle_ui/ResultDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "battle_ui/result/UIResultAwardGroup.h"
#include "battle_ui/result/UIResultAwardItem.h"
#include "core/services/Factory.h"
#include "engine/UIText.h"
#include "tests/screens/chest/ChestTestWorld.h"

namespace game::test {
namespace {

TEST(ResultDlg, ALossWithoutChestCreditsTheGoldAloneAndTheVideoMultipliesIt) {
  ChestTestWorld t;
  const int gold = t.Money(CurrencyType::Gold);
  t.ui->ShowDlg(UIDlgId::ResultDlg, Params::Factory::Create("defeated"));
  auto* dlg = static_cast<ResultDlg*>(t.ui->FindDlg(UIDlgId::ResultDlg));
  EXPECT_FALSE(dlg->isSuccess);
  EXPECT_EQ(dlg->awardGroup->itemList.size(), 1u) << "no default chest: the gold alone";
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold + dlg->awardNumber);

  dlg->awardNumber = 150;
  dlg->awardGroup->awardGoldNum = 150;
  dlg->vedioMul = 2.0f;
  dlg->isStopClick = true;
  dlg->Btn_OnContinueClick();  // ignored while the video is under way
  EXPECT_TRUE(t.ui->IsShowByDlg(UIDlgId::ResultDlg));
  const int before = t.Money(CurrencyType::Gold);
  dlg->CallBack(true);
  EXPECT_FALSE(dlg->isStopClick);
  EXPECT_EQ(dlg->awardNumber, 300);
  EXPECT_EQ(t.Money(CurrencyType::Gold), before + 150);
  t.Frames(60);
  EXPECT_EQ(dlg->awardGroup->itemList[0]->newNumberText->text, "x300");
}

// The video credits only the gold it adds: a multiplied target at or below what was credited on
// arrival credits nothing (the wallet would take a negative amount off).
TEST(ResultDlg, TheVideoCreditsNothingWhenTheTargetAddsNoGold) {
  struct Case {
    float mul;
    int award, credited, extra;
  } cases[] = {{2.0f, 150, 150, 150}, {1.0f, 150, 150, 0}, {0.5f, 150, 150, 0}, {3.0f, 0, 0, 0},
               {2.0f, 100, 250, 0}};
  for (const Case& c : cases) {
    ChestTestWorld t;
    t.ui->ShowDlg(UIDlgId::ResultDlg, Params::Factory::Create("defeated"));
    auto* dlg = static_cast<ResultDlg*>(t.ui->FindDlg(UIDlgId::ResultDlg));
    dlg->awardNumber = c.award;
    dlg->awardGroup->awardGoldNum = c.credited;
    dlg->vedioMul = c.mul;
    const int gold = t.Money(CurrencyType::Gold);
    const int video = t.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Vedio);
    dlg->CallBack(true);
    EXPECT_EQ(t.Money(CurrencyType::Gold), gold + c.extra) << c.mul << " x " << c.award;
    EXPECT_EQ(t.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Vedio),
              video + c.extra)
        << c.mul << " x " << c.award;
  }
}

TEST(ResultDlg, AWinRollsTheDefaultChestWithTheUnlockCardReplacingSlotTwo) {
  ChestTestWorld t;
  t.AddChest(5, {{t.Entry(ChestItemStruct::PropsType::Coin, 2, 2)}, {t.Entry(ChestItemStruct::PropsType::Coin, 2, 2)}});
  t.levels->_list[0].defaultBoxId = 5;
  t.levels->initDict();
  t.ui->ShowDlg(UIDlgId::ResultDlg, Params::Factory::Create("success"));
  auto* dlg = static_cast<ResultDlg*>(t.ui->FindDlg(UIDlgId::ResultDlg));
  ASSERT_EQ(dlg->awardGroup->itemList.size(), 3u);
  EXPECT_EQ(dlg->awardGroup->itemList[2]->newNumberText->text, "x7");
}

TEST(SpecialResultDlg, StarsByMinesLeft) {
  struct Case {
    int m, t, stars;
  } cases[] = {{4, 4, 3}, {5, 4, 3}, {2, 4, 2}, {1, 4, 1}, {0, 3, 1}, {2, 3, 2}};
  for (const Case& c : cases) EXPECT_EQ(SpecialResultDlg::StarsOf(c.m, c.t), c.stars) << c.m << "/" << c.t;
}

}  // namespace
}  // namespace game::test
