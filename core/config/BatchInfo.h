#pragma once
// One row of the enemy batch table: a spawn point, a path and the enemies released in order.
#include <string>
#include <string_view>
#include <vector>

#include "core/config/RowReader.h"

namespace game {

/// One enemy of a batch and the wait before it is released.
struct BatchItemInfo {
  int enemyId = 0;
  float waitTime = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("enemyId", s.enemyId);
    v("waitTime", s.waitTime);
  }
};

struct BatchInfo {
  int index = 0;
  std::string name;
  int bornId = 0;
  int wayId = 0;
  std::vector<BatchItemInfo> itemInfoList;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 6;
  /// The log line of a row whose enemy and wait columns differ in count.
  static constexpr std::string_view kMismatch = "信息不匹配......";
  /// Parse the cells; enemy ids and waits pair by position, a count mismatch gives no items.
  static BatchInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("name", s.name);
    v("bornId", s.bornId);
    v("wayId", s.wayId);
    v("itemInfoList", s.itemInfoList);
  }
};

}  // namespace game
