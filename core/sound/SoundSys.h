#pragma once
// The game's sound service, a component of the game scene. Effects are picked by sound type from
// the sound table and played on a pool of audio sources on SoundSys's own object; the pool grows
// by one source whenever every source is busy and never shrinks. Music is picked by music type
// and played on one looping source on an object of its own, which is active exactly while the
// music switch is on. All state is real engine audio state: tests read the sources.
#include <memory>
#include <vector>

#include "core/sound/AudioClipStruct.h"
#include "core/sound/BgAudioClipStruct.h"
#include "core/sound/SoundType.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class World;
}

namespace game {

class SoundSys : public engine::Behaviour<SoundSys> {
 public:
  /// Where the world keeps the live instance (a world subsystem).
  struct Holder {
    engine::Ref<SoundSys> instance;
  };

  /// Return the instance of the current world, or nullptr when the scene has none.
  static SoundSys* Instance();
  /// Return the instance of world, or nullptr.
  static SoundSys* Instance(engine::World& world);
  /// Play a sound type through the current world's instance; nothing when there is none.
  static void Play(SoundType type);

  /// The sound table (set on the scene object).
  std::vector<AudioClipStruct> normalAudioList;
  /// The music source, on a scene object of its own.
  engine::Ref<engine::AudioSource> _bgAudioSource;
  /// The music table (set on the scene object).
  std::vector<BgAudioClipStruct> bgAudioList;
  /// Sound effects are on.
  bool isOppenState = true;
  /// The effect pool: the audio sources on this component's own object.
  std::vector<engine::Ref<engine::AudioSource>> listAudioSource;

  /// Play the effect of the last table row of that type; nothing while effects are off.
  void PlaySoundByType(SoundType type);
  /// Play clip on the first idle pooled source (a new one when all are busy); nothing while
  /// effects are off, and nothing for an isAlone clip that already plays.
  void PlaySound(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch,
                 float blend, bool isLoop, bool isAlone);
  /// Stop the clip of the last table row of that type, whatever the effect switch says.
  void StopSoundByType(SoundType type);
  /// Stop every pooled source that plays clip.
  void StopSound(const std::shared_ptr<const engine::AudioClip>& clip);
  /// Play the music of the last music row of that type from its beginning.
  void PlayBGMusic(BgMusicType type);
  /// Stop the music.
  void StopBGMusic();
  /// Set the music volume.
  void BGMusicVolumeControl(float _volume);
  /// Stop every pooled source (the music is not touched).
  void ClearSound();
  /// Follow the switches: effects on or off, the music object active exactly when music is on.
  void refresh();

  /// Return the number of pooled sources playing now.
  int PlayingCount() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Return the last row of the table with that type, or nullptr.
  AudioClipStruct* FindRow(SoundType type);
  static bool Plays(const engine::AudioSource& s, const engine::AudioClip& clip);

  engine::EventToken refreshToken_ = 0;
};

}  // namespace game
