/*
 * Turns a trap row into display rows by carrying one index, 0 to 9, through three parallel places:
 * the switch in Value, kSpecs and kLabels. ValueRows, ChangeRows and LevelUpRows loop over that
 * index, read the number through Value, skip it unless it is above 0, then take the label and the
 * number format for the same index. Everything is static and no state is kept between calls.
 * Adding or moving an attribute means changing all three places together, along with kCount and
 * the icon lists that screens index with Row::icon.
 */
#include "screens/cards/TrapAttributeTable.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace game {

namespace {

enum class Mode { Integer, OneDecimal };

// How each attribute is shown: the detail view's value and change, and the level-up count.
struct Spec {
  Mode value;            // value text in the detail view and the trap tip
  // Used only when value is OneDecimal; ValueText adds no unit to an integer.
  const char* unit;      // unit after a one-decimal value text
  // Separate from unit because a cooldown reads "2.0s" while its change reads "-0.2"; slowDown
  // keeps the percent sign in both.
  const char* changeUnit;  // unit after a one-decimal change text
  // Separate from value because the screens differ: slowDown has one decimal in the detail view
  // but counts in whole percent, and gain is the reverse.
  Mode count;            // number mode of the level-up count
  const char* countUnit;
};

constexpr Spec kSpecs[TrapAttributeTable::kCount] = {
    {Mode::Integer, "", "", Mode::Integer, ""},              // damage
    {Mode::Integer, "", "", Mode::Integer, ""},              // limitNum
    {Mode::OneDecimal, "s", "", Mode::OneDecimal, "s"},      // cd
    {Mode::Integer, "", "", Mode::Integer, ""},              // displacement
    {Mode::OneDecimal, "%", "%", Mode::Integer, "%"},        // slowDown
    {Mode::OneDecimal, "s", "", Mode::OneDecimal, "s"},      // duration
    {Mode::Integer, "", "", Mode::OneDecimal, ""},           // gain
    {Mode::Integer, "", "", Mode::Integer, ""},              // attackNumber
    {Mode::OneDecimal, "%", "%", Mode::Integer, "%"},        // continueDamageMul x 100
    {Mode::Integer, "", "", Mode::Integer, ""},              // bulletNumber
};

constexpr const char* kLabels[TrapAttributeTable::kCount] = {
    "Damage per hit", "Max. limit of installs", "Cooldown", "Dash", "Slowdown effect",
    "Effect duration", "Drumsticks received", "Piercing", "Scorching damage", "Number"};

bool Valid(int i) { return i >= 0 && i < TrapAttributeTable::kCount; }

std::string Format(double v, Mode m) {
  return m == Mode::Integer ? TrapAttributeTable::FormatInteger(v)
                            : TrapAttributeTable::FormatOneDecimal(v);
}

}  // namespace

// Halves go to the even neighbour, so 2.5 gives "2" and 3.5 gives "4"; NaN and infinity give "0"
// instead of being printed as words.
std::string TrapAttributeTable::FormatInteger(double v) {
  if (!std::isfinite(v)) return "0";
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  const double r = std::nearbyint(v);
  char buf[64];
  // The r == 0 test also matches negative zero: -0.4 rounds to -0, which would otherwise print as
  // "-0".
  std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  return buf;
}

std::string TrapAttributeTable::FormatOneDecimal(double v) {
  if (!std::isfinite(v)) return "0.0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string_view s(buf);
  std::string sign;
  // The sign is set aside so that the grouping counts digits only; left in, -123.0 would come out
  // as "-,123.0".
  if (!s.empty() && s.front() == '-') {
    sign = "-";
    s.remove_prefix(1);
  }
  const size_t dot = s.find('.');
  std::string_view whole = s.substr(0, dot);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // in "1234" that is i = 1, giving "1,234". The i > 0 test keeps "123" from starting with a
    // comma.
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return sign + grouped + std::string(s.substr(dot));
}

std::string TrapAttributeTable::Icon(const std::vector<std::string>& icons, int i) {
  if (i < 0 || static_cast<size_t>(i) >= icons.size()) return "";
  return icons[static_cast<size_t>(i)];
}

float TrapAttributeTable::Value(const TrapInfo& row, int i) {
  switch (i) {
    case 0: return row.damage;
    case 1: return static_cast<float>(row.limitNum);
    case 2: return row.cd;
    case 3: return row.displacement;
    case 4: return row.slowDown;
    case 5: return row.duration;
    case 6: return row.gain;
    case 7: return static_cast<float>(row.attackNumber);
    // Held as a fraction and shown as a percentage: 0.25 becomes 25 and is printed as "25.0%".
    case 8: return row.continueDamageMul * 100.0f;
    case 9: return static_cast<float>(row.bulletNumber);
    default: return 0;
  }
}

std::string TrapAttributeTable::Label(const TrapInfo& row, int i) {
  if (!Valid(i)) return "";
  if (i == 0 && (row.trapEnum == TrapEnum::LawnMower || row.trapEnum == TrapEnum::Furnace))
    return "Damage per second";
  return kLabels[i];
}

std::string TrapAttributeTable::LevelUpLabel(const TrapInfo& row, int i) {
  return i == 2 ? "CD" : Label(row, i);
}

std::string TrapAttributeTable::ValueText(float value, int i) {
  if (!Valid(i)) return "";
  const Spec& s = kSpecs[i];
  return s.value == Mode::Integer ? FormatInteger(value) : FormatOneDecimal(value) + s.unit;
}

std::string TrapAttributeTable::ChangeText(float d, int i) {
  if (!Valid(i) || d == 0) return "";
  const Spec& s = kSpecs[i];
  std::string text = Format(d, s.value);
  if (s.value == Mode::OneDecimal) text += s.changeUnit;
  // Format already writes the minus of a fall, so only a rise needs its sign added: 5 on slowDown
  // gives "+5.0%".
  return d > 0 ? "+" + text : text;
}

std::vector<TrapAttributeTable::Row> TrapAttributeTable::ValueRows(const TrapInfo& row) {
  std::vector<Row> rows;
  for (int i = 0; i < kCount; ++i) {
    const float v = Value(row, i);
    if (v > 0) rows.push_back({i, Label(row, i), ValueText(v, i), ""});
  }
  return rows;
}

std::vector<TrapAttributeTable::Row> TrapAttributeTable::ChangeRows(const TrapInfo& cur,
                                                                    const TrapInfo& next) {
  std::vector<Row> rows;
  for (int i = 0; i < kCount; ++i) {
    const float v = Value(cur, i);
    // The current value alone decides whether a row exists, so an attribute at 0 now is left out
    // even if next raises it.
    if (v > 0) rows.push_back({i, Label(cur, i), ValueText(v, i), ChangeText(Value(next, i) - v, i)});
  }
  return rows;
}

std::vector<TrapAttributeTable::CountRow> TrapAttributeTable::LevelUpRows(const TrapInfo& cur,
                                                                          const TrapInfo& next) {
  std::vector<CountRow> rows;
  for (int i = 0; i < kCount; ++i) {
    const float v = Value(cur, i);
    if (v <= 0) continue;
    const Spec& s = kSpecs[i];
    // Passes on raw numbers with their mode and unit, not finished text, so the receiver can
    // format the values between cur and target.
    rows.push_back({i, LevelUpLabel(cur, i), v, Value(next, i), s.count == Mode::OneDecimal,
                    s.countUnit});
  }
  return rows;
}

}  // namespace game
