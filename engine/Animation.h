#pragma once
// Animation: plays named clips with authored lengths. Clips are stepped once per frame by the
// AnimationSystem on game time (time scale 0 holds them) or, when asked, on real time. Nothing
// is drawn: the per-clip states, the current clip and the pose of the last sample are the output.
//
// Rules worth knowing:
//   - Play/CrossFade do not rewind a clip that is already playing; stopping a clip rewinds it.
//   - A Once clip stops at its end (time back to 0) and raises onClipEnd with its name; with a
//     negative speed it runs backwards and ends at 0. Starting a stopped clip with a negative
//     speed from time 0 starts it at its end, so it has something to play.
//   - A queued clip starts in the step in which every clip it waits on (its layer, or all clips
//     for PlayMode::StopAll) has ended, wrapped a loop or reached its clamped end. Play, CrossFade
//     and Stop drop the queued clips they affect.
//   - Clip names and lengths come from data as the parallel lists "clips" and "clipLengths"
//     (and optionally "clipWrapModes"); a missing or bad length reads as 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/Component.h"
#include "engine/ComponentList.h"
#include "engine/Event.h"

namespace engine {

/// Which clips a Play or CrossFade stops.
enum class PlayMode { StopSameLayer = 0, StopAll = 1 };
/// When a queued clip starts.
enum class QueueMode { CompleteOthers = 0, PlayNow = 1 };

/// One clip as the last sample saw it.
struct SampledClip {
  std::string name;
  float time = 0.0f;
  float weight = 0.0f;
};

class Animation : public Behaviour<Animation> {
 public:
  Animation() = default;
  /// Copying takes the authored clips and settings; playback starts fresh.
  Animation(const Animation& o);

  // ---- clips ----
  /// Add (or update) a clip; return its state.
  AnimationState* AddClip(std::string name, float length, WrapMode wrap);
  /// Add (or update) a clip with the component's default wrap mode.
  AnimationState* AddClip(std::string name, float length);
  /// Remove a clip (no-op when absent).
  void RemoveClip(std::string_view name);
  /// Return the number of clips.
  int GetClipCount() const;
  /// Return the authored length of a clip, 0 when there is no such clip.
  float ClipLength(std::string_view name) const;
  /// Return the state of a clip, or nullptr. Valid until the clip is removed.
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;
  /// Return every clip state in authored order.
  std::vector<AnimationState*> States();

  // ---- settings ----
  /// Return the default clip (played by Play() and, with playAutomatically, when enabled).
  const std::string& clip() const { return settings_.defaultClip; }
  void SetClip(std::string name) { settings_.defaultClip = std::move(name); }
  /// True when enabling the component plays the default clip from its start.
  bool playAutomatically() const { return settings_.playAutomatically; }
  void SetPlayAutomatically(bool on) { settings_.playAutomatically = on; }
  /// Return the wrap mode of clips whose data gives none.
  WrapMode wrapMode() const { return settings_.wrapMode; }
  void SetWrapMode(WrapMode w);
  /// True when the clips step on real time instead of game time.
  bool unscaledTime() const { return settings_.unscaledTime; }
  void SetUnscaledTime(bool on) { settings_.unscaledTime = on; }

  // ---- playback ----
  /// Play the default clip; false when there is none.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  /// Play a clip at full weight at once, stopping the others of its layer (or all); false when
  /// there is no such clip.
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  /// Fade a clip in and the others of its layer (or all) out over fadeLength seconds.
  void CrossFade(std::string_view name, float fadeLength = 0.3f,
                 PlayMode mode = PlayMode::StopSameLayer);
  /// Cross-fade to a clip once the clips it waits on are done; return its state (nullptr when
  /// there is no such clip) so the caller can set its speed.
  AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                  QueueMode queue = QueueMode::CompleteOthers,
                                  PlayMode mode = PlayMode::StopSameLayer);
  /// Play a clip once the clips it waits on are done (CrossFadeQueued without a fade).
  AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  /// Stop (and rewind) every clip and drop the queue.
  void Stop();
  /// Stop (and rewind) one clip.
  void Stop(std::string_view name);
  /// Put every clip back at time 0 without stopping it.
  void Rewind();
  /// Put one clip back at time 0 without stopping it.
  void Rewind(std::string_view name);
  /// True while the clip plays (fading out included).
  bool IsPlaying(std::string_view name) const;
  /// True while any clip plays.
  bool isPlaying() const;
  /// Return the clip most recently started that still plays, or "" when none.
  const std::string& currentClip() const { return current_; }
  /// Return the number of clips waiting in the queue.
  size_t queuedCount() const { return queue_.size(); }

  /// Apply the clips now (the pose shows the current times this frame).
  void Sample();
  /// Return the playing clips as last sampled (stepping samples too).
  const std::vector<SampledClip>& pose() const { return pose_; }
  /// Return how many times Sample() was called.
  int sampleCount() const { return sampleCount_; }

  /// Step the clips by dt seconds (the AnimationSystem does this once per frame).
  void Advance(float dt);

  /// Raised with the clip name when a non-looping clip reaches its end.
  Event<const std::string&> onClipEnd;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Settings {
    std::string defaultClip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Once;
    bool unscaledTime = false;
    std::vector<std::string> clipNames;
    std::vector<float> clipLengths;
    std::vector<int> clipWrapModes;  // per clip; missing or invalid entries use wrapMode
  };
  struct Queued {
    std::string name;
    float fade = 0.0f;
    PlayMode mode = PlayMode::StopSameLayer;
  };

  void Sync() const;
  AnimationState* Find(std::string_view name) const;
  bool InScope(const AnimationState& s, const AnimationState& target, PlayMode mode) const;
  void StartClip(AnimationState& s, float fade, PlayMode mode);
  void StopState(AnimationState& s);
  void DropQueued(const AnimationState& target, PlayMode mode);
  bool Blocked(const Queued& q, const AnimationState& s, bool inStep) const;
  void StartReadyQueued(bool inStep);
  void UpdatePose();

  Settings settings_;
  mutable std::vector<std::unique_ptr<AnimationState>> states_;
  mutable bool dirty_ = true;  // settings may have been written by a field visitor
  std::vector<Queued> queue_;
  std::string current_;
  std::vector<SampledClip> pose_;
  int sampleCount_ = 0;
  ListSlot slot_;
};

}  // namespace engine
