#pragma once
// A delayed call bound to a scene component: it waits on game time (or real time) and then
// calls once. It belongs to its host: deactivating or destroying the host's object first means
// the call never happens.
#include <functional>

#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace game {

class Delay {
 public:
  /// Call action once after delaySeconds, counted on game time when timeScale is true (stands
  /// still at time scale 0) or on real time; return the routine's id (stop it early with
  /// host->StopRoutine), or 0 when nothing was scheduled (no host, inactive host, no action).
  static engine::RoutineId DelayInvoke(engine::Component* host, std::function<void()> action,
                                       float delaySeconds, bool timeScale = true);
};

}  // namespace game
