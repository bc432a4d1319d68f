/*
 * Checks the top bar's counters, coupon button and star rows by changing the data managers' values
 * and then reading the widgets' label texts and active flags. Currency tests first force a known
 * gold balance, create the counter under a bare root object and step the world while recording
 * what the label shows. A change is counted in ten equal steps from the last finished balance,
 * which tempGoldCount holds, so expected texts follow from the difference divided by ten. The
 * coupon test needs the main window and so builds its own world.
 */
#include <gtest/gtest.h>

#include "core/data/CurrencyMgr.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "screens/widgets/UICouponShow.h"
#include "screens/widgets/UICurrencyShow.h"
#include "screens/widgets/UINewStarGroup.h"
#include "screens/widgets/UIPowerShow.h"
#include "screens/widgets/UIStarGroup.h"
#include "screens/widgets/UIStarItem.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

class TopBarTest : public ::testing::Test {
 protected:
  // Step for s seconds and return every text the label showed, in order, without repeats.
  std::vector<std::string> Watch(engine::UIText& text, double s) {
    // Seeding with the current text means a value shown before the first step counts too. Only
    // neighbours are compared, so a text that comes back later is listed again.
    std::vector<std::string> seen{text.text};
    for (double t = 0; t < s; t += MenuTestWorld::kDt) {
      m.world.Step(MenuTestWorld::kDt);
      if (text.text != seen.back()) seen.push_back(text.text);
    }
    return seen;
  }

  // Must stay declared before root, whose initializer creates an object in this world.
  MenuTestWorld m{false};
  engine::GameObject* root = m.world.CreateObject("Root");
};

TEST_F(TopBarTest, AFreshCounterCountsUpFromZeroInTenRealTimeSteps) {
  // Adding the difference gives a balance of exactly 1000 whatever the world started with.
  m.world.Get<CurrencyMgr>().AddCurrency(CurrencyType::Gold, 1000 - m.world.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold), 0);
  UICurrencyShow* show = UICurrencyShow::Create(*root, "Gold", {0, 0}, CurrencyType::Gold);
  // Paused game time does not slow the count.
  m.world.time().timeScale = 0.0f;
  // 1000 / 10 gives steps of 100. The list starts at 100, not 0, so the label must already show
  // the first step when Create returns.
  std::vector<std::string> want;
  for (int v = 100; v <= 1000; v += 100) want.push_back(Common::ConvertIntToString(v));
  // Ten waits of 0.1 s: the count is over well within 1.5 s.
  EXPECT_EQ(Watch(*show->currencyText, 1.5), want);
  EXPECT_EQ(show->tempGoldCount, 1000);
}

TEST_F(TopBarTest, AFallingBalanceCountsDownFromTheLastFinishedValue) {
  CurrencyMgr& cur = m.world.Get<CurrencyMgr>();
  cur.AddCurrency(CurrencyType::Gold, 1000 - cur.GetCurrencyByType(CurrencyType::Gold), 0);
  UICurrencyShow* show = UICurrencyShow::Create(*root, "Gold", {0, 0}, CurrencyType::Gold);
  m.Run(1.5);
  // The count down starts from this value, so it must have settled before the spending.
  ASSERT_EQ(show->tempGoldCount, 1000);
  ASSERT_TRUE(cur.SpendCurrency(CurrencyType::Gold, 500, 0));
  std::vector<std::string> want;
  // A drop of 500 moves in steps of 50. Watch begins after the spending, so 950 must be on the
  // label without a frame in between.
  for (int v = 950; v >= 500; v -= 50) want.push_back(Common::ConvertIntToString(v));
  std::vector<std::string> seen = Watch(*show->currencyText, 1.5);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.end()), want);
}

TEST_F(TopBarTest, ANewChangeMidCountRestartsFromTheLastFinishedBalance) {
  CurrencyMgr& cur = m.world.Get<CurrencyMgr>();
  cur.AddCurrency(CurrencyType::Gold, 1000 - cur.GetCurrencyByType(CurrencyType::Gold), 0);
  UICurrencyShow* show = UICurrencyShow::Create(*root, "Gold", {0, 0}, CurrencyType::Gold);
  m.Run(1.5);
  cur.AddCurrency(CurrencyType::Gold, 1000, 0);  // counting towards 2000
  m.Run(0.3);
  // Guards the setup: had the first count finished, the next one would rightly start from 2000.
  ASSERT_NE(show->tempGoldCount, 2000);
  cur.AddCurrency(CurrencyType::Gold, 1000, 0);  // restarts from 1000 towards 3000
  // (3000 - 1000) / 10 is 200, so the first step reads 1200 at once, whatever number the
  // interrupted count had reached.
  EXPECT_EQ(show->currencyText->text, Common::ConvertIntToString(1200));
  m.Run(1.5);
  EXPECT_EQ(show->currencyText->text, Common::ConvertIntToString(3000));
  EXPECT_EQ(show->tempGoldCount, 3000);
}

TEST(UIPowerShowFormat, CountDownReadsAsMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are cut, not rounded (59.9 gives 00:59), negatives clamp to zero, and minutes run
  // past 59 instead of turning into hours.
  for (const Case& c : {Case{90.0f, "01:30"}, Case{59.9f, "00:59"}, Case{0.0f, "00:00"}, Case{-3.0f, "00:00"},
                        Case{3600.0f, "60:00"}})
    EXPECT_EQ(UIPowerShow::FormatCountDown(c.seconds), c.text) << c.seconds;
}

TEST_F(TopBarTest, StaminaCounterShowsCapAndFullAtFullStamina) {
  PowMgr& pow = m.world.Get<PowMgr>();
  pow.SetCurPow(pow.GetAllPower());
  UIPowerShow* show = UIPowerShow::Create(*root, "Pow", {0, 0});
  m.world.Step(MenuTestWorld::kDt);
  EXPECT_EQ(show->powText->text, std::to_string(pow.GetAllPower()) + "/20");
  EXPECT_EQ(show->powTimeText->text, "Full");
  ASSERT_TRUE(pow.expendPow(3));
  m.world.Step(MenuTestWorld::kDt);
  EXPECT_EQ(show->powText->text, std::to_string(pow.GetAllPower() - 3) + "/20");
  EXPECT_NE(show->powTimeText->text, "Full");
}

TEST(CouponShow, TheButtonOpensTheCouponDialogOnlyWhileVideosAreLeft) {
  MenuTestWorld m;
  UICouponShow* show = m.world.Find("UI/MainWindow/TopBar")->transform().Find("CouponShow")->gameObject()->GetComponent<UICouponShow>();
  ASSERT_NE(show, nullptr);
  // The refusal is checked first, because a dialog opened earlier would still be showing and hide
  // the result.
  m.world.Get<DateTimeMgr>().SetCouponVideoNumber(0);
  show->Btn_OnPointClick();
  EXPECT_FALSE(m.ui->IsShowByDlg(UIDlgId::CouponDlg));
  m.world.Get<DateTimeMgr>().SetCouponVideoNumber(1);
  show->Btn_OnPointClick();
  EXPECT_TRUE(m.ui->IsShowByDlg(UIDlgId::CouponDlg));
}

TEST_F(TopBarTest, StarRowsLightTheFirstStars) {
  UIStarGroup* group = UIStarGroup::Create(*root, "Stars", {0, 0});
  group->SetStarData(2, 3);
  ASSERT_EQ(group->itemList.size(), 3u);
  std::vector<bool> lit;
  for (auto& s : group->itemList) lit.push_back(s->starGo->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
  group->SetStarData(0, 1);
  // Lets a frame pass so that the surplus stars are gone from the hierarchy before its children
  // are counted.
  m.world.Step(MenuTestWorld::kDt);
  EXPECT_EQ(group->itemList.size(), 1u);
  EXPECT_EQ(root->transform().Find("Stars")->childCount(), 2u);  // template + one star

  auto* fixed = root->AddComponent<UINewStarGroup>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* s = UILayout::Element(*root, "S" + std::to_string(i), {0, 0}, {10, 10});
    auto* item = s->AddComponent<UIStarItem>();
    item->starGo = UILayout::Element(*s, "Lit", {0, 0}, {10, 10});
    // Starts unlit, so a lit star below can only come from SetStarData.
    item->starGo->SetActive(false);
    fixed->itemList.emplace_back(item);
  }
  // More stars earned than the row holds: all three light and the extra two are ignored.
  fixed->SetStarData(5, 3);
  for (auto& s : fixed->itemList) EXPECT_TRUE(s->starGo->activeSelf());
}

}  // namespace
}  // namespace game::test
