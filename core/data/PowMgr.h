#pragma once
// Stamina: the counter every battle costs, its natural maximum of 20, and the recovery of one
// point every 360 seconds of wall time while below it (the time the game was closed included).
// Rewards may lift the counter above 20. Also a daily allowance of free stamina videos.
#include <functional>

#include "core/services/IUpdate.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class PowMgr : public IUpdate {
 public:
  static constexpr const char* keyPow = "Pow";
  static constexpr const char* keyPowLastTime = "PowStartTime";
  static constexpr const char* Key_Brookvane_VedioTimesData = "Key_Brookvane_VedioTimesData";
  static constexpr const char* Key_Brookvane_VedioDateTimeData =
      "Key_Brookvane_VedioDateTimeData";
  /// The maximum natural recovery reaches.
  static constexpr int _allPow = 20;
  /// Seconds per regained point.
  static constexpr int EnergyRecoveryStep = 360;
  /// Free stamina videos per day.
  static constexpr int kDailyVideos = 10;

  /// Load (crediting the time the game was closed) and register with the per-frame registry.
  explicit PowMgr(engine::World& world);
  PowMgr(const PowMgr&) = delete;
  PowMgr& operator=(const PowMgr&) = delete;

  /// Return the manager of the current world.
  static PowMgr& Instance();

  /// Return the counter.
  int curPow() const { return _curPow; }
  /// Set the counter (never below 0), starting or stopping the recovery timer; stores it.
  void SetCurPow(int value);
  /// True while the recovery timer runs (the counter is below 20).
  bool IsCountDown() const { return isCountDown; }
  /// Return the moment the running recovery step is measured from.
  const engine::DateTime& startTime() const { return _startTime; }
  /// Set the moment the running step is measured from; stores it.
  void SetStartTime(const engine::DateTime& t);
  /// Return the seconds to the next point (0..360).
  float GetPowNumTime() const { return countDown; }
  /// True when the counter is at least 20.
  bool IsFullPower() const { return _curPow >= _allPow; }
  /// True when the counter is at least pow.
  bool hasEnoughPow(int pow) const { return _curPow >= pow; }
  /// Return the natural maximum (20).
  int GetAllPower() const { return _allPow; }
  /// Credit stamina: without a cap for rewards (isProp), up to 20 for recovery; raises
  /// refreshEvent in every case.
  void AddPow(int pow, bool isProp);
  /// Spend stamina: false (no change) when short; 0 succeeds without an event.
  bool expendPow(int pow);
  /// Call cb at once with the result of expendPow(num).
  void Buy(int num, const std::function<void(bool)>& cb);
  /// Return the free stamina videos left today.
  int GetFreeVedioTimes() const { return curVedioTimes; }
  /// Use one free stamina video; stores the count.
  void GetPowerCallBack();
  /// The per-frame recovery step (called by the per-frame registry).
  void OnUpdate() override;

  /// Raised by AddPow and by expendPow after a change.
  engine::Event<> refreshEvent;

 private:
  engine::World& world_;
  int _curPow = 0;
  int timeStep = EnergyRecoveryStep;
  bool isCountDown = false;
  engine::DateTime _startTime;
  float countDown = 0;
  int curVedioTimes = kDailyVideos;
  engine::DateTime curDateTime;
};

}  // namespace game
