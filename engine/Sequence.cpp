/*
 * Plays tweens and callbacks along one timeline as a single tween. The building calls put items
 * into items_, sorted by start time, and are refused once the sequence has begun. Apply turns a 0
 * to 1 position into seconds, and Render moves each step to its local time and fires the callbacks
 * it passes. lastTime_, where the previous render ended, decides the direction and which callbacks
 * are due.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
// NaN, infinite and negative times count as 0, so one bad argument cannot spoil the timeline.
double SafeTime(float t) { return std::isfinite(t) && t > 0.0f ? t : 0.0; }
}  // namespace

Sequence::Sequence() : Tween(0.0f) { SetDefaultEase(Ease::Linear); }

Sequence::~Sequence() = default;

Sequence::SequenceHandle Sequence::Self() {
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

bool Sequence::CanAdd(const TweenHandle& step, const char* what) {
  if (HasBegun()) {
    Log::Error(std::string("Sequence::") + what + " after the sequence began; build it first");
    return false;
  }
  if (!step) return false;
  if (step->IsInSequence() || step->HasBegun() || !step->IsActive()) {
    Log::Error(std::string("Sequence::") + what +
               ": the step already runs, ended or belongs to a sequence; make a fresh tween");
    return false;
  }
  // A sequence inside itself would recurse for ever.
  for (Sequence* s = this; s;) {
    if (s == step.get()) {
      Log::Error(std::string("Sequence::") + what + ": a sequence cannot contain itself");
      return false;
    }
    // The cast holds because Place sets parent_ only from a Sequence.
    auto p = s->parent_.lock();
    s = static_cast<Sequence*>(p.get());
  }
  return true;
}

// With duration_ at 2, appending a 1 s step starts it at 2 and makes the duration 3. A Join after
// that also starts at 2, since lastAt_ remembers the latest placed step, including an inserted
// one.
void Sequence::Place(double at, const TweenHandle& step) {
  Tween& t = *step;
  // An endless step has no finite length, which the duration needs.
  if (t.loops_ < 0) {
    Log::Warning("Sequence: an endless step plays once inside a sequence");
    t.loops_ = 1;
  }
  t.inSequence_ = true;
  if (auto* sub = dynamic_cast<Sequence*>(step.get())) sub->parent_ = weak_from_this();
  Item item{at, t.TotalTime(), step, nullptr};
  // upper_bound puts the new item behind those with the same start time, so equal times keep the
  // order in which they were added.
  auto it = std::upper_bound(items_.begin(), items_.end(), at,
                             [](double a, const Item& i) { return a < i.at; });
  items_.insert(it, std::move(item));
  lastAt_ = at;
  duration_ = static_cast<float>(std::max<double>(duration_, at + t.TotalTime()));
  // The first step that has a live target lends it to a sequence without one.
  if (!hasTarget_ && t.hasTarget_ && t.target_) BindTarget(t.target_.Get());
}

// Leaves lastAt_ alone, so a Join after a callback still lines up with the last step.
void Sequence::PlaceCallback(double at, Callback fn, Object* owner) {
  AddGuard(owner);
  auto it = std::upper_bound(items_.begin(), items_.end(), at,
                             [](double a, const Item& i) { return a < i.at; });
  items_.insert(it, Item{at, 0.0, nullptr, std::move(fn)});
  duration_ = static_cast<float>(std::max<double>(duration_, at));
}

Sequence::SequenceHandle Sequence::Append(const TweenHandle& step) {
  if (CanAdd(step, "Append")) Place(duration_, step);
  return Self();
}

Sequence::SequenceHandle Sequence::Join(const TweenHandle& step) {
  if (CanAdd(step, "Join")) Place(lastAt_, step);
  return Self();
}

Sequence::SequenceHandle Sequence::Insert(float atTime, const TweenHandle& step) {
  if (CanAdd(step, "Insert")) Place(SafeTime(atTime), step);
  return Self();
}

Sequence::SequenceHandle Sequence::AppendInterval(float seconds) {
  if (HasBegun()) Log::Error("Sequence::AppendInterval after the sequence began; build it first");
  else duration_ = static_cast<float>(duration_ + SafeTime(seconds));
  return Self();
}

Sequence::SequenceHandle Sequence::AppendCallback(Callback fn, Object* owner) {
  if (HasBegun()) Log::Error("Sequence::AppendCallback after the sequence began; build it first");
  else PlaceCallback(duration_, std::move(fn), owner);
  return Self();
}

Sequence::SequenceHandle Sequence::InsertCallback(float atTime, Callback fn, Object* owner) {
  if (HasBegun()) Log::Error("Sequence::InsertCallback after the sequence began; build it first");
  else PlaceCallback(SafeTime(atTime), std::move(fn), owner);
  return Self();
}

void Sequence::Apply(float position) {
  double d = duration_;
  Render(std::clamp(static_cast<double>(position), 0.0, 1.0) * d);
}

void Sequence::OnLoopStart(int64_t loop, bool forward) {
  if (loopType() == LoopType::Restart) {
    // Rewind latest first, so the earliest step's start value is what remains.
    for (size_t i = items_.size(); i-- > 0;) {
      Item& it = items_[i];
      if (it.tween && it.tween->HasBegun()) it.tween->Goto(0.0);
    }
  }
  // Render fires a callback only when its time is above lastTime_, so one placed at 0 needs a
  // value below 0 here.
  if (forward) lastTime_ = -1.0;  // callbacks at the very start run again
}

void Sequence::Render(double time) {
  // A step or callback may end this sequence or move its epoch on. Render compares against this
  // value after each one and abandons the rest of the pass if so.
  const uint64_t ep = epoch();
  if (time >= lastTime_) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& it = items_[i];
      // The items are sorted, so all later ones are still to come.
      if (it.at > time) break;
      if (!it.tween) {
        if (it.at > lastTime_) {
          lastTime_ = it.at;  // a re-entrant render must not run this callback again
          if (!Fire(it.fn, ep)) return;
        }
        continue;
      }
      // A 1 s step placed at 2 goes to 0.5 at time 2.5, and is held at its end from time 3 on.
      if (!it.tween->killed_) it.tween->Goto(std::min(time - it.at, it.length));
      if (!Alive() || ep != epoch()) return;
    }
  } else {
    // Going back runs latest first, so where steps share a target the earliest one writes last and
    // its value stands. Callbacks do not fire in this direction.
    for (size_t i = items_.size(); i-- > 0;) {
      Item& it = items_[i];
      if (it.tween && !it.tween->killed_ && it.tween->HasBegun())
        it.tween->Goto(std::clamp(time - it.at, 0.0, it.length));
      if (!Alive() || ep != epoch()) return;
    }
  }
  // After a backward render this is a lower time, so callbacks beyond it fire again on the next
  // way forward.
  lastTime_ = time;
}

}  // namespace engine
