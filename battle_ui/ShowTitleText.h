#pragma once
// The one text of a short tip or a cost label (toasts, stamina, coupon and chicken costs), set
// by the overlay effects when they make a copy of its template.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class ShowTitleText : public engine::Behaviour<ShowTitleText> {
 public:
  /// The text label (this object's own label when not set).
  engine::Ref<engine::UIText> hintText;

  /// Set the label text.
  void ShowTitleTextStr(const std::string& text);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
