#pragma once
// Where the phone screen sits in a desktop window: the screen keeps its aspect ratio, scaled to
// fit the window and centred, with bars on the two other sides (letter-boxing). Maps between
// window pixels (origin upper-left, y down, as a window system reports the mouse) and screen
// points (origin lower-left, y up). No window system is needed, so this is testable headless.
#include "engine/Math.h"

namespace engine {

class WindowViewport {
 public:
  WindowViewport() = default;
  /// Fit a screen of screenW x screenH into a window of windowW x windowH pixels (sizes below 1
  /// read as 1, so the mapping never divides by zero).
  WindowViewport(int windowW, int windowH, int screenW, int screenH);

  /// The picture's place inside the window, in whole window pixels (left, top, width, height).
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Window pixels per screen pixel.
  double scale() const { return scale_; }

  /// Return the screen point under window point (wx, wy); points on the bars map outside the
  /// screen (negative or beyond its size), as a finger sliding off the picture would.
  Vector2 ToScreen(double wx, double wy) const;
  /// Return the window point of a screen point.
  Vector2 ToWindow(Vector2 screen) const;
  /// True when window point (wx, wy) lies on the picture.
  bool Contains(double wx, double wy) const;

  /// The largest size of the screen's aspect that fits maxW x maxH, never above the screen's own
  /// size (a window opens at the phone's size when the display has room, smaller when not).
  static void FitSize(int screenW, int screenH, int maxW, int maxH, int& outW, int& outH);

 private:
  int screenW_ = 1, screenH_ = 1;
  int left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double scale_ = 1.0;
};

}  // namespace engine
