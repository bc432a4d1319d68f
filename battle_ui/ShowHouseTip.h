#pragma once
// The one text of the house notice, set by the overlay effects when they make a copy of its
// template.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class ShowHouseTip : public engine::Behaviour<ShowHouseTip> {
 public:
  /// The text label (this object's own label when not set).
  engine::Ref<engine::UIText> m_text;

  /// Set the notice text.
  void ShowText(const std::string& text);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
