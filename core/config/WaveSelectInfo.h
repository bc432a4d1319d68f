#pragma once
// One row of the wave-choice table: one level of a boost offered between waves or at the start.
#include <string>

#include "core/config/RowReader.h"

namespace game {

/// Quality band of a boost.
enum class AdditionQuality { Low = 1, Middle = 2, High = 3 };
/// What a boost applies to.
enum class AdditionType { ClassOfTrap = 1, AloneTrap = 2, OverAllBuff = 3 };
/// Which value a boost raises.
enum class UpType {
  Damage = 1,
  CD = 2,
  LimitNum = 3,
  KeepTime = 4,
  SlownDown = 5,
  ThroughNum = 6,
  FireDamage = 7,
  BulletNum = 8,
  Other = 100,
};

struct WaveSelectInfo {
  int index = 0;
  int buffClassId = 0;
  int buffLevel = 0;
  AdditionQuality quality = AdditionQuality::Low;
  AdditionType type = AdditionType::ClassOfTrap;
  int additionId = 0;
  UpType upType = UpType::Damage;
  int additionValue = 0;
  std::string describe;
  std::string iconName;
  int limitNum = 0;
  std::string skillName;
  int useId = 0;
  float weight = 0;
  int angleMarkId = 0;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 15;
  /// Parse the 15 cells in column order.
  static WaveSelectInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("buffClassId", s.buffClassId);
    v("buffLevel", s.buffLevel);
    v("quality", s.quality);
    v("type", s.type);
    v("additionId", s.additionId);
    v("upType", s.upType);
    v("additionValue", s.additionValue);
    v("describe", s.describe);
    v("iconName", s.iconName);
    v("limitNum", s.limitNum);
    v("skillName", s.skillName);
    v("useId", s.useId);
    v("weight", s.weight);
    v("angleMarkId", s.angleMarkId);
  }
};

}  // namespace game
