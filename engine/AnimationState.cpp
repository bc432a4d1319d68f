/*
 * Holds the setters that guard a clip's playback values, turning non-finite input into 0 before it
 * can reach the stepping code.
 */
#include "engine/AnimationState.h"

#include <cmath>
#include <utility>

#include "engine/Math.h"

namespace engine {

AnimationState::AnimationState(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length), wrap_(wrap) {}

void AnimationState::SetWrapMode(WrapMode w) {
  wrap_ = w;
  wrapSetByCode_ = true;
}

void AnimationState::SetTime(float t) { time_ = std::isfinite(t) ? t : 0.0f; }

float AnimationState::normalizedTime() const { return length_ > 0.0f ? time_ / length_ : 0.0f; }

// Half of a 4 s clip gives 2 s; a clip of length 0 ends up at 0.
void AnimationState::SetNormalizedTime(float n) { SetTime(n * length_); }

void AnimationState::SetSpeed(float s) { speed_ = std::isfinite(s) ? s : 0.0f; }

void AnimationState::SetWeight(float w) {
  weight_ = std::isfinite(w) ? Mathf::Clamp01(w) : 0.0f;
  fading_ = false;
}

}  // namespace engine
