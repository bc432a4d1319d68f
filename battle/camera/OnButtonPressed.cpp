/*
 * Notes when a press began and, once it has outlasted the delay, asks the camera hub for one
 * turning step per frame. Lifting the pointer or sliding off the button ends the press.
 */
#include "battle/camera/OnButtonPressed.h"

#include "battle/camera/InputTouch.h"
#include "engine/World.h"

namespace game {

void OnButtonPressed::OnPointerDown(engine::PointerEventData&) {
  isDown = true;
  lastIsDownTime = world().time().time;
}

void OnButtonPressed::OnPointerUp(engine::PointerEventData&) { Release(); }

void OnButtonPressed::OnPointerExit(engine::PointerEventData&) { Release(); }

void OnButtonPressed::Release() {
  isDown = false;
  if (InputTouch* touch = InputTouch::Instance(world())) touch->IsRotate = false;
}

void OnButtonPressed::Update() {
  // With the default delay, a tap of 0.2 seconds or less turns nothing.
  if (!isDown || world().time().time - lastIsDownTime <= static_cast<double>(delay)) return;
  if (InputTouch* touch = InputTouch::Instance(world())) touch->CamerateRotate(rotateMul);
}

void OnButtonPressed::VisitFields(engine::FieldVisitor& v) {
  v.Field("delay", delay);
  v.Field("rotateMul", rotateMul);
}

}  // namespace game
