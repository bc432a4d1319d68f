#pragma once
// The battle scene: the battle world's objects as one authored object tree,
// content/scenes/Battle.json (the template format; child descriptions may include template
// files, see engine/TemplateIncludes). It holds the battle state, the map controller with its
// scene assets (hurt levels, effect templates, replacement ground pieces, path-preview light and
// born marker), the trap spawners, the whole-battle skill, the farm house, the scene lighting,
// the camera rig with its turn controls and the developer camera panel.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class BattleScene {
 public:
  /// The scene file, under the resources (content) folder.
  static constexpr const char* kFile = "scenes/Battle.json";

  /// Return the scene's object tree with its includes taken in, read from a resources folder;
  /// nullopt with error set when it cannot be read.
  static std::optional<nlohmann::json> ReadTree(const std::string& resources, std::string* error);
  /// Build the battle scene's objects into world from its resources folder; return the scene's
  /// root, or nullptr (the fault logged) when the scene cannot be built. The objects wake at
  /// once and start with the next frame, so this may run inside a frame.
  static engine::GameObject* Load(engine::World& world);
};

}  // namespace game
