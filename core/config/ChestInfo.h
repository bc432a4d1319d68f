#pragma once
// One row of the chest table: a chest's look and up to six reward slots of weighted items.
#include <string_view>
#include <vector>

#include "core/config/RowReader.h"

namespace game {

/// One possible item of a chest slot.
struct ChestItemStruct {
  /// Kind of item: a card of a quality, coins or diamonds.
  enum class PropsType {
    None = 0,
    SpecialCard = 100,
    WhiteCard = 101,
    BlueCard = 102,
    PurpleCard = 103,
    OrangeCard = 104,
    Coin = 200,
    Diamond = 300,
  };
  PropsType type = PropsType::None;
  float probability = 0;
  int minNum = 0;
  int maxNum = 0;

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("type", s.type);
    v("probability", s.probability);
    v("minNum", s.minNum);
    v("maxNum", s.maxNum);
  }
};

/// True for a value of ChestItemStruct::PropsType.
bool IsKnownPropsType(int v);

struct ChestInfo {
  /// Quality of a chest: its picture and opening animation.
  enum class ChestType {
    Quality1 = 201,
    Quality2 = 202,
    Quality3 = 203,
    Quality4 = 204,
    Quality5 = 205,
    Quality6 = 206,
  };
  static constexpr int kSlots = 6;

  int index = 0;
  int id = 0;
  ChestType chestType = ChestType::Quality1;
  int num = 0;
  std::vector<ChestItemStruct> chest1;
  std::vector<ChestItemStruct> chest2;
  std::vector<ChestItemStruct> chest3;
  std::vector<ChestItemStruct> chest4;
  std::vector<ChestItemStruct> chest5;
  std::vector<ChestItemStruct> chest6;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 16;
  /// The log line of a slot whose type and entry cells differ in count.
  static constexpr std::string_view kAlignMessage =
      "请检查ChestConfig表格，f_items2，f_number_items2s项数据是否对齐";
  /// The log line of an entry with a chance but a single amount.
  static constexpr std::string_view kAmountMessage =
      "请检查ChestConfig表格 f_number_items2s项数据是否正确";

  /// Parse the 16 cells: four integers, then one slot per pair of cells.
  static ChestInfo Parse(RowReader& cells);
  /// Parse one slot from the type cell (types separated by "_") and the next cell (entries
  /// "chance/min_max" separated by "," or a blank); a count mismatch leaves the slot empty.
  static std::vector<ChestItemStruct> ParseCommaStringToString(RowReader& cells, size_t typeColumn);

  /// Return the items of slot s (0-based); empty for a slot outside 0..5.
  const std::vector<ChestItemStruct>& Slot(int s) const;
  /// True when slot s gives nothing whatever the draw: no items, or a first item of type None.
  bool SlotGivesNothing(int s) const;

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("id", s.id);
    v("chestType", s.chestType);
    v("num", s.num);
    v("chest1", s.chest1);
    v("chest2", s.chest2);
    v("chest3", s.chest3);
    v("chest4", s.chest4);
    v("chest5", s.chest5);
    v("chest6", s.chest6);
  }
};

}  // namespace game
