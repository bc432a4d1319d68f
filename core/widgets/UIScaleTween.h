#pragma once
// A repeating attention wobble: the object rests for tweenTime seconds, then wobbles for 0.5 s,
// and again, for as long as it is shown.
#include "engine/Component.h"
#include "engine/Tween.h"

namespace game {

class UIScaleTween : public engine::Behaviour<UIScaleTween> {
 public:
  /// Seconds of rest before each wobble.
  float tweenTime = 3.0f;
  /// The running sequence.
  engine::TweenHandle m_Sequene;

  /// Start the rest-and-wobble sequence afresh (it restarts itself at its end).
  void Tween();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
