#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Our own mapping from the generator's bits to ranges (not the standard distributions) so a seed
// gives the same sequence with every standard library.

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Reject the top partial block so every value is equally likely.
  uint64_t limit =
      std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  uint64_t x = gen_();
  while (x >= limit) x = gen_();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(x % span));
}

float Random::Range(float min, float max) {
  float lo = std::min(min, max), hi = std::max(min, max);
  // 24 bits over 2^24 - 1 steps reaches both ends exactly.
  constexpr float kSteps = static_cast<float>((1u << 24) - 1);
  float t = static_cast<float>(gen_() >> 40) / kSteps;
  float v = lo + (hi - lo) * t;
  if (std::isnan(v)) return lo;  // NaN or infinite bounds
  return std::clamp(v, lo, hi);
}

}  // namespace engine
