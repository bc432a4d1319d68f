/*
 * Fits the screen's aspect into a window and converts points both ways through the picture's
 * whole-pixel rectangle.
 */
#include "engine/WindowViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowViewport::WindowViewport(int windowW, int windowH, int screenW, int screenH) {
  windowW = std::max(windowW, 1);
  windowH = std::max(windowH, 1);
  screenW_ = std::max(screenW, 1);
  screenH_ = std::max(screenH, 1);
  scale_ = std::min(static_cast<double>(windowW) / screenW_, static_cast<double>(windowH) / screenH_);
  // At least 1, because ToScreen divides by it. A 500 x 1000 screen in a 1000 x 1000 window gets
  // scale 1, a 500 x 1000 picture and left 250.
  width_ = std::clamp(static_cast<int>(std::lround(screenW_ * scale_)), 1, windowW);
  height_ = std::clamp(static_cast<int>(std::lround(screenH_ * scale_)), 1, windowH);
  left_ = (windowW - width_) / 2;
  top_ = (windowH - height_) / 2;
}

Vector2 WindowViewport::ToScreen(double wx, double wy) const {
  // Uses the rounded width, not scale_, so the picture's edges map exactly to 0 and screenW_.
  const double x = (wx - left_) * screenW_ / width_;
  const double y = screenH_ - (wy - top_) * screenH_ / height_;
  return {static_cast<float>(x), static_cast<float>(y)};
}

Vector2 WindowViewport::ToWindow(Vector2 screen) const {
  const double x = left_ + static_cast<double>(screen.x) * width_ / screenW_;
  const double y = top_ + (screenH_ - static_cast<double>(screen.y)) * height_ / screenH_;
  return {static_cast<float>(x), static_cast<float>(y)};
}

bool WindowViewport::Contains(double wx, double wy) const {
  // Right and bottom edges are outside: with left 250 and width 500, 250 counts and 750 does not.
  return wx >= left_ && wy >= top_ && wx < left_ + width_ && wy < top_ + height_;
}

void WindowViewport::FitSize(int screenW, int screenH, int maxW, int maxH, int& outW, int& outH) {
  screenW = std::max(screenW, 1);
  screenH = std::max(screenH, 1);
  const double s = std::min({1.0, static_cast<double>(std::max(maxW, 1)) / screenW,
                             static_cast<double>(std::max(maxH, 1)) / screenH});
  // Rounded down to stay within the limits: 1000 x 2000 into 800 x 1000 gives 500 x 1000.
  outW = std::max(1, static_cast<int>(std::floor(screenW * s)));
  outH = std::max(1, static_cast<int>(std::floor(screenH * s)));
}

}  // namespace engine
