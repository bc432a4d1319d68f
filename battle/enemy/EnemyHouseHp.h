#pragma once
// The house display over the map: the farm house's hit points as a number and a fill (any total
// above 100 shows "∞" on a full fill), turned to face the battle camera without leaning sideways.
#include <string>

#include "engine/Component.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class EnemyHouseHp : public engine::Behaviour<EnemyHouseHp> {
 public:
  /// Font size of the "∞" and of a number.
  static constexpr int kInfinityFontSize = 270;
  static constexpr int kNumberFontSize = 210;
  /// Totals above this show "∞".
  static constexpr int kInfinityAbove = 100;

  /// The number (template).
  engine::Ref<engine::UIText> hpText;
  /// The fill (template).
  engine::Ref<engine::UIImage> hpFillImage;

  /// Show cur of total; a total below 1 shows the number on an empty fill.
  void SetHp(int cur, int total);
  /// Turn to face the main camera, keeping upright (the map calls it when it is built).
  void SetLocalEulerAngles();

  /// Return the hit points shown.
  int cur() const { return cur_; }
  /// Return the total shown.
  int total() const { return total_; }
  /// Return the text shown: the number, or "∞" above 100.
  const std::string& text() const { return text_; }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  int cur_ = 0;
  int total_ = 0;
  std::string text_;
};

}  // namespace game
