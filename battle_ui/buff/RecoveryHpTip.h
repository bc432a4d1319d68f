#pragma once
// The house repair offer (tip 14), before the last wave when the house has lost hit points: 999
// hit points (capped at the total) for a video. Opened with a callback that shows the next-wave
// button; the battle stays paused.
#include <cstdint>
#include <functional>

#include "core/services/Params.h"
#include "core/ui/NewUITip.h"

namespace game {

class RecoveryHpTip : public engine::Behaviour<RecoveryHpTip, NewUITip> {
 public:
  /// Hit points a repair heals.
  static constexpr int kRepairHp = 999;

  /// The callback handed in by the opener.
  std::function<void()> CloseClick;

  /// Lay out the tip (buttons "RecoveryBtn", "ContinueBtn").
  static void Layout(engine::GameObject& root, RecoveryHpTip& tip);

  /// Repair button: heal for a video, then close.
  void Btn_OnRecoveryClick();
  /// Continue button: close.
  void Btn_OnContinueClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParam(const ParamsPtr& p);
  void Repair();
  void Close();
  // A showing's serial: a video answer of an earlier showing is dropped.
  uint64_t showSerial_ = 0;
};

}  // namespace game
