// Currencies: balances, the coupon cap, purchases and the channel tallies.
#include <limits>

#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

// Drives the currency manager through a real world on an in-memory store, comparing both the
// balances and the exact stored text. Each test gets a new fixture whose balances begin at 50
// gold, 20 diamonds and no coupons, and the expected numbers build on these. money() looks the
// manager up on each call, so it stays usable after Restart() has replaced the world.
class CurrencyMgrTest : public DataTest {
 protected:
  CurrencyMgr& money() { return world->Get<CurrencyMgr>(); }
};

TEST_F(CurrencyMgrTest, CouponsAreCappedAtEight) {
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Coupon), 0);
  EXPECT_FALSE(money().SpendCurrency(CurrencyType::Coupon, 1, 0));  // no entry yet
  money().AddCurrency(CurrencyType::Coupon, 3, 0);
  int events = 0;
  money().OnRefreshCurrencyAction.Add([&] { ++events; });
  // The listener joined after the first add, so it hears this one alone: 3 + 100 is cut to 8 and
  // still raises a single event.
  money().AddCurrency(CurrencyType::Coupon, 100, 101);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Coupon), 8);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Text("Key_Common_Currency"), "0, 50;1, 20;2, 8;");
}

TEST_F(CurrencyMgrTest, BalancesSaturateAndNeverGoBelowZero) {
  // Gold already holds 50, so a plain int sum would overflow; the balance must stop at the maximum
  // instead.
  money().AddCurrency(CurrencyType::Gold, std::numeric_limits<int>::max(), 0);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), std::numeric_limits<int>::max());
  money().AddCurrency(CurrencyType::Diamond, -500, 0);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Diamond), 0);
  money().AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Gold,
                         std::numeric_limits<int>::max());
  EXPECT_EQ(money().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Normal),
            std::numeric_limits<int>::max());
  Restart();
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), std::numeric_limits<int>::max());
}

TEST_F(CurrencyMgrTest, BuyAnswersOnceAndSpendsOnlyWhatIsHeld) {
  std::vector<bool> answers;
  money().Buy(CurrencyType::Gold, 30, [&](bool ok) { answers.push_back(ok); }, 107);
  money().Buy(CurrencyType::Gold, 30, [&](bool ok) { answers.push_back(ok); }, 107);
  // A negative price is refused too; accepting it would lift the 20 gold left by the first
  // purchase to 25.
  money().Buy(CurrencyType::Gold, -5, [&](bool ok) { answers.push_back(ok); }, 107);
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), 20);
}

TEST_F(CurrencyMgrTest, TalliesSplitByChannel) {
  money().AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, 10);
  money().AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Diamond, 5);
  money().AddCurrencyNew(static_cast<CurrencyChannel>(7), CurrencyType::Gold, 99);
  EXPECT_EQ(money().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Normal), 60);
  EXPECT_EQ(money().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Normal), 5);
  // A Vedio amount counts in both tallies, a Normal one only in the half before the slash.
  EXPECT_EQ(money().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Vedio), 5);
  EXPECT_EQ(money().GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Vedio), 0);
  EXPECT_EQ(Text("Key_Wickmere_OtherCurrencyData"), "0, 60;1, 5;/0, 0;1, 5;");
  Restart();
  EXPECT_EQ(money().GetCurrencyByTypeNew(CurrencyType::Diamond, CurrencyChannel::Vedio), 5);
}

TEST_F(CurrencyMgrTest, TheWrittenFormReadsBackAsTheDefaultsDo) {
  store.SetString("Key_Common_Currency", "0, 120;1, 20;");
  Restart();
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), 120);
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Diamond), 20);
  store.SetString("Key_Common_Currency", "0,7;0,9;");  // a later item of a type wins
  // The open manager still holds 120; closing it must not save that over the text just stored.
  Restart();
  EXPECT_EQ(money().GetCurrencyByType(CurrencyType::Gold), 9);
}

}  // namespace
}  // namespace game::test
