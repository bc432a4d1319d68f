#pragma once
// One row of the trap table: a trap at one card level, with its identity, costs, price and combat
// values. Also the trap enumerations that other tables use.
#include <string>
#include <vector>

#include "core/config/RowReader.h"

namespace game {

/// Trap ids (card ids).
enum class TrapEnum {
  SpringBoard = 10001,
  BoxingGlove = 10002,
  HumanCannon = 10003,
  GoldFactory = 10004,
  Trap = 10005,
  TelescopicClip = 10006,
  JokerBox = 10007,
  GroundThorn = 10101,
  WallThorn = 10102,
  SmallBomb = 10103,
  FireWorks = 10104,
  Mini_SmallBomb = 10151,
  LawnMower = 10201,
  DelayMine = 10202,
  CrossBow = 10203,
  Thumbtack = 10204,
  Mini_BigBomb = 10251,
  Furnace = 10301,
  Hammer = 10302,
  RollingStone = 10303,
  Mini_IceBomb = 10351,
};

/// Card quality.
enum class TrapQuality {
  SpecialCard = 100,
  WhiteCard = 101,
  BlueCard = 102,
  PurpleCard = 103,
  OrangeCard = 104,
};

/// Whether a trap stays or is used up.
enum class TrapFunctionType { Normal = 1, Consume = 10 };

/// Where a trap stands.
enum class TrapType { Ground_1 = 1, Ground_2 = 2, Wall_Implant = 3, Wall_Replace = 4, Sky = 5 };

/// Facing of a trap on the grid; a trap's yaw is (direction - 1) * 90 degrees.
enum class DirectionType { Forward = 1, Right = 2, Back = 3, Left = 4 };

/// True for a value of the enumeration (the tables may hold any integer).
bool IsKnownTrapEnum(int v);
bool IsKnownTrapQuality(int v);
bool IsKnownTrapType(int v);
bool IsKnownTrapFunctionType(int v);
bool IsKnownDirectionType(int v);

struct TrapInfo {
  int index = 0;
  TrapEnum trapEnum = TrapEnum::GroundThorn;
  std::string name;
  std::string describeStr;
  std::string prefabName;
  std::vector<int> unlockCondition;
  int level = 0;
  TrapQuality trapQuality = TrapQuality::WhiteCard;
  TrapFunctionType functionType = TrapFunctionType::Normal;
  TrapType trapType = TrapType::Ground_1;
  int costCoin = 0;
  int costCarfNum = 0;
  int cardCompensate = 0;
  int value = 0;
  int limitNum = 0;
  float damage = 0;
  float cd = 0;
  float displacement = 0;
  float slowDown = 0;
  float duration = 0;
  float gain = 0;
  int attackNumber = 0;
  float continueDamageMul = 0;
  int bulletNumber = 0;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 24;
  /// Parse the 24 cells in column order.
  static TrapInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("trapEnum", s.trapEnum);
    v("name", s.name);
    v("describeStr", s.describeStr);
    v("prefabName", s.prefabName);
    v("unlockCondition", s.unlockCondition);
    v("level", s.level);
    v("trapQuality", s.trapQuality);
    v("functionType", s.functionType);
    v("trapType", s.trapType);
    v("costCoin", s.costCoin);
    v("costCarfNum", s.costCarfNum);
    v("cardCompensate", s.cardCompensate);
    v("value", s.value);
    v("limitNum", s.limitNum);
    v("damage", s.damage);
    v("cd", s.cd);
    v("displacement", s.displacement);
    v("slowDown", s.slowDown);
    v("duration", s.duration);
    v("gain", s.gain);
    v("attackNumber", s.attackNumber);
    v("continueDamageMul", s.continueDamageMul);
    v("bulletNumber", s.bulletNumber);
  }
};

}  // namespace game
