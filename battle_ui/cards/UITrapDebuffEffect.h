#pragma once
// The endless-mode debuff marks on a carried-card slot: forbidden, locked, weakened and
// low-gold.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class SceneControl;
class UITrapCheckedItem;

class UITrapDebuffEffect : public engine::Behaviour<UITrapDebuffEffect> {
 public:
  /// The slot card; taken from the same object when empty.
  engine::Ref<UITrapCheckedItem> checkedItem;
  /// Forbidden mark and state (the endless hidden card).
  engine::Ref<engine::GameObject> forbiddenGo;
  bool isForbidden = false;
  /// Locked mark and state (the endless random choice).
  engine::Ref<engine::GameObject> constantGo;
  bool isConstant = false;
  /// Weakened-trap icons (scene; may be empty).
  engine::Ref<engine::GameObject> wallDamageDownIcon, wallCDDownIcon, groundDamageDownIcon, groundCDDownIcon;
  /// Template of the weakened flash (scene; may be empty).
  engine::Ref<engine::GameObject> weakEffectGo;
  /// Low-gold warning of the limited-money debuff (scene).
  engine::Ref<engine::GameObject> limitMoneyIcon, limitMoneyEffectGo;

  /// Set the forbidden state and its mark.
  void SetForbiddenState(bool isFor);
  /// Set the locked state and its mark.
  void SetConstantState(bool isCon);
  /// Unlock (the card choice has ended).
  void InitConstant();
  /// Show the weakened icons of the endless debuffs that concern this card, with one flash.
  void WeakDebuff();
  /// Show the low-gold warning while the battle gold is below 100 under the limited-money debuff.
  void Debuff_LimitMoney(int goldNum);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<SceneControl> scene_;
};

}  // namespace game
