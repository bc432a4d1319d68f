#pragma once
// TweenManager: the world's subsystem that steps every live tween once per frame, in the
// FramePhase::Tweens hook (after routines, before LateUpdate). Game-time tweens advance by the
// scaled delta (time scale 0 holds them), unscaled ones by the real delta.
//
// A tween registered outside the tween pass is first stepped in the next pass (the same frame
// when made in Update); one made during the pass (from a tween callback) waits for the next
// frame. Tweens killed or finished during the pass are dropped safely after it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/Tween.h"
#include "engine/World.h"

namespace engine {

class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Register a tween so it is stepped from the next pass on.
  void Add(TweenHandle tween);
  /// Register a tween with the manager of context's world (the current world without one).
  static void Register(const TweenHandle& tween, const Object* context);
  /// Return the manager of context's world (the current world without one), or nullptr.
  static TweenManager* For(const Object* context);

  /// Step every live tween: game-time ones by dt, unscaled ones by unscaledDt.
  void Update(float dt, float unscaledDt);

  /// End the tweens whose target is target (or a component of target); with complete, they jump
  /// to their end first. Returns how many were ended.
  int Kill(const Object* target, bool complete = false);
  /// End the tweens with this string id.
  int Kill(std::string_view id, bool complete = false);
  /// End the tweens with this int id.
  int Kill(int id, bool complete = false);
  /// End every tween.
  int KillAll(bool complete = false);
  /// Jump the target's tweens to their end and end them.
  int Complete(const Object* target) { return Kill(target, true); }
  /// Pause the target's tweens.
  int Pause(const Object* target);
  /// Resume the target's paused tweens.
  int Play(const Object* target);
  /// True when a live tween has this target.
  bool IsTweening(const Object* target) const;
  /// Return the live tweens of target.
  std::vector<TweenHandle> TweensOf(const Object* target) const;
  /// Return the number of live tweens (sequence steps not counted).
  size_t Count() const;

 private:
  template <class Pred>
  std::vector<TweenHandle> Collect(Pred pred) const;
  static bool Live(const TweenHandle& t) { return t && t->IsActive() && !t->IsInSequence(); }
  static bool TargetMatches(const Tween& t, const Object* target);
  static int KillEach(const std::vector<TweenHandle>& list, bool complete);

  World& world_;
  HookId hook_ = 0;
  std::vector<TweenHandle> active_;
  std::vector<TweenHandle> pending_;
};

}  // namespace engine
