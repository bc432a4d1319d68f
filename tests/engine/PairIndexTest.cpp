// The contact index against a reference map, through growth and many erasures (the slots they
// leave must neither lose a pair nor fill the table).
#include "engine/PairIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

using namespace engine;

namespace {

TEST(PairIndex, MatchesAReferenceThroughInsertsErasesAndRewrites) {
  std::mt19937_64 rng(11);
  PairIndex index;
  std::map<std::pair<uint64_t, uint64_t>, uint32_t> ref;
  for (int step = 0; step < 200000; ++step) {
    // Few distinct keys, so the same pairs come and go many times.
    uint64_t a = rng() % 300, b = a + 1 + rng() % 40;
    switch (rng() % 3) {
      case 0:
      case 1: {
        uint32_t v = uint32_t(rng() % 1000);
        index.Set(a, b, v);
        ref[{a, b}] = v;
        break;
      }
      case 2:
        index.Erase(a, b);
        ref.erase({a, b});
        break;
    }
    if (step % 1000 != 0) continue;
    ASSERT_EQ(index.size(), ref.size());
    for (auto& [k, v] : ref) ASSERT_EQ(index.Find(k.first, k.second), v);
  }
  EXPECT_EQ(index.Find(5, 4), PairIndex::kNone);  // the order is the caller's: (4, 5) is another key
  index.Clear();
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.Find(1, 2), PairIndex::kNone);
}

}  // namespace
