#pragma once
// One row of the day task table: a timed task of a star rating and its award.
#include <string>

#include "core/config/RowReader.h"

namespace game {

/// Kind of day-task award.
enum class DayAwardType { Gold = 1, Diamond = 2 };

struct DayAwardInfo {
  int index = 0;
  std::string name;
  int star = 0;
  DayAwardType awardType = DayAwardType::Gold;
  int awardNum = 0;
  int timeSeconds = 0;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 6;
  /// Parse the 6 cells in column order.
  static DayAwardInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("name", s.name);
    v("star", s.star);
    v("awardType", s.awardType);
    v("awardNum", s.awardNum);
    v("timeSeconds", s.timeSeconds);
  }
};

}  // namespace game
