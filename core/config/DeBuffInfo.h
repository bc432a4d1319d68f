#pragma once
// One row of the endless-mode debuff table.
#include <string>

#include "core/config/RowReader.h"

namespace game {

/// Quality band of a debuff.
enum class DeBuffQuality { Low = 1, Middle = 2, High = 3 };
/// Whether a debuff changes trap values.
enum class FunctionType { TrapValue = 1, Other = 2 };
/// The debuff kinds.
enum class DeBuffEnum {
  GroundDamageDown = 101,
  WallDamageDown = 102,
  GroundCDDown = 103,
  WallCDDown = 104,
  TrapNumLimit = 105,
  HpLimit = 201,
  RandomSelectCard = 202,
  RandomHideOneCard = 203,
  LimitMoney = 204,
  ClearMoneyOnWaveStart = 205,
  DeatroyOneTrap = 206,
  BoomChickenIsNull = 207,
};

/// True for a value of DeBuffEnum.
bool IsKnownDeBuffEnum(int v);

struct DeBuffInfo {
  int index = 0;
  DeBuffQuality quality = DeBuffQuality::Low;
  FunctionType functionType = FunctionType::TrapValue;
  DeBuffEnum buffEnum = DeBuffEnum::GroundDamageDown;
  std::string name;
  std::string destribe;
  int value = 0;
  int differenctTab = 0;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 8;
  /// Parse the 8 cells in column order.
  static DeBuffInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("quality", s.quality);
    v("functionType", s.functionType);
    v("buffEnum", s.buffEnum);
    v("name", s.name);
    v("destribe", s.destribe);
    v("value", s.value);
    v("differenctTab", s.differenctTab);
  }
};

}  // namespace game
