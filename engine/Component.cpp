/*
 * Passes a component's requests on to the world of its game object: enable changes, routine starts
 * and routine stops. Delayed and repeating calls are wrapped in small coroutines that go through
 * the same StartRoutine, so StopRoutine and StopAllRoutines reach them too.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Component::~Component() = default;

// Needs an attached component: go_ is dereferenced unchecked here, while the routine calls below
// test it first.
Transform& Component::transform() const { return go_->transform(); }
World& Component::world() const { return go_->world(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the world is told, so code reached from that call reads the new value.
  enabled_ = on;
  if (go_ && !destroyed_) go_->world().ComponentEnabledChanged(this, on);
}

RoutineId Component::StartRoutine(Routine r) { return go_ ? go_->world().StartRoutine(this, std::move(r)) : 0; }
void Component::StopRoutine(RoutineId id) { if (go_) go_->world().StopRoutine(id); }
void Component::StopAllRoutines() { if (go_) go_->world().StopRoutines(this); }

namespace {
// Parameters are taken by value because the coroutine resumes long after the caller's arguments
// are gone.
Routine InvokeAfter(std::function<void()> fn, double delay, bool realtime) {
  if (realtime) co_await WaitRealtime(delay);
  else co_await WaitSeconds(delay);
  fn();
}
Routine InvokeEvery(std::function<void()> fn, double delay, double interval, bool realtime) {
  if (realtime) co_await WaitRealtime(delay);
  else co_await WaitSeconds(delay);
  // Has no exit of its own; the interval is counted from the return of fn, not from its start.
  for (;;) {
    fn();
    if (realtime) co_await WaitRealtime(interval);
    else co_await WaitSeconds(interval);
  }
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> fn, double delay, bool realtime) {
  return StartRoutine(InvokeAfter(std::move(fn), delay, realtime));
}

RoutineId Component::InvokeRepeating(std::function<void()> fn, double delay, double interval,
                                     bool realtime) {
  return StartRoutine(InvokeEvery(std::move(fn), delay, interval, realtime));
}

std::string Component::TypeName() const {
  if (const std::string* n = ComponentRegistry::NameOf(typeid(*this))) return *n;
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below, which also accepts null.
  char* dem = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && dem ? dem : typeid(*this).name();
  std::free(dem);
  return out;
}

}  // namespace engine
