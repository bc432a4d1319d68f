// The attribute rows of a trap: which rows appear, their labels, value and change texts.
#include <gtest/gtest.h>

#include "screens/cards/TrapAttributeTable.h"

using game::TrapAttributeTable;
using game::TrapEnum;
using game::TrapInfo;

namespace {

// Fields not set here keep their defaults, so only damage and cooldown can produce rows.
TrapInfo Row(TrapEnum kind, float damage, float cd) {
  TrapInfo r;
  r.trapEnum = kind;
  r.damage = damage;
  r.cd = cd;
  return r;
}

}  // namespace

TEST(TrapAttributeTable, NumberFormats) {
  struct Case {
    double v;
    const char* integer;
    const char* oneDecimal;
  };
  // Halves round to the even neighbour in the integer form: 2.5 gives 2, 3.5 gives 4 and 1234.5
  // gives 1234. That form has no thousands separators, while the one-decimal form has them, and
  // -0.2 becomes "0" rather than "-0".
  const Case cases[] = {{2.5, "2", "2.5"},   {3.5, "4", "3.5"},     {3, "3", "3.0"},
                        {1234.5, "1234", "1,234.5"}, {-0.2, "0", "-0.2"}, {1234567, "1234567", "1,234,567.0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TrapAttributeTable::FormatInteger(c.v), c.integer) << c.v;
    EXPECT_EQ(TrapAttributeTable::FormatOneDecimal(c.v), c.oneDecimal) << c.v;
  }
}

TEST(TrapAttributeTable, OnlyPositiveValuesInTableOrder) {
  const auto rows = TrapAttributeTable::ValueRows(Row(TrapEnum::GroundThorn, 12, 2));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].icon, 0);
  EXPECT_EQ(rows[0].label, "Damage per hit");
  EXPECT_EQ(rows[0].value, "12");
  // The icon number belongs to the attribute, not to the place in the result: cooldown is the
  // second row here but keeps icon 2.
  EXPECT_EQ(rows[1].icon, 2);
  EXPECT_EQ(rows[1].label, "Cooldown");
  EXPECT_EQ(rows[1].value, "2.0s");
  EXPECT_EQ(rows[1].change, "");
}

TEST(TrapAttributeTable, DamagePerSecondForMowerAndFurnace) {
  // With a cooldown of 0 that row is left out, so damage is the first row.
  EXPECT_EQ(TrapAttributeTable::ValueRows(Row(TrapEnum::Furnace, 5, 0))[0].label, "Damage per second");
  EXPECT_EQ(TrapAttributeTable::ValueRows(Row(TrapEnum::LawnMower, 5, 0))[0].label, "Damage per second");
  EXPECT_EQ(TrapAttributeTable::LevelUpLabel(Row(TrapEnum::Furnace, 5, 1), 2), "CD");
}

TEST(TrapAttributeTable, ChangeToNextLevel) {
  const auto rows = TrapAttributeTable::ChangeRows(Row(TrapEnum::GroundThorn, 10, 2.0f),
                                                   Row(TrapEnum::GroundThorn, 15, 1.8f));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].change, "+5");
  EXPECT_EQ(rows[1].value, "2.0s");
  // Changes carry a sign but not the "s" unit: 1.8 - 2.0 gives "-0.2".
  EXPECT_EQ(rows[1].change, "-0.2");
  // At the top level next is the same row: no change anywhere.
  for (const auto& r : TrapAttributeTable::ChangeRows(Row(TrapEnum::GroundThorn, 10, 2), Row(TrapEnum::GroundThorn, 10, 2)))
    EXPECT_EQ(r.change, "");
}

TEST(TrapAttributeTable, ScorchingDamageAsPercent) {
  TrapInfo cur;
  cur.continueDamageMul = 0.25f;
  TrapInfo next;
  next.continueDamageMul = 0.3f;
  const auto rows = TrapAttributeTable::ChangeRows(cur, next);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].label, "Scorching damage");
  EXPECT_EQ(rows[0].value, "25.0%");
  // The change is in percentage points, (0.3 - 0.25) x 100 = 5.0, not the relative growth of 20%.
  EXPECT_EQ(rows[0].change, "+5.0%");
  const auto up = TrapAttributeTable::LevelUpRows(cur, next);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_FALSE(up[0].isFloat);
  EXPECT_EQ(up[0].unit, "%");
  // The level-up row holds the number already scaled to 25, so the unit is simply appended.
  EXPECT_EQ(TrapAttributeTable::FormatInteger(up[0].cur) + up[0].unit, "25%");
}

TEST(TrapAttributeTable, IconOutsideListIsEmpty) {
  // An index past the end or below zero yields an empty name instead of reading outside the list.
  EXPECT_EQ(TrapAttributeTable::Icon({"a", "b"}, 5), "");
  EXPECT_EQ(TrapAttributeTable::Icon({"a", "b"}, -1), "");
  EXPECT_EQ(TrapAttributeTable::Icon({"a", "b"}, 1), "b");
}
