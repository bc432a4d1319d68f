/*
 * Adds up unscaled frame time, writes it into each enabled animation state and then samples the
 * pose.
 */
#include "core/widgets/AnimationRealTimePlay.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void AnimationRealTimePlay::Awake() {
  if (!mAnim) mAnim = GetComponent<engine::Animation>();
}

void AnimationRealTimePlay::OnEnable() { time = 0.0f; }

void AnimationRealTimePlay::Update() {
  engine::Animation* anim = mAnim.Get();
  if (!anim) return;
  time += world().time().unscaledDeltaTime;
  for (engine::AnimationState* state : anim->States()) {
    if (!state->enabled()) continue;
    // Normalized time is elapsed time over length: 3 s into a 2 s state gives 1.5. The check keeps
    // a zero length out of the division.
    if (state->length() > 0.0f)
      state->SetNormalizedTime(time / state->length());
    else
      state->SetTime(0.0f);
  }
  anim->Sample();  // show this frame's pose now
}

void AnimationRealTimePlay::VisitFields(engine::FieldVisitor& v) { v.Field("mAnim", mAnim); }

}  // namespace game
