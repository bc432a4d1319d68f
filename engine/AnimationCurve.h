#pragma once
// A keyframed curve: keys (time, value) joined by straight lines (Linear) or by cubic Hermite
// segments (Smooth). Used as a custom ease (time and value over 0..1) and for authored motion.
// Keys with automatic tangents follow their neighbours' slope; the first and last key are flat,
// so two smooth keys give an ease-in-out. Outside the keys the curve holds the end values.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// One key of a curve. Tangents are slopes (value per time unit) and apply in Smooth mode.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  enum class Mode { Linear, Smooth };

  /// Build an empty curve (evaluates to 0).
  explicit AnimationCurve(Mode mode = Mode::Smooth) : mode_(mode) {}
  /// Build from (time, value) points with automatic tangents.
  AnimationCurve(std::initializer_list<std::pair<float, float>> points, Mode mode = Mode::Smooth);

  /// Return a straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Line(float t0, float v0, float t1, float v1);
  /// Return a smooth curve from (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  /// Add a key with automatic tangents; a key at an existing time replaces it. Returns the key's
  /// index, or -1 when time or value is not a finite number.
  int AddKey(float time, float value);
  /// Add a key with the given tangents (same rules as above; non-finite tangents read as 0).
  int AddKey(const Keyframe& key);
  /// Remove the key at index (no-op when out of range).
  void RemoveKey(size_t index);

  /// Return the curve's value at time.
  float Evaluate(float time) const;

  /// Return how keys are joined.
  Mode mode() const { return mode_; }
  /// Switch between straight and smooth segments.
  void SetMode(Mode mode) { mode_ = mode; }
  /// Return the keys, sorted by time.
  const std::vector<Keyframe>& keys() const { return keys_; }
  /// Return the number of keys.
  size_t length() const { return keys_.size(); }

 private:
  int Insert(const Keyframe& key, bool autoTangent);
  void RefreshAutoTangents();

  Mode mode_;
  std::vector<Keyframe> keys_;
  std::vector<bool> auto_;  // per key: tangents follow the neighbours
};

}  // namespace engine
