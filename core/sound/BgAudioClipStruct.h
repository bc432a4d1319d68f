#pragma once
// One row of the music table: which clip a music type plays and how.
#include <memory>

#include "core/sound/SoundType.h"
#include "engine/AudioClip.h"

namespace game {

struct BgAudioClipStruct {
  /// Key of the row.
  BgMusicType type = BgMusicType::main;
  /// The music (nullptr plays nothing).
  std::shared_ptr<const engine::AudioClip> clip;
  /// Playback volume, 0..1.
  float volume = 1.0f;
  /// Kept with the row; music always plays in plain stereo.
  float blend = 0.0f;
  /// Playback pitch; 0 counts as 1.
  float pitch = 1.0f;
};

}  // namespace game
