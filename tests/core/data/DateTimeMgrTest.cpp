// The daily counters of the stamina and coupon dialogs.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

class DateTimeMgrTest : public DataTest {
 protected:
  DateTimeMgr& dates() { return world->Get<DateTimeMgr>(); }
};

TEST_F(DateTimeMgrTest, CountersSpendDownToZero) {
  dates().SpendPowRecordNum(7);
  EXPECT_EQ(dates().GetPowRecordNum(1), 4);
  for (int i = 0; i < 12; ++i) dates().SpendPowRecordNum(0);
  EXPECT_EQ(dates().GetPowRecordNum(0), 0);
  EXPECT_EQ(Text("Key_Wickmere_PowerRecordData"), "0,4,1");
  dates().SetPowRecordBoxNum(0);
  EXPECT_EQ(Text("Key_Wickmere_PowerRecordData"), "0,4,0");
  dates().ResertPowRecord();
  EXPECT_EQ(Text("Key_Wickmere_PowerRecordData"), "10,5,1");
}

TEST_F(DateTimeMgrTest, CouponVideosAreHeldWithinZeroToThree) {
  dates().SetCouponVideoNumber(5);
  EXPECT_EQ(store.GetInt("Key_Wickmere_CouponVideoNumber", -9), 3);
  dates().SetCouponVideoNumber(-1);
  EXPECT_EQ(store.GetInt("Key_Wickmere_CouponVideoNumber", -9), 0);
}

TEST_F(DateTimeMgrTest, AnInterruptedNewDayRefillsAgainAtTheNextStart) {
  // The day stamp is written last: a store that lost it (the process died between the writes)
  // sees the new day again and the allowances are not lost.
  dates().RecordNewSignInTime();
  dates().SpendPowRecordNum(0);
  clock.Advance(86400);
  Restart();
  world->Get<DateTimeMgr>().RecordDateTimeData();
  store.SetString("Key_Wickmere_DateTimeData", "03/01/2026 10:00:00");  // as if never written
  world->Get<CurrencyMgr>().SpendCurrency(CurrencyType::Coupon, 2, 0);
  Restart();
  world->Get<DateTimeMgr>().RecordNewSignInTime();
  EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Coupon), 8);
  EXPECT_EQ(world->Get<DateTimeMgr>().LastDayTime(), clock.Now());
}

}  // namespace
}  // namespace game::test
