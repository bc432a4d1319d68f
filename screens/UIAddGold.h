#pragma once
// The gold gain label of the overlay effects ("Coins+" and the amount).
#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class UIAddGold : public engine::Behaviour<UIAddGold> {
 public:
  /// The text label (this object's own label when not set).
  engine::Ref<engine::UIText> showText;

  /// Show "Coins+" followed by num.
  void ShowGoldText(int num);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
