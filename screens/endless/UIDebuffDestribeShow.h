#pragma once
// The description bubble of a debuff: its text, placed over the pressed debuff icon. The endless
// page and the in-battle debuff list share it.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"

namespace game {

class UIDebuffDestribeShow : public engine::Behaviour<UIDebuffDestribeShow> {
 public:
  /// The bubble's text.
  engine::Ref<engine::UIText> destribeText;
  /// The bubble's rectangle, moved to the pressed icon.
  engine::Ref<engine::UIRect> loadRect;

  /// Lay out a bubble under parent as "name" (stretched; rectangle "Bubble" with label "Text").
  static UIDebuffDestribeShow* Create(engine::GameObject& parent, const std::string& name);

  /// Set the text and put the bubble at rect's place, moved by offset (in the bubble's parent's
  /// units); a missing rect leaves the bubble where it is.
  void ShowText(const std::string& text, const engine::UIRect* rect, engine::Vector2 offset);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
