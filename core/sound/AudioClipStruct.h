#pragma once
// One row of the sound effect table: which clip a sound type plays and how.
#include <memory>

#include "core/sound/SoundType.h"
#include "engine/AudioClip.h"

namespace game {

struct AudioClipStruct {
  /// Key of the row.
  SoundType type = SoundType::Result_Success;
  /// The effect repeats until stopped.
  bool isLoop = false;
  /// The effect does not start while the same clip already plays.
  bool isAlone = false;
  /// The sound (nullptr plays nothing).
  std::shared_ptr<const engine::AudioClip> clip;
  /// Playback volume, 0..1.
  float volume = 1.0f;
  /// Spatial blend, 0 plain stereo .. 1 fully positional.
  float blend = 0.0f;
  /// Playback pitch; 0 counts as 1.
  float pitch = 1.0f;
};

}  // namespace game
