#include "core/data/PowMgr.h"

#include <algorithm>

#include "core/data/DataText.h"
#include "core/services/UpdateMgr.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {

PowMgr::PowMgr(engine::World& world) : world_(world) {
  auto& store = world_.settings();
  const engine::DateTime now = world_.clock().Now();
  curDateTime = now;
  timeStep = EnergyRecoveryStep;
  std::string startText = store.GetString(keyPowLastTime, "");
  if (startText.empty()) {
    SetCurPow(_allPow);
    SetStartTime(now);
  } else {
    int stored = store.GetInt(keyPow, _allPow);
    if (stored < 0) DataText::LogRepair(keyPow, "a negative counter reads as 0");
    _curPow = std::max(stored, 0);
    if (_curPow >= _allPow) {
      isCountDown = false;
    } else {
      isCountDown = true;
      auto start = DataText::TryParseDate(startText);
      if (!start || *start > now) {
        // An unreadable start or one in the future (the clock was moved back) credits nothing:
        // recovery is measured from now.
        DataText::LogRepair(keyPowLastTime, "unusable recovery start: measured from now");
        countDown = static_cast<float>(timeStep);
        SetStartTime(now);
      } else {
        // The closed time is credited in whole steps, up to the cap; the partial step counts on.
        // The points are stored before the moved start, so an interruption between the two
        // writes cannot lose them.
        int64_t elapsed = DataText::SecondsBetween(*start, now);
        int64_t rest = elapsed % timeStep;
        countDown = static_cast<float>(timeStep - rest);
        int64_t steps = std::min<int64_t>(elapsed / timeStep, _allPow - _curPow);
        SetCurPow(_curPow + static_cast<int>(steps));
        SetStartTime(now.AddSeconds(-rest));
      }
    }
  }

  curVedioTimes = store.GetInt(Key_Brookvane_VedioTimesData, kDailyVideos);
  curDateTime = DataText::ParseDateOrMin(
      store.GetString(Key_Brookvane_VedioDateTimeData,
                      DataText::FormatDate(engine::DateTime::MinValue())),
      Key_Brookvane_VedioDateTimeData);
  if (curDateTime.DayOfYear() < now.DayOfYear()) {
    curDateTime = now;
    store.SetString(Key_Brookvane_VedioDateTimeData, DataText::FormatDate(curDateTime));
    curVedioTimes = kDailyVideos;
    store.SetInt(Key_Brookvane_VedioTimesData, curVedioTimes);
  }

  UpdateMgr::Rigist(this);
}

PowMgr& PowMgr::Instance() { return engine::World::Current().Get<PowMgr>(); }

void PowMgr::SetCurPow(int value) {
  if (value == _curPow) return;
  _curPow = std::max(value, 0);
  if (_curPow < _allPow && !isCountDown) {
    isCountDown = true;
    SetStartTime(world_.clock().Now());
    countDown = static_cast<float>(timeStep);
  } else if (_curPow >= _allPow) {
    isCountDown = false;
  }
  world_.settings().SetInt(keyPow, _curPow);
}

void PowMgr::SetStartTime(const engine::DateTime& t) {
  _startTime = t;
  world_.settings().SetString(keyPowLastTime, DataText::FormatDate(t));
}

void PowMgr::AddPow(int pow, bool isProp) {
  if (isProp) {
    SetCurPow(DataText::AddClamped(_curPow, pow));
  } else if (_curPow < _allPow) {
    SetCurPow(std::min(DataText::AddClamped(_curPow, pow), _allPow));
  }
  refreshEvent.Raise();
}

bool PowMgr::expendPow(int pow) {
  if (pow < 0 || _curPow < pow) return false;
  if (pow == 0) return true;
  SetCurPow(_curPow - pow);
  refreshEvent.Raise();
  return true;
}

void PowMgr::Buy(int num, const std::function<void(bool)>& cb) {
  bool ok = expendPow(num);
  if (cb) cb(ok);
}

void PowMgr::GetPowerCallBack() {
  curVedioTimes -= 1;
  world_.settings().SetInt(Key_Brookvane_VedioTimesData, curVedioTimes);
}

void PowMgr::OnUpdate() {
  if (!isCountDown) return;
  const engine::DateTime now = world_.clock().Now();
  int64_t elapsed = DataText::SecondsBetween(_startTime, now);
  if (elapsed < 0) {
    // The clock was moved back while running: measure the step from now rather than wait for
    // the clock to pass a start that lies in the future.
    SetStartTime(now);
    countDown = static_cast<float>(timeStep);
    return;
  }
  if (elapsed > timeStep) {
    AddPow(static_cast<int>(std::min<int64_t>(elapsed / timeStep, _allPow)), false);
    SetStartTime(now);
  }
  countDown = static_cast<float>(std::clamp<int64_t>(timeStep - elapsed, 0, timeStep));
}

}  // namespace game
