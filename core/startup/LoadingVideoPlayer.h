#pragma once
// Plays the loading video into a raw image: each frame shows the player's current picture; near
// the clip's end the video hides itself and starts the SDK facade.
#include "core/startup/VideoPlayer.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/UIRawImage.h"

namespace game {

class LoadingVideoPlayer : public engine::Behaviour<LoadingVideoPlayer> {
 public:
  /// The image that shows the video.
  engine::Ref<engine::UIRawImage> m_RawImage;
  /// The player, taken from the component's own object at start.
  engine::Ref<VideoPlayer> m_videoPlayer;
  /// The audio source, taken from the component's own object at start.
  engine::Ref<engine::AudioSource> m_AudioSource;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
