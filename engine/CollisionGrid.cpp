#include "engine/CollisionGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Cell numbers stay well inside int so ranges and keys never overflow.
constexpr float kCellLimit = 1 << 28;
// The dense block grows to cover what is inserted up to this many cells (a 256 x 256 map).
constexpr int64_t kMaxDenseCells = 256 * 256;
constexpr int kDenseSlack = 4;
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

void CollisionGrid::GrowDense(const CellRange& r) {
  int x0 = r.x0, z0 = r.z0, x1 = r.x1, z1 = r.z1;
  if (denseW_ > 0) {
    x0 = std::min(x0, denseX_);
    z0 = std::min(z0, denseZ_);
    x1 = std::max(x1, denseX_ + denseW_ - 1);
    z1 = std::max(z1, denseZ_ + denseH_ - 1);
  }
  x0 -= kDenseSlack; z0 -= kDenseSlack; x1 += kDenseSlack; z1 += kDenseSlack;
  const int64_t w = int64_t(x1) - x0 + 1, h = int64_t(z1) - z0 + 1;
  if (w * h > kMaxDenseCells) return;  // too far apart: the far cells stay in the map
  std::vector<std::vector<uint32_t>> grown(size_t(w * h));
  for (int x = denseX_; x < denseX_ + denseW_; ++x)
    for (int z = denseZ_; z < denseZ_ + denseH_; ++z)
      grown[size_t(x - x0) * size_t(h) + size_t(z - z0)] =
          std::move(dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)]);
  dense_ = std::move(grown);
  denseX_ = x0;
  denseZ_ = z0;
  denseW_ = int(w);
  denseH_ = int(h);
  for (auto it = sparse_.begin(); it != sparse_.end();) {
    int x = KeyX(it->first), z = KeyZ(it->first);
    if (InDense(x, z)) {
      auto& cell = dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
      cell.insert(cell.end(), it->second.begin(), it->second.end());
      it = sparse_.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<uint32_t>& CollisionGrid::Cell(int x, int z) {
  if (InDense(x, z)) return dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
  return sparse_[Key(x, z)];
}

void CollisionGrid::Insert(uint32_t id, const CellRange& r) {
  if (r.empty()) return;
  if (!InDense(r.x0, r.z0) || !InDense(r.x1, r.z1)) GrowDense(r);
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z) Cell(x, z).push_back(id);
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
      std::vector<uint32_t>* cell = nullptr;
      if (InDense(x, z)) {
        cell = &dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
      } else {
        auto it = sparse_.find(Key(x, z));
        if (it == sparse_.end()) continue;
        cell = &it->second;
      }
      auto& ids = *cell;
      auto pos = std::find(ids.begin(), ids.end(), id);
      if (pos != ids.end()) {
        *pos = ids.back();
        ids.pop_back();
      }
      // Empty cells are kept: a moving collider comes back soon and reuses the bucket.
    }
}

void CollisionGrid::Clear() {
  dense_.clear();
  denseX_ = denseZ_ = denseW_ = denseH_ = 0;
  sparse_.clear();
  minX_ = minZ_ = 0;
  maxX_ = maxZ_ = -1;
}

}  // namespace engine
