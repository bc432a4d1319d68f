#pragma once
// The battle gold counter: the gold as a short number, punched on each change, and the lost-gold
// effect of the endless debuff that takes gold at a wave start.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
}

namespace game {

class UIInsideGoldRefresh : public engine::Behaviour<UIInsideGoldRefresh> {
 public:
  engine::Ref<engine::UIText> goldNumText;
  /// The gold effect object (only ever hidden).
  engine::Ref<engine::GameObject> goldEffectGo;
  /// Effect template of lost gold.
  engine::Ref<engine::GameObject> clearMoneyEffect;

  /// Lay out the gold counter under parent as "Gold" at pos (icon "Icon", text "Text", the hidden
  /// effect object "Effect" and the lost-gold effect template "ClearMoneyEffect") and return it.
  static UIInsideGoldRefresh* Build(engine::GameObject& parent, engine::Vector2 pos);
  /// Show the gold (short number) with a punch.
  void RefreshNumberText(int gold);
  /// Buffs taken: a gold-per-wave buff hides the gold effect.
  void AdditionBuff(const std::vector<int>& ids);
  /// The wave-start debuff took lost gold.
  void Debuff_ClearMoneyOnWaveStart(int lost);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();
};

}  // namespace game
