#pragma once
// The coin-reward level of the coin chapter's card: the level the highest passed normal level
// gives and the stage that raises it.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class UIGoldValueLevel : public engine::Behaviour<UIGoldValueLevel> {
 public:
  /// The level label ("Lv.1" .. "Lv.Max").
  engine::Ref<engine::UIText> coinValueLvText;
  /// The stage that raises the level.
  engine::Ref<engine::UIText> coinValueHintText;

  /// Lay out the widget under parent as "name" (labels "Lv" and "Hint"); return its component.
  static UIGoldValueLevel* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);

  /// Show the level of the highest passed normal level.
  void Refresh();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
