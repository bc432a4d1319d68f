#include "core/data/DateTimeMgr.h"

#include <algorithm>

#include "core/config/TaskInfo.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataText.h"
#include "core/data/TaskDataMgr.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {

DateTimeMgr::DateTimeMgr(engine::World& world) : world_(world) {
  auto& store = world_.settings();
  lastDayTime = DataText::ParseDateOrMin(store.GetString(Key_Wickmere_DateTimeData, ""),
                                         Key_Wickmere_DateTimeData);
  goldDlgTime = DataText::ParseDateOrMin(store.GetString(Key_Wickmere_GoldDlgTimeData, ""),
                                         Key_Wickmere_GoldDlgTimeData);
  LoadingPowRecordData();
  int coupons = store.GetInt(Key_Wickmere_CouponVideoNumber, kDailyCouponVideos);
  couponVideoNumber = DataText::Clamp(coupons, 0, kDailyCouponVideos);
  if (couponVideoNumber != coupons)
    DataText::LogRepair(Key_Wickmere_CouponVideoNumber, "held within 0..3");
}

DateTimeMgr& DateTimeMgr::Instance() { return engine::World::Current().Get<DateTimeMgr>(); }

void DateTimeMgr::LoadingPowRecordData() {
  std::string text = world_.settings().GetString(Key_Wickmere_PowerRecordData, "10,5,1");
  auto nums = DataText::ParseIntList(text, ',', Key_Wickmere_PowerRecordData);
  if (nums.size() < 3) {
    DataText::LogRepair(Key_Wickmere_PowerRecordData, "fewer than three counts: the daily values");
    return;  // the members already hold the daily values
  }
  if (nums[0] < 0 || nums[1] < 0 || nums[2] < 0)
    DataText::LogRepair(Key_Wickmere_PowerRecordData, "a negative count reads as 0");
  powRecordNum_Ad = std::max(nums[0], 0);
  powRecordNum_Diamond = std::max(nums[1], 0);
  powRecordBoxNum = std::max(nums[2], 0);
}

void DateTimeMgr::RecordNewSignInTime() {
  if (DataText::IsLaterDay(lastDayTime, world_.clock().Now())) RecordDateTimeData();
}

void DateTimeMgr::RecordDateTimeData() {
  // The refills go first and the day stamp last: an interruption between the writes repeats the
  // refill at the next start instead of losing the day's allowances.
  world_.Get<TaskDataMgr>().TaskDataRecord(TaskType::SignInDay, 1);
  world_.Get<CurrencyMgr>().AddCurrency(CurrencyType::Coupon, 100, 101);
  SetCouponVideoNumber(kDailyCouponVideos);
  ResertPowRecord();
  lastDayTime = world_.clock().Now();
  SaveData();
}

void DateTimeMgr::SaveData() {
  world_.settings().SetString(Key_Wickmere_DateTimeData, DataText::FormatDate(lastDayTime));
}

bool DateTimeMgr::IsFullShowGoldDlg() {
  engine::DateTime now = world_.clock().Now();
  if (DataText::SecondsBetween(goldDlgTime, now) <= kGoldDlgSeconds) return false;
  goldDlgTime = now;
  world_.settings().SetString(Key_Wickmere_GoldDlgTimeData, DataText::FormatDate(goldDlgTime));
  return true;
}

int DateTimeMgr::GetPowRecordNum(int id) const {
  return id == 0 ? powRecordNum_Ad : powRecordNum_Diamond;
}

void DateTimeMgr::SpendPowRecordNum(int id) {
  int& count = id == 0 ? powRecordNum_Ad : powRecordNum_Diamond;
  count = std::max(count - 1, 0);
  SavePowRecordData();
}

void DateTimeMgr::SetPowRecordBoxNum(int value) {
  powRecordBoxNum = value;
  SavePowRecordData();
}

void DateTimeMgr::ResertPowRecord() {
  powRecordNum_Ad = kDailyVideos;
  powRecordNum_Diamond = kDailyDiamondBuys;
  powRecordBoxNum = kDailyBoxes;
  SavePowRecordData();
}

void DateTimeMgr::SavePowRecordData() {
  world_.settings().SetString(Key_Wickmere_PowerRecordData,
                              std::to_string(powRecordNum_Ad) + "," +
                                  std::to_string(powRecordNum_Diamond) + "," +
                                  std::to_string(powRecordBoxNum));
}

void DateTimeMgr::SetCouponVideoNumber(int value) {
  couponVideoNumber = DataText::Clamp(value, 0, kDailyCouponVideos);
  world_.settings().SetInt(Key_Wickmere_CouponVideoNumber, couponVideoNumber);
}

}  // namespace game
