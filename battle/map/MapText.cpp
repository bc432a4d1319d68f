/*
 * Draws a map into a character grid in layers, where a later mark overwrites an earlier one:
 * pieces and traps, sliding walls, born points, props, the house, then enemies. World positions
 * become cells relative to the map's origin. The grid is stored near row first and printed in
 * reverse, between two rulers and followed by the legend.
 */
#include "battle/map/MapText.h"

#include <cmath>
#include <vector>

#include "battle/enemy/EnemySpawner.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapProp.h"
#include "battle/map/WallMove.h"
#include "engine/GameObject.h"

namespace game {

namespace {

char PieceChar(const GroundUnit& g) {
  switch (g.m_Type) {
    case GroundType::Ground: return g.isAllowAdditions ? '.' : ',';
    case GroundType::Wall:
      // Tested before the trap permission, so a sliding wall reads W whether or not additions are
      // allowed.
      if (g.GetComponent<WallMove>()) return 'W';
      return g.isAllowAdditions ? '#' : '%';
    case GroundType::Empty: return 'o';
    case GroundType::Water: return '~';
  }
  return '?';
}

char PropChar(const std::string& kind) {
  if (kind == "HomeMine") return 'M';
  if (kind == "Cannon") return 'C';
  if (kind == "EnemyHouse") return 'E';
  // A kind outside the three still gets a mark.
  return 'P';
}

}  // namespace

std::string MapText::Legend() {
  return ". ground  , ground (no traps)  # wall  % wall (no traps)  W sliding wall  o hole  ~ water\n"
         "T trap  e enemy (2-9 several)  H house  S born point  M mine  C cannon  E enemy house\n";
}

std::string MapText::Draw(const MapClip& map) {
  const int w = map.widthNum, h = map.heighNum;
  // A cell list that does not match the grid size gives an empty string, without ruler or legend.
  if (w <= 0 || h <= 0 || map.cellList.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return "";
  std::vector<std::string> grid(static_cast<size_t>(h), std::string(static_cast<size_t>(w), ' '));
  auto put = [&](engine::Vector3 pos, char c) {
    // Rounds to the nearest cell: with the origin at x = -2, a position of 0.6 gives 2.6 and lands
    // in column 3. The range is tested on the floats, before the casts to an unsigned type.
    const float x = std::round(pos.x - map.originPos.x), y = std::round(pos.z - map.originPos.z);
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    grid[static_cast<size_t>(y)][static_cast<size_t>(x)] = c;
  };
  for (const MapCell& cell : map.cellList) {
    const GroundUnit* g = cell.Piece();
    if (!g) continue;
    // A trap hides the kind of piece below it. mapId indexes the grid directly, so it has to lie
    // inside it.
    const char c = g->HasTrap() ? 'T' : PieceChar(*g);
    grid[static_cast<size_t>(cell.mapId.y)][static_cast<size_t>(cell.mapId.x)] = c;
  }
  // A sliding wall's piece follows the wall, so draw it where it stands now.
  for (const auto& r : map.wallList)
    if (const GroundUnit* g = r.Get(); g && g->GetComponent<WallMove>()) put(g->transform().position(), g->HasTrap() ? 'T' : 'W');
  // A map outside a level has no spawner or props to look up, and is drawn with its pieces and
  // house alone.
  const LevelClip* level = map.GetComponentInParent<LevelClip>();
  const EnemySpawner* spawner = level ? level->_enemySpanwer.Get() : nullptr;
  if (spawner)
    for (const auto& b : spawner->bornTransList)
      if (const engine::GameObject* go = b.Get()) put(go->transform().position(), 'S');
  if (level)
    if (const engine::GameObject* props = level->gameObject()->FindChild("Props"))
      for (const MapProp* p : props->GetComponentsInChildren<MapProp>())
        if (p->gameObject()->activeInHierarchy()) put(p->transform().position(), PropChar(p->kind));
  if (const EnemyHouseHp* house = map.m_EnemyHouseHp.Get()) put(house->transform().position(), 'H');
  if (spawner) {
    // Counts enemies per cell, row by row: with w = 10, cell (3, 2) is entry 23.
    std::vector<int> count(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (const auto& e : spawner->enemyList) {
      const engine::GameObject* go = e.Get();
      if (!go || !go->activeInHierarchy()) continue;
      const engine::Vector3 pos = go->transform().position();
      const float x = std::round(pos.x - map.originPos.x), y = std::round(pos.z - map.originPos.z);
      if (x < 0 || y < 0 || x >= w || y >= h) continue;
      int& n = count[static_cast<size_t>(y) * w + static_cast<size_t>(x)];
      ++n;
      // One enemy shows e, two show 2 and twelve show 9, because a cell is one character wide.
      grid[static_cast<size_t>(y)][static_cast<size_t>(x)] = n == 1 ? 'e' : static_cast<char>('0' + std::min(n, 9));
    }
  }
  // Three spaces match the two-character row label and the blank after it. Column 12 shows 2.
  std::string ruler = "   ";
  for (int x = 0; x < w; ++x) ruler += static_cast<char>('0' + x % 10);
  std::string out = ruler + "\n";
  for (int y = h - 1; y >= 0; --y) {
    std::string label = std::to_string(y);
    while (label.size() < 2) label = " " + label;
    out += label + " " + grid[static_cast<size_t>(y)] + "\n";
  }
  out += ruler + "\n";
  return out + Legend();
}

}  // namespace game
