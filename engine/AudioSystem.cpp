/*
 * Holds the volume, pause flag and source list that audio in one world shares. Each step advances
 * the listed sources, and starts reported through Record go into a log trimmed from its oldest
 * end.
 */
#include "engine/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AnimationSystem.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
  world_.Get<AnimationSystem>();  // its frame hook steps audio
}

// NaN or infinity becomes 0, so a bad value silences audio.
void AudioSystem::SetVolume(float v) { volume_ = std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f; }

void AudioSystem::SetLogCapacity(size_t n) {
  logCapacity_ = std::max<size_t>(1, n);
  while (log_.size() > logCapacity_) log_.pop_front();
}

void AudioSystem::Record(std::string clip, bool oneShot, float volume) {
  // Added before trimming, so the newest start always survives.
  log_.push_back(AudioPlayRecord{std::move(clip), world_.time().frameCount, oneShot, volume});
  while (log_.size() > logCapacity_) log_.pop_front();
}

int AudioSystem::CountStarts(const std::string& clip) const {
  return static_cast<int>(
      std::count_if(log_.begin(), log_.end(), [&](const auto& r) { return r.clip == clip; }));
}

int AudioSystem::PlayingCount() {
  int n = 0;
  sources_.ForEach([&](AudioSource& s) { n += s.isPlaying() ? 1 : 0; });
  return n;
}

void AudioSystem::Step(float realDt) {
  sources_.ForEach([&](AudioSource& s) {
    // This return leaves only the lambda: a held source is skipped and the walk goes on.
    if (paused_ && !s.ignoreListenerPause()) return;
    s.Advance(realDt);
  });
}

}  // namespace engine
