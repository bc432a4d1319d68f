/*
 * Playback is a clock: Play starts it, Update adds game time to it, and Stop sets it back to zero.
 * The frame is computed from the total elapsed time, not counted per update, so a slow update
 * skips frames and keeps the pace.
 */
#include "core/startup/VideoPlayer.h"

#include <cmath>

#include "engine/World.h"

namespace game {

void VideoPlayer::VisitFields(engine::FieldVisitor& v) {
  v.Field("clip", clip);
  v.Field("audioClip", audioClip);
  v.Field("frameCount", frameCountField);
  v.Field("frameRate", frameRate);
  v.Field("playOnAwake", playOnAwake);
}

std::string VideoPlayer::texture() const { return clip + "#" + std::to_string(frame_); }

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (finished_) Stop();  // a finished clip plays again from its start
  playing_ = true;
  if (engine::AudioSource* a = audio_.Get(); a && !audioClip.empty()) {
    a->SetClip(audioClip);
    a->Play();
  }
}

void VideoPlayer::Stop() {
  playing_ = false;
  finished_ = false;
  time_ = 0.0;
  frame_ = 0;
  if (engine::AudioSource* a = audio_.Get()) a->Stop();
}

void VideoPlayer::SetTargetAudioSource(int track, engine::AudioSource* source) {
  if (track == 0) audio_ = source;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ += world().time().deltaTime;
  // A zero, negative or non-finite rate counts as 0, which holds a clip that has frames at frame 0
  // without ever finishing. With 90 frames at 30 per second, 2.5 s shows frame 75, and 3 s ends
  // playback on frame 89.
  double rate = frameRate > 0.0f && std::isfinite(frameRate) ? frameRate : 0.0;
  auto last = static_cast<int64_t>(frameCount()) - 1;
  auto f = static_cast<int64_t>(std::floor(time_ * rate));
  if (last < 0) last = 0;
  frame_ = f < last ? f : last;
  // The picture holds at the last frame once the clip's time is over.
  if (time_ * rate >= static_cast<double>(frameCount())) {
    playing_ = false;
    finished_ = true;
  }
}

}  // namespace game
