#pragma once
// The one seedable random source. Integer ranges are half-open, float ranges closed;
// percentages compare with an integer in 0..99.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  /// Uniform integer in [min, max); returns min when max <= min.
  int Range(int min, int max);
  /// Uniform float in [min, max] (order of the bounds does not matter).
  float Range(float min, float max);
  /// Uniform integer in 0..99, for percentage checks ("chance > Percent()").
  int Percent() { return Range(0, 100); }
  /// True with the given integer percentage.
  bool Chance(int percent) { return Percent() < percent; }
  /// Uniform float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
