#pragma once
// The player's three sound switches (music, sound effects, vibration). They are kept in the
// settings store as 1 (on) or 0 (off); a key never written reads as on. Changing the music or
// the sound-effect switch raises OnSoundRefreshAction so the sound service follows at once.
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class SoundManager {
 public:
  /// The settings key of the music switch.
  static constexpr const char* Key_BGMusicStatus = "Key_BGMusicStatus";
  /// The settings key of the sound-effect switch.
  static constexpr const char* Key_SoundEffectStatus = "Key_SoundEffectStatus";
  /// The settings key of the vibration switch.
  static constexpr const char* Key_VibrateStatus = "Key_VibrateStatus";

  /// Read the three switches from the world's settings (absent = on, any value but 0 = on).
  explicit SoundManager(engine::World& world);

  /// Return the manager of the current world, making it on first use.
  static SoundManager& Instance();

  /// Return the music switch.
  bool GetCurBgMusicState() const { return isBgMusicOpen; }
  /// Return the sound-effect switch.
  bool GetCurVoiceState() const { return isSoundEffectOpen; }
  /// Return the vibration switch.
  bool GetCurVibrateState() const { return isVibrateOpen; }
  /// Return the music switch.
  bool GetBgMusicStatus() const { return isBgMusicOpen; }
  /// Return the sound-effect switch.
  bool GetSoundEffectStatus() const { return isSoundEffectOpen; }
  /// Return the vibration switch.
  bool GetVibrateStatus() const { return isVibrateOpen; }

  /// Flip the music switch, store it and raise OnSoundRefreshAction.
  void SetBgMusicStatus();
  /// Set the music switch, store it and raise OnSoundRefreshAction.
  void SetBgMusicStatus(bool isFlag);
  /// Flip the sound-effect switch, store it and raise OnSoundRefreshAction.
  void SetSoundEffectStatus();
  /// Flip the vibration switch and store it (no event: nothing follows it live).
  void SetVibrateStatus();

  /// Raised when the music or the sound-effect switch changes.
  engine::Event<> OnSoundRefreshAction;

 private:
  void Store(const char* key, bool on);

  engine::World& world_;
  bool isBgMusicOpen = true;
  bool isSoundEffectOpen = true;
  bool isVibrateOpen = true;
};

}  // namespace game
