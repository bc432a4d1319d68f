#pragma once
// The revive dialog of special levels (dialog 9): when shown it pauses the battle and counts
// down 10 s on game time; taps on the background speed it up, the give-up button appears after
// 3 s. The video revives the house once; running out, giving up or a failed video loses the
// battle.
#include "core/ui/NewUIDlg.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class ReviveDlg : public engine::Behaviour<ReviveDlg, NewUIDlg> {
 public:
  /// Seconds the offer stands.
  float totalTime = 10.0f;
  /// Seconds before the give-up button shows.
  float btnShowTime = 3.0f;
  engine::Ref<engine::UIText> timeText;
  /// Present, not driven.
  engine::Ref<engine::UIImage> fillImage;
  /// The video button and the give-up button.
  engine::Ref<engine::GameObject> vedioGo, continueGo;
  /// The two running countdowns.
  float curTime = 0.0f;
  float curShowTime = 0.0f;
  bool isCountDown = false;
  /// Seconds a background tap takes off both countdowns.
  float pointStepTime = 0.25f;

  /// Lay out the dialog ("Bg" button, label "Count", buttons "ReviveBtn" and "GiveUpBtn").
  static void Layout(engine::GameObject& root, ReviveDlg& dlg);
  /// Ask for the revive video.
  void Btn_OnReviveClick();
  /// The video's answer: revive on success, else lose.
  void CallBack(bool success);
  /// Give up: the battle is lost.
  void Btn_OnContinueClick();
  /// A tap on the background speeds the countdowns up.
  void Btn_OnPointBgClick();
  /// Same as CallBack (kept for the battle's callers).
  void OnVideoResult(bool success) { CallBack(success); }
  /// Same as Btn_OnContinueClick.
  void Btn_OnGiveUpClick() { Btn_OnContinueClick(); }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Result();
  void ShowCount();
};

}  // namespace game
