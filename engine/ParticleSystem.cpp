/*
 * Stores each particle as just a birth time on the system's own clock, oldest first. Advance and
 * Simulate both lead to Run, which moves the clock, uses up the start delay, advances the playback
 * time, lets Emit append births for the part of the step that played, then drops expired births
 * from the front. The control calls change state on the systems Targets lists.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimationSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {

constexpr float kMinDuration = 0.05f;

// A finite negative becomes 0, while NaN or infinity takes the fallback: -2 gives 0, NaN gives the
// fallback.
float NonNegative(float v, float fallback) {
  return std::isfinite(v) ? std::max(0.0f, v) : fallback;
}

}  // namespace

// The list slot is left at its default too, so the copy joins the stepping list through its own
// OnEnable.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour<ParticleSystem>(o), settings_(o.settings_) {}

// ---------------------------------------------------------------- settings

void ParticleSystem::SetDuration(float s) {
  settings_.duration = std::isfinite(s) ? std::max(kMinDuration, s) : 5.0f;
  // Keeps time within [0, duration]. A one-shot cut short this way stops on its next step and
  // emits nothing more.
  if (time_ > settings_.duration) time_ = settings_.duration;
}
void ParticleSystem::SetStartDelay(float s) { settings_.startDelay = NonNegative(s, 0.0f); }
void ParticleSystem::SetStartLifetime(float s) { settings_.startLifetime = NonNegative(s, 5.0f); }
void ParticleSystem::SetEmissionRate(float r) { settings_.emissionRate = NonNegative(r, 0.0f); }
// Lowering the cap removes no live particle; it only holds back new births in Emit.
void ParticleSystem::SetMaxParticles(int n) { settings_.maxParticles = std::max(0, n); }
void ParticleSystem::SetSimulationSpeed(float s) {
  settings_.simulationSpeed = NonNegative(s, 1.0f);
}

void ParticleSystem::Sanitize() {
  Settings& s = settings_;
  s.duration = std::isfinite(s.duration) ? std::max(kMinDuration, s.duration) : 5.0f;
  s.startDelay = NonNegative(s.startDelay, 0.0f);
  s.startLifetime = NonNegative(s.startLifetime, 5.0f);
  s.emissionRate = NonNegative(s.emissionRate, 0.0f);
  s.maxParticles = std::max(0, s.maxParticles);
  s.simulationSpeed = NonNegative(s.simulationSpeed, 1.0f);
}

// ---------------------------------------------------------------- control

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  std::vector<ParticleSystem*> out{this};
  if (withChildren && gameObject())
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>())
      if (p != this) out.push_back(p);
  return out;
}

void ParticleSystem::Restart() {
  time_ = 0.0f;
  // The delay is copied here, so changing the setting mid-run takes effect at the next restart.
  delayLeft_ = settings_.startDelay;
  emitCarry_ = 0.0f;
}

void ParticleSystem::PlaySelf() {
  // Without this, a second Play would do no harm, but a paused system must skip Restart below to
  // keep its time, delay and carry.
  if (state_ == State::Playing) return;
  if (state_ == State::Stopped) Restart();
  state_ = State::Playing;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* p : Targets(withChildren)) {
    p->state_ = State::Stopped;
    // Passes false because the loop already visits the children.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->Clear(false);
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren))
    if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) {
    p->births_.clear();
    p->emitCarry_ = 0.0f;
  }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  for (ParticleSystem* p : Targets(withChildren)) {
    if (restart) {
      p->births_.clear();
      p->Restart();
      p->state_ = State::Playing;
    }
    // A stopped system only ages its particles; it does not start again by itself.
    if (p->state_ == State::Paused) p->state_ = State::Playing;
    p->Run(t);
    // A one-shot that reached its end inside Run is already Stopped and stays that way.
    if (p->state_ == State::Playing) p->state_ = State::Paused;
  }
}

// ---------------------------------------------------------------- stepping

void ParticleSystem::Advance(float dt) {
  // Stopped systems still go through Run, so their remaining particles age and expire.
  if (state_ == State::Paused) return;
  Run(dt);
}

void ParticleSystem::Run(float dt) {
  // Written as a negated comparison so that NaN is rejected as well.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  const Settings& s = settings_;
  float d = dt * s.simulationSpeed;
  if (!(d > 0.0f)) return;
  clock_ += d;
  if (state_ == State::Playing) {
    float remaining = d;
    if (delayLeft_ > 0.0f) {
      float used = std::min(delayLeft_, remaining);
      delayLeft_ -= used;
      remaining -= used;
    }
    if (remaining > 0.0f) {
      // Emission starts where the delay ended: with 0.3 s of delay left and a 0.5 s step, it
      // starts 0.2 s before the new clock.
      double from = clock_ - remaining;
      float span = remaining;
      if (s.loop) {
        time_ = std::fmod(time_ + remaining, s.duration);
      } else {
        // Only the time left in the run emits: at 4.9 of 5 s, a 0.5 s step gives a span of 0.1.
        span = std::min(remaining, std::max(0.0f, s.duration - time_));
        time_ += span;
        if (time_ >= s.duration) {  // a one-shot effect ends with its duration
          time_ = s.duration;
          state_ = State::Stopped;
        }
      }
      Emit(from, span);
    }
  }
  // The lifetime is not stored per particle, so changing it also affects those already out.
  const double life = s.startLifetime;
  while (!births_.empty() && births_.front() + life <= clock_) births_.pop_front();
}

void ParticleSystem::Emit(double from, float span) {
  const Settings& s = settings_;
  if (!(span > 0.0f) || s.emissionRate <= 0.0f) return;
  const double rate = s.emissionRate;
  // Example: rate 10, carry 0.5 and span 0.25 owe 3 particles, born 0.05, 0.15 and 0.25 s after
  // from, with no carry left.
  const double owed = emitCarry_ + rate * span;
  const double whole = std::floor(owed);
  emitCarry_ = static_cast<float>(owed - whole);
  // Particles born longer than a lifetime ago are already gone: skip them (long Simulate calls).
  double first = std::max(0.0, whole - std::ceil(rate * s.startLifetime) - 1.0);
  for (double k = first; k < whole; k += 1.0) {
    double birth = from + (k + 1.0 - (owed - rate * span)) / rate;
    if (birth + s.startLifetime <= clock_) continue;
    if (births_.size() >= static_cast<size_t>(s.maxParticles)) break;
    births_.push_back(birth);
  }
}

// ---------------------------------------------------------------- lifecycle and data

void ParticleSystem::OnEnable() {
  world().Get<AnimationSystem>().particles().Add(this, slot_);
  if (settings_.playOnAwake) {  // a re-shown effect plays from its start
    // Restart leaves the births alone, so they are cleared separately.
    births_.clear();
    Restart();
    state_ = State::Playing;
  }
}

void ParticleSystem::OnDisable() {
  if (auto* sys = world().TryGet<AnimationSystem>()) sys->particles().Remove(this, slot_);
  else slot_.index = ListSlot::npos;
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
  auto& s = settings_;
  v.Field("duration", s.duration);
  v.Field("loop", s.loop);
  v.Field("playOnAwake", s.playOnAwake);
  v.Field("startDelay", s.startDelay);
  v.Field("startLifetime", s.startLifetime);
  v.Field("emissionRate", s.emissionRate);
  v.Field("maxParticles", s.maxParticles);
  v.Field("simulationSpeed", s.simulationSpeed);
  v.Field("unscaledTime", s.unscaledTime);
  // The visitor gets the fields themselves and can bypass the setters, so the limits are applied
  // again here.
  Sanitize();
}

}  // namespace engine
