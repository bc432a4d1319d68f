// The stamina dialog (diamond purchase, videos with a daily bonus, the daily chest) and the
// coupon dialog (a video fills the coupons), on a world with the chest dialog.
#include <gtest/gtest.h>

#include "core/data/CurrencyMgr.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/OpenBoxInfo.h"
#include "platform/SDKControl.h"
#include "screens/stamina/CouponDlg.h"
#include "screens/stamina/PowNumDlg.h"
#include "tests/screens/chest/ChestTestWorld.h"

namespace game {
namespace {

// Calls the handlers of the stamina and coupon dialogs directly, with no taps, on a chest world
// whose managers hold the money, stamina and daily counts. SetUp selects level 1 and builds both
// dialogs hidden. A test then shows a dialog, calls a handler and compares the managers before and
// after. A successful grant or chest request hides the dialog, so the tests show it again before
// the next step.
class StaminaDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.world.Get<LevelDataMgr>().SelectLevel(1, true);
    pow = Make<PowNumDlg>("PowNumDlg");
    coupon = Make<CouponDlg>("CouponDlg");
  }

  template <class T>
  T* Make(const char* name) {
    engine::GameObject* go = w.world.CreateObject(name);
    // Deactivated before the component is added, so the dialog's first activation is the one in
    // Show, when Layout has already run on it.
    go->SetActive(false);
    T* dlg = go->AddComponent<T>();
    T::Layout(*go, *dlg);
    return dlg;
  }
  static void Show(NewUIDlg* dlg) { dlg->gameObject()->SetActive(true); }
  static bool Shown(NewUIDlg* dlg) { return dlg->gameObject()->activeSelf(); }
  DateTimeMgr& dates() { return w.world.Get<DateTimeMgr>(); }
  int Stamina() { return w.world.Get<PowMgr>().curPow(); }
  // Gives null both when the chest dialog is hidden and when it is shown without a parameter. The
  // pointer refers to the object in the dialog's mParam, so read it before the dialog is hidden or
  // shown again.
  const OpenBoxInfo* ChestRequest() {
    if (!w.ui->IsShowByDlg(UIDlgId::ChestDlg)) return nullptr;
    const ParamsPtr& p = w.ui->FindDlg(UIDlgId::ChestDlg)->mParam;
    return p ? p->GetObjectAs<OpenBoxInfo>() : nullptr;
  }

  test::ChestTestWorld w;
  PowNumDlg* pow = nullptr;
  CouponDlg* coupon = nullptr;
};

TEST_F(StaminaDialogsTest, TheFirstThreeVideosOfADayGiveMoreAndGoAboveTheCap) {
  // One gain for each count of videos left: 10, 9, 8 and then 7. The order matters, because each
  // round uses up one video of the same day.
  const int gains[] = {10, 15, 20, 5};
  for (int expected : gains) {
    Show(pow);
    const int before = Stamina();
    const int videos = dates().GetPowRecordNum(0);
    pow->CallBack(true);
    EXPECT_EQ(Stamina() - before, expected);
    EXPECT_EQ(dates().GetPowRecordNum(0), videos - 1);
    EXPECT_FALSE(Shown(pow));  // every grant closes the dialog
  }
  // The four grants add 10 + 15 + 20 + 5 = 50. A grant cut off at GetAllPower would fail here.
  EXPECT_GT(Stamina(), w.world.Get<PowMgr>().GetAllPower());
}

TEST_F(StaminaDialogsTest, AnUnfinishedVideoGivesNothing) {
  Show(pow);
  const int before = Stamina();
  // False means the video did not finish. It costs none of the day's 10 videos and leaves the
  // dialog open for another try.
  pow->CallBack(false);
  EXPECT_EQ(Stamina(), before);
  EXPECT_EQ(dates().GetPowRecordNum(0), 10);
  EXPECT_TRUE(Shown(pow));
}

TEST_F(StaminaDialogsTest, DiamondPurchaseNeedsTheDiamondsAndADailyPurchaseLeft) {
  CurrencyMgr& money = w.world.Get<CurrencyMgr>();
  // AddCurrency takes a difference, not a new balance: with 80 diamonds held this adds -30. The
  // balance is exactly 50, so the one purchase brings it to 0.
  money.AddCurrency(CurrencyType::Diamond, 50 - w.Money(CurrencyType::Diamond), 0);
  Show(pow);
  int before = Stamina();
  pow->Btn_OnDiamondBuyClick();
  EXPECT_EQ(Stamina() - before, 10);
  EXPECT_EQ(w.Money(CurrencyType::Diamond), 0);
  // Counter 1 holds the purchases left today, counter 0 the videos left.
  EXPECT_EQ(dates().GetPowRecordNum(1), 4);

  Show(pow);
  before = Stamina();
  pow->Btn_OnDiamondBuyClick();  // no diamonds left
  EXPECT_EQ(Stamina(), before);
  EXPECT_EQ(dates().GetPowRecordNum(1), 4);

  money.AddCurrency(CurrencyType::Diamond, 500, 0);
  // Uses up the four purchases left. With 500 diamonds in hand, only the daily count can now
  // refuse the purchase.
  for (int i = 0; i < 4; ++i) dates().SpendPowRecordNum(1);
  pow->Btn_OnDiamondBuyClick();  // no purchase left today
  EXPECT_EQ(Stamina(), before);
  EXPECT_EQ(w.Money(CurrencyType::Diamond), 500);
}

TEST_F(StaminaDialogsTest, TheDailyChestOpensOnceAfterThreeVideos) {
  // No battle was played yet: the chest is for the selected level, whose factor applies.
  for (int i = 0; i < 2; ++i) dates().SpendPowRecordNum(0);
  // Two of the 10 videos are spent, so 8 are left and the chest is still refused.
  Show(pow);
  pow->Btn_OnBoxClick();  // 8 videos left: not yet
  EXPECT_EQ(ChestRequest(), nullptr);
  EXPECT_EQ(dates().PowRecordBoxNum(), 1);

  // The third spend leaves 7, the first count at which the chest opens.
  dates().SpendPowRecordNum(0);
  pow->Btn_OnBoxClick();
  const OpenBoxInfo* box = ChestRequest();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxId, 20401);
  EXPECT_EQ(box->levelId, 1);
  EXPECT_TRUE(box->isShop);
  EXPECT_FALSE(box->isReplace || box->isLevelResult);
  EXPECT_EQ(box->channel, CurrencyChannel::Vedio);
  EXPECT_EQ(dates().PowRecordBoxNum(), 0);
  EXPECT_FALSE(Shown(pow));

  // Hidden first because ChestRequest would otherwise still find the first request, and a refusal
  // would look like a second chest.
  w.ui->HideDlg(UIDlgId::ChestDlg);
  Show(pow);
  pow->Btn_OnBoxClick();  // already taken today
  EXPECT_EQ(ChestRequest(), nullptr);
}

TEST_F(StaminaDialogsTest, ACouponVideoFillsTheCouponsToEight) {
  CurrencyMgr& money = w.world.Get<CurrencyMgr>();
  money.AddCurrency(CurrencyType::Coupon, 3 - w.Money(CurrencyType::Coupon), 0);
  Show(coupon);
  EXPECT_EQ(coupon->couponNumText->text, "3/8");
  EXPECT_EQ(coupon->videoNumText->text, "Remaining today: 3");
  coupon->CallBack(false);
  EXPECT_EQ(w.Money(CurrencyType::Coupon), 3);
  coupon->CallBack(true);
  // From 3 coupons the finished video adds 5. The unfinished one before it added none and cost no
  // video, so the count goes from 3 to 2.
  EXPECT_EQ(w.Money(CurrencyType::Coupon), 8);
  EXPECT_EQ(dates().CouponVideoNumber(), 2);
  EXPECT_FALSE(Shown(coupon));
}

TEST_F(StaminaDialogsTest, TheCouponVideoButtonDoesNothingWithNoVideoLeft) {
  dates().SetCouponVideoNumber(0);
  Show(coupon);
  SDKControl& ads = SDKControl::Instance(w.world);
  coupon->Btn_OnVideoClick();
  // An empty callback and an Empty location together show that no ad was requested, so no later
  // answer can fill the coupons.
  EXPECT_FALSE(ads.adCallBack);
  EXPECT_EQ(ads.curAdLocation, AdLocation::Empty);
  EXPECT_TRUE(Shown(coupon));
}

}  // namespace
}  // namespace game
