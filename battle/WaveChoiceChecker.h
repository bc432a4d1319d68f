#pragma once
// The authoring check of the wave-choice table that the battle relies on: the whole-battle
// enemy cuts (ids 5, hit points, and 6, speed) add up over a battle, and a table whose rows
// could together cut 90 percent or more would bring enemies to the battle state's floor factor
// (a speed near 0 would stall the battle). Each row is picked at most once per battle, so the
// bound is the sum of the rows' values.
#include <vector>

#include "core/config/ContentIssue.h"

namespace game {

class WaveSelectConfig;

class WaveChoiceChecker {
 public:
  /// The largest total cut, in percent, that the rows of one id may add up to (exclusive).
  static constexpr int kMaxTotalCut = 90;

  /// Return the faults of the table (file "WaveSelectConfig.tsv").
  static std::vector<ContentIssue> Check(const WaveSelectConfig& table);
};

}  // namespace game
