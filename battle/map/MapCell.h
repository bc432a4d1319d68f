#pragma once
// One grid position of the level map: its id, its position and the floor and wall pieces
// standing on it (at most one of each).
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class GroundUnit;

class MapCell {
 public:
  /// Column (x) and row (y).
  engine::Vector2 mapId;
  /// The cell position: the map origin plus (column, 0, row).
  engine::Vector3 mapPosition;
  /// The piece of type Ground, Empty or Water, or none.
  engine::Ref<GroundUnit> floor;
  /// The piece of type Wall, or none.
  engine::Ref<GroundUnit> wall;

  /// Put the unit in the slot of its type; a taken slot keeps its first piece and logs.
  void AddGroundUnit(GroundUnit* unit);
  /// Empty whichever slot holds that unit.
  void SpendGroundUnit(const GroundUnit* unit);
  /// True when the cell has that id.
  bool CompareMapId(engine::Vector2 id) const { return mapId == id; }
  /// Return the wall when there is one, else the floor, else nullptr.
  GroundUnit* Piece() const;

  /// Return an id as "(x, y)" for log lines.
  static std::string IdText(engine::Vector2 id);
};

}  // namespace game
