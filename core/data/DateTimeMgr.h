#pragma once
// The first start on a new calendar day and the daily allowances it restores: the stamina
// dialog's purchase counters, the coupon videos, the coupons themselves and one step of the
// sign-in-day task. Also the gold dialog's 120-second throttle.
#include "engine/DateTime.h"

namespace engine {
class World;
}

namespace game {

class DateTimeMgr {
 public:
  static constexpr const char* Key_Wickmere_DateTimeData = "Key_Wickmere_DateTimeData";
  static constexpr const char* Key_Wickmere_GoldDlgTimeData = "Key_Wickmere_GoldDlgTimeData";
  static constexpr const char* Key_Wickmere_PowerRecordData = "Key_Wickmere_PowerRecordData";
  static constexpr const char* Key_Wickmere_CouponVideoNumber = "Key_Wickmere_CouponVideoNumber";
  /// The daily allowances: stamina videos, stamina purchases with diamonds, bonus chests.
  static constexpr int kDailyVideos = 10;
  static constexpr int kDailyDiamondBuys = 5;
  static constexpr int kDailyBoxes = 1;
  /// Coupon videos per day.
  static constexpr int kDailyCouponVideos = 3;
  /// Seconds the gold dialog stays throttled.
  static constexpr int kGoldDlgSeconds = 120;

  explicit DateTimeMgr(engine::World& world);

  /// Return the manager of the current world.
  static DateTimeMgr& Instance();

  /// Restore the daily allowances when this start is on a later calendar day than the last.
  void RecordNewSignInTime();
  /// Restore the daily allowances now and record today as the last new day.
  void RecordDateTimeData();
  /// Store the last new day.
  void SaveData();
  /// True (and the throttle restarts) when more than 120 s passed since it last let one through.
  bool IsFullShowGoldDlg();
  /// Return the stamina videos left (id 0) or the diamond purchases left (any other id).
  int GetPowRecordNum(int id) const;
  /// Spend one of that count (never below 0) and store the record.
  void SpendPowRecordNum(int id);
  /// Return the stamina bonus chests left today.
  int PowRecordBoxNum() const { return powRecordBoxNum; }
  /// Set the stamina bonus chests left today and store the record.
  void SetPowRecordBoxNum(int value);
  /// Reset the three counts to the daily values and store them.
  void ResertPowRecord();
  /// Store the record "videos,diamonds,chests".
  void SavePowRecordData();
  /// Return the coupon videos left today (0..3).
  int CouponVideoNumber() const { return couponVideoNumber; }
  /// Set the coupon videos left today, held within 0..3, and store it.
  void SetCouponVideoNumber(int value);
  /// Return when the last new day was recorded.
  const engine::DateTime& LastDayTime() const { return lastDayTime; }

 private:
  void LoadingPowRecordData();

  engine::World& world_;
  engine::DateTime lastDayTime;
  engine::DateTime goldDlgTime;
  int powRecordNum_Ad = kDailyVideos;
  int powRecordNum_Diamond = kDailyDiamondBuys;
  int powRecordBoxNum = kDailyBoxes;
  int couponVideoNumber = kDailyCouponVideos;
};

}  // namespace game
