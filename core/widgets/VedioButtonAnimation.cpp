/*
 * While enabled, a routine plays a sequence that grows, shakes and shrinks the object, waits
 * kCycleSeconds and plays it again.
 */
#include "core/widgets/VedioButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace game {

void VedioButtonAnimation::OnEnable() {
  rect = GetComponent<engine::UIRect>();
  // Wobble tests this flag before its first pass, so it has to be true before the routine starts.
  isStartTween = true;
  _corotine = StartRoutine(Wobble());
}

void VedioButtonAnimation::OnDisable() {
  StopRoutine(_corotine);
  _corotine = 0;
}

engine::Routine VedioButtonAnimation::Wobble() {
  while (isStartTween) {
    PlayOnce();
    co_await engine::WaitSeconds(kCycleSeconds);
  }
}

void VedioButtonAnimation::PlayOnce() {
  namespace T = engine::Tweens;
  engine::Transform& tf = rect ? rect->transform() : transform();
  // The steps add up to 0.5 + 0.2 + 0.6 of turning + 0.2 + 1.5 = 3 s.
  auto seq = T::Sequence();
  seq->Append(T::DoScale(tf, 1.0f, 0.5f));
  seq->Append(T::DoScale(tf, 1.3f, 0.2f));
  // The first and last turns cover 5 in 0.05 s and those between cover 10 in 0.1 s, so the average
  // turning speed stays the same throughout.
  seq->Append(T::DoLocalRotateZ(tf, 5.0f, 0.05f));
  seq->Append(T::DoLocalRotateZ(tf, -5.0f, 0.1f));
  seq->Append(T::DoLocalRotateZ(tf, 5.0f, 0.1f));
  seq->Append(T::DoLocalRotateZ(tf, -5.0f, 0.1f));
  seq->Append(T::DoLocalRotateZ(tf, 5.0f, 0.1f));
  seq->Append(T::DoLocalRotateZ(tf, -5.0f, 0.1f));
  seq->Append(T::DoLocalRotateZ(tf, 0.0f, 0.05f));
  seq->Append(T::DoScale(tf, 1.0f, 0.2f));
  seq->Append(T::DoScale(tf, 1.0f, 1.5f));  // the rest before the next wobble
}

}  // namespace game
