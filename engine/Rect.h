#pragma once
// A 2D rectangle given by its lower-left corner and its size (UI rects, camera viewports).
#include <iterator>

#include "engine/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  /// Build from the two corners.
  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  /// Build the smallest rect holding every point of a non-empty list (anything with x and y).
  template <class Points>
  static constexpr Rect Around(const Points& points) {
    auto it = std::begin(points);
    float x0 = it->x, x1 = it->x, y0 = it->y, y1 = it->y;
    for (; it != std::end(points); ++it) {
      x0 = it->x < x0 ? it->x : x0;
      x1 = it->x > x1 ? it->x : x1;
      y0 = it->y < y0 ? it->y : y0;
      y1 = it->y > y1 ? it->y : y1;
    }
    return MinMax(x0, y0, x1, y1);
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  /// True when p lies inside; the lower edges belong to the rect, the upper ones do not, so two
  /// rects that share an edge never both claim a point. An empty or negative rect holds nothing.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  /// True when the rects share area.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
