#include "engine/Vibration.h"

#include <algorithm>

namespace engine {

void Vibration::Vibrate(int milliseconds, int amplitude) {
  // The phone rejects (throws on) a zero or out-of-range amplitude: never pass one on.
  if (milliseconds <= 0 || amplitude == 0) return;
  if (amplitude != kDefaultAmplitude) amplitude = std::clamp(amplitude, 1, 255);
  DoVibrate(VibrationRequest{milliseconds, amplitude});
}

}  // namespace engine
