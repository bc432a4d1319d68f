#include "engine/CollisionGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Cell numbers stay well inside int so ranges and keys never overflow.
constexpr float kCellLimit = 1 << 28;
}  // namespace

CollisionGrid::CollisionGrid(float cellSize)
    : cellSize_(std::isfinite(cellSize) && cellSize > 0.0f ? cellSize : 1.0f) {}

int CollisionGrid::CellOf(float v) const {
  float c = std::floor(v / cellSize_);
  if (!(c > -kCellLimit)) return -int(kCellLimit);  // also catches NaN
  if (c > kCellLimit) return int(kCellLimit);
  return int(c);
}

CollisionGrid::CellRange CollisionGrid::RangeOf(const Bounds& b) const {
  if (!b.IsFinite()) return {};
  CellRange r{CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
  if (r.x1 < r.x0) std::swap(r.x0, r.x1);
  if (r.z1 < r.z0) std::swap(r.z0, r.z1);
  return r;
}

void CollisionGrid::Insert(uint32_t id, const CellRange& r) {
  if (r.empty()) return;
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z) cells_[Key(x, z)].push_back(id);
  if (maxX_ < minX_) {
    minX_ = r.x0; maxX_ = r.x1; minZ_ = r.z0; maxZ_ = r.z1;
  } else {
    minX_ = std::min(minX_, r.x0); maxX_ = std::max(maxX_, r.x1);
    minZ_ = std::min(minZ_, r.z0); maxZ_ = std::max(maxZ_, r.z1);
  }
}

void CollisionGrid::Remove(uint32_t id, const CellRange& r) {
  if (r.empty()) return;
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z) {
      auto it = cells_.find(Key(x, z));
      if (it == cells_.end()) continue;
      auto& ids = it->second;
      auto pos = std::find(ids.begin(), ids.end(), id);
      if (pos != ids.end()) {
        *pos = ids.back();
        ids.pop_back();
      }
      // Empty cells are kept: a moving collider comes back soon and reuses the bucket.
    }
}

void CollisionGrid::Clear() {
  cells_.clear();
  minX_ = minZ_ = 0;
  maxX_ = maxZ_ = -1;
}

}  // namespace engine
