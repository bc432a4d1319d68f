#pragma once
// Special levels: scatters a wave's enemies over a grid of slots (path, even second) and turns
// the result into one timetable per path. The first enemy comes at second 0 on a random path,
// the last at the grid's last row when that row is still free, the others anywhere free.
#include <vector>

#include "core/config/BatchInfo.h"
#include "core/config/LevelInfo.h"
#include "engine/Random.h"

namespace game {

class SpecialWaveBuilder {
 public:
  /// The timetables of one wave.
  struct Result {
    /// Per path 0 .. n - 1: the items in time order with their gaps (empty: no batch).
    std::vector<std::vector<BatchItemInfo>> perPath;
    /// Enemies placed, and enemies left out (their slot was taken, or no slot was free).
    int placed = 0;
    int leftOut = 0;
  };

  /// Return the even length of a wave's grid: totalTime with an odd last second dropped, at
  /// least 2 so the grid always has second 0.
  static int GridLength(int totalTime);
  /// Build the timetables of a wave of the given enemies over n paths and totalTime seconds.
  static Result Build(int n, int totalTime, const std::vector<EnemyNumberInfo>& enemies,
                      engine::Random& random);
};

}  // namespace game
