#pragma once
// Frame time of the world that is current. Game time is scaled by timeScale (0 stops it);
// unscaled time follows the caller's real step.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  int64_t frameCount = 0;
};

/// Static access to the current world's clock, for game code.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  /// Set the time scale (negative values read as 0).
  static void setTimeScale(float s);
  static double time();
  static double unscaledTime();
  static int64_t frameCount();
};

}  // namespace engine
