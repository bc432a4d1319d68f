#pragma once
// The battle-gold top-up (tip 26): 200 battle gold for a video, once per battle. Bought during a
// wave it holds the battle paused through a 4 s count-down; between waves it ends at once.
// Opened with a callback that resumes the battle.
#include <cstdint>
#include <functional>

#include "core/services/Params.h"
#include "core/ui/NewUITip.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
}

namespace game {

class AddChickenTip : public engine::Behaviour<AddChickenTip, NewUITip> {
 public:
  /// Battle gold a video gives.
  static constexpr int kAddGold = 200;
  /// Seconds of the resume count-down.
  static constexpr float kCountDownTime = 4.0f;

  /// The offer and the resume count-down.
  engine::Ref<engine::GameObject> normalPanel, countDownPanel;
  engine::Ref<engine::UIText> countDownText;
  /// The callback handed in by the opener.
  std::function<void()> CloseClick;
  bool isCountDown = false;
  /// Seconds left.
  float countTimes = 0.0f;

  /// Lay out the tip (buttons "NormalPanel/VedioBtn", "NormalPanel/ContinueBtn").
  static void Layout(engine::GameObject& root, AddChickenTip& tip);

  /// Video button: 200 battle gold for a video.
  void Btn_OnVedioClick();
  /// Continue button: resume and close.
  void Btn_OnContinueClick();
  /// Start the 4 s count-down.
  void StartCountDown();
  /// End the tip: resume the battle and close.
  void EndCountDown();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnParam(const ParamsPtr& p);
  void Close();
  // A showing's serial: a video answer of an earlier showing is dropped.
  uint64_t showSerial_ = 0;
};

}  // namespace game
