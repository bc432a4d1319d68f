#pragma once
// Random target cells of the level map: the boss's flying bombs and the endless debuff that
// destroys a trap hit trapped cells first, the boss's fire hits cells that take traps first, and
// the boss's totems go to free ground first. Each pick takes distinct pieces.
//
// Mended here: with fewer candidates than asked for, the bomb and fire picks return every
// candidate there is (the drawing never runs out); the totem pick counts each cell once however
// often its id is listed, and still answers none when too few cells qualify.
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Random;
}

namespace game {

class GroundUnit;
class MapClip;

class CellPicks {
 public:
  /// Return up to num pieces: trapped ones first (all of them in cell order when fewer than
  /// num), the rest drawn from free ground and wall pieces that take traps.
  static std::vector<GroundUnit*> GetBoomGroundListByNumber(const MapClip& map, int num);
  /// Return up to num pieces: drawn from pieces that take traps, topped up from the others.
  static std::vector<GroundUnit*> GetFireTrapGroundListByNumber(const MapClip& map, int num);
  /// Return num pieces of free trap-taking ground among the listed cells (topped up from such
  /// cells with traps), or none when fewer than num cells qualify. Cells with a special enemy
  /// on them never qualify.
  static std::optional<std::vector<GroundUnit*>> GetTotemsGroundListByNumber(
      const MapClip& map, int num, const std::vector<engine::Vector2>& clampMapList);
  /// True when a live enemy of type Special stands on the cell.
  static bool IsHaveSpecialEnemy(const MapClip& map, engine::Vector2 mapId);

 private:
  // Append k distinct pieces drawn uniformly from candidates (fewer when there are fewer).
  static void PickDistinct(std::vector<GroundUnit*> candidates, size_t k, std::vector<GroundUnit*>& out,
                           engine::Random& random);
};

}  // namespace game
