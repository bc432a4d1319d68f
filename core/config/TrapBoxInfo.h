#pragma once
// The shared card-and-count record (rewards, chests, the shop) and its list cell format: "0" for
// none, else items separated by "/", each "trap id,count"; an item with fewer than two numbers is
// skipped.
#include <optional>
#include <string_view>
#include <vector>

#include "core/config/RowReader.h"

namespace game {

struct TrapBoxInfo {
  int trapId = 0;
  int number = 0;

  /// Parse a trap-box list cell; a piece that is not an integer is an error of the column.
  static std::vector<TrapBoxInfo> ParseList(RowReader& cells, size_t column);
  /// Parse a trap-box list text; empty when a piece is not an integer.
  static std::optional<std::vector<TrapBoxInfo>> ParseList(std::string_view text);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("trapId", s.trapId);
    v("number", s.number);
  }
  bool operator==(const TrapBoxInfo&) const = default;
};

}  // namespace game
