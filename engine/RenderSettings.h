#pragma once
// RenderSettings: scene-wide look settings (a subsystem: world.Get<RenderSettings>()): the
// ambient sky colour and intensity that the scene's light setup switches between looks.
#include "engine/Math.h"

namespace engine {

class RenderSettings {
 public:
  /// Return the ambient light colour from the sky.
  Color ambientSkyColor() const { return ambientSkyColor_; }
  void SetAmbientSkyColor(Color c) { ambientSkyColor_ = c; }
  /// Return the ambient intensity multiplier.
  float ambientIntensity() const { return ambientIntensity_; }
  void SetAmbientIntensity(float v) { ambientIntensity_ = v < 0.0f ? 0.0f : v; }

 private:
  Color ambientSkyColor_{0.5f, 0.5f, 0.5f, 1.0f};
  float ambientIntensity_ = 1.0f;
};

}  // namespace engine
