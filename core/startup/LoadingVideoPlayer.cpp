#include "core/startup/LoadingVideoPlayer.h"

#include "engine/GameObject.h"
#include "platform/SDKControl.h"

namespace game {

void LoadingVideoPlayer::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_RawImage", m_RawImage);
  v.Field("m_videoPlayer", m_videoPlayer);
  v.Field("m_AudioSource", m_AudioSource);
}

void LoadingVideoPlayer::Start() {
  m_videoPlayer = GetComponent<VideoPlayer>();
  m_AudioSource = GetComponent<engine::AudioSource>();
  if (VideoPlayer* p = m_videoPlayer.Get()) p->SetTargetAudioSource(0, m_AudioSource.Get());
}

void LoadingVideoPlayer::Update() {
  engine::UIRawImage* image = m_RawImage.Get();
  VideoPlayer* player = m_videoPlayer.Get();
  if (!image || !player) return;
  image->texture = player->texture();
  // Integer form of frame >= 0.99 x frameCount. A short clip's last frame can stay below that
  // mark (9 of 10 frames), so a finished clip ends the video too.
  if (player->frame() * 100 >= static_cast<int64_t>(player->frameCount()) * 99 ||
      player->isFinished()) {
    gameObject()->SetActive(false);
    SDKControl::Instance().InitData();
  }
}

}  // namespace game
