/*
 * Parses a trap row and tells whether raw integers belong to the trap enumerations. Parse reads
 * cells by fixed position, so its indices 0 to 23 must stay in step with the table columns and
 * kColumns. The checks are separate functions that Parse does not call itself.
 */
#include "core/config/TrapInfo.h"

namespace game {

// Trap ids have gaps between their groups, so known values are listed one by one; a new enumerator
// needs a case here too, or it is reported as unknown.
bool IsKnownTrapEnum(int v) {
  switch (static_cast<TrapEnum>(v)) {
    case TrapEnum::SpringBoard:
    case TrapEnum::BoxingGlove:
    case TrapEnum::HumanCannon:
    case TrapEnum::GoldFactory:
    case TrapEnum::Trap:
    case TrapEnum::TelescopicClip:
    case TrapEnum::JokerBox:
    case TrapEnum::GroundThorn:
    case TrapEnum::WallThorn:
    case TrapEnum::SmallBomb:
    case TrapEnum::FireWorks:
    case TrapEnum::Mini_SmallBomb:
    case TrapEnum::LawnMower:
    case TrapEnum::DelayMine:
    case TrapEnum::CrossBow:
    case TrapEnum::Thumbtack:
    case TrapEnum::Mini_BigBomb:
    case TrapEnum::Furnace:
    case TrapEnum::Hammer:
    case TrapEnum::RollingStone:
    case TrapEnum::Mini_IceBomb:
      return true;
  }
  return false;
}

bool IsKnownTrapQuality(int v) { return v >= 100 && v <= 104; }
bool IsKnownTrapType(int v) { return v >= 1 && v <= 5; }
// The two values are not contiguous: 5 is rejected though it lies between 1 and 10.
bool IsKnownTrapFunctionType(int v) { return v == 1 || v == 10; }
bool IsKnownDirectionType(int v) { return v >= 1 && v <= 4; }

TrapInfo TrapInfo::Parse(RowReader& cells) {
  TrapInfo t;
  if (!cells.Require(kColumns)) return t;
  t.index = cells.Int(0);
  t.trapEnum = cells.Enum<TrapEnum>(1);
  t.name = cells.Text(2);
  t.describeStr = cells.Text(3);
  t.prefabName = cells.Text(4);
  t.unlockCondition = cells.IntList(5, ",");
  t.level = cells.Int(6);
  t.trapQuality = cells.Enum<TrapQuality>(7);
  t.functionType = cells.Enum<TrapFunctionType>(8);
  t.trapType = cells.Enum<TrapType>(9);
  t.costCoin = cells.Int(10);
  t.costCarfNum = cells.Int(11);
  t.cardCompensate = cells.Int(12);
  t.value = cells.Int(13);
  t.limitNum = cells.Int(14);
  t.damage = cells.Float(15);
  t.cd = cells.Float(16);
  t.displacement = cells.Float(17);
  t.slowDown = cells.Float(18);
  t.duration = cells.Float(19);
  t.gain = cells.Float(20);
  t.attackNumber = cells.Int(21);
  t.continueDamageMul = cells.Float(22);
  t.bulletNumber = cells.Int(23);
  return t;
}

}  // namespace game
