/*
 * Schedules a one-shot call on a component, refusing a missing host or an empty action with a
 * logged error.
 */
#include "core/services/Delay.h"

#include "core/services/Debugger.h"
#include "engine/Component.h"

namespace game {

engine::RoutineId Delay::DelayInvoke(engine::Component* host, std::function<void()> action,
                                     float delaySeconds, bool timeScale) {
  if (!host || !action) {
    Debugger::LogError("Delay.DelayInvoke: no host or no action");
    return 0;
  }
  // The flag is inverted because Invoke's last argument selects real time.
  return host->Invoke(std::move(action), delaySeconds, !timeScale);
}

}  // namespace game
