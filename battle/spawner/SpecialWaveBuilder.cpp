/*
 * Flattens the enemy counts into a list of ids, gives each id a slot drawn from the supplied
 * random source, then reads the sorted table back as gaps per path. Each enemy is counted either
 * as placed or as left out, and the result is empty when there are no paths.
 */
#include "battle/spawner/SpecialWaveBuilder.h"

#include <algorithm>
#include <map>
#include <utility>

namespace game {

// Integer division drops the odd second: 7 gives 6, while 1 gives 0 and is raised to 2.
int SpecialWaveBuilder::GridLength(int totalTime) { return std::max(2, totalTime / 2 * 2); }

SpecialWaveBuilder::Result SpecialWaveBuilder::Build(int n, int totalTime,
                                                     const std::vector<EnemyNumberInfo>& enemies,
                                                     engine::Random& random) {
  Result out;
  if (n < 1) return out;
  const int T = GridLength(totalTime);
  using Slot = std::pair<int, int>;  // (path, second)
  std::vector<Slot> free;
  for (int p = 0; p < n; ++p)
    for (int t = 0; t < T; t += 2) free.emplace_back(p, t);
  std::vector<int> ids;
  for (const EnemyNumberInfo& e : enemies)
    for (int k = 0; k < e.number; ++k) ids.push_back(e.enemyId);
  const size_t m = ids.size();
  std::map<Slot, int> table;
  auto drawFree = [&](Slot& s) {
    // More enemies than slots: nothing is left to draw, and that enemy stays out.
    if (free.empty()) return false;
    s = free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
    return true;
  };
  for (size_t i = 0; i < m; ++i) {
    Slot s;
    bool ok = true;
    // This case is tested first, so a lone enemy comes at second 0 and not in the last row.
    if (i == 0) {
      s = {random.Range(0, n), 0};
    } else if (i + 1 < m) {
      ok = drawFree(s);
    } else {
      bool lastRowTaken = false;
      for (int p = 0; p < 5; ++p) lastRowTaken = lastRowTaken || table.count({p, T - 2}) > 0;
      if (lastRowTaken) ok = drawFree(s);
      else s = {random.Range(0, n), T - 2};
    }
    if (!ok || table.count(s)) {
      ++out.leftOut;
      continue;
    }
    table[s] = ids[i];
    // The first and last enemy may pick a slot without drawing from free; removing it here keeps
    // later draws off occupied slots.
    free.erase(std::find(free.begin(), free.end(), s));
    ++out.placed;
  }
  out.perPath.resize(static_cast<size_t>(n));
  // The map is ordered by (path, second): each path's slots come out in time order.
  int lastPath = -1, lastTime = 0;
  for (const auto& [slot, id] : table) {
    if (slot.first != lastPath) {
      lastPath = slot.first;
      lastTime = 0;
    }
    // Gaps count from the previous enemy on the same path, the first from 0: seconds 2, 6 and 10
    // become 2, 4 and 4.
    out.perPath[static_cast<size_t>(slot.first)].push_back({id, static_cast<float>(slot.second - lastTime)});
    lastTime = slot.second;
  }
  return out;
}

}  // namespace game
