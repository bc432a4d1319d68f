#pragma once
// Turns a level map file into the level template the battle expects: a root with a LevelClip,
// the map (MapClip) with one ground piece per cell under "Grounds", the spawner with its born
// points and paths, sliding walls, the house display, the decoration and the special-level
// props. The battle sees the same objects whether a map came from the built-in copy or a
// download.
#include <string>
#include <vector>

#include "battle/map/GroundPrefabC.h"
#include "battle/map/GroundType.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class GroundUnit;
class MapFile;

class MapBuilder {
 public:
  /// Highlight clip length in seconds.
  static constexpr float kHighlightClipLength = 1.0f;

  /// Build the template of a map (a template object named after the map).
  static engine::GameObject* Build(engine::World& world, const MapFile& map);
  /// Make one ground piece: a child of parent at a local position, or a template when parent
  /// is null.
  static GroundUnit* MakePiece(engine::World& world, engine::Transform* parent, GroundType type,
                               bool allowTraps, const std::string& name, engine::Vector3 position);
  /// Return the replacement index of a piece type (ground 0, wall 1, empty 2, water 3).
  static int ChangeIndex(GroundType type);
  /// Make the replacement pieces of the map change for each chapter (one shared set).
  static std::vector<GroundPrefabC> DefaultGroundPrefabs(engine::World& world, const std::vector<int>& chapters);
};

}  // namespace game
