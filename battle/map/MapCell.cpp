/*
 * Fills and empties the floor and wall slots of one grid cell: the type of a unit picks its slot
 * on the way in, removal compares pointers, and Piece gives the wall precedence over the floor.
 */
#include "battle/map/MapCell.h"

#include <cmath>
#include <string>

#include "battle/map/GroundUnit.h"
#include "engine/Log.h"

namespace game {

namespace {
std::string Number(float v) {
  // Whole numbers print without decimals, so 3.0f gives "3" and 2.5f gives "2.500000"; the 1e9
  // limit keeps the cast in range.
  if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}
}  // namespace

std::string MapCell::IdText(engine::Vector2 id) { return "(" + Number(id.x) + ", " + Number(id.y) + ")"; }

void MapCell::AddGroundUnit(GroundUnit* unit) {
  if (!unit) return;
  if (unit->m_Type == GroundType::Wall) {
    if (wall) {
      engine::Log::Error("The same wall with mapId: " + IdText(mapId));
      return;
    }
    wall = unit;
  } else {
    if (floor) {
      engine::Log::Error("The same floor with mapId: " + IdText(mapId));
      return;
    }
    floor = unit;
  }
}

void MapCell::SpendGroundUnit(const GroundUnit* unit) {
  if (!unit) return;
  if (floor.Get() == unit) floor.Reset();
  if (wall.Get() == unit) wall.Reset();
}

GroundUnit* MapCell::Piece() const {
  if (GroundUnit* w = wall.Get()) return w;
  return floor.Get();
}

}  // namespace game
