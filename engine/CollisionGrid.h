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

  /// Build with the given cell edge length (values <= 0 or not finite fall back to 1).
  explicit CollisionGrid(float cellSize = 1.0f);

  float cellSize() const { return cellSize_; }
  /// Return the cells a box covers (empty for a non-finite box).
  CellRange RangeOf(const Bounds& b) const;
  /// Add id to every cell of the range (callers keep ranges small: the cost is per cell).
  void Insert(uint32_t id, const CellRange& r);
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
      const std::vector<uint32_t>* row = &dense_[size_t(x - denseX_) * size_t(denseH_)];
      for (int z = z0; z <= z1; ++z)
        for (uint32_t id : row[z - denseZ_]) fn(id);
    }
    if (sparse_.empty()) return;
    // Far cells: walk whichever side is smaller, the range or the far cells.
    if (r.count() > sparse_.size()) {
      for (const auto& [key, ids] : sparse_) {
        int x = KeyX(key), z = KeyZ(key);
        if (x < r.x0 || x > r.x1 || z < r.z0 || z > r.z1) continue;
        for (uint32_t id : ids) fn(id);
      }
      return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
      for (int z = r.z0; z <= r.z1; ++z) {
        if (InDense(x, z)) continue;
        auto it = sparse_.find(Key(x, z));
        if (it != sparse_.end())
          for (uint32_t id : it->second) fn(id);
      }
  }

  /// Walk the cells a ray crosses, nearest first, up to maxDistance (unit direction):
  /// fn(ids, tEnter) for each occupied cell; fn returns false to stop. Only the occupied area
  /// is walked, so an endless ray ends.
  template <class F>
  void TraceRay(Vector3 origin, Vector3 dir, float maxDistance, F&& fn) const;

 private:
  static uint64_t Key(int x, int z) {
    return (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(z));
  }
  static int KeyX(uint64_t k) { return int(int32_t(uint32_t(k >> 32))); }
  static int KeyZ(uint64_t k) { return int(int32_t(uint32_t(k & 0xFFFFFFFFu))); }
  int CellOf(float v) const;
  bool InDense(int x, int z) const {
    return x >= denseX_ && x < denseX_ + denseW_ && z >= denseZ_ && z < denseZ_ + denseH_;
  }
  const std::vector<uint32_t>* Find(int x, int z) const {
    if (InDense(x, z)) {
      const auto& ids = dense_[size_t(x - denseX_) * size_t(denseH_) + size_t(z - denseZ_)];
      return ids.empty() ? nullptr : &ids;
    }
    auto it = sparse_.find(Key(x, z));
    return it == sparse_.end() || it->second.empty() ? nullptr : &it->second;
  }
  std::vector<uint32_t>& Cell(int x, int z);
  void GrowDense(const CellRange& r);

  float cellSize_;
  // The cells around the map sit in one block, looked up by index; cells far from it (a stray
  // collider) in a map, so one far object cannot make the block huge.
  std::vector<std::vector<uint32_t>> dense_;
  int denseX_ = 0, denseZ_ = 0, denseW_ = 0, denseH_ = 0;
  std::unordered_map<uint64_t, std::vector<uint32_t>> sparse_;
  // Occupied area seen so far (grows only), bounds the walk of endless rays.
  int minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;
};

template <class F>
void CollisionGrid::TraceRay(Vector3 origin, Vector3 dir, float maxDistance, F&& fn) const {
  if (maxX_ < minX_ || !(maxDistance >= 0.0f)) return;
  float t0 = 0.0f, t1 = maxDistance;
  // Clip the ray to the occupied area (in world units) on x and z.
  const float lo[2] = {float(minX_) * cellSize_, float(minZ_) * cellSize_};
  const float hi[2] = {float(maxX_ + 1) * cellSize_, float(maxZ_ + 1) * cellSize_};
  const float o[2] = {origin.x, origin.z};
  const float d[2] = {dir.x, dir.z};
  for (int a = 0; a < 2; ++a) {
    if (std::fabs(d[a]) < 1e-12f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return;
      continue;
    }
    float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  if (t0 > t1) return;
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
    if (const auto* ids = Find(x, z))
      if (!fn(*ids, tEnter)) return;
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
