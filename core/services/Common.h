#pragma once
// Shared text and number helpers: short texts of big numbers, lists parsed from separated texts
// (without locale; a piece that is not a number is a logged error and the list is not given),
// clip lengths, yaw angles, and a debug circle outline.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class Common {
 public:
  /// Lines of a debug drawing, in world space, with their colour.
  struct DebugLines {
    engine::Color color;
    std::vector<std::array<engine::Vector3, 2>> lines;
  };

  /// Return the short text of a number: plain below 1,000, else one decimal with comma
  /// grouping and k, m or b (1250 gives 1.3k, 999999 gives 1,000.0k); negatives get a "-".
  static std::string ConvertIntToString(int number);
  /// Return index padded to three digits ("00" + index up to 9, "0" + index up to 99).
  static std::string GetIndexString(int index);

  /// Parse every non-empty piece of strComma split at splitChar as a decimal int, in text order;
  /// nullopt (and a logged error) when a piece is not an int.
  static std::optional<std::vector<int>> ParseCommaStringToInt(std::string_view strComma,
                                                               char splitChar);
  /// Parse every non-empty piece as a decimal float; nullopt (logged) when a piece is not one.
  static std::optional<std::vector<float>> ParseCommaStringToFloat(std::string_view strComma,
                                                                   char splitChar);
  /// Return the non-empty pieces of strComma split at splitChar.
  static std::vector<std::string> ParseCommaStringToString(std::string_view strComma,
                                                           char splitChar);
  /// Split at splitChar (empties dropped) and parse each piece as an int list split at
  /// itemChar; nullopt (logged) when any piece holds a non-int.
  static std::optional<std::vector<std::vector<int>>> ParseMoreCommonString(
      std::string_view dataStr, char splitChar, char itemChar);

  /// Parse a whole decimal int (blanks around it and a leading sign allowed); nullopt otherwise.
  static std::optional<int> ParseInt(std::string_view text);
  /// Parse a whole finite decimal float (blanks around it and a leading sign allowed).
  static std::optional<float> ParseFloat(std::string_view text);

  /// Return the length of the animator's first clip named clip; 0 without an animator, with an
  /// empty name or when no clip has that name.
  static float GetClipLength(const engine::Animator* animator, std::string_view clip);
  /// Return the yaw angle from the forward axis to vector (see AngleBetweenTwoPos).
  static float AngleWithVector(engine::Vector3 vector);
  /// Return the angle in degrees between from and to in the horizontal plane, negative when
  /// turning from from to to goes left (forward to right is +90).
  static float AngleBetweenTwoPos(engine::Vector3 from, engine::Vector3 to);
  /// Return the outline of a circle of m_Radius in areaTrans's horizontal plane, as lines
  /// between points m_Theta radians apart (at least 0.0001) and a closing line.
  static DebugLines OnDrawRayCastCricle(const engine::Transform& areaTrans, float m_Radius,
                                        float m_Theta, engine::Color m_Color);

  /// Split at sep, dropping empty pieces.
  static std::vector<std::string_view> Split(std::string_view text, char sep);

 private:
  static std::string ShortText(long long magnitude);
};

}  // namespace game
