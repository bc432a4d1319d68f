#pragma once
// AnimationSystem: the world's stepper for animations, animators and particle systems (game
// time, or real time for components that ask for it) and for audio (always real time). It runs
// as one hook in FramePhase::Tweens; components join its lists in OnEnable and leave in
// OnDisable, and are stepped in the order they joined.
#include "engine/ComponentList.h"
#include "engine/World.h"

namespace engine {

class Animation;
class Animator;
class ParticleSystem;

class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  /// Step everything once: dt of game time, unscaledDt of real time.
  void Step(float dt, float unscaledDt);

  /// Return the enabled components of each kind (they join and leave themselves).
  ComponentList<Animation>& animations() { return animations_; }
  ComponentList<Animator>& animators() { return animators_; }
  ComponentList<ParticleSystem>& particles() { return particles_; }

 private:
  World& world_;
  HookId hook_ = 0;
  ComponentList<Animation> animations_;
  ComponentList<Animator> animators_;
  ComponentList<ParticleSystem> particles_;
};

}  // namespace engine
