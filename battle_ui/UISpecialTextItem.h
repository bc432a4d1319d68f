#pragma once
// One line of a special level's goal list.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class UISpecialTextItem : public engine::Behaviour<UISpecialTextItem> {
 public:
  /// The line's label (this object's own label, or its first child label, when not set).
  engine::Ref<engine::UIText> mesText;

  /// Show text as the line.
  void ShowText(const std::string& text);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
