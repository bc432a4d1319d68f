#pragma once
// AnimationState: the playback state of one named clip of an Animation (time, speed, weight,
// wrap mode, layer). No pose is computed; the state itself is what game code and tests read.
#include <string>

namespace engine {

/// What a clip does at its end: Once stops (and rewinds), Loop wraps, Clamp holds the last
/// frame and keeps playing.
enum class WrapMode { Once = 0, Loop = 1, Clamp = 2 };

class AnimationState {
 public:
  /// Make the state of a stopped clip.
  AnimationState(std::string name, float length, WrapMode wrap);

  /// Return the clip name.
  const std::string& name() const { return name_; }
  /// Return the authored clip length in seconds.
  float length() const { return length_; }
  /// Return what the clip does at its end.
  WrapMode wrapMode() const { return wrap_; }
  /// Set the wrap mode (kept when the clip data is refreshed).
  void SetWrapMode(WrapMode w);

  /// Return the time in seconds (stepping wraps a looping clip into [0, length)).
  float time() const { return time_; }
  /// Set the time in seconds; a non-finite value reads as 0.
  void SetTime(float t);
  /// Return time / length (0 for a clip of length 0).
  float normalizedTime() const;
  /// Set the time as a share of the length.
  void SetNormalizedTime(float n);

  /// Return the playback speed (negative runs time backwards).
  float speed() const { return speed_; }
  /// Set the playback speed; a non-finite value reads as 0.
  void SetSpeed(float s);

  /// Return the blend weight in [0, 1].
  float weight() const { return weight_; }
  /// Set the weight (clamped to [0, 1]); ends a running fade.
  void SetWeight(float w);

  /// True while the clip plays (fading out included).
  bool enabled() const { return enabled_; }
  /// Start or pause the clip without touching the others or its time.
  void SetEnabled(bool on) { enabled_ = on; }

  /// Return the layer: playing a clip stops the others of its layer.
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

 private:
  friend class Animation;
  std::string name_;
  float length_ = 0.0f;
  WrapMode wrap_ = WrapMode::Once;
  bool wrapSetByCode_ = false;  // SetWrapMode was called: a data refresh keeps it
  float time_ = 0.0f;
  float speed_ = 1.0f;
  float weight_ = 1.0f;
  bool enabled_ = false;
  int layer_ = 0;
  // cross-fade
  bool fading_ = false;
  float fadeTarget_ = 1.0f;
  float fadeRate_ = 0.0f;  // weight per second
  // set during one Advance: the clip reached its end (or a loop wrapped) in this step
  bool completed_ = false;
};

}  // namespace engine
