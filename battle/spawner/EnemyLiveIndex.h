#pragma once
// Buckets of the live enemies by the cell they stand on and by their world position, so the
// per-hit queries (enemies on these cells, enemies near that one) cost the size of the answer,
// not the size of the live list. Rebuilt lazily, at most once per frame or after the live list
// changed; answers are filtered with live positions and come in live-list order.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyLiveIndex {
 public:
  /// The live list changed: rebuild before the next answer.
  void Invalidate() { valid_ = false; }
  /// Return the live enemies whose cell id is one of ids, in live-list order.
  std::vector<engine::GameObject*> OnCells(const std::vector<engine::Ref<engine::GameObject>>& live,
                                           int64_t frame, const std::vector<engine::Vector2>& ids);
  /// Return the live enemies (except skip) within distance of center in the ground plane and
  /// height, in live-list order.
  std::vector<engine::GameObject*> Near(const std::vector<engine::Ref<engine::GameObject>>& live,
                                        int64_t frame, engine::Vector3 center, float distance,
                                        const engine::GameObject* skip);

 private:
  static int64_t Key(int x, int z) {
    return (static_cast<int64_t>(x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(z));
  }
  void Rebuild(const std::vector<engine::Ref<engine::GameObject>>& live, int64_t frame);
  void SortByLiveOrder(std::vector<engine::GameObject*>& out) const;

  bool valid_ = false;
  int64_t frame_ = -1;
  std::unordered_map<int64_t, std::vector<engine::GameObject*>> byCell_;
  std::unordered_map<int64_t, std::vector<engine::GameObject*>> byPos_;
  std::unordered_map<const engine::GameObject*, size_t> order_;
};

}  // namespace game
