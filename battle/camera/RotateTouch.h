#pragma once
// The turn slider: its value is the camera pivot's yaw in degrees.
#include "engine/Component.h"

namespace engine {
class UISlider;
}

namespace game {

class RotateTouch : public engine::Behaviour<RotateTouch> {
 public:
  /// Seconds after the last change at which turning counts as over.
  static constexpr float kRotateHold = 0.5f;

  /// The slider (scene); the one on this object when not set.
  engine::Ref<engine::UISlider> m_slider;
  /// Seconds since the last change while turning.
  float waitTime = 0.0f;

  /// The slider's value changed: turn the pivot to it.
  void OnValueChange(float value);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
