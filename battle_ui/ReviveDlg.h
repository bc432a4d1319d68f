#pragma once
// The revive dialog of special levels (dialog 9), in the part the battle relies on so far: when
// shown it pauses the battle and counts down in real time; at zero, or when the player gives up
// or the video fails, it closes and the battle is lost; when the video succeeds it closes and
// the battle state revives the house. Until the ad service exists the revive button stands for
// a video that succeeded.
#include "core/ui/NewUIDlg.h"

namespace game {

class ReviveDlg : public engine::Behaviour<ReviveDlg, NewUIDlg> {
 public:
  /// Real seconds the offer stands.
  float countDownTime = 5.0f;
  /// Real seconds left.
  float curTime = 0.0f;

  /// Lay out the dialog (label "Count", buttons "ReviveBtn" and "GiveUpBtn").
  static void Layout(engine::GameObject& root, ReviveDlg& dlg);
  /// The video ended: revive on success, else lose the battle.
  void OnVideoResult(bool success);
  /// The player declines: the battle is lost.
  void Btn_OnGiveUpClick();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Close();
  void ShowCount();
};

}  // namespace game
