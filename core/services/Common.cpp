/*
 * Formats numbers, parses separated lists, and works out angles and circle points, with no state
 * shared between calls. The list parsers follow one path: Split yields the non-empty pieces,
 * ParseInt or ParseFloat trims and checks each one, and the first bad piece logs an error and
 * drops the whole list. ParseMoreCommonString runs the int path once per outer piece.
 */
#include "core/services/Common.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/services/Debugger.h"
#include "engine/Animator.h"
#include "engine/Transform.h"

namespace game {

namespace {

// The result is a view into s, not a copy. Text made only of blanks gives an empty view, which
// both number parsers turn into nullopt.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

// Digits of v with a comma between groups of three.
std::string Grouped(long long v) {
  // Expects v to be zero or more, since a minus sign would be counted as a digit when placing the
  // commas.
  std::string digits = std::to_string(v);
  std::string out;
  // Digits before the first comma, or 0 when the length is a multiple of three. For 1234567 lead
  // is 1, so commas go before indexes 1 and 4; the i != 0 test keeps 123456 from starting with a
  // comma.
  int lead = static_cast<int>(digits.size() % 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string Common::ShortText(long long magnitude) {
  if (magnitude < 1000) return std::to_string(magnitude);
  long long unit = 1000;
  char letter = 'k';
  if (magnitude >= 1000000000LL) {
    unit = 1000000000LL;
    letter = 'b';
  } else if (magnitude >= 1000000LL) {
    unit = 1000000LL;
    letter = 'm';
  }
  // Tenths of the unit rounded half away from zero on the exact value, so the text never
  // depends on how a float holds the quotient. Rounding after the unit is chosen is why
  // 999,999 reads 1,000.0k.
  long long tenths = (magnitude * 10 + unit / 2) / unit;
  // For 2147483647 the unit is a billion and tenths is 21, giving 2.1b.
  return Grouped(tenths / 10) + "." + std::to_string(tenths % 10) + letter;
}

std::string Common::ConvertIntToString(int number) {
  // The magnitude in 64 bits: the most negative int has no positive int.
  long long n = number;
  if (n < 0) return "-" + ShortText(-n);
  return ShortText(n);
}

std::string Common::GetIndexString(int index) {
  if (index <= 9) return "00" + std::to_string(index);
  if (index <= 99) return "0" + std::to_string(index);
  return std::to_string(index);
}

// The pieces are views into text, so text must outlive them.
std::vector<std::string_view> Common::Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The bound includes text.size() so that one last pass can run there; its piece is empty and is
  // dropped. After the final piece start is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<int> Common::ParseInt(std::string_view text) {
  std::string_view s = Trim(text);
  // One leading sign at most; from_chars takes "-" but not "+".
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Without this test "+-5" would parse as -5, because from_chars accepts the minus that is
    // left.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check refuses "12a", where parsing stops at the a with 12 already read. A number too
  // big for int is reported through ec.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> Common::ParseFloat(std::string_view text) {
  std::string_view s = Trim(text);
  // One leading sign at most; from_chars takes "-" but not "+".
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  float v = 0.0f;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // from_chars also accepts texts such as "inf" and "nan", so success alone does not prove a
  // finite number.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::vector<int>> Common::ParseCommaStringToInt(std::string_view strComma,
                                                             char splitChar) {
  std::vector<int> out;
  // Empty text gives an empty list, not nullopt. "1, 2,,3" gives 1, 2, 3, but "1, ,2" fails: a
  // piece holding only a blank is not empty for Split, and ParseInt refuses it.
  for (std::string_view piece : Split(strComma, splitChar)) {
    std::optional<int> v = ParseInt(piece);
    if (!v) {
      Debugger::LogError("Common.ParseCommaStringToInt: \"" + std::string(piece) +
                         "\" is not an integer in \"" + std::string(strComma) + "\"");
      return std::nullopt;
    }
    out.push_back(*v);
  }
  return out;
}

std::optional<std::vector<float>> Common::ParseCommaStringToFloat(std::string_view strComma,
                                                                 char splitChar) {
  std::vector<float> out;
  for (std::string_view piece : Split(strComma, splitChar)) {
    std::optional<float> v = ParseFloat(piece);
    if (!v) {
      Debugger::LogError("Common.ParseCommaStringToFloat: \"" + std::string(piece) +
                         "\" is not a number in \"" + std::string(strComma) + "\"");
      return std::nullopt;
    }
    out.push_back(*v);
  }
  return out;
}

std::vector<std::string> Common::ParseCommaStringToString(std::string_view strComma,
                                                          char splitChar) {
  std::vector<std::string> out;
  // Each piece is copied, so the result does not depend on strComma's lifetime. Blanks around a
  // piece are kept.
  for (std::string_view piece : Split(strComma, splitChar)) out.emplace_back(piece);
  return out;
}

std::optional<std::vector<std::vector<int>>> Common::ParseMoreCommonString(
    std::string_view dataStr, char splitChar, char itemChar) {
  std::vector<std::vector<int>> out;
  for (std::string_view piece : Split(dataStr, splitChar)) {
    auto items = ParseCommaStringToInt(piece, itemChar);
    // The bad piece has already been logged by ParseCommaStringToInt, so this only passes the
    // failure on. With '|' and ',' as separators, "1,2|3" gives {1,2} and {3}.
    if (!items) return std::nullopt;
    out.push_back(std::move(*items));
  }
  return out;
}

float Common::GetClipLength(const engine::Animator* animator, std::string_view clip) {
  if (!animator || clip.empty()) return 0.0f;
  return animator->ClipLength(clip);
}

float Common::AngleWithVector(engine::Vector3 vector) {
  return AngleBetweenTwoPos(engine::Vector3::forward(), vector.Normalized());
}

float Common::AngleBetweenTwoPos(engine::Vector3 from, engine::Vector3 to) {
  from.y = 0.0f;
  to.y = 0.0f;
  float angle = engine::Vector3::Angle(from, to);
  // The cross product's y supplies the side of the turn: from (0,0,1) to (1,0,0) it is 1, so the
  // angle stays +90, and to (-1,0,0) it is -1, giving -90.
  return engine::Vector3::Cross(from, to).y < 0.0f ? -angle : angle;
}

Common::DebugLines Common::OnDrawRayCastCricle(const engine::Transform& areaTrans, float m_Radius,
                                               float m_Theta, engine::Color m_Color) {
  DebugLines out;
  out.color = m_Color;
  // A step below 0.0001 (or not a number) would draw without end.
  constexpr float kMinTheta = 0.0001f;
  // Written as a negated >= because every comparison with NaN is false, so NaN is replaced too.
  if (!(m_Theta >= kMinTheta)) m_Theta = kMinTheta;
  constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
  // Points at whole multiples of the step, so the count never drifts with a float sum.
  long long count = static_cast<long long>(std::ceil(kTwoPi / m_Theta));
  if (count < 1) count = 1;
  engine::Vector3 first, previous;
  for (long long i = 0; i < count; ++i) {
    double theta = static_cast<double>(i) * m_Theta;
    engine::Vector3 local(m_Radius * static_cast<float>(std::cos(theta)), 0.0f,
                          m_Radius * static_cast<float>(std::sin(theta)));
    // The circle is built flat around the local origin; the transform then places it in world
    // space, so the outline follows the area's position and rotation.
    engine::Vector3 point = areaTrans.TransformPoint(local);
    if (i == 0) first = point;
    else out.lines.push_back({previous, point});
    previous = point;
  }
  // Closes the outline and takes up whatever angle the steps leave over. A step of 1 gives 7
  // points: six lines from the loop, then this one across the remaining 0.28 radians.
  out.lines.push_back({previous, first});
  return out;
}

}  // namespace game
