/*
 * Keeps the name of a current state and a clock for it. Play and CrossFade both go through Enter,
 * which sets the state, the blend time and the starting clock; Advance then moves the clock while
 * the component is in the AnimationSystem's list. Clip names and lengths sit in two parallel lists
 * in the settings and convert between seconds and normalized time.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/AnimationSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {

template <class M, class V>
V Lookup(const M& m, std::string_view name, V fallback) {
  auto it = m.find(name);
  return it == m.end() ? fallback : it->second;
}

// The map key is built as a std::string only on first use of a name; later stores find it through
// the string_view.
template <class M, class V>
void Store(M& m, std::string_view name, V v) {
  auto it = m.find(name);
  if (it == m.end()) m.emplace(std::string(name), v);
  else it->second = v;
}

}  // namespace

Animator::Animator(const Animator& o) : Behaviour<Animator>(o), settings_(o.settings_) {}

void Animator::Enter(std::string_view state, float fade, float normalizedTime) {
  // Entering the state that is already current leaves previous_ alone, but still restarts the
  // clock and counts as a change.
  if (current_ != state) {
    previous_ = current_;
    current_ = std::string(state);
  }
  transition_ = std::isfinite(fade) && fade > 0.0f ? fade : 0.0f;
  float n = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
  // For a 2 second clip, a normalizedTime of 0.25 starts the clock at 0.5. A state without a
  // usable clip length starts at 0.
  stateTime_ = n * ClipLength(state);
  ++changes_;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Enter(state, 0.0f, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float fade, int layer, float normalizedTime) {
  Enter(state, fade, normalizedTime);
}

float Animator::normalizedTime() const {
  float len = ClipLength(current_);
  return len > 0.0f ? stateTime_ / len : 0.0f;
}

void Animator::SetSpeed(float s) { settings_.speed = std::isfinite(s) ? s : 1.0f; }

void Animator::AddClip(std::string name, float length) {
  if (name.empty()) return;
  auto& s = settings_;
  for (size_t i = 0; i < s.clipNames.size(); ++i) {
    if (s.clipNames[i] != name) continue;
    if (s.clipLengths.size() <= i) s.clipLengths.resize(i + 1, 0.0f);
    s.clipLengths[i] = length;
    return;
  }
  // Padding or trimming the lengths first keeps both lists in step: with 3 names and 1 length, the
  // lengths grow to 3, so the new pair lands at index 3 in both.
  s.clipLengths.resize(s.clipNames.size(), 0.0f);
  s.clipNames.push_back(std::move(name));
  s.clipLengths.push_back(length);
}

float Animator::ClipLength(std::string_view name) const {
  if (name.empty()) return 0.0f;
  const auto& s = settings_;
  for (size_t i = 0; i < s.clipNames.size(); ++i) {
    if (s.clipNames[i] != name) continue;
    // Lists from data may differ in length; a clip without a good length reads as 0.
    float len = i < s.clipLengths.size() ? s.clipLengths[i] : 0.0f;
    return std::isfinite(len) && len > 0.0f ? len : 0.0f;
  }
  return 0.0f;
}

bool Animator::HasClip(std::string_view name) const {
  if (name.empty()) return false;
  for (auto& n : settings_.clipNames)
    if (n == name) return true;
  return false;
}

void Animator::SetTrigger(std::string_view name) { Store(triggers_, name, true); }
void Animator::ResetTrigger(std::string_view name) { Store(triggers_, name, false); }
bool Animator::GetTrigger(std::string_view name) const { return Lookup(triggers_, name, false); }
void Animator::SetBool(std::string_view name, bool v) { Store(bools_, name, v); }
bool Animator::GetBool(std::string_view name) const { return Lookup(bools_, name, false); }
void Animator::SetFloat(std::string_view name, float v) { Store(floats_, name, v); }
float Animator::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
void Animator::SetInteger(std::string_view name, int v) { Store(ints_, name, v); }
int Animator::GetInteger(std::string_view name) const { return Lookup(ints_, name, 0); }

void Animator::Advance(float dt) {
  if (!std::isfinite(dt) || current_.empty()) return;
  stateTime_ += dt * settings_.speed;
}

void Animator::OnEnable() {
  world().Get<AnimationSystem>().animators().Add(this, slot_);
  // Like a freshly shown model: back in the default state with no pending triggers.
  triggers_.clear();
  // Without a default state, the current state and its clock carry over from before the disable.
  // Bools, floats and integers are kept in either case.
  if (!settings_.defaultState.empty()) {
    previous_.clear();
    current_ = settings_.defaultState;
    stateTime_ = 0.0f;
    transition_ = 0.0f;
  }
}

void Animator::OnDisable() {
  if (auto* sys = world().TryGet<AnimationSystem>()) sys->animators().Remove(this, slot_);
  else slot_.index = ListSlot::npos;
}

void Animator::VisitFields(FieldVisitor& v) {
  auto& s = settings_;
  v.Field("defaultState", s.defaultState);
  v.Field("speed", s.speed);
  v.Field("unscaledTime", s.unscaledTime);
  v.Field("clips", s.clipNames);
  v.Field("clipLengths", s.clipLengths);
  // The visitor can write the field directly, past SetSpeed, and a non-finite speed would spoil
  // stateTime_ in Advance.
  if (!std::isfinite(s.speed)) s.speed = 1.0f;
}

}  // namespace engine
