#pragma once
// AudioSource: plays one clip (and any number of one-shots) on real time: the time scale never
// stops audio. A non-looping clip plays for its length / |pitch| seconds, then stops by itself;
// a looping one plays until stopped. Nothing is heard: the state and the AudioSystem's log of
// what started are the output.
//
// A source can only play while it is active and enabled (Play is ignored otherwise, as it could
// never finish); disabling it stops it. With playOnAwake it starts from the beginning each time
// it is enabled. The clip may be named in data ("clip") and is looked up in the
// AudioClipLibrary when the source plays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/ComponentList.h"

namespace engine {

/// A one-shot sound still playing on a source.
struct OneShot {
  std::shared_ptr<const AudioClip> clip;
  float volumeScale = 1.0f;
  float time = 0.0f;  // seconds into the clip
};

class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  /// Copying takes the settings and the clip; playback starts fresh.
  AudioSource(const AudioSource& o);

  /// Return the clip (looked up by name in the AudioClipLibrary when needed), or nullptr.
  std::shared_ptr<const AudioClip> clip() const;
  /// Return the clip name.
  const std::string& clipName() const { return settings_.clip; }
  /// Use this clip for Play (does not start it).
  void SetClip(std::shared_ptr<const AudioClip> c);
  /// Use the library clip of this name for Play (does not start it).
  void SetClip(std::string_view name);

  /// Return the volume in [0, 1].
  float volume() const { return settings_.volume; }
  /// Set the volume, clamped to [0, 1].
  void SetVolume(float v);
  /// Return the pitch (playback speed factor).
  float pitch() const { return settings_.pitch; }
  /// Set the pitch; a non-finite value reads as 1. Pitch 0 holds the clip where it is.
  void SetPitch(float p);
  /// True when the clip repeats until stopped.
  bool loop() const { return settings_.loop; }
  void SetLoop(bool on) { settings_.loop = on; }
  /// True when it plays silently (time still runs).
  bool mute() const { return settings_.mute; }
  void SetMute(bool on) { settings_.mute = on; }
  /// True when enabling the source plays its clip from the beginning.
  bool playOnAwake() const { return settings_.playOnAwake; }
  void SetPlayOnAwake(bool on) { settings_.playOnAwake = on; }
  /// Return the spatial blend in [0, 1].
  float spatialBlend() const { return settings_.spatialBlend; }
  /// Set the spatial blend, clamped to [0, 1] (0 plain stereo, 1 fully positional).
  void SetSpatialBlend(float b);
  /// True when the global audio pause does not hold this source.
  bool ignoreListenerPause() const { return settings_.ignoreListenerPause; }
  void SetIgnoreListenerPause(bool on) { settings_.ignoreListenerPause = on; }

  /// Play the clip from its beginning (also when it already plays).
  void Play();
  /// Play a clip once on top of whatever plays, at volume() x volumeScale.
  void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);
  /// Play the library clip of this name once.
  void PlayOneShot(std::string_view name, float volumeScale = 1.0f);
  /// Stop the clip and every one-shot.
  void Stop();
  /// Hold the clip and the one-shots where they are (isPlaying reads false until UnPause).
  void Pause();
  /// Continue after Pause.
  void UnPause();

  /// True while the clip plays (not paused); one-shots do not count.
  bool isPlaying() const { return playing_ && !paused_; }
  /// True while held by Pause.
  bool isPaused() const { return paused_; }
  /// Return the position in the clip in seconds.
  float time() const { return time_; }
  /// Move within the clip (clamped to its length).
  void SetTime(float t);
  /// Return the one-shots still playing, oldest first.
  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  /// Return what is heard: 0 when muted, else volume x the global volume.
  float effectiveVolume() const;

  /// Step by dt seconds of real time (the AudioSystem does this once per frame).
  void Advance(float dt);

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Settings {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;
    bool ignoreListenerPause = false;
  };
  bool CanPlay(std::string_view what) const;
  void Sanitize();

  Settings settings_;
  mutable std::shared_ptr<const AudioClip> clip_;  // cache of the named clip
  std::shared_ptr<const AudioClip> playingClip_;   // what Play started (the clip may change)
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  std::vector<OneShot> oneShots_;
  ListSlot slot_;
};

}  // namespace engine
