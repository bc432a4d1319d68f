#pragma once
// The map change: during a battle the marked ground pieces of the map are replaced by other
// pieces (holes open, walls rise, water spreads). Each marked piece is swapped for a copy of its
// replacement template; how long the old piece stays and when the new one moves into its cell
// follow the old and new piece types (slow, quick or silent). These are the map's and the
// pieces' swap operations, kept together here.
//
// Mended here: a piece whose replacement template is missing keeps its traps (the swap stops
// before anything is deleted).
#include "battle/map/GroundType.h"
#include "engine/Math.h"

namespace game {

class GroundUnit;
class MapClip;

class MapChange {
 public:
  /// Where a new piece waits until it moves into its cell.
  static constexpr engine::Vector3 kParkPosition{-1000.0f, 0.0f, 0.0f};

  /// How a swap looks, by the old and the new piece type.
  enum class Pace { Slow, Quick, Silent };
  /// The five timing values a swap sets on the old piece.
  struct Timing {
    float waitTime_1 = 0.0f;  // the old piece stays this long
    float waitTime_2 = 0.0f;  // the new piece's effect comes after this long
    float waitTime_3 = 0.0f;  // the new piece moves into its cell after this long
    bool isCreateEffect_1 = false;  // the old piece goes with an effect
    bool isCreateEffect_2 = false;  // the new piece comes with an effect
  };

  /// Return the pace of a swap from oldType to newType.
  static Pace PaceOf(GroundType oldType, GroundType newType);
  /// Return the timing of a pace.
  static Timing TimingOf(Pace pace);

  /// Swap every marked piece of the grid: per cell its floor, else its wall.
  static void ReplaceMapCellGroundUnit(MapClip& map);
  /// Swap one marked piece for a copy of its replacement; false when nothing was swapped.
  static bool ChangeMapCell(GroundUnit& unit);
  /// Set the five timing values of a piece.
  static void SetEffectDestribe(GroundUnit& unit, float time_1, float time_2, float time_3, bool isCreate_1,
                                bool isCreate_2);
  /// Bring a new piece into place: its effect after time_1, the piece itself (one of its models
  /// at random) at position after time_2 (scaled seconds; 0 means at once).
  static void QuakeInitPosition(GroundUnit& unit, bool isCreateEffect, engine::Vector3 position, float time_1,
                                float time_2);
  /// Take a piece out of the cell model and destroy it after waitTime scaled seconds.
  static void DeleteGroundUnit(MapClip& map, GroundUnit& oldUnit, float waitTime);
  /// Put a new piece into the cell model and into its cell (see QuakeInitPosition).
  static void CreateNewGroundUnit(MapClip& map, GroundUnit& newUnit, bool isCreate, float waitTime_1,
                                  float waitTime_2);
};

}  // namespace game
