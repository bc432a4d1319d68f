#pragma once
// The hidden combo button of the battle: once the secret hit chain was made it shakes every 5 s;
// ten taps within 60 s of the first one switch the battle to its dark look, which the back
// button switches off again.
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class Animation;
class GameObject;
class UIRect;
}  // namespace engine

namespace game {

class UISecretCombo : public engine::Behaviour<UISecretCombo> {
 public:
  /// The shaking icon.
  engine::Ref<engine::UIRect> iconRect;
  /// The tap button (shown while the chain waits for its taps).
  engine::Ref<engine::GameObject> pointBtnGo;
  /// The back-to-normal button.
  engine::Ref<engine::GameObject> repairBtnGo;
  engine::Ref<engine::GameObject> thunderEffectGo;
  /// The dark background (may be empty).
  engine::Ref<engine::GameObject> bgImageGo;
  /// Animations of the dark look.
  std::vector<engine::Ref<engine::Animation>> aniList;
  /// Taps so far.
  int pointNum = 0;
  /// Seconds since the first tap.
  float countDownT = 0.0f;
  /// The 60 s tap window runs.
  bool isCountDownStay = false;
  /// Seconds since the last shake.
  float shakeTime = 0.0f;
  /// The running shake.
  engine::TweenHandle m_Sequence;

  /// Lay out the widget on go (button "PointBtn" with icon "Icon", button "RepairBtn", effect
  /// "Thunder", background "DarkBg" with one dark-look animation) and return it.
  static UISecretCombo* Build(engine::GameObject& go);
  /// Count a tap on the hidden button (only while the chain waits for its taps).
  void Btn_OnPointClick();
  /// Switch the dark look off (only while it is on).
  void Btn_OnRepairClick();
  /// Show the buttons and looks of the current state.
  void Refresh();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Shake();
  void StopShake();
};

}  // namespace game
