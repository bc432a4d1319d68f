#pragma once
// A video clip played by frame count: the current frame advances on game time at the clip's
// frame rate, each frame is shown as a texture name, and the clip's sound goes to an audio
// source. Nothing is decoded; the playback state is what callers read.
#include <cstdint>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"

namespace game {

class VideoPlayer : public engine::Behaviour<VideoPlayer> {
 public:
  /// The clip's name (frames are shown as "<clip>#<frame>").
  std::string clip;
  /// The clip's sound, played on the audio target when playback starts ("" for none).
  std::string audioClip;
  /// Frames in the clip.
  int frameCountField = 0;
  /// Frames per second.
  float frameRate = 30.0f;
  /// Start playing when enabled.
  bool playOnAwake = true;

  /// Return the number of frames in the clip.
  uint64_t frameCount() const { return frameCountField > 0 ? static_cast<uint64_t>(frameCountField) : 0; }
  /// Return the frame shown now.
  int64_t frame() const { return frame_; }
  /// Return the texture of the frame shown now.
  std::string texture() const;
  /// True while the clip plays.
  bool isPlaying() const { return playing_; }
  /// True once playback reached the clip's last frame and stopped there.
  bool isFinished() const { return finished_; }
  /// Start (or resume) playback; the clip's sound starts on the audio target.
  void Play();
  /// Stop and rewind.
  void Stop();
  /// Send the sound of track to source (only track 0 carries sound).
  void SetTargetAudioSource(int track, engine::AudioSource* source);
  /// Return the audio source the sound goes to, or nullptr.
  engine::AudioSource* targetAudioSource() const { return audio_.Get(); }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::AudioSource> audio_;
  bool playing_ = false;
  bool finished_ = false;
  double time_ = 0.0;
  int64_t frame_ = 0;
};

}  // namespace game
