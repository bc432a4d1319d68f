/*
 * Holds a line's points and end styles, keeping the point count within its cap and widths finite
 * and non-negative. Setters and field visits end in the same limits.
 */
#include "engine/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The finite test matters for positive infinity, which max alone would keep.
float Width(float w) { return std::isfinite(w) ? std::max(0.0f, w) : 0.0f; }
}  // namespace

void LineRenderer::SetPositionCount(int n) {
  // Clamping before the cast keeps a negative count from turning into a huge size_t.
  points_.resize(static_cast<size_t>(std::clamp(n, 0, kMaxPositions)));
}

bool LineRenderer::SetPosition(int i, Vector3 p) {
  if (i < 0 || i >= positionCount()) return false;
  points_[static_cast<size_t>(i)] = p;
  return true;
}

Vector3 LineRenderer::GetPosition(int i) const {
  if (i < 0 || i >= positionCount()) return Vector3{};
  return points_[static_cast<size_t>(i)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
  size_t n = std::min(points.size(), static_cast<size_t>(kMaxPositions));
  points_.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n));
}

void LineRenderer::SetWidths(float start, float end) {
  startWidth_ = Width(start);
  endWidth_ = Width(end);
}

void LineRenderer::SetColors(Color start, Color end) {
  startColor_ = start;
  endColor_ = end;
}

void LineRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  v.Field("positions", points_);
  v.Field("startWidth", startWidth_);
  v.Field("endWidth", endWidth_);
  v.Field("startColor", startColor_);
  v.Field("endColor", endColor_);
  v.Field("useWorldSpace", useWorldSpace_);
  v.Field("loop", loop_);
  // The visitor can fill the vector directly, past the cap the setters apply, so the excess is cut
  // off here.
  if (points_.size() > static_cast<size_t>(kMaxPositions)) points_.resize(kMaxPositions);
  SetWidths(startWidth_, endWidth_);
}

}  // namespace engine
