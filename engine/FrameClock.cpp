/*
 * Adds the whole seconds of unscaled run time to a fixed start: 2.9 counts as 2.
 */
#include "engine/FrameClock.h"

#include <cmath>

#include "engine/World.h"

namespace engine {

DateTime FrameClock::Now() const {
  const double t = world_.time().unscaledTime;
  return start_.AddSeconds(t > 0.0 ? static_cast<int64_t>(std::floor(t)) : 0);
}

}  // namespace engine
