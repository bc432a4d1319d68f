#pragma once
// Helpers of the displacement, animal-clamp and rolling-stone tests on top of the kinds' world.
#include <string>

#include "engine/Animator.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::movingtraptest {

using trapkindtest::TrapKindsWorld;
using traptest::kDt;

/// Add an animator with one clip of the given length to a trap's object.
inline engine::Animator* AddAnimator(engine::Component* owner, const std::string& clip, float length) {
  auto* a = owner->gameObject()->AddComponent<engine::Animator>();
  a->AddClip(clip, length);
  return a;
}

/// Add an animation with clips of the given lengths to a trap's object.
inline engine::Animation* AddAnimation(engine::Component* owner,
                                       std::initializer_list<std::pair<const char*, float>> clips) {
  auto* a = owner->gameObject()->AddComponent<engine::Animation>();
  for (const auto& [name, length] : clips) a->AddClip(name, length);
  return a;
}

}  // namespace game::movingtraptest
