#pragma once
// Animator: a state-machine animation player reduced to what game code needs of it: the current
// state (set by Play or CrossFade), the time spent in it, a speed, the clip lengths of its
// controller, and the parameters game code sets (triggers, bools, floats, integers), recorded so
// tests can read them. No transitions run by themselves.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentList.h"

namespace engine {

class Animator : public Behaviour<Animator> {
 public:
  Animator() = default;
  /// Copying takes the authored clips and settings; the state and parameters start fresh.
  Animator(const Animator& o);

  /// Enter a state at once, at a share of its clip's length (layer is recorded only).
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  /// Enter a state with a blend of fade seconds (recorded; the state is current at once).
  void CrossFade(std::string_view state, float fade, int layer = 0, float normalizedTime = 0.0f);

  /// Return the current state, or "" before the first Play without a default state.
  const std::string& currentState() const { return current_; }
  /// Return the state before the current one.
  const std::string& previousState() const { return previous_; }
  /// Return the blend time asked for by the last CrossFade (0 after Play).
  float transitionDuration() const { return transition_; }
  /// True while the last cross-fade's blend time has not yet passed.
  bool IsInTransition() const { return stateTime_ < transition_; }
  /// Return the seconds spent in the current state (scaled by speed).
  float stateTime() const { return stateTime_; }
  /// Return stateTime over the length of the clip named like the state (0 without one).
  float normalizedTime() const;
  /// Return how many times a state was entered (Play or CrossFade).
  int64_t stateChanges() const { return changes_; }

  /// Return the playback speed.
  float speed() const { return settings_.speed; }
  /// Set the playback speed; a non-finite value reads as 1.
  void SetSpeed(float s);
  /// True when the state time runs on real time.
  bool unscaledTime() const { return settings_.unscaledTime; }
  void SetUnscaledTime(bool on) { settings_.unscaledTime = on; }
  /// Return the state entered when the component is enabled.
  const std::string& defaultState() const { return settings_.defaultState; }
  void SetDefaultState(std::string s) { settings_.defaultState = std::move(s); }

  /// Add (or update) a clip of the controller.
  void AddClip(std::string name, float length);
  /// Return the length of the first clip with this name; 0 when there is none or name is "".
  float ClipLength(std::string_view name) const;
  /// True when the controller has a clip with this name.
  bool HasClip(std::string_view name) const;

  /// Set, clear and read parameters by name (unset ones read as false / 0).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// True while a trigger is set (nothing consumes it here).
  bool GetTrigger(std::string_view name) const;
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;

  /// Step the state time by dt seconds (the AnimationSystem does this once per frame).
  void Advance(float dt);

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Settings {
    std::string defaultState;
    float speed = 1.0f;
    bool unscaledTime = false;
    std::vector<std::string> clipNames;
    std::vector<float> clipLengths;
  };
  void Enter(std::string_view state, float fade, float normalizedTime);

  Settings settings_;
  std::string current_;
  std::string previous_;
  float stateTime_ = 0.0f;
  float transition_ = 0.0f;
  int64_t changes_ = 0;
  std::map<std::string, bool, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  ListSlot slot_;
};

}  // namespace engine
