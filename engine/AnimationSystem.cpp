/*
 * Hooks into the Tweens phase of the frame and passes the world's scaled and unscaled delta times
 * to Step, which advances animations, then animators, then particle systems, then audio.
 */
#include "engine/AnimationSystem.h"

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/AudioSystem.h"
#include "engine/ParticleSystem.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  hook_ = world_.AddHook(FramePhase::Tweens, [this] {
    const TimeState& t = world_.time();
    Step(t.deltaTime, t.unscaledDeltaTime);
  });
}

// The hook's lambda captures this, so it must not outlive the object.
AnimationSystem::~AnimationSystem() { world_.RemoveHook(hook_); }

void AnimationSystem::Step(float dt, float unscaledDt) {
  animations_.ForEach([&](Animation& a) { a.Advance(a.unscaledTime() ? unscaledDt : dt); });
  animators_.ForEach([&](Animator& a) { a.Advance(a.unscaledTime() ? unscaledDt : dt); });
  particles_.ForEach([&](ParticleSystem& p) { p.Advance(p.unscaledTime() ? unscaledDt : dt); });
  // Audio never follows the time scale.
  if (auto* audio = world_.TryGet<AudioSystem>()) audio->Step(unscaledDt);
}

}  // namespace engine
