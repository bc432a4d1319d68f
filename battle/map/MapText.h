#pragma once
// Draws the battle map as characters, so a person can follow a battle in a terminal: one line
// per row (far row first) with row numbers and a column ruler, then a legend. Cells show their
// piece; traps, enemies, the house, props and born points are drawn over it.
#include <string>

namespace game {

class MapClip;

class MapText {
 public:
  /// Return the drawing of a built map (empty grid when the map has no cells).
  static std::string Draw(const MapClip& map);
  /// Return the legend line.
  static std::string Legend();
};

}  // namespace game
