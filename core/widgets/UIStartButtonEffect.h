#pragma once
// The pulse of the battle start button while the player places traps: once the card choice has
// ended, the button pulses five times every 2 x waitTime seconds (first after waitTime) until
// the battle starts. A pulse running when the battle starts plays to its end.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace game {

class UIStartButtonEffect : public engine::Behaviour<UIStartButtonEffect> {
 public:
  /// The wait counts while true (from the card choice's end until the battle starts).
  bool isPlayStart = false;
  /// Seconds between flips of isEffect.
  float waitTime = 5.0f;
  /// Seconds counted since the last flip.
  float curWaitTime = 0.0f;
  /// Flips every waitTime; a pulse starts when it turns true.
  bool isEffect = false;
  /// The running pulse.
  engine::TweenHandle startButtonSq;

  /// The card choice ended: start counting.
  void StartWait();
  /// The battle started: stop counting (a running pulse plays on).
  void EndWait();
  /// Stop any pulse; with isOpen start one (five times 0.3 s), else set the scale to 1.
  void StartButtonEffect(bool isOpen);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::EventToken startToken_ = 0;
  engine::EventToken choiceToken_ = 0;
};

}  // namespace game
