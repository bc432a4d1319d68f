#pragma once
// One row of the seven-day sign-in table: a day's award and the traps it makes available.
#include <string>
#include <vector>

#include "core/config/RowReader.h"

namespace game {

/// Kind of sign-in award.
enum class SignInAwardType { Gold = 1, Diamond = 2, TrapCard = 3 };

struct SignInAwardInfo {
  int index = 0;
  SignInAwardType awardType = SignInAwardType::Gold;
  int trapId = 0;
  int awardNum = 0;
  std::string destribe;
  std::vector<int> unLockedList;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 6;
  /// Parse the 6 cells in column order.
  static SignInAwardInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("awardType", s.awardType);
    v("trapId", s.trapId);
    v("awardNum", s.awardNum);
    v("destribe", s.destribe);
    v("unLockedList", s.unLockedList);
  }
};

}  // namespace game
