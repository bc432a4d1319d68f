/*
 * Times a press in real seconds: OnPointerDown restarts the clock, and Update adds unscaled time
 * until totalDelay is reached and sets isPress.
 */
#include "battle/camera/UIGMOperationPress.h"

#include "core/sound/SoundSys.h"
#include "engine/World.h"

namespace game {

void UIGMOperationPress::OnPointerDown(engine::PointerEventData&) {
  LastDownTime = 0.0f;
  isPress = false;
  IsDown = true;
  if (SoundSys* sound = SoundSys::Instance(world())) sound->PlaySoundByType(SoundType::CommonButton);
}

void UIGMOperationPress::OnPointerUp(engine::PointerEventData&) {
  IsDown = false;
  isPress = false;
}

void UIGMOperationPress::OnPointerExit(engine::PointerEventData&) { IsDown = false; }

void UIGMOperationPress::Update() {
  // Once isPress is set the clock stops, so LastDownTime stays near totalDelay however long the
  // button is held.
  if (!IsDown || isPress) return;
  LastDownTime += world().time().unscaledDeltaTime;
  if (LastDownTime >= totalDelay) isPress = true;
}

void UIGMOperationPress::VisitFields(engine::FieldVisitor& v) {
  v.Field("btnId", btnId);
  v.Field("totalDelay", totalDelay);
}

}  // namespace game
