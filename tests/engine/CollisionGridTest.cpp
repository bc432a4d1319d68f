// The grid's buckets: crowded cells spill and shrink back, cells answer rays by the layers they
// hold, near the map and far from it.
#include "engine/CollisionGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using namespace engine;

namespace {

std::vector<uint32_t> IdsIn(const CollisionGrid& g, CollisionGrid::CellRange r) {
  std::vector<uint32_t> ids;
  g.ForEachInRange(r, [&](uint32_t id) { ids.push_back(id); });
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<uint32_t> IdsUnderRay(const CollisionGrid& g, Vector3 origin, Vector3 dir, uint32_t layers) {
  std::vector<uint32_t> ids;
  g.TraceRay(origin, dir, 100.0f, [&](const CollisionGrid::CellIds& cell, float) {
    cell.ForEach([&](uint32_t id) { ids.push_back(id); });
    return true;
  }, layers);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

TEST(CollisionGrid, MatchesAReferenceThroughCrowdingAndRemoval) {
  // Random inserts and removals in a few cells, so buckets overflow into their spill lists and
  // empty again; after each change every cell holds exactly what the reference says.
  std::mt19937 rng(7);
  CollisionGrid g;
  std::map<uint32_t, CollisionGrid::CellRange> placed;
  for (int step = 0; step < 3000; ++step) {
    uint32_t id = rng() % 60;
    if (auto it = placed.find(id); it != placed.end()) {
      g.Remove(id, it->second);
      placed.erase(it);
    } else {
      int x = int(rng() % 3), z = int(rng() % 3);
      CollisionGrid::CellRange r{x, z, x + int(rng() % 2), z + int(rng() % 2)};
      g.Insert(id, r);
      placed[id] = r;
    }
    if (step % 50 != 0) continue;
    for (int x = 0; x < 4; ++x)
      for (int z = 0; z < 4; ++z) {
        std::vector<uint32_t> want;
        for (auto& [i, r] : placed)
          if (x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1) want.push_back(i);
        ASSERT_EQ(IdsIn(g, {x, z, x, z}), want) << "step " << step << " cell " << x << "," << z;
      }
  }
}

TEST(CollisionGrid, CellsAnswerRaysByTheLayersTheyHold) {
  CollisionGrid g;
  const uint32_t ground = 1u << 8, enemy = 1u << 9;
  g.Insert(1, {0, 0, 0, 0}, ground);
  g.Insert(2, {0, 0, 0, 0}, enemy);
  g.Insert(3, {1, 0, 1, 0}, enemy);
  const Vector3 down{0, -1, 0};
  EXPECT_EQ(IdsUnderRay(g, {0.5f, 2, 0.5f}, down, ground), (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(IdsUnderRay(g, {1.5f, 2, 0.5f}, down, ground).empty());
  // The last ground id leaves the cell: it no longer answers for ground.
  g.Remove(1, {0, 0, 0, 0});
  EXPECT_TRUE(IdsUnderRay(g, {0.5f, 2, 0.5f}, down, ground).empty());
  // An id that turns into ground makes its cells answer for ground.
  g.Relayer(3, {1, 0, 1, 0}, ground);
  EXPECT_EQ(IdsUnderRay(g, {1.5f, 2, 0.5f}, down, ground), (std::vector<uint32_t>{3}));
  // A slanted ray walks both cells.
  EXPECT_EQ(IdsUnderRay(g, {0.1f, 2, 0.5f}, Vector3{1, -1, 0}.Normalized(), ~0u),
            (std::vector<uint32_t>{2, 3}));
}

TEST(CollisionGrid, FarCellsOutsideTheBlockSpillAndAnswerByLayerToo) {
  CollisionGrid g;
  const uint32_t ground = 1u << 8, enemy = 1u << 9;
  g.Insert(1, {0, 0, 0, 0}, ground);
  // Too far for the block around the map: the cell lives apart, crowded enough to spill.
  const int far = 100000;
  for (uint32_t id = 10; id < 30; ++id) g.Insert(id, {far, 0, far, 0}, id < 20 ? ground : enemy);
  const Vector3 above{far + 0.5f, 2, 0.5f}, down{0, -1, 0};
  EXPECT_EQ(IdsUnderRay(g, above, down, ground).size(), 20u);
  EXPECT_EQ(IdsIn(g, {far - 1, -1, far + 1, 1}).size(), 20u);
  for (uint32_t id = 10; id < 20; ++id) g.Remove(id, {far, 0, far, 0});
  EXPECT_TRUE(IdsUnderRay(g, above, down, ground).empty());
  EXPECT_EQ(IdsUnderRay(g, above, down, enemy).size(), 10u);
  EXPECT_EQ(IdsUnderRay(g, {0.5f, 2, 0.5f}, down, ground), (std::vector<uint32_t>{1}));
}

}  // namespace
