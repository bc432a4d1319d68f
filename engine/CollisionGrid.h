#pragma once
// Uniform grid over the horizontal (x, z) plane that buckets ids by the cells their boxes cover,
// so a query looks only at what is near. Heights are ignored: the maps are flat.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/Bounds.h"

namespace engine {

class CollisionGrid {
 public:
  /// Inclusive range of cells; empty() when the box was unusable (non-finite).
  struct CellRange {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool empty() const { return x1 < x0 || z1 < z0; }
    /// Return the number of cells covered.
    uint64_t count() const {
      return empty() ? 0 : uint64_t(int64_t(x1) - x0 + 1) * uint64_t(int64_t(z1) - z0 + 1);
    }
    bool operator==(const CellRange&) const = default;
  };

  /// The ids of one cell: a few inline, the rest in a spill list.
  class CellIds {
   public:
    template <class F>
    void ForEach(F&& fn) const {
      for (uint32_t k = 0; k < headCount_; ++k) fn(head_[k]);
      for (uint32_t k = 0; k < tailCount_; ++k) fn(tail_[k]);
    }

   private:
    friend class CollisionGrid;
    const uint32_t* head_ = nullptr;
    const uint32_t* tail_ = nullptr;
    uint32_t headCount_ = 0, tailCount_ = 0;
  };

  /// Build with the given cell edge length (values <= 0 or not finite fall back to 1).
  explicit CollisionGrid(float cellSize = 1.0f);

  float cellSize() const { return cellSize_; }
  /// Return the cells a box covers (empty for a non-finite box).
  CellRange RangeOf(const Bounds& b) const {
    if (!b.IsFinite()) return {};
    CellRange r{CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
    if (r.x1 < r.x0) std::swap(r.x0, r.x1);
    if (r.z1 < r.z0) std::swap(r.z0, r.z1);
    return r;
  }
  /// Add id to every cell of the range (callers keep ranges small: the cost is per cell), with
  /// the layer bits it stands for.
  void Insert(uint32_t id, const CellRange& r, uint32_t layers = ~0u);
  /// Let id, inserted with range r, stand for other layer bits.
  void Relayer(uint32_t id, const CellRange& r, uint32_t layers);
  /// Remove id from every cell of the range (the range it was inserted with).
  void Remove(uint32_t id, const CellRange& r);
  /// Drop every cell.
  void Clear();

  /// Call fn(id) for every id in the cells of the range (an id may come once per cell).
  template <class F>
  void ForEachInRange(const CellRange& r, F&& fn) const {
    if (r.empty()) return;
    // The dense block: only the part of the range it covers.
    const int x0 = std::max(r.x0, denseX_), x1 = std::min(r.x1, denseX_ + denseW_ - 1);
    const int z0 = std::max(r.z0, denseZ_), z1 = std::min(r.z1, denseZ_ + denseH_ - 1);
    for (int x = x0; x <= x1; ++x) {
      const Bucket* row = &dense_[size_t(x - denseX_) * size_t(denseH_)];
      for (int z = z0; z <= z1; ++z) IdsOf(row[z - denseZ_]).ForEach(fn);
    }
    if (sparse_.empty()) return;
    // Far cells: walk whichever side is smaller, the range or the far cells.
    if (r.count() > sparse_.size()) {
      for (const auto& [key, bucket] : sparse_) {
        int x = KeyX(key), z = KeyZ(key);
        if (x < r.x0 || x > r.x1 || z < r.z0 || z > r.z1) continue;
        IdsOf(bucket).ForEach(fn);
      }
      return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
      for (int z = r.z0; z <= r.z1; ++z) {
        if (InDense(x, z)) continue;
        auto it = sparse_.find(Key(x, z));
        if (it != sparse_.end()) IdsOf(it->second).ForEach(fn);
      }
  }

  /// Walk the cells a ray crosses, nearest first, up to maxDistance (unit direction):
  /// fn(CellIds, tEnter) for each occupied cell that stands for one of the layers; fn returns
  /// false to stop. Only the occupied area is walked, so an endless ray ends.
  template <class F>
  void TraceRay(Vector3 origin, Vector3 dir, float maxDistance, F&& fn, uint32_t layers = ~0u) const;

  /// True when a ray of this direction goes straight up or down, so it stays in one cell.
  static bool IsVertical(Vector3 dir) { return std::fabs(dir.x) < 1e-12f && std::fabs(dir.z) < 1e-12f; }
  /// Narrow [t0, t1] of the ray to where, seen from above, it lies over the rectangle
  /// lo..hi (x, z); false when nothing is left.
  static bool ClipXZ(Vector3 origin, Vector3 dir, float loX, float loZ, float hiX, float hiZ,
                     float& t0, float& t1) {
    const float o[2] = {origin.x, origin.z}, d[2] = {dir.x, dir.z};
    const float lo[2] = {loX, loZ}, hi[2] = {hiX, hiZ};
    for (int a = 0; a < 2; ++a) {
      if (std::fabs(d[a]) < 1e-12f) {
        if (o[a] < lo[a] || o[a] > hi[a]) return false;
        continue;
      }
      float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
    }
    return t0 <= t1;
  }

 private:
  // A cell's ids sit in the cell itself up to kInline (the cells of a map lie side by side, so a
  // walk over neighbours reads neighbouring memory); a crowded cell spills the rest.
  struct Bucket {
    static constexpr uint32_t kInline = 13;
    uint32_t count = 0;
    uint32_t spill = 0;   // 1 + index in spills_, 0 for none
    uint32_t layers = 0;  // the layer bits of the ids in the cell
    uint32_t ids[kInline] = {};
  };
  CellIds IdsOf(const Bucket& b) const {
    CellIds c;
    c.head_ = b.ids;
    c.headCount_ = std::min(b.count, Bucket::kInline);
    if (b.count > Bucket::kInline) {
      c.tail_ = spills_[b.spill - 1].data();
      c.tailCount_ = b.count - Bucket::kInline;
    }
    return c;
  }
  void Add(Bucket& b, uint32_t id);
  void Drop(Bucket& b, uint32_t id);
  void Recount(Bucket& b) const;
  Bucket* At(int x, int z);

  static uint64_t Key(int x, int z) {
    return (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(z));
  }
  static int KeyX(uint64_t k) { return int(int32_t(uint32_t(k >> 32))); }
  static int KeyZ(uint64_t k) { return int(int32_t(uint32_t(k & 0xFFFFFFFFu))); }
  // Cell numbers stay well inside int so ranges and keys never overflow.
  static constexpr float kCellLimit = float(1 << 28);
  int CellOf(float v) const {
    const float c = v / cellSize_;
    if (!(c > -kCellLimit)) return -int(kCellLimit);  // also catches NaN
    if (c > kCellLimit) return int(kCellLimit);
    const int i = int(c);  // truncates toward zero: one down for negative fractions
    return float(i) > c ? i - 1 : i;
  }
  bool InDense(int x, int z) const {
    return x >= denseX_ && x < denseX_ + denseW_ && z >= denseZ_ && z < denseZ_ + denseH_;
  }
  const Bucket* Find(int x, int z) const {
    if (InDense(x, z)) {
      const Bucket& b = dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
      return b.count == 0 ? nullptr : &b;
    }
    auto it = sparse_.find(Key(x, z));
    return it == sparse_.end() || it->second.count == 0 ? nullptr : &it->second;
  }
  Bucket& Cell(int x, int z);
  void GrowDense(const CellRange& r);

  float cellSize_;
  // The cells around the map sit in one block, looked up by index; cells far from it (a stray
  // collider) in a map, so one far object cannot make the block huge.
  std::vector<Bucket> dense_;
  int denseX_ = 0, denseZ_ = 0, denseW_ = 0, denseH_ = 0;
  std::unordered_map<uint64_t, Bucket> sparse_;
  std::vector<std::vector<uint32_t>> spills_;  // kept once made: a crowded cell stays crowded
  std::vector<uint32_t> idLayers_;             // by id: the layer bits it was inserted with
  // Occupied area seen so far (grows only), bounds the walk of endless rays.
  int minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;
};

template <class F>
void CollisionGrid::TraceRay(Vector3 origin, Vector3 dir, float maxDistance, F&& fn,
                             uint32_t layers) const {
  if (maxX_ < minX_ || !(maxDistance >= 0.0f)) return;
  // Clip the ray to the occupied area (in world units) on x and z.
  float t0 = 0.0f, t1 = maxDistance;
  if (!ClipXZ(origin, dir, float(minX_) * cellSize_, float(minZ_) * cellSize_,
              float(maxX_ + 1) * cellSize_, float(maxZ_ + 1) * cellSize_, t0, t1))
    return;
  if (IsVertical(dir)) {
    // Straight up or down (ground probes): one cell, found directly.
    const int x = std::clamp(CellOf(origin.x), minX_, maxX_), z = std::clamp(CellOf(origin.z), minZ_, maxZ_);
    if (const Bucket* b = Find(x, z); b && (b->layers & layers)) fn(IdsOf(*b), 0.0f);
    return;
  }
  const float o[2] = {origin.x, origin.z};
  const float d[2] = {dir.x, dir.z};
  Vector3 p = origin + dir * t0;
  int x = std::clamp(CellOf(p.x), minX_, maxX_), z = std::clamp(CellOf(p.z), minZ_, maxZ_);
  int stepX = d[0] > 0 ? 1 : (d[0] < 0 ? -1 : 0);
  int stepZ = d[1] > 0 ? 1 : (d[1] < 0 ? -1 : 0);
  const float inf = std::numeric_limits<float>::infinity();
  auto firstCross = [&](int cell, int step, float oa, float da) {
    if (step == 0) return inf;
    float edge = float(step > 0 ? cell + 1 : cell) * cellSize_;
    return std::max(t0, (edge - oa) / da);
  };
  float tMaxX = firstCross(x, stepX, o[0], d[0]);
  float tMaxZ = firstCross(z, stepZ, o[1], d[1]);
  float dtX = stepX ? cellSize_ / std::fabs(d[0]) : inf;
  float dtZ = stepZ ? cellSize_ / std::fabs(d[1]) : inf;
  float tEnter = t0;
  // At most one step per cell column and row of the occupied area.
  int64_t budget = int64_t(maxX_) - minX_ + int64_t(maxZ_) - minZ_ + 3;
  while (budget-- > 0) {
    if (const Bucket* b = Find(x, z); b && (b->layers & layers))
      if (!fn(IdsOf(*b), tEnter)) return;
    if (tMaxX < tMaxZ) {
      tEnter = tMaxX;
      x += stepX;
      tMaxX += dtX;
    } else {
      tEnter = tMaxZ;
      z += stepZ;
      tMaxZ += dtZ;
    }
    if (tEnter > t1 || x < minX_ || x > maxX_ || z < minZ_ || z > maxZ_) return;
  }
}

}  // namespace engine
