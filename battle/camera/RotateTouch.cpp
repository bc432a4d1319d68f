/*
 * Passes slider changes to the camera hub and decides when such a turn is over. Each change
 * restarts the clock that Update runs while the hub's IsRotate is set.
 */
#include "battle/camera/RotateTouch.h"

#include "battle/camera/InputTouch.h"
#include "engine/UISlider.h"
#include "engine/World.h"

namespace game {

void RotateTouch::Start() {
  if (!m_slider) m_slider = GetComponent<engine::UISlider>();
  engine::UISlider* slider = m_slider.Get();
  if (!slider) return;
  // Set silently and before the listener is added, so the starting value does not turn the pivot.
  slider->SetValueWithoutNotify(0.0f);
  slider->onValueChanged.Add(this, [this](float v) { OnValueChange(v); });
}

void RotateTouch::OnValueChange(float value) {
  if (InputTouch* touch = InputTouch::Instance(world())) touch->CameraRotate(value);
  waitTime = 0.0f;
}

void RotateTouch::Update() {
  InputTouch* touch = InputTouch::Instance(world());
  if (!touch || !touch->IsRotate) return;
  waitTime += world().time().deltaTime;
  if (waitTime >= kRotateHold) touch->IsRotate = false;
}

void RotateTouch::VisitFields(engine::FieldVisitor& v) { v.Field("m_slider", m_slider); }

}  // namespace game
