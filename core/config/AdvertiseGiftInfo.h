#pragma once
// One row of the ad gift table: the contents of one gift kind from a level on.
#include <optional>
#include <string_view>
#include <vector>

#include "core/config/RowReader.h"
#include "core/config/TrapBoxInfo.h"

namespace game {

/// Kind of ad gift.
enum class AdvertiseGiftEnum { PassLevel = 1, Help = 2, Gold = 3, Diamond = 4, Free = 5 };

struct AdvertiseGiftInfo {
  int index = 0;
  AdvertiseGiftEnum giftEnum = AdvertiseGiftEnum::PassLevel;
  int levelId = 0;
  int goldNum = 0;
  int diamondNum = 0;
  int boxId = 0;
  std::vector<TrapBoxInfo> trapList;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 7;
  /// Parse the 7 cells in column order.
  static AdvertiseGiftInfo Parse(RowReader& cells);
  /// Parse a trap-box list text (the level table's format); empty when it does not parse.
  static std::optional<std::vector<TrapBoxInfo>> ParseTrapBoxList(std::string_view data) {
    return TrapBoxInfo::ParseList(data);
  }

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("giftEnum", s.giftEnum);
    v("levelId", s.levelId);
    v("goldNum", s.goldNum);
    v("diamondNum", s.diamondNum);
    v("boxId", s.boxId);
    v("trapList", s.trapList);
  }
};

}  // namespace game
