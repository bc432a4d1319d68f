/*
 * Sums the whole-battle enemy cuts in the wave-choice table separately for ids 5 and 6, and
 * reports an id as soon as its running sum reaches the limit. An empty result means both sums stay
 * below it.
 */
#include "battle/WaveChoiceChecker.h"

#include <string>

#include "core/config/WaveSelectConfig.h"

namespace game {

namespace {
constexpr int kAdditionValueColumn = 7;
}  // namespace

std::vector<ContentIssue> WaveChoiceChecker::Check(const WaveSelectConfig& table) {
  std::vector<ContentIssue> issues;
  for (int id : {5, 6}) {
    long total = 0;
    for (size_t r = 0; r < table._list.size(); ++r) {
      const WaveSelectInfo& row = table._list[r];
      if (row.type != AdditionType::OverAllBuff || row.additionId != id) continue;
      total += row.additionValue;
      // The limit itself counts as too much: cuts of 40, 30 and 20 reach 90 and are reported at
      // the third row.
      if (total >= kMaxTotalCut) {
        issues.push_back({"WaveSelectConfig.tsv", static_cast<int>(r) + 2, kAdditionValueColumn, "additionValue",
                          std::string(id == 5 ? "enemy hit-point" : "enemy speed") + " cuts (whole-battle id " +
                              std::to_string(id) + ") could add up to " + std::to_string(total) +
                              " percent; keep their sum below " + std::to_string(kMaxTotalCut)});
        // One issue per id is enough, so the total named is the sum up to this row.
        break;
      }
    }
  }
  return issues;
}

}  // namespace game
