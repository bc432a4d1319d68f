#pragma once
// Builds the sound objects of the game scene: "SoundSys" with its effect pool and the sound
// service, its child "BgMusic" with the looping music source (set to start when enabled, so
// switching music back on resumes the current music from its beginning), and "VibrateSys".
namespace engine {
class World;
}

namespace game {

class SoundClipTable;
class SoundSys;

class SoundSceneBuilder {
 public:
  /// Effect sources placed on "SoundSys" at the start (the pool grows beyond them as needed).
  static constexpr int kDefaultPoolSize = 4;

  /// Make the sound objects with the given tables; return the sound service.
  static SoundSys& Build(engine::World& world, const SoundClipTable& table,
                         int poolSize = kDefaultPoolSize);
};

}  // namespace game
