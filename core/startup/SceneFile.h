#pragma once
// The game's scene files (scenes/NAME.json below the resources folder), loaded through the
// component registry with the game's layers. A file that cannot be read or built is an error in
// the log and leaves nothing behind.
#include <string>

#include "engine/SceneLoader.h"

namespace engine {
class World;
}

namespace game {

class SceneFile {
 public:
  /// The folder of the scene files below the resources folder.
  static constexpr const char* kFolder = "scenes";

  /// Return the path of a scene file by scene name ("Game" -> RESOURCES/scenes/Game.json).
  static std::string PathOf(engine::World& world, const std::string& sceneName);
  /// Build the scene sceneName into world; false (the fault logged) when it fails.
  static bool Load(engine::World& world, const std::string& sceneName,
                   engine::SceneLoadOptions opts = {});
};

}  // namespace game
