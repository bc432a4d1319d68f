#pragma once
// A number text of the battle layout; it has no behaviour of its own.
#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class UICountDown : public engine::Behaviour<UICountDown> {
 public:
  /// The number text.
  engine::Ref<engine::UIText> numberText;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
