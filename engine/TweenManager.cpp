/*
 * Keeps the tweens of one world and steps them from a hook in its Tweens phase. New tweens wait in
 * pending_ and move to active_ at the start of the next Update, so callbacks can add tweens
 * without disturbing the running loop. The control calls first copy the matching handles from both
 * lists, then act on the copies; killed tweens leave the lists in a later Update.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
  hook_ = world_.AddHook(FramePhase::Tweens, [this] {
    const TimeState& t = world_.time();
    Update(t.deltaTime, t.unscaledDeltaTime);
  });
}

// The hook captures this, so it must not outlive the manager.
TweenManager::~TweenManager() { world_.RemoveHook(hook_); }

void TweenManager::Add(TweenHandle tween) {
  if (tween) pending_.push_back(std::move(tween));
}

// Picks the world of the game object, or of the component's game object, and falls back to the
// current world for null, other objects and unattached components. Returns null if there is no
// world at all.
TweenManager* TweenManager::For(const Object* context) {
  World* w = nullptr;
  if (auto* go = dynamic_cast<const GameObject*>(context)) w = &go->world();
  else if (auto* c = dynamic_cast<const Component*>(context); c && c->gameObject())
    w = &c->gameObject()->world();
  if (!w) w = World::CurrentOrNull();
  return w ? &w->Get<TweenManager>() : nullptr;
}

void TweenManager::Register(const TweenHandle& tween, const Object* context) {
  // Without a world the tween is only logged; the caller still holds its handle, but no manager
  // steps it.
  if (TweenManager* m = For(context)) m->Add(tween);
  else Log::Error("Tween made with no world to run it; build an engine::World first");
}

void TweenManager::Update(float dt, float unscaledDt) {
  // Tweens made from now on (callbacks below) go to pending_ and wait for the next pass.
  if (!pending_.empty()) {
    active_.insert(active_.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_.clear();
  }
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenHandle t = active_[i];  // keep it alive while its callbacks run
    if (!Live(t)) continue;
    // The clock is chosen at each step, so SetUpdate also works on a running tween.
    t->Advance(t->isUnscaled() ? unscaledDt : dt);
  }
  // Erase only after the loop, so indices stay valid during it. This drops the manager's handle; a
  // tween held elsewhere lives on.
  std::erase_if(active_, [](const TweenHandle& t) { return !Live(t); });
}

bool TweenManager::TargetMatches(const Tween& t, const Object* target) {
  if (!target) return false;
  const Object* own = t.target();
  // No target set, or the target was destroyed: neither can match.
  if (!own) return false;
  if (own == target) return true;
  // A tween of one of the object's components counts as the object's (its image fill, alpha).
  auto* c = dynamic_cast<const Component*>(own);
  // This works one way only: asking for a component does not match tweens on its game object or on
  // sibling components.
  return c && c->gameObject() == target;
}

template <class Pred>
std::vector<TweenHandle> TweenManager::Collect(Pred pred) const {
  std::vector<TweenHandle> out;
  // pending_ is searched too, so a tween can be found and killed before its first step.
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (Live(t) && pred(*t)) out.push_back(t);
  return out;
}

int TweenManager::KillEach(const std::vector<TweenHandle>& list, bool complete) {
  // Work on a snapshot: completion callbacks may add or kill tweens.
  int count = 0;
  for (const auto& t : list) {
    // The callback of an earlier tween may have ended this one; it is then neither killed again
    // nor counted.
    if (!t->IsActive()) continue;
    t->Kill(complete);
    ++count;
  }
  return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
  return KillEach(Collect([target](const Tween& t) { return TargetMatches(t, target); }), complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return KillEach(Collect([id](const Tween& t) { return t.HasId(id); }), complete);
}

int TweenManager::Kill(int id, bool complete) {
  return KillEach(Collect([id](const Tween& t) { return t.HasId(id); }), complete);
}

int TweenManager::KillAll(bool complete) {
  return KillEach(Collect([](const Tween&) { return true; }), complete);
}

int TweenManager::Pause(const Object* target) {
  auto list = Collect([target](const Tween& t) { return TargetMatches(t, target); });
  for (auto& t : list) t->Pause();
  // Counts the tweens matched, not those whose state changed.
  return static_cast<int>(list.size());
}

int TweenManager::Play(const Object* target) {
  auto list = Collect([target](const Tween& t) { return TargetMatches(t, target); });
  for (auto& t : list) t->Play();
  return static_cast<int>(list.size());
}

bool TweenManager::IsTweening(const Object* target) const {
  return !Collect([target](const Tween& t) { return TargetMatches(t, target); }).empty();
}

std::vector<TweenHandle> TweenManager::TweensOf(const Object* target) const {
  return Collect([target](const Tween& t) { return TargetMatches(t, target); });
}

size_t TweenManager::Count() const {
  // Builds the whole list of handles just to count it, so the cost grows with the number of
  // tweens.
  return Collect([](const Tween&) { return true; }).size();
}

}  // namespace engine
