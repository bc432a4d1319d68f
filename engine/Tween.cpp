/*
 * Turns elapsed time into eased values and callbacks. Advance adds a step to the elapsed time and
 * hands it to Goto, which waits out the delay, has OnBegin read the start value, closes each loop
 * passed and then writes the position inside the current one through Apply. After a callback or
 * virtual call, Goto goes on only if the tween is still alive and the epoch unchanged, so a kill
 * or a nested Goto ends the outer call. Setters return shared_from_this, so a shared_ptr must
 * already hold the tween.
 */
#include "engine/Tween.h"

#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/ValueTween.h"

namespace engine {

namespace {
// Loops shorter than this count as zero-length (they would otherwise spin the loop below).
constexpr double kMinDuration = 1e-6;
// An endless tween stepped across more loops than this in one step skips the oldest ones.
constexpr int64_t kMaxLoopsPerStep = 1000;

// Negative, NaN and infinite lengths become 0, so the time arithmetic in Goto starts from finite
// values.
float SanitizeSeconds(float s) { return std::isfinite(s) && s > 0.0f ? s : 0.0f; }

template <class T>
TweenHandle MakeTo(Object* owner, std::function<T()> get, std::function<void(T)> set, T end,
                   float duration) {
  auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
  // SetTarget needs the shared_ptr made above; a constructor has to use BindTarget instead.
  t->SetTarget(owner);
  TweenManager::Register(t, owner);
  return t;
}
}  // namespace

Tween::Tween(float duration) : duration_(SanitizeSeconds(duration)) {}

Tween::~Tween() = default;

TweenHandle Tween::To(Object* owner, std::function<float()> get, std::function<void(float)> set,
                      float end, float duration) {
  return MakeTo<float>(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Object* owner, std::function<Vector2()> get,
                      std::function<void(Vector2)> set, Vector2 end, float duration) {
  return MakeTo<Vector2>(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Object* owner, std::function<Vector3()> get,
                      std::function<void(Vector3)> set, Vector3 end, float duration) {
  return MakeTo<Vector3>(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                      Color end, float duration) {
  return MakeTo<Color>(owner, std::move(get), std::move(set), end, duration);
}

// ---------------------------------------------------------------- setup

TweenHandle Tween::SetEase(Ease ease) {
  ease_ = ease;
  // Eased prefers customEase_, so it has to be cleared for the built-in ease to take effect.
  customEase_ = nullptr;
  return shared_from_this();
}

TweenHandle Tween::SetEase(const AnimationCurve& curve) {
  // The curve is copied, so the caller's may go away; copies of the function share this one.
  auto c = std::make_shared<const AnimationCurve>(curve);
  customEase_ = [c](float t) { return c->Evaluate(t); };
  return shared_from_this();
}

TweenHandle Tween::SetEase(std::function<float(float)> ease) {
  customEase_ = std::move(ease);
  return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
  if (begun_ || inSequence_) {
    Log::Warning("Tween::SetDelay after the tween began or joined a sequence; ignored");
  } else {
    delay_ = SanitizeSeconds(seconds);
  }
  return shared_from_this();
}

TweenHandle Tween::SetLoops(int loops, LoopType type) {
  if (inSequence_) {
    // The sequence laid its steps out with the old length.
    Log::Warning("Tween::SetLoops on a step of a sequence; set loops before appending it");
  } else {
    // Any negative count is stored as -1, the value loops() reports for endless.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
  }
  return shared_from_this();
}

TweenHandle Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenHandle Tween::SetId(int id) {
  id_ = id;
  return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}

TweenHandle Tween::SetTarget(Object* target) {
  BindTarget(target);
  return shared_from_this();
}

void Tween::BindTarget(Object* target) {
  target_ = Ref<Object>(target);
  // An empty Ref looks the same whether no target was set or the target was destroyed. The flag
  // tells them apart, so Alive ends the tween only in the second case.
  hasTarget_ = target != nullptr;
}

void Tween::SetHook(Hook& h, Callback fn, Object* owner) {
  h.fn = std::move(fn);
  h.owner = Ref<Object>(owner);
  h.owned = owner != nullptr;
}

TweenHandle Tween::OnComplete(Callback fn, Object* owner) {
  SetHook(onComplete_, std::move(fn), owner);
  return shared_from_this();
}

TweenHandle Tween::OnStepComplete(Callback fn, Object* owner) {
  SetHook(onStepComplete_, std::move(fn), owner);
  return shared_from_this();
}

TweenHandle Tween::OnUpdate(Callback fn, Object* owner) {
  SetHook(onUpdate_, std::move(fn), owner);
  return shared_from_this();
}

void Tween::AddGuard(Object* obj) {
  if (obj) guards_.emplace_back(obj);
}

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
  if (killed_) return;
  // Complete goes straight to Goto, so a paused tween can be finished as well. Its callbacks run
  // before killed_ is set.
  if (complete && !inSequence_) Complete();
  killed_ = true;
}

void Tween::Complete() {
  if (!IsActive()) return;
  if (inSequence_) {
    Log::Warning("Tween::Complete on a step of a sequence; complete the sequence instead");
    return;
  }
  // Give an endless tween a finite end: with 4 loops done, loops_ becomes 5 and stays so. The cap
  // keeps the count within int.
  if (loops_ < 0) loops_ = static_cast<int>(std::min<int64_t>(completedLoops_ + 1, 1 << 30));
  Goto(TotalTime());
}

void Tween::Pause() { playing_ = false; }

void Tween::Play() { playing_ = true; }

// ---------------------------------------------------------------- state

double Tween::TotalTime() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7 seconds.
  return delay_ + static_cast<double>(duration_) * loops_;
}

bool Tween::HasId(int id) const {
  // get_if yields null when the id holds another type, so the int 5 does not match the string "5".
  const int* v = std::get_if<int>(&id_);
  return v && *v == id;
}

bool Tween::HasId(std::string_view id) const {
  const std::string* v = std::get_if<std::string>(&id_);
  return v && *v == id;
}

// More than a query: it also kills the tween when its target, a callback owner or a guarded object
// is gone. A completed tween still counts as alive here.
bool Tween::Alive() {
  if (killed_) return false;
  bool gone = (hasTarget_ && !target_) || (onComplete_.owned && !onComplete_.owner) ||
              (onStepComplete_.owned && !onStepComplete_.owner) ||
              (onUpdate_.owned && !onUpdate_.owner);
  for (const auto& g : guards_) gone = gone || !g;
  if (gone) KillSilently();
  return !gone;
}

bool Tween::Fire(const Callback& fn, uint64_t ep) {
  if (fn) {
    Callback keep = fn;  // the callback may replace itself
    keep();
  }
  return Alive() && ep == epoch_;
}

// ---------------------------------------------------------------- time

float Tween::Eased(float linear) const {
  float p = customEase_ ? customEase_(linear) : Easing::Evaluate(ease_, linear);
  return std::isfinite(p) ? p : linear;  // a broken custom curve must not write NaN
}

// Mirrors odd Yoyo loops before easing, so the way back retraces the same eased curve: fraction
// 0.25 of loop 1 gives 0.75, and its end gives 0.
float Tween::LoopPosition(int64_t loop, double fraction) const {
  float f = static_cast<float>(fraction);
  return (loopType_ == LoopType::Yoyo && (loop & 1)) ? 1.0f - f : f;
}

void Tween::Advance(float dt) {
  if (!playing_ || !IsActive() || inSequence_) return;
  // A held clock (time scale 0) changes nothing, not even the start value.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  Goto(elapsed_ + dt);
}

void Tween::Goto(double t) {
  if (!Alive()) return;
  // Written as a negated test so that NaN also becomes 0.
  if (!(t > 0.0)) t = 0.0;
  // Callbacks may re-enter (Complete from OnUpdate, a sequence rewinding): the newest call wins.
  const uint64_t ep = ++epoch_;
  const double prev = elapsed_;
  elapsed_ = t;
  if (completed_) {
    if (t >= TotalTime()) return;
    completed_ = false;  // a sequence moved back over this step
  }
  if (t < delay_) {
    if (begun_ && t < prev) {  // rewound into the delay: show the start
      // begun_ stays set, so the start value is not read again; with the count at 0, the loops run
      // their callbacks once more when time moves forward.
      completedLoops_ = 0;
      Apply(Eased(LoopPosition(0, 0.0)));
    }
    return;
  }
  if (!begun_) {
    begun_ = true;
    OnBegin();
    if (!Alive() || ep != epoch_) return;
  }

  const double local = t - delay_;
  const bool endless = loops_ < 0;
  const double d = duration_;
  int64_t reached;
  if (d < kMinDuration) {
    // A zero length cannot be divided by. A finite tween ends all its loops in this step, an
    // endless one closes a single loop per step.
    reached = endless ? completedLoops_ + 1 : loops_;
  } else {
    double q = std::floor(local / d);
    // Converting a double beyond the int64_t range is undefined, so the quotient is capped first.
    reached = q > 1e15 ? static_cast<int64_t>(1e15) : static_cast<int64_t>(q);
    if (!endless) reached = std::min<int64_t>(reached, loops_);
  }
  if (reached < completedLoops_) completedLoops_ = reached;  // moved back
  // Finite counts are cut as well: jumping over 5000 loops runs the step callback for the last
  // 1000 only.
  if (reached - completedLoops_ > kMaxLoopsPerStep) completedLoops_ = reached - kMaxLoopsPerStep;

  while (completedLoops_ < reached) {
    // Write the exact loop end first, so step callbacks see that value and not one from inside the
    // next loop.
    Apply(Eased(LoopPosition(completedLoops_, 1.0)));
    if (!Alive() || ep != epoch_) return;
    ++completedLoops_;
    const bool last = !endless && completedLoops_ >= loops_;
    if (last) {
      // Set before the callbacks, so they already see IsComplete() as true. The order is OnUpdate,
      // OnStepComplete, OnComplete.
      completed_ = true;
      if (!Fire(onUpdate_.fn, ep)) return;
    }
    if (!Fire(onStepComplete_.fn, ep)) return;
    if (last) {
      Fire(onComplete_.fn, ep);
      return;
    }
    OnLoopStart(completedLoops_, !(loopType_ == LoopType::Yoyo && (completedLoops_ & 1)));
    if (!Alive() || ep != epoch_) return;
  }

  // With d = 2 and local = 5, reached is 2 and the fraction (5 - 4) / 2 = 0.5. The clamp below
  // absorbs rounding and the capped quotient.
  double frac = d < kMinDuration ? 0.0 : (local - static_cast<double>(reached) * d) / d;
  frac = std::clamp(frac, 0.0, 1.0);
  Apply(Eased(LoopPosition(reached, frac)));
  if (!Alive() || ep != epoch_) return;
  Fire(onUpdate_.fn, ep);
}

}  // namespace engine
