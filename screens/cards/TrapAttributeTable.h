#pragma once
// The ten attribute rows a trap row turns into (damage, install limit, cooldown, dash, slowdown,
// effect duration, drumsticks, piercing, scorching damage, projectile number): label, icon
// index, value text and the change to another level. Shared by the card detail view, the
// level-up tip, the trap information tip and the battle's trap information panel, so every
// screen labels and formats a trap's values alike.
#include <string>
#include <vector>

#include "core/config/TrapInfo.h"

namespace game {

class TrapAttributeTable {
 public:
  /// Number of attributes (and icons of each attribute widget).
  static constexpr int kCount = 10;

  /// One shown attribute: icon index into a widget's iconSprites, label, value and change.
  struct Row {
    int icon = 0;
    std::string label;
    std::string value;   // value text at the shown level ("2.0s")
    std::string change;  // signed change to the other level ("-0.2"); empty when none
  };
  /// One counting attribute of the level-up tip: the values from and to, and the number mode.
  struct CountRow {
    int icon = 0;
    std::string label;
    float cur = 0;
    float target = 0;
    bool isFloat = false;
    std::string unit;
  };

  /// Return the rows whose value is above 0, in table order, with empty changes.
  static std::vector<Row> ValueRows(const TrapInfo& row);
  /// Return the rows whose current value is above 0, with the signed change to next.
  static std::vector<Row> ChangeRows(const TrapInfo& cur, const TrapInfo& next);
  /// Return the level-up rows whose current value is above 0, counting from cur to next.
  static std::vector<CountRow> LevelUpRows(const TrapInfo& cur, const TrapInfo& next);

  /// Return attribute i's value of a row (scorching damage as a percentage); 0 outside 0..9.
  static float Value(const TrapInfo& row, int i);
  /// Return attribute i's label in the detail view and the trap tip.
  static std::string Label(const TrapInfo& row, int i);
  /// Return attribute i's label in the level-up tip ("CD" for the cooldown).
  static std::string LevelUpLabel(const TrapInfo& row, int i);
  /// Return attribute i's value text ("12", "2.0s", "25.0%").
  static std::string ValueText(float value, int i);
  /// Return attribute i's signed change text for d ("+5", "-0.2", "" for 0).
  static std::string ChangeText(float d, int i);

  /// Return icons[i], or an empty picture when the list is shorter (scene data may lack icons).
  static std::string Icon(const std::vector<std::string>& icons, int i);

  /// The value rounded to the nearest integer, halves to even ("12").
  static std::string FormatInteger(double v);
  /// The value with one decimal digit and digit grouping ("1,234.5", "3.0").
  static std::string FormatOneDecimal(double v);
};

}  // namespace game
