#include "engine/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : resolution_(std::clamp(resolution, 1, 250)), samples_(resolution_ * 4) {
  // The chord table underestimates curved stretches; four pieces per unit of resolution keep the
  // speed within about half a percent at the usual resolution of 10.
  // Points may come from level data: a non-finite one would poison the whole table.
  std::erase_if(points, [](Vector3 p) { return !Finite(p); });
  // A repeated point is a zero-length segment the spline would loop out and back around.
  for (Vector3 p : points)
    if (points_.empty() || (p - points_.back()).SqrMagnitude() > 1e-10f) points_.push_back(p);
  if (points_.size() < 2) {
    cumulative_.assign(1, 0.0f);
    return;
  }
  size_t segments = points_.size() - 1;
  cumulative_.reserve(segments * samples_ + 1);
  cumulative_.push_back(0.0f);
  Vector3 prev = points_.front();
  for (size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= samples_; ++k) {
      Vector3 p = SegmentPoint(s, static_cast<float>(k) / samples_);
      cumulative_.push_back(cumulative_.back() + Vector3::Distance(prev, p));
      prev = p;
    }
  }
}

Vector3 CatmullRomPath::SegmentPoint(size_t segment, float u) const {
  if (points_.empty()) return {};
  size_t n = points_.size();
  if (n == 1) return points_[0];
  segment = std::min(segment, n - 2);
  u = Mathf::Clamp01(u);
  Vector3 p1 = points_[segment], p2 = points_[segment + 1];
  if (u == 0.0f) return p1;
  if (u == 1.0f) return p2;
  Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  Vector3 p3 = segment + 2 < n ? points_[segment + 2] : p2 * 2.0f - p1;
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) * 0.5f;
}

Vector3 CatmullRomPath::PointAtFraction(float fraction) const {
  if (points_.empty()) return {};
  if (!(fraction > 0.0f) || Length() <= 0.0f) return points_.front();
  if (fraction >= 1.0f) return points_.back();
  float d = fraction * Length();
  // First sample beyond d; the one before it is at or below d, so the interval is not empty.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  if (it == cumulative_.end()) return points_.back();
  size_t j = static_cast<size_t>(it - cumulative_.begin()) - 1;
  float within = (d - cumulative_[j]) / (cumulative_[j + 1] - cumulative_[j]);
  float sample = static_cast<float>(j) + within;  // in samples
  size_t segment = j / static_cast<size_t>(samples_);
  float u = (sample - static_cast<float>(segment * samples_)) / samples_;
  return SegmentPoint(segment, u);
}

}  // namespace engine
