#pragma once
// AudioSystem: the listener side of audio (a subsystem: world.Get<AudioSystem>()): the global
// volume and pause, the list of sources it steps on real time, and a log of every clip that
// started playing (with the frame number) for tests and diagnostics. The log keeps the most
// recent entries only (logCapacity), so a long session does not grow it without end.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/ComponentList.h"
#include "engine/World.h"

namespace engine {

class AudioSource;

/// One start of a clip on a source.
struct AudioPlayRecord {
  std::string clip;
  int64_t frame = 0;
  bool oneShot = false;
  float volume = 1.0f;  // the source's volume (times the one-shot's scale)
};

class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Return the global volume in [0, 1].
  float volume() const { return volume_; }
  /// Set the global volume, clamped to [0, 1].
  void SetVolume(float v);
  /// True while the global pause holds every source (except those that ignore it).
  bool paused() const { return paused_; }
  void SetPaused(bool on) { paused_ = on; }

  /// Return the most recent starts, oldest first.
  const std::deque<AudioPlayRecord>& log() const { return log_; }
  /// Forget every logged start.
  void ClearLog() { log_.clear(); }
  /// Return the most entries the log keeps.
  size_t logCapacity() const { return logCapacity_; }
  /// Keep at most n entries (at least 1).
  void SetLogCapacity(size_t n);
  /// Add a start to the log (sources call this).
  void Record(std::string clip, bool oneShot, float volume);
  /// Return how many log entries name this clip.
  int CountStarts(const std::string& clip) const;

  /// Return how many sources are playing their clip now.
  int PlayingCount();
  /// Step every source by dt seconds of real time.
  void Step(float realDt);

  /// Return the enabled sources (they join and leave themselves).
  ComponentList<AudioSource>& sources() { return sources_; }

 private:
  World& world_;
  float volume_ = 1.0f;
  bool paused_ = false;
  size_t logCapacity_ = 4096;
  std::deque<AudioPlayRecord> log_;
  ComponentList<AudioSource> sources_;
};

}  // namespace engine
