/*
 * Builds the battle grid from the children of boxParentTrans and answers questions about it: which
 * piece stands at an id or position, whether a trap fits, and which pieces it occupies. EditorMap
 * has to run first, because id lookups go through CellIndex, which relies on cellList being stored
 * row by row. The placement rules and the occupancy marking reach neighbours through those lookups
 * and ask the GroundUnit there for its own state. Position lookups walk groundList instead and use
 * where the pieces stand now.
 */
#include "battle/map/MapClip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "core/data/LevelDataMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

namespace {
// Lies off the grid, so feeding it back into an id lookup yields no cell.
const engine::Vector2 kNoCell{-1.0f, -1.0f};
// A grid larger than this is a broken template, not a level.
constexpr long kMaxCells = 1L << 16;
constexpr DirectionType kDirections[4] = {DirectionType::Forward, DirectionType::Right,
                                          DirectionType::Back, DirectionType::Left};
}  // namespace

// Forward raises y and Right raises x: two steps Right from (3, 1) give (5, 1). The result is not
// held to the grid; CellIndex rejects ids beyond it.
engine::Vector2 MapClip::StepId(engine::Vector2 id, DirectionType direction, int n) {
  const float s = static_cast<float>(n);
  switch (direction) {
    case DirectionType::Forward: return {id.x, id.y + s};
    case DirectionType::Right: return {id.x + s, id.y};
    case DirectionType::Back: return {id.x, id.y - s};
    case DirectionType::Left: return {id.x - s, id.y};
  }
  // Reached by a direction outside the four names; a neighbour lookup then lands on the starting
  // cell.
  return id;
}

// Kinds that are not wall kinds fall to Ground, Sky included.
GroundType MapClip::NeedGroundType(TrapType t) {
  return IsWallKind(t) ? GroundType::Wall : GroundType::Ground;
}

bool MapClip::IsGroundKind(TrapType t) {
  return t == TrapType::Ground_1 || t == TrapType::Ground_2 || t == TrapType::Sky;
}

bool MapClip::IsWallKind(TrapType t) { return t == TrapType::Wall_Implant || t == TrapType::Wall_Replace; }

// Copies the same six fields that VisitFields lists. The cell and piece lists, the event token and
// the running highlight belong to the source object, so a copy has to build its own grid.
MapClip::MapClip(const MapClip& o)
    : Behaviour(o),
      widthNum(o.widthNum),
      heighNum(o.heighNum),
      originPos(o.originPos),
      boxParentTrans(o.boxParentTrans),
      isShowOtherGround(o.isShowOtherGround),
      m_EnemyHouseHp(o.m_EnemyHouseHp) {}

// ---- building ----

void MapClip::InitData(int difficultyId) {
  // Has to come first: it fills the groundList that the material loop walks.
  EditorMap();
  for (const auto& r : groundList)
    if (GroundUnit* g = r.Get()) g->SetElementMaterial(difficultyId);
}

void MapClip::EditorMap() {
  // Clearing first lets the build be repeated without doubling pieces, and leaves an empty grid
  // behind the early return below.
  cellList.clear();
  groundList.clear();
  floorList.clear();
  wallList.clear();
  engine::GameObject* parent = boxParentTrans.Get();
  const size_t childCount = parent ? parent->transform().childCount() : 0;
  // A trace of the grid build, not a fault: it stays out of the error lines of ordinary play.
  engine::Log::Debug("boxParentTrans.childCount = " + std::to_string(childCount));
  // Negative sizes count as 0 and give no grid. The limit is 65536 cells, so 256 x 256 still
  // passes and 257 x 256 is refused.
  const long cells = static_cast<long>(std::max(0, widthNum)) * std::max(0, heighNum);
  if (cells <= 0 || cells > kMaxCells) {
    if (cells > kMaxCells) engine::Log::Error("MapClip: grid too large: " + std::to_string(cells) + " cells");
    return;
  }
  // Each child lies within 0.1 of at most one cell (cells are one unit apart), so bucket the
  // children by their nearest cell; walking the buckets row by row then gives the order of a
  // scan of every child for every cell.
  std::vector<std::vector<engine::GameObject*>> buckets(static_cast<size_t>(cells));
  if (parent) {
    for (engine::Transform* ch : parent->transform().children()) {
      engine::GameObject* go = ch->gameObject();
      // An inactive piece gets no cell, so neither id nor position lookups find it.
      if (!go->activeInHierarchy()) continue;
      const engine::Vector3 wp = ch->position();
      const float cx = std::round(wp.x - originPos.x), cy = std::round(wp.z - originPos.z);
      // Written as a negated test so that a NaN coordinate, which fails the comparisons, is
      // skipped before the casts to an index.
      if (!(cx >= 0 && cy >= 0 && cx < widthNum && cy < heighNum)) continue;
      const engine::Vector3 p = originPos + engine::Vector3{cx, 0.0f, cy};
      // A child 0.04 off its cell centre is kept and one 0.3 off is dropped. Height counts in the
      // distance too, so a piece must also lie near the level of originPos.
      if (engine::Vector3::Distance(wp, p) >= 0.1f) continue;
      buckets[static_cast<size_t>(cy) * widthNum + static_cast<size_t>(cx)].push_back(go);
    }
  }
  cellList.reserve(static_cast<size_t>(cells));
  for (int r = 0; r < heighNum; ++r) {
    for (int c = 0; c < widthNum; ++c) {
      MapCell cell;
      cell.mapId = {static_cast<float>(c), static_cast<float>(r)};
      cell.mapPosition = originPos + engine::Vector3{static_cast<float>(c), 0.0f, static_cast<float>(r)};
      // A bucket keeps child order, so of two floors in one cell the first takes the slot. The
      // second still enters the lists, and position lookups can find it.
      for (engine::GameObject* go : buckets[static_cast<size_t>(r) * widthNum + c]) {
        GroundUnit* unit = go->GetComponent<GroundUnit>();
        if (!unit) continue;
        unit->mapId = cell.mapId;
        // Column and row come from the cell, which removes the small offset allowed above, while
        // the height stays the piece's own. The transform is not moved.
        unit->mapPosition = {cell.mapPosition.x, go->transform().position().y, cell.mapPosition.z};
        (unit->m_Type == GroundType::Wall ? wallList : floorList).emplace_back(unit);
        groundList.emplace_back(unit);
        cell.AddGroundUnit(unit);
      }
      cellList.push_back(cell);
    }
  }
  // Every piece of the grid build hears the wall-sinking event (pieces made later by a map
  // change do not). One handler walks them, so building a large grid stays linear.
  wallTweenPieces_ = groundList;
  // The handler is added once and reads wallTweenPieces_ when it fires, so a rebuild refreshes the
  // pieces without making them hear the event twice.
  if (wallTweenToken_ == 0)
    wallTweenToken_ = OnReplaceWallTweenAction.Add(this, [this](engine::Vector2 id) {
      // Walks a copy, so a rebuild set off by one of the calls cannot invalidate the loop.
      const auto pieces = wallTweenPieces_;
      for (const auto& r : pieces)
        if (GroundUnit* g = r.Get()) g->ReplaceWallTween(id);
    });
  // Putting piece k at sibling index k makes child order match groundList and pushes children that
  // are not in the grid behind the pieces.
  for (size_t k = 0; k < groundList.size(); ++k) {
    engine::Transform& t = groundList[k]->transform();
    // Pieces usually sit in grid order already; moving one costs a pass over its siblings.
    if (t.parent() && t.parent()->GetChild(k) != &t) t.SetSiblingIndex(static_cast<int>(k));
  }
}

// ---- lookups ----

std::optional<size_t> MapClip::CellIndex(engine::Vector2 id) const {
  // The range test precedes the casts below, since converting a negative float to size_t is
  // undefined; NaN fails it as well.
  if (!(id.x >= 0 && id.y >= 0 && id.x < widthNum && id.y < heighNum)) return std::nullopt;
  if (std::floor(id.x) != id.x || std::floor(id.y) != id.y) return std::nullopt;
  const size_t i = static_cast<size_t>(id.y) * static_cast<size_t>(widthNum) + static_cast<size_t>(id.x);
  // With width 8, id (2, 3) gives index 26. The stored id is compared too, which catches a
  // widthNum changed since the build, and the size test covers a grid not yet built.
  if (i >= cellList.size() || !cellList[i].CompareMapId(id)) return std::nullopt;
  return i;
}

// The pointer aims into cellList and is valid until the next EditorMap.
MapCell* MapClip::GetMapCell(engine::Vector2 id) {
  auto i = CellIndex(id);
  return i ? &cellList[*i] : nullptr;
}

const MapCell* MapClip::GetMapCell(engine::Vector2 id) const {
  auto i = CellIndex(id);
  return i ? &cellList[*i] : nullptr;
}

GroundUnit* MapClip::GetGroundUnitByMapId(engine::Vector2 id) const {
  const MapCell* cell = GetMapCell(id);
  return cell ? cell->Piece() : nullptr;
}

GroundUnit* MapClip::GetGroundUnitByMapId(engine::Vector2 id, DirectionType direction, int cellNum) const {
  return GetGroundUnitByMapId(StepId(id, direction, cellNum));
}

std::vector<GroundUnit*> MapClip::GetGroundUnitList(engine::Vector2 id, DirectionType direction,
                                                    int cellNum) const {
  // Entry i - 1 is the piece i steps away. Gaps and steps off the grid stay in the list as
  // nullptr, so its length is cellNum when that is positive.
  std::vector<GroundUnit*> out;
  for (int i = 1; i <= cellNum; ++i) out.push_back(GetGroundUnitByMapId(id, direction, i));
  return out;
}

// Counts the open run beyond the starting cell, up to a wall or a missing piece; empty and water
// pieces count as open. On a row 8 wide without walls or gaps, going Right from x = 2 gives 5.
int MapClip::GetGroundUnitNumberByDirection(engine::Vector2 id, DirectionType direction) const {
  const bool vertical = direction == DirectionType::Forward || direction == DirectionType::Back;
  const int limit = vertical ? heighNum : widthNum;
  int count = 0;
  for (int i = 1; i <= limit; ++i) {
    GroundUnit* g = GetGroundUnitByMapId(id, direction, i);
    if (!g || g->m_Type == GroundType::Wall) break;
    ++count;
  }
  return count;
}

// Height is ignored. A point exactly between two pieces matches both, and the later one in
// groundList is returned.
GroundUnit* MapClip::GetGroungUnitByPos(engine::Vector3 pos) const {
  GroundUnit* found = nullptr;
  for (const auto& r : groundList) {
    GroundUnit* g = r.Get();
    if (!g) continue;
    const engine::Vector3 p = g->transform().position();
    if (std::fabs(p.x - pos.x) <= 0.5f && std::fabs(p.z - pos.z) <= 0.5f) found = g;
  }
  return found;
}

engine::Vector2 MapClip::GetMapIdByPos(engine::Vector3 pos) const {
  GroundUnit* g = GetGroungUnitByPos(pos);
  return g ? g->mapId : kNoCell;
}

// Compares squared distances among the pieces whose square covers the point. On a tie the later
// piece wins, and ignore lets a caller leave one piece out.
engine::Vector2 MapClip::GetNearestMapIdByPos(engine::Vector3 pos, const GroundUnit* ignore) const {
  const GroundUnit* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& r : groundList) {
    const GroundUnit* g = r.Get();
    if (!g || g == ignore) continue;
    const engine::Vector3 p = g->transform().position();
    const float dx = std::fabs(p.x - pos.x), dz = std::fabs(p.z - pos.z);
    if (dx > 0.5f || dz > 0.5f) continue;
    const float d = dx * dx + dz * dz;
    if (!best || d <= bestDistance) {
      best = g;
      bestDistance = d;
    }
  }
  return best ? best->mapId : kNoCell;
}

// A piece counts as occupied by its own trap or by one reaching over from a neighbour; empty
// references in trapOccupyList do not count.
bool MapClip::IsOccupied(const GroundUnit* g) {
  if (!g) return false;
  return g->HasTrap() || std::any_of(g->trapOccupyList.begin(), g->trapOccupyList.end(),
                                     [](const engine::Ref<TrapBox>& t) { return static_cast<bool>(t); });
}

std::vector<engine::Vector2> MapClip::GetAllOccupiedGroundMapId() const {
  std::vector<engine::Vector2> out;
  for (const auto& r : groundList)
    if (const GroundUnit* g = r.Get(); IsOccupied(g)) out.push_back(g->mapId);
  return out;
}

// The id may be fractional: (2.4, 3) rounds to column 2 and looks at columns 1 to 3, but the
// distance test then drops column 1, which is 1.4 away.
bool MapClip::CheckBuffIceThron(engine::Vector2 id) const {
  // An occupied piece within one cell of id stands in one of the nine cells around it (a piece
  // is in the slot of the cell of its mapId), so look there instead of walking every piece.
  const float cx = std::round(id.x), cy = std::round(id.y);
  for (float dy = -1; dy <= 1; ++dy)
    for (float dx = -1; dx <= 1; ++dx) {
      const MapCell* cell = GetMapCell({cx + dx, cy + dy});
      if (!cell) continue;
      // Both slots are tested, because Piece() would hide an occupied floor under a wall.
      for (const GroundUnit* g : {cell->floor.Get(), cell->wall.Get()})
        if (IsOccupied(g) && std::fabs(id.x - g->mapId.x) <= 1.0f && std::fabs(id.y - g->mapId.y) <= 1.0f)
          return true;
    }
  return false;
}

engine::Vector2 MapClip::AroundMapId(engine::Vector2 id, DirectionType direction) const {
  // The step is tested against the grid alone, so a cell without a piece still counts as a
  // neighbour.
  const engine::Vector2 n = StepId(id, direction, 1);
  return CellIndex(n) ? n : kNoCell;
}

void MapClip::SetEnemyHouseHp(int cur, int total) {
  if (EnemyHouseHp* h = m_EnemyHouseHp.Get()) h->SetHp(cur, total);
}

// ---- placement rules ----

bool MapClip::CompareTrap(bool isSingle, engine::Vector2 id, const TrapStruct& shape) const {
  // A single test keeps the direction the shape has now; otherwise it is enough that some
  // direction fits.
  return isSingle ? CompareTrapAround(id, shape) : CompareTrapAroundAllDirection(id, shape);
}

// Judges the neighbours, not the cell itself. Range 3 needs both neighbours on the axis of its
// direction, range 2 the one ahead, and range 1 asks CompareWall about the cell ahead.
bool MapClip::CompareTrapAround(engine::Vector2 id, const TrapStruct& shape) const {
  const TrapType t = shape.type;
  const DirectionType d = shape.direction;
  const int di = static_cast<int>(d);
  switch (shape.range) {
    case 3:
      // A direction outside 1 to 4 has no axis to test and passes.
      if (di < 1 || di > 4) return true;
      if (d == DirectionType::Right || d == DirectionType::Left)
        return CompareGroundUnit(id, DirectionType::Left, t) && CompareGroundUnit(id, DirectionType::Right, t);
      return CompareGroundUnit(id, DirectionType::Forward, t) && CompareGroundUnit(id, DirectionType::Back, t);
    case 2: return CompareGroundUnit(id, d, t);
    case 1: return CompareWall(id, d, shape);
    default: return true;
  }
}

bool MapClip::CompareTrapAroundAllDirection(engine::Vector2 id, const TrapStruct& shape) const {
  const TrapType t = shape.type;
  switch (shape.range) {
    // Both neighbours must lie on one axis: Forward and Right free, with Back and Left blocked, is
    // not enough.
    case 3:
      return (CompareGroundUnit(id, DirectionType::Forward, t) && CompareGroundUnit(id, DirectionType::Back, t)) ||
             (CompareGroundUnit(id, DirectionType::Left, t) && CompareGroundUnit(id, DirectionType::Right, t));
    case 2:
      return std::any_of(std::begin(kDirections), std::end(kDirections),
                         [&](DirectionType d) { return CompareGroundUnit(id, d, t); });
    case 1:
      return std::any_of(std::begin(kDirections), std::end(kDirections),
                         [&](DirectionType d) { return CompareWall(id, d, shape); });
    default: return true;
  }
}

// Counts the directions in which the shape fits, from 0 to 4. For range 3 a free axis adds 2,
// since the shape can face either way along it.
int MapClip::CompareTrapAroundNumber(engine::Vector2 id, const TrapStruct& shape) const {
  const TrapType t = shape.type;
  switch (shape.range) {
    case 3: {
      int n = 0;
      if (CompareGroundUnit(id, DirectionType::Forward, t) && CompareGroundUnit(id, DirectionType::Back, t)) n += 2;
      if (CompareGroundUnit(id, DirectionType::Left, t) && CompareGroundUnit(id, DirectionType::Right, t)) n += 2;
      return n;
    }
    case 2:
      return static_cast<int>(std::count_if(std::begin(kDirections), std::end(kDirections),
                                            [&](DirectionType d) { return CompareGroundUnit(id, d, t); }));
    case 1:
      // Agrees with CompareWall, which passes in the four directions for kinds that are not wall
      // kinds.
      if (IsGroundKind(t)) return 4;
      return static_cast<int>(std::count_if(std::begin(kDirections), std::end(kDirections),
                                            [&](DirectionType d) { return CompareWall(id, d, shape); }));
    default: return 4;
  }
}

// The neighbour must exist, allow additions, be of the matching type and report itself free. The
// lookup prefers walls, so a ground trap cannot extend onto a floor that has a wall on it.
bool MapClip::CompareGroundUnit(engine::Vector2 id, DirectionType dir, TrapType t) const {
  const GroundUnit* n = GetGroundUnitByMapId(id, dir, 1);
  if (!n || !n->isAllowAdditions || static_cast<int>(t) > 5) return false;
  if (IsGroundKind(t)) return n->m_Type == GroundType::Ground && n->CompareGroundUnitIsNull(t, dir);
  if (IsWallKind(t)) return n->m_Type == GroundType::Wall && n->CompareGroundUnitIsNull(t, dir);
  return false;
}

// A wall trap needs the side it faces to be free of a wall; the grid edge counts as free.
bool MapClip::CompareWall(engine::Vector2 id, DirectionType dir, const TrapStruct& shape) const {
  if (!IsWallKind(shape.type)) return true;
  const GroundUnit* n = GetGroundUnitByMapId(id, dir, 1);
  return !n || n->m_Type != GroundType::Wall;
}

bool MapClip::CompareDirection(engine::Vector2 id, GroundUnit*& piece, DirectionType dir,
                               GroundType t) const {
  // The found piece is handed back even when the result is false, so it may be nullptr or of
  // another type.
  piece = GetGroundUnitByMapId(id, dir, 1);
  return piece && piece->m_Type == t;
}

// Marks or clears the neighbours that the shape covers, not the trap's own cell. Range 3 facing
// Right at (4, 2) touches (3, 2) and (5, 2); range 1 touches none. Clearing uses the trap's
// current shape, so it must run before the direction changes.
void MapClip::SetGroundUnitOccupy(engine::Vector2 id, bool isOccupy, TrapBox* trap) {
  if (!trap) return;
  const TrapStruct& s = trap->m_Struct;
  const int di = static_cast<int>(s.direction);
  std::vector<engine::Vector2> ids;
  if (s.range == 3 && di >= 1 && di <= 4) {
    if (s.direction == DirectionType::Right || s.direction == DirectionType::Left)
      ids = {{id.x - 1, id.y}, {id.x + 1, id.y}};
    else
      ids = {{id.x, id.y + 1}, {id.x, id.y - 1}};
  } else if (s.range == 2) {
    ids = {StepId(id, s.direction, 1)};
  }
  for (engine::Vector2 c : ids)
    if (GroundUnit* g = GetGroundUnitByMapId(c)) g->SetOccupyBool(trap, isOccupy);
}

// ---- battle operations ----

void MapClip::CreateDefaultTrap(int level) {
  // Without a SceneControl the level is read as an ordinary one.
  const SceneControl* sc = SceneControl::Instance(world());
  const bool special = sc && sc->IsSpecialLevel;
  auto& levels = world().Get<LevelDataMgr>();
  const LevelInfo* row = special ? levels.GetLevelInfoPro(level) : levels.GetLevelInfo(level);
  if (!row) {
    engine::Log::Error("CreateDefaultTrap: no level row " + std::to_string(level));
    return;
  }
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (!spawner) {
    engine::Log::Error("CreateDefaultTrap: no trap spawner in the scene");
    return;
  }
  // Needs a built grid, as the lookup goes through cellList. A preset without a piece is logged
  // and skipped, so the others are still placed.
  for (const StartTrapInfo& t : row->startTrapList) {
    GroundUnit* cell = GetGroundUnitByMapId(t.mapId);
    if (!cell) {
      engine::Log::Error("CreateDefaultTrap: no piece at " + MapCell::IdText(t.mapId));
      continue;
    }
    spawner->DefaultCreateTrap(static_cast<int>(t.trapEnum), t.direction, cell);
  }
}

void MapClip::ShowGroundUnitHeighLightArea(TrapBox* trap, bool isShow) {
  if (trap) {
    // Goes cell by cell through Piece(), so a floor under a wall is not highlighted.
    for (const MapCell& cell : cellList)
      if (GroundUnit* g = cell.Piece()) g->ShowHeighLightArea(*trap, isShow);
  }
  // The old sweep is stopped before a new one starts, so two never run over each other.
  if (heightLightC != 0) {
    StopRoutine(heightLightC);
    heightLightC = 0;
  }
  if (isShow && trap) heightLightC = StartRoutine(HeighLightSweep(engine::Ref<TrapBox>(trap)));
}

engine::Routine MapClip::HeighLightSweep(engine::Ref<TrapBox> trap) {
  // Waves of light run across the grid from cell (0, 0) while the trap is held (real time).
  for (;;) {
    co_await engine::WaitRealtime(0.2);
    // The longer side sets the sweep length, so one formula serves grids that are not square.
    const int n = std::max(widthNum, heighNum);
    // d numbers the diagonals where x + y = d. On an 8 x 5 grid n is 8 and d runs from 0 to 15,
    // while the last diagonal with cells is 11.
    for (int d = 0; d <= 2 * n - 1; ++d) {
      bool any = false;
      for (int x = std::max(0, d - n); x <= d; ++x) {
        // The trap can disappear during a wait, so it is fetched again from the reference at each
        // step; once it is gone the sweep ends.
        TrapBox* t = trap.Get();
        if (!t) co_return;
        // Ids off the grid have no piece (the diagonals pass beyond its edges).
        GroundUnit* g = GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(d - x)});
        if (!g) continue;
        bool have = false;
        g->PlayHeighLightAnimation(*t, have);
        any = any || have;
      }
      // Diagonals that lit nothing take a single frame, so the wave hurries over parts without
      // matching pieces.
      if (any) co_await engine::WaitRealtime(0.2);
      else co_await engine::NextFrame();
    }
  }
}

// Moves the wall from one slot to another and leaves both floors alone. mapId changes with the
// slot, which keeps the rule CheckBuffIceThron relies on; the transform and mapPosition are not
// touched.
void MapClip::ChangeMapCell(engine::Vector2 starId, engine::Vector2 targetId) {
  MapCell* from = GetMapCell(starId);
  MapCell* to = GetMapCell(targetId);
  if (!from || !to || !from->wall) return;
  GroundUnit* wall = from->wall.Get();
  to->wall = wall;
  wall->mapId = targetId;
  // When both ids name the same cell, a reset would clear the slot that was just filled.
  if (from != to) from->wall.Reset();
}

void MapClip::MapFormat() {
  for (const auto& r : groundList)
    if (GroundUnit* g = r.Get()) g->UnitFormat();
}

void MapClip::VisitFields(engine::FieldVisitor& v) {
  v.Field("widthNum", widthNum);
  v.Field("heighNum", heighNum);
  v.Field("originPos", originPos);
  v.Field("boxParentTrans", boxParentTrans);
  v.Field("isShowOtherGround", isShowOtherGround);
  v.Field("m_EnemyHouseHp", m_EnemyHouseHp);
}

}  // namespace game
