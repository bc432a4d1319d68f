// Packet sizes of the gold dialog and the shop's gold packs, and the purchases of the gold
// dialog and the chest offers.
#include <gtest/gtest.h>

#include "core/data/ShopMgr.h"
#include "core/services/GameManager.h"
#include "core/services/OpenBoxInfo.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "screens/shop/GoldNumDlg.h"
#include "screens/shop/UIShopBox.h"
#include "screens/shop/UIShopGold.h"
#include "tests/screens/chest/ChestTestWorld.h"

TEST(ShopOffers, PacketsWithoutALevelTable) {
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  engine::GameObject* go = world.CreateObject("Offers");
  auto* gold = go->AddComponent<game::UIShopGold>();
  auto* dlg = go->AddComponent<game::GoldNumDlg>();
  // Factor 1: a = base; the pack pays factor x price x the power of two at most a.
  struct Case { int price, base, expected; };
  const Case cases[] = {{100, 15, 960}, {50, 1, 100}, {130, 4, 728}, {74, 3, 148}};
  for (const Case& c : cases) {
    gold->payNum = c.price;
    EXPECT_EQ(gold->GetGoldNum(c.base), c.expected) << c.price << " " << c.base;
  }
  EXPECT_EQ(dlg->GetGoldNum(200), 200);
  EXPECT_EQ(dlg->GetGoldNum(37), 100);  // at least 100
  EXPECT_EQ(dlg->GetGoldNum(237), 230);  // a multiple of 10
}

namespace game {
namespace {

// The gold dialog and the chest offers on a world with the chest dialog and a level whose coin
// factor is 2.
class ShopPurchases : public ::testing::Test {
 protected:
  template <class T>
  T* Make(const char* name) {
    engine::GameObject* go = w.world.CreateObject(name);
    go->SetActive(false);
    return go->AddComponent<T>();
  }
  void SetDiamonds(int n) {
    w.world.Get<CurrencyMgr>().AddCurrency(CurrencyType::Diamond, n - w.Money(CurrencyType::Diamond), 0);
  }
  test::ChestTestWorld w;
};

TEST_F(ShopPurchases, GoldDialogSellsItsPacketForExactlyItsPrice) {
  auto* dlg = Make<GoldNumDlg>("GoldNumDlg");
  GoldNumDlg::Layout(*dlg->gameObject(), *dlg);
  dlg->gameObject()->SetActive(true);
  EXPECT_EQ(dlg->intervalGoldNum, 400);  // 200 x the level's factor 2
  EXPECT_EQ(dlg->diamondText->text, "50");
  EXPECT_EQ(dlg->goldNumText->text, "+400");

  SetDiamonds(49);
  const int gold = w.Money(CurrencyType::Gold);
  dlg->Btn_OnDiamondBuyClick();
  EXPECT_EQ(w.Money(CurrencyType::Gold), gold);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());

  SetDiamonds(50);
  dlg->Btn_OnDiamondBuyClick();
  EXPECT_EQ(w.Money(CurrencyType::Diamond), 0);
  EXPECT_EQ(w.Money(CurrencyType::Gold), gold + 400);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());

  // A watched video pays the same packet on the video channel and puts the time scale back.
  dlg->gameObject()->SetActive(true);
  w.world.Get<GameManager>().SetTimeScale(0.0f);
  const int video = w.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Vedio);
  dlg->CallBack(false);
  EXPECT_EQ(w.Money(CurrencyType::Gold), gold + 400);
  EXPECT_FLOAT_EQ(w.world.time().timeScale, 1.0f);
  dlg->CallBack(true);
  EXPECT_EQ(w.Money(CurrencyType::Gold), gold + 800);
  EXPECT_EQ(w.world.Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Vedio),
            video + 400);
}

TEST_F(ShopPurchases, ASuperBoxWithNoneLeftSellsNothingWhateverTheDiamonds) {
  auto* box = Make<UIShopBox>("SuperBox");
  box->payPropType = ShopPayType::Diamond;
  box->payNum = 300;
  box->boxId = 20301;
  box->isSuperBox = true;
  box->gameObject()->SetActive(true);
  SetDiamonds(1000);
  box->Btn_OnBuyClick();
  EXPECT_EQ(w.Money(CurrencyType::Diamond), 700);
  ASSERT_TRUE(w.ui->IsShowByDlg(UIDlgId::ChestDlg));
  const OpenBoxInfo* request = w.ui->FindDlg(UIDlgId::ChestDlg)->mParam->GetObjectAs<OpenBoxInfo>();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->boxId, 20301);
  EXPECT_TRUE(request->isShop);
  EXPECT_EQ(request->channel, CurrencyChannel::Vedio);
  w.ui->HideDlg(UIDlgId::ChestDlg);

  ShopMgr& shop = w.world.Get<ShopMgr>();
  while (shop.GetSuparBoxNumber() > 0) shop.SpendSuparBoxNum();
  box->Refresh();
  box->Btn_OnBuyClick();
  EXPECT_EQ(w.Money(CurrencyType::Diamond), 700);
  EXPECT_FALSE(w.ui->IsShowByDlg(UIDlgId::ChestDlg));
}

}  // namespace
}  // namespace game
