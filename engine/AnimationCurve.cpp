/*
 * Stores keys sorted by unique time and interpolates between the two that surround a given time.
 * Every way of adding a key ends in Insert, which keeps keys_ and the parallel auto_ flags in step
 * and then recomputes the automatic tangents. Evaluate only reads the result.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<std::pair<float, float>> points, Mode mode)
    : mode_(mode) {
  for (const auto& [t, v] : points) AddKey(t, v);
}

AnimationCurve AnimationCurve::Line(float t0, float v0, float t1, float v1) {
  AnimationCurve c(Mode::Linear);
  c.AddKey(t0, v0);
  c.AddKey(t1, v1);
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve c(Mode::Smooth);
  c.AddKey(Keyframe{t0, v0, 0.0f, 0.0f});
  c.AddKey(Keyframe{t1, v1, 0.0f, 0.0f});
  return c;
}

int AnimationCurve::AddKey(float time, float value) { return Insert(Keyframe{time, value}, true); }

int AnimationCurve::AddKey(const Keyframe& key) { return Insert(key, false); }

int AnimationCurve::Insert(const Keyframe& key, bool autoTangent) {
  // Curves can come from data files: reject what would poison every later evaluation.
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) return -1;
  Keyframe k = key;
  if (!std::isfinite(k.inTangent)) k.inTangent = 0.0f;
  if (!std::isfinite(k.outTangent)) k.outTangent = 0.0f;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                             [](const Keyframe& a, float t) { return a.time < t; });
  size_t index = static_cast<size_t>(it - keys_.begin());
  // An exact time match replaces the key and its flag, so times stay unique and no segment has
  // zero length.
  if (it != keys_.end() && it->time == k.time) {
    *it = k;
    auto_[index] = autoTangent;
  } else {
    keys_.insert(it, k);
    auto_.insert(auto_.begin() + static_cast<std::ptrdiff_t>(index), autoTangent);
  }
  RefreshAutoTangents();
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(size_t index) {
  if (index >= keys_.size()) return;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
  auto_.erase(auto_.begin() + static_cast<std::ptrdiff_t>(index));
  RefreshAutoTangents();
}

// Recomputes every automatic key, since adding or removing one changes its neighbours' slopes. For
// keys (0,0), (1,1), (3,6) the middle slope is (6 - 0) / (3 - 0) = 2.
void AnimationCurve::RefreshAutoTangents() {
  size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!auto_[i]) continue;
    float slope = 0.0f;  // ends stay flat
    if (i > 0 && i + 1 < n) {
      float dt = keys_[i + 1].time - keys_[i - 1].time;  // > 0: times are unique and sorted
      slope = (keys_[i + 1].value - keys_[i - 1].value) / dt;
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The negated comparison also catches a NaN time, which yields the first value.
  if (keys_.size() == 1 || !(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave time strictly between the first and last key, so both it and it - 1 are
  // valid.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  float u = (time - a.time) / dt;
  if (mode_ == Mode::Linear) return a.value + (b.value - a.value) * u;
  // Cubic Hermite; tangents are slopes, so scale them by the segment length.
  float u2 = u * u, u3 = u2 * u;
  // With flat tangents from 0 to 1, u = 0.25 gives h01 = -0.03125 + 0.1875 = 0.15625, a slow
  // start.
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
