#pragma once
// Tween: a value animation over normalised time. A tween has a duration, an optional delay
// before its first loop, a loop count (-1 = endless; Restart or Yoyo), an ease and callbacks.
// Subclasses read their start value when the tween begins (after the delay; for a step of a
// sequence, when the sequence reaches it), not when it is built, and write eased values.
//
// Tweens do not own their targets. Everything a tween touches is held through Ref handles: when
// its target or the owner of one of its callbacks is destroyed, the tween ends silently (no
// callback runs). A tween without a target must only touch what outlives it.
//
// Tweens are made by the factories in Tweens.h (or Tween::To) and stepped by the world's
// TweenManager, on game time unless SetUpdate(true) asks for unscaled time. Keep a TweenHandle
// to control one later; a finished or killed tween stays readable but does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class AnimationCurve;
class Sequence;
class Tween;

using TweenHandle = std::shared_ptr<Tween>;

/// How a tween with several loops plays them.
enum class LoopType {
  Restart,  // every loop runs start -> end
  Yoyo,     // odd loops run end -> start
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  /// Identifier used by TweenManager::Kill(id): none, an int or a string.
  using Id = std::variant<std::monostate, int, std::string>;

  explicit Tween(float duration);
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- generic getter/setter tweens (UI fields, materials, camera) ----
  /// Tween the float behind get/set to end; owner (may be null) is the target and guards it.
  static TweenHandle To(Object* owner, std::function<float()> get, std::function<void(float)> set,
                        float end, float duration);
  /// Tween a Vector2 field (anchored position, texture offset).
  static TweenHandle To(Object* owner, std::function<Vector2()> get,
                        std::function<void(Vector2)> set, Vector2 end, float duration);
  /// Tween a Vector3 field.
  static TweenHandle To(Object* owner, std::function<Vector3()> get,
                        std::function<void(Vector3)> set, Vector3 end, float duration);
  /// Tween a Color field.
  static TweenHandle To(Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                        Color end, float duration);

  // ---- setup (before the tween begins; each returns this tween for chaining) ----
  /// Use one of the built-in eases.
  TweenHandle SetEase(Ease ease);
  /// Use a keyframed curve over 0..1 as the ease.
  TweenHandle SetEase(const AnimationCurve& curve);
  /// Use any function of normalised time as the ease.
  TweenHandle SetEase(std::function<float(float)> ease);
  /// Wait this long (seconds, on the tween's clock) before the first loop.
  TweenHandle SetDelay(float seconds);
  /// Play loops times (-1 = endless, 0 reads as 1).
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Name the tween for TweenManager::Kill(id).
  TweenHandle SetId(std::string id);
  /// Number the tween for TweenManager::Kill(id).
  TweenHandle SetId(int id);
  /// Run on unscaled (real) time when true, on game time when false (the default).
  TweenHandle SetUpdate(bool unscaled);
  /// Same as SetUpdate.
  TweenHandle SetUnscaled(bool unscaled = true) { return SetUpdate(unscaled); }
  /// Set the target used by kill-by-target; the tween ends silently once it is destroyed.
  TweenHandle SetTarget(Object* target);
  /// Call fn when the last loop ends; with an owner, the tween ends silently once it is gone.
  TweenHandle OnComplete(Callback fn, Object* owner = nullptr);
  /// Call fn at the end of every loop.
  TweenHandle OnStepComplete(Callback fn, Object* owner = nullptr);
  /// Call fn after every update of the value.
  TweenHandle OnUpdate(Callback fn, Object* owner = nullptr);

  // ---- control ----
  /// End the tween; with complete, jump to the end first (OnComplete runs).
  void Kill(bool complete = false);
  /// Jump to the end and run OnComplete, then end. An endless tween finishes its current loop.
  void Complete();
  /// Hold the tween where it is.
  void Pause();
  /// Resume a paused tween.
  void Play();

  // ---- state ----
  /// True while alive (not finished, not killed) and not paused.
  bool IsPlaying() const { return IsActive() && playing_; }
  /// True until the tween finished or was killed.
  bool IsActive() const { return !killed_ && !completed_; }
  /// True once the last loop ended.
  bool IsComplete() const { return completed_; }
  /// True once the delay passed and the start value was read.
  bool HasBegun() const { return begun_; }
  /// True once the tween was added to a sequence (the sequence drives it from then on).
  bool IsInSequence() const { return inSequence_; }
  /// True when the tween runs on unscaled (real) time.
  bool isUnscaled() const { return unscaled_; }
  /// Return the delay before the first loop in seconds.
  float delay() const { return static_cast<float>(delay_); }
  /// Return the loop count (-1 = endless).
  int loops() const { return loops_; }
  /// Return how loops after the first play.
  LoopType loopType() const { return loopType_; }
  /// Return one loop's length in seconds.
  float duration() const { return duration_; }
  /// Return delay plus all loops in seconds (infinity for endless tweens).
  double TotalTime() const;
  /// Return the seconds since the tween was started (delay included).
  double Elapsed() const { return elapsed_; }
  /// Return the number of loops finished so far.
  int CompletedLoops() const { return static_cast<int>(completedLoops_); }
  /// Return the target, or nullptr (none set, or destroyed).
  Object* target() const { return target_.Get(); }
  /// Return the id set with SetId (monostate when none).
  const Id& id() const { return id_; }
  /// True when the tween's id is this int.
  bool HasId(int id) const;
  /// True when the tween's id is this string.
  bool HasId(std::string_view id) const;

  /// Move the tween forward by dt seconds of its clock (the TweenManager calls this).
  void Advance(float dt);

 protected:
  /// Read the start value (called once, when the delay has passed).
  virtual void OnBegin() {}
  /// Write the value at an eased position (0 = start, 1 = end; may overshoot).
  virtual void Apply(float position) = 0;
  /// A loop is starting (after the first); forward is false for the backward loops of a Yoyo.
  virtual void OnLoopStart(int64_t loop, bool forward) {}
  /// Return the default ease of this kind of tween.
  void SetDefaultEase(Ease ease) { ease_ = ease; }
  /// True while the tween is not killed and every guarded object is alive.
  bool Alive();
  /// Run a callback; return false when the tween must stop (killed, guard gone, or re-entered).
  bool Fire(const Callback& fn, uint64_t epoch);
  /// Return the current re-entry epoch (changes whenever Goto starts again).
  uint64_t epoch() const { return epoch_; }
  /// Also end silently once obj is destroyed (no-op for null).
  void AddGuard(Object* obj);
  /// Set the target without returning a handle (safe inside constructors).
  void BindTarget(Object* target);

 private:
  friend class Sequence;
  friend class TweenManager;

  /// Move to time t since start (delay included). Crossing loop ends forward runs the loop
  /// callbacks; moving back (a sequence rewinding) only rewrites the value.
  void Goto(double t);
  struct Hook {
    Callback fn;
    Ref<Object> owner;
    bool owned = false;
  };
  static void SetHook(Hook& h, Callback fn, Object* owner);
  float Eased(float linear) const;
  float LoopPosition(int64_t loop, double fraction) const;
  void KillSilently() { killed_ = true; }

  double delay_ = 0.0;
  float duration_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  std::function<float(float)> customEase_;
  bool unscaled_ = false;
  Id id_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  std::vector<Ref<Object>> guards_;
  Hook onComplete_, onStepComplete_, onUpdate_;

  double elapsed_ = 0.0;
  int64_t completedLoops_ = 0;
  uint64_t epoch_ = 0;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool playing_ = true;
  bool inSequence_ = false;
};

}  // namespace engine
