#pragma once
// One row of the special-chapter star award table.
#include "core/config/RowReader.h"

namespace game {

struct SpecialAwardInfo {
  int index = 0;
  int chapterId = 0;
  int targetStarNum = 0;
  int boxId = 0;
  float mul = 0;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 5;
  /// Parse the 5 cells in column order.
  static SpecialAwardInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("chapterId", s.chapterId);
    v("targetStarNum", s.targetStarNum);
    v("boxId", s.boxId);
    v("mul", s.mul);
  }
};

}  // namespace game
