#pragma once
// A level map as authored in content/maps/NAME.json: the grid as rows of characters, the born
// points and paths as lists of cells, moving walls, the house, the camera pose, the map-change
// marks and the special-level props. Parse reads the text without throwing and refuses anything
// it cannot build safely, with a message naming the member at fault.
//
// Cell characters: '.' ground, ',' ground without traps, '#' wall, '%' wall without traps,
// 'o' hole, '~' water, '-' no piece. The first row of "rows" is the far row (the highest y); a
// cell [x, y] counts x from the left and y from the last row up.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/map/GroundType.h"
#include "engine/Math.h"

namespace game {

class MapFile {
 public:
  /// Largest number of columns or rows.
  static constexpr int kMaxSide = 64;
  /// Largest file accepted, in bytes.
  static constexpr size_t kMaxBytes = 1 << 20;
  /// The format version this reader knows.
  static constexpr int kFormat = 1;

  /// A grid cell: column x, row y (row 0 is the last line of rows).
  struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
  };
  /// A cell the map change replaces, and by what.
  struct Change {
    Cell cell;
    GroundType to = GroundType::Ground;
  };
  /// A wall that slides between stops (floor cells) while the battle runs.
  struct MovingWall {
    std::vector<Cell> stops;
    float speed = 1.0f;
  };
  /// A special-level prop standing on a cell (home mine, cannon, enemy house).
  struct Prop {
    std::string kind;
    Cell cell;
    int direction = 1;
    int wave = 0;
  };

  std::string name;
  /// A special-level map (goes to the special-level map list).
  bool special = false;
  int width = 0;
  int height = 0;
  /// The grid as written, far row first.
  std::vector<std::string> rows;
  /// World position of cell (0, 0); when absent, the grid is centred on the world origin.
  engine::Vector3 origin;
  /// Born points, by index.
  std::vector<Cell> born;
  /// Paths in walking order, by index.
  std::vector<std::vector<Cell>> paths;
  /// Paths in force after the map change (optional).
  std::vector<std::vector<Cell>> pathsAfterChange;
  /// The map changes before this wave (0: never).
  int changeWave = 0;
  std::vector<Change> changes;
  std::vector<MovingWall> movingWalls;
  /// The house (its display stands over this cell).
  std::optional<Cell> house;
  engine::Vector3 cameraPosition{0.0f, 46.0f, -13.0f};
  engine::Vector3 cameraRotation{75.0f, 0.0f, 0.0f};
  std::vector<Prop> props;

  /// Return the character of cell (x, y), or '-' outside the grid.
  char At(int x, int y) const;
  /// Return the character of a cell (see At).
  char At(Cell c) const { return At(c.x, c.y); }
  /// True when the cell lies inside the grid.
  bool Contains(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; }
  /// Describe a cell character: false for no piece, else its type and whether traps may stand.
  static bool PieceOf(char c, GroundType& type, bool& allowTraps);
  /// True for a character of the cell alphabet.
  static bool IsCellChar(char c);
  /// Return the lower-case name of a piece type ("ground", "wall", "empty", "water").
  static const char* TypeName(GroundType t);

  /// Read a map file's text; nullopt with the fault in error.
  static std::optional<MapFile> Parse(std::string_view text, std::string& error);
  /// Return the map as JSON text that Parse reads back.
  std::string ToJson() const;
};

}  // namespace game
