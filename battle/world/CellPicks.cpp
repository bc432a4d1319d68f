/*
 * Sorts the map's pieces into a preferred and a second group, then draws from them at random. The
 * three public picks differ in how they form the groups; PreferThenFill and PickDistinct do the
 * drawing for all of them. Random numbers come from the map's own world.
 */
#include "battle/world/CellPicks.h"

#include <algorithm>
#include <unordered_set>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapCell.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "core/config/EnemyInfo.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace game {

namespace {

// Pieces of the grid in cell order (wall first, else floor), each once: a piece the cell model
// holds in two cells must not be drawn twice.
std::vector<GroundUnit*> PiecesInCellOrder(const MapClip& map) {
  std::vector<GroundUnit*> out;
  std::unordered_set<const GroundUnit*> seen;
  for (const MapCell& cell : map.cellList)
    if (GroundUnit* g = cell.Piece(); g && seen.insert(g).second) out.push_back(g);
  return out;
}

// A negative number becomes 0; cast directly it would turn into a huge size_t.
size_t Count(int num) { return num > 0 ? static_cast<size_t>(num) : 0; }

// First the preferred pieces (all of them when too few, else a draw), then a draw from the rest.
std::vector<GroundUnit*> PreferThenFill(const std::vector<GroundUnit*>& preferred,
                                        const std::vector<GroundUnit*>& rest, size_t num,
                                        const auto& pick) {
  std::vector<GroundUnit*> out;
  // Asked for 5 with 3 preferred pieces, this takes those 3 in their order and draws up to 2 from
  // the rest. With 5 or more preferred pieces the rest is not touched.
  if (preferred.size() < num) {
    out = preferred;
    pick(rest, num - preferred.size(), out);
  } else {
    pick(preferred, num, out);
  }
  return out;
}

}  // namespace

// candidates is taken by value because the draw erases from it; the caller's list stays whole.
void CellPicks::PickDistinct(std::vector<GroundUnit*> candidates, size_t k, std::vector<GroundUnit*>& out,
                             engine::Random& random) {
  // Drawing without replacement gives every piece the same chance as redrawing on a repeat,
  // and always ends.
  while (k > 0 && !candidates.empty()) {
    // The index relies on Range leaving out its upper bound.
    const int i = random.Range(0, static_cast<int>(candidates.size()));
    out.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
    --k;
  }
}

std::vector<GroundUnit*> CellPicks::GetBoomGroundListByNumber(const MapClip& map, int num) {
  std::vector<GroundUnit*> trapped, free;
  for (GroundUnit* g : PiecesInCellOrder(map)) {
    // A piece with a trap counts whatever its type; the type and isAllowAdditions tests apply only
    // to pieces without one.
    if (g->HasTrap()) trapped.push_back(g);
    else if ((g->m_Type == GroundType::Ground || g->m_Type == GroundType::Wall) && g->isAllowAdditions)
      free.push_back(g);
  }
  engine::Random& random = map.world().random();
  return PreferThenFill(trapped, free, Count(num), [&](const auto& c, size_t k, auto& out) {
    PickDistinct(c, k, out, random);
  });
}

std::vector<GroundUnit*> CellPicks::GetFireTrapGroundListByNumber(const MapClip& map, int num) {
  std::vector<GroundUnit*> allow, other;
  // There is no type test here, so every piece lands in one of the two groups.
  for (GroundUnit* g : PiecesInCellOrder(map)) (g->isAllowAdditions ? allow : other).push_back(g);
  engine::Random& random = map.world().random();
  return PreferThenFill(allow, other, Count(num), [&](const auto& c, size_t k, auto& out) {
    PickDistinct(c, k, out, random);
  });
}

std::optional<std::vector<GroundUnit*>> CellPicks::GetTotemsGroundListByNumber(
    const MapClip& map, int num, const std::vector<engine::Vector2>& clampMapList) {
  std::vector<GroundUnit*> free, trapped;
  std::unordered_set<const MapCell*> seen;
  for (engine::Vector2 id : clampMapList) {
    const MapCell* cell = map.GetMapCell(id);
    // Ids that lead to no cell, or to a cell already met, are skipped, so a repeated id cannot
    // raise the count tested below.
    if (!cell || !seen.insert(cell).second) continue;
    GroundUnit* g = cell->Piece();
    if (!g || g->m_Type != GroundType::Ground || !g->isAllowAdditions || IsHaveSpecialEnemy(map, id)) continue;
    (g->HasTrap() ? trapped : free).push_back(g);
  }
  const size_t n = Count(num);
  // Both groups are counted before anything is drawn: 2 free and 1 trapped cell cannot serve a
  // request for 4, so the answer is none, not a short list. A request for 0 or less gives an empty
  // list instead.
  if (free.size() + trapped.size() < n) return std::nullopt;
  engine::Random& random = map.world().random();
  return PreferThenFill(free, trapped, n, [&](const auto& c, size_t k, auto& out) {
    PickDistinct(c, k, out, random);
  });
}

bool CellPicks::IsHaveSpecialEnemy(const MapClip& map, engine::Vector2 mapId) {
  MapControl* control = MapControl::Instance(map.world());
  EnemySpawner* spawner = control ? control->m_EnemySpawner.Get() : nullptr;
  // Without a map control or spawner no enemy can be found, so the cell counts as free of them.
  if (!spawner) return false;
  for (engine::GameObject* go : spawner->GetEnemyListByMapId({mapId}))
    if (const EnemyBase* e = go->GetComponent<EnemyBase>(); e && e->m_EnemyType == EnemyType::Special) return true;
  return false;
}

}  // namespace game
