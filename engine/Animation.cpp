/*
 * Keeps one playback state per named clip, steps those states over time and reports the playing
 * ones as a pose. Authored data lives in settings_; edits to the clips or the wrap mode only set
 * dirty_, and Sync rebuilds states_ on the next lookup or step. Starting a clip goes through
 * StartClip, which stops or fades the others in scope. Advance then moves fades and times, starts
 * a waiting queue entry, refreshes the pose and raises the end events last.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AnimationSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace engine {

namespace {

// Accepts the WrapMode values 0 to 2. AddClip stores -1 to fail this test and so select the
// component's wrap mode.
bool ValidWrap(int w) { return w >= 0 && w <= 2; }

// Lengths come from data: anything that is not a finite, non-negative number reads as 0.
float SaneLength(float len) { return std::isfinite(len) && len > 0.0f ? len : 0.0f; }

}  // namespace

// states_ stays empty and dirty_ starts true, so the copy builds its own states on first use. The
// queue and the onClipEnd handlers stay with the source.
Animation::Animation(const Animation& o) : Behaviour<Animation>(o), settings_(o.settings_) {}

// ---------------------------------------------------------------- clips

void Animation::Sync() const {
  if (!dirty_) return;
  dirty_ = false;
  const auto& s = settings_;
  std::vector<std::unique_ptr<AnimationState>> next;
  next.reserve(s.clipNames.size());
  for (size_t i = 0; i < s.clipNames.size(); ++i) {
    const std::string& name = s.clipNames[i];
    // Skipped entries still advance i, which keeps the parallel lists aligned: names a, empty, b
    // with lengths 1, 2, 3 give b the length 3.
    if (name.empty()) continue;
    bool dup = std::any_of(next.begin(), next.end(), [&](auto& p) { return p->name_ == name; });
    if (dup) continue;  // the first clip of a name wins
    float len = i < s.clipLengths.size() ? SaneLength(s.clipLengths[i]) : 0.0f;
    bool ownWrap = i < s.clipWrapModes.size() && ValidWrap(s.clipWrapModes[i]);
    WrapMode wrap = ownWrap ? static_cast<WrapMode>(s.clipWrapModes[i]) : s.wrapMode;
    // Keep the live state of a clip that survives the edit, so handles to it stay valid.
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](auto& p) { return p && p->name_ == name; });
    std::unique_ptr<AnimationState> st;
    if (it != states_.end()) {
      // Leaves a null pointer behind in states_, which is why the search above tests p before
      // reading the name.
      st = std::move(*it);
      st->length_ = len;
      if (!st->wrapSetByCode_) st->wrap_ = wrap;
    } else {
      st = std::make_unique<AnimationState>(name, len, wrap);
    }
    next.push_back(std::move(st));
  }
  // States not carried over are destroyed here, so a pointer to a removed clip is valid no longer
  // than this assignment.
  states_ = std::move(next);
}

AnimationState* Animation::AddClip(std::string name, float length, WrapMode wrap) {
  if (name.empty()) return nullptr;
  Sync();
  auto& s = settings_;
  auto it = std::find(s.clipNames.begin(), s.clipNames.end(), name);
  size_t i = static_cast<size_t>(it - s.clipNames.begin());
  if (it == s.clipNames.end()) s.clipNames.push_back(name);
  if (s.clipLengths.size() <= i) s.clipLengths.resize(i + 1, 0.0f);
  s.clipLengths[i] = length;
  // Pads missing entries with -1 so that only this clip gets its own mode: index 2 on an empty
  // list gives -1, -1, wrap.
  if (s.clipWrapModes.size() <= i) s.clipWrapModes.resize(i + 1, -1);
  s.clipWrapModes[i] = static_cast<int>(wrap);
  dirty_ = true;
  AnimationState* st = Find(name);
  if (st) {
    // An explicit mode overrides an earlier SetWrapMode, and clearing the flag lets later data
    // changes apply again.
    st->wrap_ = wrap;
    st->wrapSetByCode_ = false;
  }
  return st;
}

AnimationState* Animation::AddClip(std::string name, float length) {
  if (name.empty()) return nullptr;
  Sync();
  auto& s = settings_;
  auto it = std::find(s.clipNames.begin(), s.clipNames.end(), name);
  size_t i = static_cast<size_t>(it - s.clipNames.begin());
  if (it == s.clipNames.end()) s.clipNames.push_back(name);
  if (s.clipLengths.size() <= i) s.clipLengths.resize(i + 1, 0.0f);
  s.clipLengths[i] = length;
  // A list too short to reach i already means the default mode. A mode set through SetWrapMode
  // survives this call, because Sync keeps it.
  if (i < s.clipWrapModes.size()) s.clipWrapModes[i] = -1;
  dirty_ = true;
  return Find(name);
}

void Animation::RemoveClip(std::string_view name) {
  auto& s = settings_;
  for (size_t i = 0; i < s.clipNames.size(); ++i) {
    if (s.clipNames[i] != name) continue;
    s.clipNames.erase(s.clipNames.begin() + static_cast<std::ptrdiff_t>(i));
    // This list may be shorter than the names, so the index is checked before the matching entry
    // is taken out.
    if (i < s.clipLengths.size())
      s.clipLengths.erase(s.clipLengths.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < s.clipWrapModes.size())
      s.clipWrapModes.erase(s.clipWrapModes.begin() + static_cast<std::ptrdiff_t>(i));
    // Steps back so the entry that moved into slot i is tested too. At 0 the unsigned value wraps,
    // and ++i brings it back to 0.
    --i;
  }
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
  if (current_ == name) current_.clear();
  dirty_ = true;
}

int Animation::GetClipCount() const {
  Sync();
  return static_cast<int>(states_.size());
}

float Animation::ClipLength(std::string_view name) const {
  const AnimationState* s = GetState(name);
  return s ? s->length_ : 0.0f;
}

// Syncs first so that a lookup sees the latest edits. The states are separate heap objects, so the
// returned pointer survives a rebuild of states_ as long as the clip remains.
AnimationState* Animation::Find(std::string_view name) const {
  Sync();
  if (name.empty()) return nullptr;
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) { return Find(name); }
const AnimationState* Animation::GetState(std::string_view name) const { return Find(name); }

std::vector<AnimationState*> Animation::States() {
  Sync();
  std::vector<AnimationState*> out;
  out.reserve(states_.size());
  for (auto& s : states_) out.push_back(s.get());
  return out;
}

void Animation::SetWrapMode(WrapMode w) {
  settings_.wrapMode = ValidWrap(static_cast<int>(w)) ? w : WrapMode::Once;
  dirty_ = true;
}

// ---------------------------------------------------------------- playback

bool Animation::InScope(const AnimationState& s, const AnimationState& target,
                        PlayMode mode) const {
  return mode == PlayMode::StopAll || s.layer_ == target.layer_;
}

void Animation::StopState(AnimationState& s) {
  s.enabled_ = false;
  s.time_ = 0.0f;
  s.fading_ = false;
  if (current_ == s.name_) current_.clear();
}

// Scope follows the mode and layer of the clip being started, not the mode stored with the queued
// entry. Entries whose clip is gone are dropped as well.
void Animation::DropQueued(const AnimationState& target, PlayMode mode) {
  std::erase_if(queue_, [&](const Queued& q) {
    const AnimationState* qs = Find(q.name);
    return !qs || InScope(*qs, target, mode);
  });
}

// Does not rewind: a stopped clip begins at whatever time it holds, so a time set beforehand
// counts. The one exception is the reverse start near the end.
void Animation::StartClip(AnimationState& s, float fade, PlayMode mode) {
  const bool wasPlaying = s.enabled_;
  if (!(fade > 0.0f)) {  // also takes NaN as "no fade"
    for (auto& o : states_)
      if (o.get() != &s && o->enabled_ && InScope(*o, s, mode)) StopState(*o);
    s.weight_ = 1.0f;
    s.fading_ = false;
  } else {
    // Weight change per second: a fade of 0.5 s gives 2, so a step of 0.1 s moves the weight by
    // 0.2.
    const float rate = 1.0f / fade;
    for (auto& o : states_) {
      if (o.get() == &s || !o->enabled_ || !InScope(*o, s, mode)) continue;
      o->fading_ = true;
      o->fadeTarget_ = 0.0f;
      o->fadeRate_ = rate;
    }
    // A clip that already plays fades up from its present weight instead of dropping to 0 first.
    if (!wasPlaying) s.weight_ = 0.0f;
    s.fading_ = true;
    s.fadeTarget_ = 1.0f;
    s.fadeRate_ = rate;
  }
  s.enabled_ = true;
  if (!wasPlaying && s.speed_ < 0.0f && s.time_ <= 0.0f) s.time_ = s.length_;
  // Must come after the loops above, since StopState clears current_ when it stops the clip named
  // there.
  current_ = s.name_;
}

bool Animation::Play(PlayMode mode) {
  if (settings_.defaultClip.empty()) return false;
  return Play(settings_.defaultClip, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
  AnimationState* s = Find(name);
  if (!s) {
    Log::Warning("Animation: no clip named '" + std::string(name) + "'");
    return false;
  }
  DropQueued(*s, mode);
  StartClip(*s, 0.0f, mode);
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  AnimationState* s = Find(name);
  if (!s) {
    Log::Warning("Animation: no clip named '" + std::string(name) + "'");
    return;
  }
  DropQueued(*s, mode);
  StartClip(*s, fadeLength, mode);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength,
                                           QueueMode queue, PlayMode mode) {
  AnimationState* s = Find(name);
  if (!s) {
    Log::Warning("Animation: no clip named '" + std::string(name) + "'");
    return nullptr;
  }
  // Entries already waiting stay queued on this path, unlike in Play and CrossFade, which call
  // DropQueued first.
  if (queue == QueueMode::PlayNow) {
    StartClip(*s, fadeLength, mode);
    return s;
  }
  queue_.push_back(Queued{std::string(name), fadeLength, mode});
  StartReadyQueued(false);  // nothing to wait on: starts at once
  return s;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
  return CrossFadeQueued(name, 0.0f, queue, mode);
}

void Animation::Stop() {
  Sync();
  for (auto& s : states_) StopState(*s);
  queue_.clear();
  current_.clear();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Find(name)) StopState(*s);
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

void Animation::Rewind() {
  Sync();
  for (auto& s : states_) s->time_ = 0.0f;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = Find(name)) s->time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  Sync();
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled_; });
}

// The target itself is not exempt, so a clip queued while it is playing waits for its own run to
// finish.
bool Animation::Blocked(const Queued& q, const AnimationState& target, bool inStep) const {
  for (auto& o : states_) {
    if (!o->enabled_ || !InScope(*o, target, q.mode)) continue;
    if (o->fading_ && o->fadeTarget_ == 0.0f) continue;  // on its way out
    if (inStep && o->completed_) continue;                // done with its run this step
    return true;
  }
  return false;
}

// Strictly first in, first out: a blocked front entry holds back later ones, even those for other
// layers. Within a step at most one entry starts; outside a step the loop goes on until an entry
// is blocked or the queue is empty.
void Animation::StartReadyQueued(bool inStep) {
  while (!queue_.empty()) {
    AnimationState* s = Find(queue_.front().name);
    if (!s) {  // its clip was removed
      queue_.erase(queue_.begin());
      continue;
    }
    if (Blocked(queue_.front(), *s, inStep)) return;
    Queued q = std::move(queue_.front());
    queue_.erase(queue_.begin());
    StartClip(*s, q.fade, q.mode);
    s->completed_ = false;  // the next entry waits for this one
    if (inStep) return;
  }
}

// ---------------------------------------------------------------- stepping

void Animation::Advance(float dt) {
  Sync();
  if (!std::isfinite(dt)) return;
  std::vector<std::string> ended;
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    s.completed_ = false;
    if (!s.enabled_) continue;
    if (s.fading_) {
      // The absolute value keeps a fade moving towards its target when dt is negative.
      s.weight_ = Mathf::MoveTowards(s.weight_, s.fadeTarget_, s.fadeRate_ * std::fabs(dt));
      if (s.weight_ == s.fadeTarget_) {
        s.fading_ = false;
        if (s.fadeTarget_ == 0.0f) {  // faded out: stopped, not ended
          StopState(s);
          continue;
        }
      }
    }
    const float step = dt * s.speed_;
    const float len = s.length_;
    float t = s.time_ + step;
    switch (s.wrap_) {
      case WrapMode::Once:
        // With length 1 and time 0.9, a step of 0.2 reaches 1.1 and ends the clip. A zero step
        // does not end it, so a held clip raises nothing.
        if ((step > 0.0f && t >= len) || (step < 0.0f && t <= 0.0f)) {
          StopState(s);
          s.completed_ = true;
          ended.push_back(s.name_);
          continue;
        }
        s.time_ = t;
        break;
      case WrapMode::Loop:
        if (len > 0.0f) {
          if (step != 0.0f && (t >= len || t < 0.0f)) s.completed_ = true;
          // fmod keeps the sign, so reverse play needs the shift below: length 2, time 0.5 and
          // step -1 give -0.5, then 1.5.
          t = std::fmod(t, len);
          if (t < 0.0f) t += len;
          s.time_ = t;
        } else {
          // A loop of length 0 never counts as completed, so a clip queued behind it waits until
          // it is stopped or fades out.
          s.time_ = 0.0f;
        }
        break;
      case WrapMode::Clamp: {
        // Comparing the state before and after the move raises the end event only on arrival.
        // completed_ is set again in each step spent at the end, so a clip queued later can still
        // start.
        const bool wasAtEnd = s.speed_ >= 0.0f ? s.time_ >= len : s.time_ <= 0.0f;
        s.time_ = Mathf::Clamp(t, 0.0f, len);
        const bool atEnd = s.speed_ >= 0.0f ? s.time_ >= len : s.time_ <= 0.0f;
        if (atEnd && s.speed_ != 0.0f) {
          s.completed_ = true;
          if (!wasAtEnd && step != 0.0f) ended.push_back(s.name_);
        }
        break;
      }
    }
  }
  // Needs the completed_ flags of this step, so it runs before they are cleared. It also runs
  // before UpdatePose, so a clip started here is already in this step's pose.
  StartReadyQueued(true);
  for (auto& s : states_) s->completed_ = false;
  // Covers a clip that vanished through a data edit; RemoveClip clears current_ itself.
  if (!current_.empty() && !Find(current_)) current_.clear();
  UpdatePose();

  // A handler may destroy this component; stop raising once it is gone.
  auto self = Slot();
  // Walks local copies of the names after all stepping is done, so a handler may add, remove or
  // play clips without upsetting a loop over states_.
  for (const std::string& name : ended) {
    if (!self->ptr) return;
    onClipEnd.Raise(name);
  }
}

void Animation::UpdatePose() {
  size_t n = 0;
  for (auto& s : states_) {
    if (!s->enabled_) continue;
    // Entries are reused from one sample to the next, and the resize at the end cuts off those
    // left over when fewer clips play.
    if (n == pose_.size()) pose_.emplace_back();
    SampledClip& p = pose_[n++];
    if (p.name != s->name_) p.name = s->name_;
    p.time = s->time_;
    p.weight = s->weight_;
  }
  pose_.resize(n);
}

void Animation::Sample() {
  Sync();
  UpdatePose();
  ++sampleCount_;
}

// ---------------------------------------------------------------- lifecycle and data

void Animation::OnEnable() {
  world().Get<AnimationSystem>().animations().Add(this, slot_);
  if (settings_.playAutomatically && !settings_.defaultClip.empty()) {
    // OnDisable leaves the states as they are and Play does not rewind a playing clip, so without
    // this the clip would resume midway.
    Stop();  // a re-shown object (pooled effect) plays its clip from the start
    Play(settings_.defaultClip);
  }
}

void Animation::OnDisable() {
  if (auto* sys = world().TryGet<AnimationSystem>()) sys->animations().Remove(this, slot_);
  else slot_.index = ListSlot::npos;
}

void Animation::VisitFields(FieldVisitor& v) {
  auto& s = settings_;
  v.Field("clip", s.defaultClip);
  v.Field("playAutomatically", s.playAutomatically);
  v.Field("wrapMode", s.wrapMode);
  v.Field("unscaledTime", s.unscaledTime);
  v.Field("clips", s.clipNames);
  v.Field("clipLengths", s.clipLengths);
  v.Field("clipWrapModes", s.clipWrapModes);
  // Data may hold a number outside the enum; it falls back to Once, as in SetWrapMode.
  if (!ValidWrap(static_cast<int>(s.wrapMode))) s.wrapMode = WrapMode::Once;
  dirty_ = true;  // the visitor may have written the clip lists
}

}  // namespace engine
