#pragma once
// ParticleSystem: an effect's playback clock and a simple particle count, nothing drawn. A
// system plays for `duration` seconds (wrapping when it loops) after `startDelay`, emits
// `emissionRate` particles per second while playing, and each particle lives `startLifetime`
// seconds. Stepped by the AnimationSystem on game time (time scale 0 holds it) or on real time
// when asked. Calls that take withChildren also act on the systems of the active objects below.
//
// States: Stopped (time rewinds on the next Play), Playing (a non-looping system stops by
// itself at the end of its duration; its particles live on), Paused (nothing moves).
// Simulate(t) fast-forwards by t seconds and leaves the system paused, so a caller can drive it
// on its own clock frame by frame.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentList.h"

namespace engine {

/// What Stop does with the particles already out.
enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  ParticleSystem() = default;
  /// Copying takes the settings; playback starts fresh.
  ParticleSystem(const ParticleSystem& o);

  /// Start playing (from the start when stopped, where it was when paused).
  void Play(bool withChildren = true);
  /// Stop emitting; the time rewinds on the next Play.
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Hold everything where it is.
  void Pause(bool withChildren = true);
  /// Remove every particle.
  void Clear(bool withChildren = true);
  /// Fast-forward by t seconds (from the start when restart), then leave the system paused.
  void Simulate(float t, bool withChildren = true, bool restart = true);

  /// True while playing (start delay included); false once stopped, paused or finished.
  bool isPlaying() const { return state_ == State::Playing; }
  /// True while paused (Pause, or after Simulate).
  bool isPaused() const { return state_ == State::Paused; }
  /// True when stopped with no particle left.
  bool isStopped() const { return state_ == State::Stopped && births_.empty(); }
  /// True while playing past the start delay.
  bool isEmitting() const { return state_ == State::Playing && delayLeft_ <= 0.0f; }
  /// True while playing or any particle lives.
  bool IsAlive() const { return state_ != State::Stopped || !births_.empty(); }
  /// Return the playback time in [0, duration].
  float time() const { return time_; }
  /// Return the number of live particles.
  int particleCount() const { return static_cast<int>(births_.size()); }

  /// Return the length of one run in seconds.
  float duration() const { return settings_.duration; }
  /// Set the duration in seconds (at least 0.05, as a real effect's would be).
  void SetDuration(float s);
  /// True when a run wraps instead of ending.
  bool loop() const { return settings_.loop; }
  void SetLoop(bool on) { settings_.loop = on; }
  /// True when enabling the component plays it from its start.
  bool playOnAwake() const { return settings_.playOnAwake; }
  void SetPlayOnAwake(bool on) { settings_.playOnAwake = on; }
  /// Return the seconds between Play and the first emission (negative reads as 0).
  float startDelay() const { return settings_.startDelay; }
  void SetStartDelay(float s);
  /// Return how long a particle lives in seconds (negative reads as 0).
  float startLifetime() const { return settings_.startLifetime; }
  void SetStartLifetime(float s);
  /// Return the particles emitted per second while playing (negative reads as 0).
  float emissionRate() const { return settings_.emissionRate; }
  void SetEmissionRate(float perSecond);
  /// Return the most particles alive at once (negative reads as 0).
  int maxParticles() const { return settings_.maxParticles; }
  void SetMaxParticles(int n);
  /// Return the multiplier of every step (negative reads as 0).
  float simulationSpeed() const { return settings_.simulationSpeed; }
  void SetSimulationSpeed(float s);
  /// True when it steps on real time instead of game time.
  bool unscaledTime() const { return settings_.unscaledTime; }
  void SetUnscaledTime(bool on) { settings_.unscaledTime = on; }

  /// Step by dt seconds (the AnimationSystem does this once per frame; a paused system holds).
  void Advance(float dt);

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Settings {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float emissionRate = 10.0f;
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool unscaledTime = false;
  };

  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void Restart();
  void Run(float dt);
  void Emit(double from, float span);
  void Sanitize();

  Settings settings_;
  State state_ = State::Stopped;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;  // fraction of a particle owed by the last step
  double clock_ = 0.0;      // seconds simulated since the component was made
  std::deque<double> births_;
  ListSlot slot_;
};

}  // namespace engine
