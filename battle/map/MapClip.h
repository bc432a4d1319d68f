#pragma once
// The level map's cell model: turns the template's ground pieces into a grid of cells (column x
// along +x, row y along +z from originPos, one world unit each) and answers every cell question
// of the battle: pieces by cell id or position, walks in a direction, occupied cells, the
// neighbour tests of the placement rules, the preset traps, the placement highlight and the
// moving of walls between cells. Lookups by id are bounds-checked: an id outside the grid, or
// one that is not whole, has no cell.
#include <optional>
#include <vector>

#include "battle/map/GroundType.h"
#include "battle/map/MapCell.h"
#include "battle/trap/TrapStruct.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyHouseHp;
class GroundUnit;
class TrapBox;

class MapClip : public engine::Behaviour<MapClip> {
 public:
  MapClip() = default;
  /// A copy takes the template fields only; the cell model is built by the copy's InitData.
  MapClip(const MapClip& o);

  /// Number of columns (template).
  int widthNum = 10;
  /// Number of rows (template).
  int heighNum = 10;
  /// World position of cell (0, 0) (template).
  engine::Vector3 originPos;
  /// Parent of the ground pieces (template).
  engine::Ref<engine::GameObject> boxParentTrans;
  /// Every piece found on the grid, floors and walls, in grid order.
  std::vector<engine::Ref<GroundUnit>> groundList;
  /// Authoring only.
  bool isShowOtherGround = false;
  /// The grid, row by row (row 0 first, columns in order inside a row).
  std::vector<MapCell> cellList;
  /// The pieces of groundList split by type.
  std::vector<engine::Ref<GroundUnit>> floorList, wallList;
  /// Asks every wall piece to sink (the one at the id) or rise (all others).
  engine::Event<engine::Vector2> OnReplaceWallTweenAction;
  /// The running highlight sweep (0 when none).
  engine::RoutineId heightLightC = 0;
  /// The house display over the map (template).
  engine::Ref<EnemyHouseHp> m_EnemyHouseHp;

  // ---- geometry ----
  /// Return the id n steps from id in a direction (no bounds check).
  static engine::Vector2 StepId(engine::Vector2 id, DirectionType direction, int n = 1);
  /// Return the piece type a trap type needs (Ground for floor and sky traps, Wall for wall traps).
  static GroundType NeedGroundType(TrapType t);
  /// True for Ground_1, Ground_2 and Sky.
  static bool IsGroundKind(TrapType t);
  /// True for Wall_Implant and Wall_Replace.
  static bool IsWallKind(TrapType t);

  // ---- building ----
  /// Build the cell model and give every piece the materials of a difficulty.
  void InitData(int difficultyId);
  /// Build the cell model from the active children of boxParentTrans.
  void EditorMap();

  // ---- lookups ----
  /// Return the cell with that id, or nullptr outside the grid.
  MapCell* GetMapCell(engine::Vector2 id);
  const MapCell* GetMapCell(engine::Vector2 id) const;
  /// Return the cell's wall, else its floor, else nullptr.
  GroundUnit* GetGroundUnitByMapId(engine::Vector2 id) const;
  /// Return the piece of the cell cellNum steps from id in a direction.
  GroundUnit* GetGroundUnitByMapId(engine::Vector2 id, DirectionType direction, int cellNum) const;
  /// Return the pieces of the cells 1 to cellNum steps away, in order (entries may be nullptr).
  std::vector<GroundUnit*> GetGroundUnitList(engine::Vector2 id, DirectionType direction,
                                             int cellNum) const;
  /// Return how many cells a walk from id passes before a cell without a piece or with a wall.
  int GetGroundUnitNumberByDirection(engine::Vector2 id, DirectionType direction) const;
  /// Return the last piece of groundList within 0.5 of pos in x and z, or nullptr.
  GroundUnit* GetGroungUnitByPos(engine::Vector3 pos) const;
  /// Return the mapId of that piece, or (-1, -1).
  engine::Vector2 GetMapIdByPos(engine::Vector3 pos) const;
  /// Return the mapId of the piece nearest pos (within 0.5 in x and z) other than ignore,
  /// or (-1, -1); of two at the same distance the later in groundList.
  engine::Vector2 GetNearestMapIdByPos(engine::Vector3 pos, const GroundUnit* ignore) const;
  /// Return the ids of the pieces that carry a trap or are covered by one, in list order.
  std::vector<engine::Vector2> GetAllOccupiedGroundMapId() const;
  /// True when id lies in the 3 x 3 block around an occupied piece.
  bool CheckBuffIceThron(engine::Vector2 id) const;
  /// Return the neighbouring id inside the grid, or (-1, -1).
  engine::Vector2 AroundMapId(engine::Vector2 id, DirectionType direction) const;
  /// Forward to the house display.
  void SetEnemyHouseHp(int cur, int total);

  // ---- placement rules (the tests that reach beyond one cell) ----
  /// CompareTrapAround when isSingle, else CompareTrapAroundAllDirection.
  bool CompareTrap(bool isSingle, engine::Vector2 id, const TrapStruct& shape) const;
  /// The facing test for the shape's own facing.
  bool CompareTrapAround(engine::Vector2 id, const TrapStruct& shape) const;
  /// The facing test for any facing.
  bool CompareTrapAroundAllDirection(engine::Vector2 id, const TrapStruct& shape) const;
  /// Return in how many facings the neighbours allow the shape (0 to 4).
  int CompareTrapAroundNumber(engine::Vector2 id, const TrapStruct& shape) const;
  /// True when the neighbour one step away in dir is a free piece of the kind t needs.
  bool CompareGroundUnit(engine::Vector2 id, DirectionType dir, TrapType t) const;
  /// For wall kinds: true when the cell one step away in dir is not a wall; else true.
  bool CompareWall(engine::Vector2 id, DirectionType dir, const TrapStruct& shape) const;
  /// Return the neighbour one step away in dir (through piece) and whether it is of type t.
  bool CompareDirection(engine::Vector2 id, GroundUnit*& piece, DirectionType dir,
                        GroundType t) const;
  /// Mark or clear the extension of a trap centred at id on the cells its range covers.
  void SetGroundUnitOccupy(engine::Vector2 id, bool isOccupy, TrapBox* trap);

  // ---- battle operations ----
  /// Place the level's preset traps (special table when the battle is special).
  void CreateDefaultTrap(int level);
  /// Show or hide the placement highlight for a trap, and run the sweep while shown.
  void ShowGroundUnitHeighLightArea(TrapBox* trap, bool isShow);
  /// Move the wall of cell starId into cell targetId.
  void ChangeMapCell(engine::Vector2 starId, engine::Vector2 targetId);
  /// Every piece forgets its traps and hides its highlight.
  void MapFormat();

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine HeighLightSweep(engine::Ref<TrapBox> trap);
  std::optional<size_t> CellIndex(engine::Vector2 id) const;
  static bool IsOccupied(const GroundUnit* g);

  // The pieces of the grid build, which hear OnReplaceWallTweenAction through one handler.
  std::vector<engine::Ref<GroundUnit>> wallTweenPieces_;
  engine::EventToken wallTweenToken_ = 0;
};

}  // namespace game
