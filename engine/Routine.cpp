/*
 * Suspends coroutines by leaving a wait record in their promise, and hands control back when an
 * awaited routine ends. The timed, predicate and operation waits all pass through
 * WaitAwaiter::await_suspend, which stamps the frame and turns a duration into a clock time.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  Handle parent = h.promise().parent;
  if (parent) {
    // The parent drops its link to the finished child before it resumes. Returning its handle
    // transfers control without growing the stack.
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // A throwing routine ends; the game goes on.
  try {
    // Rethrows the current exception so that the clauses below can sort it by type.
    throw;
  } catch (const std::exception& e) {
    Log::Always(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Always("routine ended by an unknown exception");
  }
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  const TimeState& t = World::Current().time();
  RoutineWait w = std::move(wait);
  w.frame = t.frameCount;
  // Makes the duration absolute: 1.5 s requested at time 12.0 gives until = 13.5.
  if (w.kind == RoutineWait::Kind::GameTime) w.until += t.time;
  if (w.kind == RoutineWait::Kind::RealTime) w.until += t.unscaledTime;
  h.promise().wait = std::move(w);
}

WaitAwaiter NextFrame() { return WaitAwaiter{RoutineWait{RoutineWait::Kind::NextFrame, 0.0, 0, {}}}; }

WaitAwaiter WaitSeconds(double s) {
  if (s <= 0.0) return NextFrame();
  return WaitAwaiter{RoutineWait{RoutineWait::Kind::GameTime, s, 0, {}}};
}

WaitAwaiter WaitRealtime(double s) {
  if (s <= 0.0) return NextFrame();
  return WaitAwaiter{RoutineWait{RoutineWait::Kind::RealTime, s, 0, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return WaitAwaiter{RoutineWait{RoutineWait::Kind::Until, 0.0, 0, std::move(pred)}};
}

WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return WaitUntil([p = std::move(pred)] { return !p(); });
}

void AsyncAwaiter::await_suspend(Routine::Handle h) noexcept {
  // The predicate holds its own share of the operation, which keeps it alive while it is polled.
  auto o = op;
  WaitAwaiter w{RoutineWait{RoutineWait::Kind::Until, 0.0, 0, [o] { return o->IsDone(); }}};
  w.await_suspend(h);
}

}  // namespace engine
