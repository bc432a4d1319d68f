#pragma once
// Sequence: a tween made of other tweens and callbacks laid out on one timeline. Append puts a
// step after everything so far, Join runs it with the previous step, Insert puts it at a time;
// intervals and callbacks sit on the same timeline. The sequence drives its steps: each step
// begins (reads its start value) when the sequence's time reaches it, so a later step starts
// from where the earlier ones left the target. Loops replay the whole timeline (Restart rewinds
// every step; Yoyo plays it backwards). Callbacks run when the timeline passes them going
// forward. A sequence's default ease is Linear; its target, unless set, is its first step's.
//
// The sequence runs its steps on its own clock (their SetUpdate, Pause and delays-as-offsets are
// read through it). Build the whole sequence before it begins (the next tween pass); it is
// fixed from then on.
// A step whose target is destroyed is skipped; when the sequence's own target or a callback's
// owner is destroyed the whole sequence ends silently.
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  using SequenceHandle = std::shared_ptr<Sequence>;

  Sequence();
  ~Sequence() override;

  /// Add a step after everything so far.
  SequenceHandle Append(const TweenHandle& step);
  /// Add a step that starts with the previously added one.
  SequenceHandle Join(const TweenHandle& step);
  /// Add a step at a time (seconds from the sequence's start, delay excluded).
  SequenceHandle Insert(float atTime, const TweenHandle& step);
  /// Add a pause after everything so far.
  SequenceHandle AppendInterval(float seconds);
  /// Add a call after everything so far; with an owner, the sequence ends once it is gone.
  SequenceHandle AppendCallback(Callback fn, Object* owner = nullptr);
  /// Add a call at a time.
  SequenceHandle InsertCallback(float atTime, Callback fn, Object* owner = nullptr);

  /// Return the number of steps and callbacks.
  size_t StepCount() const { return items_.size(); }

 protected:
  void Apply(float position) override;
  void OnLoopStart(int64_t loop, bool forward) override;

 private:
  struct Item {
    double at = 0.0;       // start on the timeline
    double length = 0.0;   // step's delay + loops (0 for callbacks)
    TweenHandle tween;     // null for a callback
    Callback fn;
  };

  bool CanAdd(const TweenHandle& step, const char* what);
  void Place(double at, const TweenHandle& step);
  void PlaceCallback(double at, Callback fn, Object* owner);
  void Render(double time);
  SequenceHandle Self();

  std::vector<Item> items_;  // sorted by start, insertion order among equals
  double lastAt_ = 0.0;      // start of the previously added step (for Join)
  double lastTime_ = -1.0;   // timeline time of the previous render (-1: before the start)
  std::weak_ptr<Tween> parent_;
};

}  // namespace engine
