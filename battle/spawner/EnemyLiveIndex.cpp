/*
 * Answers the two enemy queries from hash buckets that one Rebuild fills together with each
 * enemy's place in the live list. Each query first calls Rebuild, gathers candidates from a
 * slightly widened set of buckets, tests them against their current cell or position, and sorts
 * the hits by that stored place.
 */
#include "battle/spawner/EnemyLiveIndex.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "battle/enemy/EnemyBase.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

namespace {
int Floor(float v) { return static_cast<int>(std::floor(v)); }
}  // namespace

// The buckets hold raw pointers taken from the refs. Within one frame a second call does nothing,
// so whoever changes the live list must call Invalidate before the next query.
void EnemyLiveIndex::Rebuild(const std::vector<engine::Ref<engine::GameObject>>& live, int64_t frame) {
  if (valid_ && frame == frame_) return;
  byCell_.clear();
  byPos_.clear();
  order_.clear();
  for (size_t i = 0; i < live.size(); ++i) {
    engine::GameObject* go = live[i].Get();
    // Dead refs are skipped but still use up an index; the gaps don't matter, since order_ is only
    // compared.
    if (!go) continue;
    order_[go] = i;
    const engine::Vector3 p = go->transform().position();
    // Buckets are one unit wide. Flooring keeps them even across zero: -0.5 goes to -1 and 0.5 to
    // 0, where a plain cast would put both in 0.
    byPos_[Key(Floor(p.x), Floor(p.z))].push_back(go);
    // Objects without an EnemyBase have no cell id, so Near can find them but OnCells cannot.
    if (const EnemyBase* e = go->GetComponent<EnemyBase>())
      byCell_[Key(static_cast<int>(std::lround(e->curMapId.x)), static_cast<int>(std::lround(e->curMapId.y)))]
          .push_back(go);
  }
  valid_ = true;
  frame_ = frame;
}

// Expects pointers taken from the current buckets, because at() throws for an unknown one. An
// enemy listed twice has one stored index, so its copies end up side by side and unique drops
// them.
void EnemyLiveIndex::SortByLiveOrder(std::vector<engine::GameObject*>& out) const {
  std::sort(out.begin(), out.end(), [this](const engine::GameObject* a, const engine::GameObject* b) {
    return order_.at(a) < order_.at(b);
  });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<engine::GameObject*> EnemyLiveIndex::OnCells(const std::vector<engine::Ref<engine::GameObject>>& live,
                                                         int64_t frame, const std::vector<engine::Vector2>& ids) {
  Rebuild(live, frame);
  std::vector<engine::GameObject*> out;
  if (ids.empty()) return out;
  // Enemies that updated after the index was built this frame may have stepped into a
  // neighbouring cell: look one cell around and test the live cell id.
  std::unordered_set<int64_t> seen;
  for (const engine::Vector2& id : ids) {
    const int x = static_cast<int>(std::lround(id.x)), y = static_cast<int>(std::lround(id.y));
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int64_t k = Key(x + dx, y + dy);
        // Neighbourhoods overlap: cells (2,3) and (3,3) share 6 of their 9 cells, and without this
        // check enemies there would be gathered twice.
        if (!seen.insert(k).second) continue;
        auto it = byCell_.find(k);
        if (it == byCell_.end()) continue;
        for (engine::GameObject* go : it->second) {
          const EnemyBase* e = go->GetComponent<EnemyBase>();
          if (e && std::find(ids.begin(), ids.end(), e->curMapId) != ids.end()) out.push_back(go);
        }
      }
  }
  SortByLiveOrder(out);
  return out;
}

std::vector<engine::GameObject*> EnemyLiveIndex::Near(const std::vector<engine::Ref<engine::GameObject>>& live,
                                                      int64_t frame, engine::Vector3 center, float distance,
                                                      const engine::GameObject* skip) {
  Rebuild(live, frame);
  std::vector<engine::GameObject*> out;
  // Written as a negation so that a NaN distance also gives an empty answer, as a negative one
  // does.
  if (!(distance >= 0.0f)) return out;
  // One bucket of margin covers enemies that moved since the index was built this frame.
  const float reach = std::min(distance, 1.0e4f) + 1.0f;
  // For center.x 5.5 and distance 2 the reach is 3, so x runs from 2 to 8. The cap bounds the box
  // for huge distances, while take still tests the full distance.
  const int x0 = Floor(center.x - reach), x1 = Floor(center.x + reach);
  const int z0 = Floor(center.z - reach), z1 = Floor(center.z + reach);
  auto take = [&](const std::vector<engine::GameObject*>& bucket) {
    for (engine::GameObject* go : bucket)
      if (go != skip && engine::Vector3::Distance(go->transform().position(), center) <= distance)
        out.push_back(go);
  };
  // Takes the cheaper walk: a 7 by 7 box means 49 lookups, so with 30 occupied buckets it visits
  // those instead. Doubles keep the product from overflowing an int.
  const double area = (static_cast<double>(x1) - x0 + 1.0) * (static_cast<double>(z1) - z0 + 1.0);
  if (area > static_cast<double>(byPos_.size())) {
    for (const auto& [key, bucket] : byPos_) take(bucket);
  } else {
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z)
        if (auto it = byPos_.find(Key(x, z)); it != byPos_.end()) take(it->second);
  }
  SortByLiveOrder(out);
  return out;
}

}  // namespace game
