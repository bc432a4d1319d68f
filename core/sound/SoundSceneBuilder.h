#pragma once
// Builds the sound objects of the game scene alone, as the game scene file authors them:
// "SoundSys" with its effect pool and the sound service, its child "BgMusic" with the looping
// music source (set to start when enabled, so switching music back on resumes the current music
// from its beginning), and "VibrateSys". The tables come from the caller.
namespace engine {
class World;
}

namespace game {

class SoundClipTable;
class SoundSys;

class SoundSceneBuilder {
 public:
  /// Pool size meaning "the effect sources the scene places on SoundSys".
  static constexpr int kAsAuthored = -1;

  /// Make the sound objects with the given tables and, when poolSize is not kAsAuthored, that
  /// many effect sources at the start (the pool grows beyond them as needed); return the sound
  /// service (a bare one, the fault logged, when the file cannot be built).
  static SoundSys& Build(engine::World& world, const SoundClipTable& table,
                         int poolSize = kAsAuthored);
};

}  // namespace game
