#pragma once
// The farm house counter: hit points ("∞" for an endless house), the shield that hides them
// while it lasts, the heal and shield effects of taken buffs and the look of the endless
// hit-point-limit debuff.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIInsideHpRefresh : public engine::Behaviour<UIInsideHpRefresh> {
 public:
  /// Total hit points above which the house counts as endless.
  static constexpr int kEndlessHp = 100;
  /// Font sizes of the endless mark and of the numbers.
  static constexpr int kEndlessFontSize = 78;
  static constexpr int kNumberFontSize = 42;

  engine::Ref<engine::UIText> hpText;
  /// Heal effect template and the house icon's anchor.
  engine::Ref<engine::GameObject> hpAddEffect;
  engine::Ref<engine::Transform> hpIconTrans;
  /// Shield icon, its amount and its effect template.
  engine::Ref<engine::GameObject> hpShieldGo;
  engine::Ref<engine::UIText> shiedHpText;
  engine::Ref<engine::GameObject> shieldEffect;
  /// The two looks of the house icon.
  engine::Ref<engine::GameObject> normalIconGo, debuffIconGo;

  /// Lay out the house counter under parent as "Hp" at pos (icons "Icon/Normal" and
  /// "Icon/Debuff", text "Text", shield "Shield" with its text "Shield/Text", hidden effect
  /// templates "HealEffect" and "ShieldEffect") and return it.
  static UIInsideHpRefresh* Build(engine::GameObject& parent, engine::Vector2 pos);
  /// Show current/total, or "∞" for an endless house.
  void RefreshHpText(int current, int total);
  /// Show the shield while it lasts (it hides the numbers).
  void OnShieldRefresh(int shield);
  /// Buffs taken: heal and shield effects.
  void AdditionBuff(const std::vector<int>& ids);
  /// Start buff over: the hit-point-limit debuff's look in endless battles.
  void Debuff_HpLimit();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
