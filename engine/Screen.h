#pragma once
// The size of the (virtual) phone screen in pixels, a world subsystem: world.Get<Screen>().
// Screen points have their origin at the lower-left corner, x to the right, y up.
#include "engine/Math.h"

namespace engine {

class Screen {
 public:
  /// Return the width in pixels (default 1080, portrait).
  int width() const { return width_; }
  /// Return the height in pixels (default 1920).
  int height() const { return height_; }
  /// Return the size as a vector.
  Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// Set the resolution; sizes below 1 pixel read as 1 so conversions never divide by zero.
  void SetResolution(int w, int h) {
    width_ = w < 1 ? 1 : w;
    height_ = h < 1 ? 1 : h;
  }

 private:
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace engine
