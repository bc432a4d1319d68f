/*
 * Models playback as clocks: Play starts the main clip, PlayOneShot adds an independent entry to
 * oneShots_, and Advance moves them until they run out. Each start is recorded with the
 * AudioSystem. The settings choose the clip by name, clip_ caches the object found for it, and
 * playingClip_ holds the one that Play started.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace engine {

namespace {

float Unit(float v, float fallback) { return std::isfinite(v) ? Mathf::Clamp01(v) : fallback; }

// Advance a position in a clip; return false when a non-looping clip has run out.
bool AdvanceClip(float& t, float len, float step, bool loop) {
  t += step;
  // A step of 0, as with pitch 0, never ends a clip, not even one of length 0.
  if (!loop) return t < len || step == 0.0f;
  // fmod handles steps longer than the clip: with length 2, position 1.5 and step 5, 6.5 wraps to
  // 0.5. Length 0 is kept out because it would give NaN.
  if (len > 0.0f) t = std::fmod(t, len);
  else t = 0.0f;
  return true;
}

}  // namespace

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o), settings_(o.settings_), clip_(o.clip_) {}

// ---------------------------------------------------------------- settings

std::shared_ptr<const AudioClip> AudioSource::clip() const {
  if (settings_.clip.empty()) return nullptr;
  // A cached clip is reused while its name matches, so registering a new clip under that name has
  // no effect here until the cache is dropped.
  if (clip_ && clip_->name() == settings_.clip) return clip_;
  clip_ = nullptr;
  if (gameObject())
    if (auto* lib = world().TryGet<AudioClipLibrary>()) clip_ = lib->Find(settings_.clip);
  return clip_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> c) {
  // Take the name before c is moved from.
  settings_.clip = c ? c->name() : std::string();
  clip_ = std::move(c);
}

void AudioSource::SetClip(std::string_view name) {
  settings_.clip = std::string(name);
  clip_ = nullptr;
}

void AudioSource::SetVolume(float v) { settings_.volume = Unit(v, 0.0f); }
void AudioSource::SetPitch(float p) { settings_.pitch = std::isfinite(p) ? p : 1.0f; }
void AudioSource::SetSpatialBlend(float b) { settings_.spatialBlend = Unit(b, 0.0f); }

void AudioSource::Sanitize() {
  Settings& s = settings_;
  s.volume = Unit(s.volume, 0.0f);
  s.spatialBlend = Unit(s.spatialBlend, 0.0f);
  if (!std::isfinite(s.pitch)) s.pitch = 1.0f;
}

float AudioSource::effectiveVolume() const {
  if (settings_.mute) return 0.0f;
  float global = 1.0f;
  if (gameObject())
    if (auto* sys = world().TryGet<AudioSystem>()) global = sys->volume();
  return settings_.volume * global;
}

// ---------------------------------------------------------------- playback

bool AudioSource::CanPlay(std::string_view what) const {
  if (isActiveAndEnabled()) return true;
  // An inactive source is never stepped, so it would "play" for ever.
  Log::Warning("AudioSource: cannot play '" + std::string(what) + "' on an inactive source");
  return false;
}

void AudioSource::Play() {
  auto c = clip();
  if (!c) {
    if (!settings_.clip.empty())
      Log::Warning("AudioSource: no clip named '" + settings_.clip + "'");
    return;
  }
  if (!CanPlay(c->name())) return;
  playing_ = true;
  // The pause flag is shared, so Play also resumes paused one-shots.
  paused_ = false;
  time_ = 0.0f;
  // Holding the clip keeps its length fixed for this playback, even if SetClip is called
  // meanwhile.
  playingClip_ = c;
  world().Get<AudioSystem>().Record(c->name(), false, settings_.volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
  if (!c || !CanPlay(c->name())) return;
  float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  // Record before the push, which moves c away. A scale above 1 is allowed: volume 0.5 with scale
  // 2 records 1.
  world().Get<AudioSystem>().Record(c->name(), true, settings_.volume * scale);
  oneShots_.push_back(OneShot{std::move(c), scale, 0.0f});
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
  std::shared_ptr<const AudioClip> c;
  if (gameObject())
    if (auto* lib = world().TryGet<AudioClipLibrary>()) c = lib->Find(name);
  if (!c) {
    Log::Warning("AudioSource: no clip named '" + std::string(name) + "'");
    return;
  }
  PlayOneShot(std::move(c), volumeScale);
}

void AudioSource::Stop() {
  playing_ = false;
  playingClip_ = nullptr;
  paused_ = false;
  time_ = 0.0f;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Pausing an idle source does nothing; otherwise the flag would freeze a one-shot started later,
  // since PlayOneShot does not clear it.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float t) {
  // The running clip sets the limit, even if another has been selected since.
  auto c = playingClip_ ? playingClip_ : clip();
  float len = c ? c->length() : 0.0f;
  time_ = std::isfinite(t) ? Mathf::Clamp(t, 0.0f, len) : 0.0f;
}

void AudioSource::Advance(float dt) {
  // The negated comparison also rejects NaN.
  if (!(dt > 0.0f) || !std::isfinite(dt) || paused_) return;
  // Pitch scales playback speed; a negative pitch plays backwards for the same time.
  const float step = dt * std::fabs(settings_.pitch);
  if (playing_) {
    float len = playingClip_ ? playingClip_->length() : 0.0f;
    if (!AdvanceClip(time_, len, step, settings_.loop)) {
      playing_ = false;
      playingClip_ = nullptr;
      time_ = 0.0f;
    }
  }
  // One-shots share the pitch but never loop, even on a looping source.
  std::erase_if(oneShots_, [&](OneShot& o) {
    return !AdvanceClip(o.time, o.clip->length(), step, false);
  });
}

// ---------------------------------------------------------------- lifecycle and data

void AudioSource::OnEnable() {
  world().Get<AudioSystem>().sources().Add(this, slot_);
  if (settings_.playOnAwake && !settings_.clip.empty()) Play();
}

void AudioSource::OnDisable() {
  // Stopping also drops one-shots, so nothing resumes on the next enable.
  Stop();
  if (auto* sys = world().TryGet<AudioSystem>()) sys->sources().Remove(this, slot_);
  else slot_.index = ListSlot::npos;
}

void AudioSource::VisitFields(FieldVisitor& v) {
  auto& s = settings_;
  v.Field("clip", s.clip);
  v.Field("volume", s.volume);
  v.Field("pitch", s.pitch);
  v.Field("loop", s.loop);
  v.Field("mute", s.mute);
  v.Field("playOnAwake", s.playOnAwake);
  v.Field("spatialBlend", s.spatialBlend);
  v.Field("ignoreListenerPause", s.ignoreListenerPause);
  // Visited fields bypass the setters, so restore their ranges here.
  Sanitize();
}

}  // namespace engine
