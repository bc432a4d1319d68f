/*
 * Files ids under the grid cells they cover, using a dense block indexed by column then row and a
 * hash map for cells outside it. Insert first tries to grow the block, then fills the cells. Each
 * bucket holds the combined layer bits of its ids, which Drop and Relayer rebuild from idLayers_.
 * Remove and Relayer need the range the id was inserted with, or cells outside the range they get
 * keep stale entries.
 */
#include "engine/CollisionGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The dense block grows to cover what is inserted up to this many cells (a 256 x 256 map).
constexpr int64_t kMaxDenseCells = 256 * 256;
// Margin added on each side at every growth, so small steps outward do not reallocate: a first
// insert at cell (0, 0) makes a 9 x 9 block from -4 to 4.
constexpr int kDenseSlack = 4;
}  // namespace

CollisionGrid::CollisionGrid(float cellSize)
    : cellSize_(std::isfinite(cellSize) && cellSize > 0.0f ? cellSize : 1.0f) {}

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
  std::vector<Bucket> grown(size_t(w * h));
  for (int x = denseX_; x < denseX_ + denseW_; ++x)
    for (int z = denseZ_; z < denseZ_ + denseH_; ++z)
      grown[size_t(x - x0) * size_t(h) + size_t(z - z0)] =
          dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
  dense_ = std::move(grown);
  denseX_ = x0;
  denseZ_ = z0;
  denseW_ = int(w);
  denseH_ = int(h);
  // Lookups try the block first, so a map cell it now covers must move in or its ids would no
  // longer be found.
  for (auto it = sparse_.begin(); it != sparse_.end();) {
    int x = KeyX(it->first), z = KeyZ(it->first);
    if (InDense(x, z)) {
      Bucket& cell = dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
      // Add may enlarge spills_ during this walk; that moves the inner vectors but leaves their
      // elements in place, so the tail pointer stays valid.
      IdsOf(it->second).ForEach([&](uint32_t id) { Add(cell, id); });
      cell.layers |= it->second.layers;
      it = sparse_.erase(it);  // its spill list, if any, stays in spills_ unused
    } else {
      ++it;
    }
  }
}

CollisionGrid::Bucket& CollisionGrid::Cell(int x, int z) {
  if (InDense(x, z)) return dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
  return sparse_[Key(x, z)];
}

void CollisionGrid::Add(Bucket& b, uint32_t id) {
  if (b.count < Bucket::kInline) {
    b.ids[b.count++] = id;
    return;
  }
  if (b.spill == 0) {
    spills_.emplace_back();
    // The size after appending is the index plus one, which keeps 0 free to mean no list.
    b.spill = static_cast<uint32_t>(spills_.size());
  }
  spills_[b.spill - 1].push_back(id);
  ++b.count;
}

void CollisionGrid::Drop(Bucket& b, uint32_t id) {
  // The last id fills the hole: order within a cell means nothing.
  auto at = [&](uint32_t k) -> uint32_t& {
    return k < Bucket::kInline ? b.ids[k] : spills_[b.spill - 1][k - Bucket::kInline];
  };
  for (uint32_t k = 0; k < b.count; ++k) {
    if (at(k) != id) continue;
    at(k) = at(b.count - 1);
    // Tested before count drops: with 14 ids the last one sits in the spill list, with 13 it is
    // inline.
    if (b.count > Bucket::kInline) spills_[b.spill - 1].pop_back();
    --b.count;
    Recount(b);
    return;
  }
}

void CollisionGrid::Insert(uint32_t id, const CellRange& r, uint32_t layers) {
  if (r.empty()) return;
  // Both areas are rectangles, so two opposite corners inside the block mean the whole range is.
  if (!InDense(r.x0, r.z0) || !InDense(r.x1, r.z1)) GrowDense(r);
  if (id >= idLayers_.size()) idLayers_.resize(size_t(id) + 1, ~0u);
  idLayers_[id] = layers;
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z) {
      Bucket& b = Cell(x, z);
      Add(b, id);
      b.layers |= layers;
    }
  if (maxX_ < minX_) {
    minX_ = r.x0; maxX_ = r.x1; minZ_ = r.z0; maxZ_ = r.z1;
  } else {
    minX_ = std::min(minX_, r.x0); maxX_ = std::max(maxX_, r.x1);
    minZ_ = std::min(minZ_, r.z0); maxZ_ = std::max(maxZ_, r.z1);
  }
}

void CollisionGrid::Relayer(uint32_t id, const CellRange& r, uint32_t layers) {
  if (id >= idLayers_.size() || r.empty()) return;
  // Must precede the loop, since Recount reads the new bits from here.
  idLayers_[id] = layers;
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z)
      if (Bucket* b = At(x, z)) Recount(*b);
}

void CollisionGrid::Recount(Bucket& b) const {
  uint32_t layers = 0;
  IdsOf(b).ForEach([&](uint32_t id) { layers |= id < idLayers_.size() ? idLayers_[id] : ~0u; });
  b.layers = layers;
}

CollisionGrid::Bucket* CollisionGrid::At(int x, int z) {
  if (InDense(x, z)) return &dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
  auto it = sparse_.find(Key(x, z));
  return it == sparse_.end() ? nullptr : &it->second;
}

void CollisionGrid::Remove(uint32_t id, const CellRange& r) {
  if (r.empty()) return;
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z)
      if (Bucket* b = At(x, z)) Drop(*b, id);  // empty cells are kept: a mover comes back soon
}

void CollisionGrid::Clear() {
  dense_.clear();
  denseX_ = denseZ_ = denseW_ = denseH_ = 0;
  sparse_.clear();
  spills_.clear();
  idLayers_.clear();
  // A maximum below the minimum marks the area as empty, which Insert and TraceRay test for.
  minX_ = minZ_ = 0;
  maxX_ = maxZ_ = -1;
}

}  // namespace engine
