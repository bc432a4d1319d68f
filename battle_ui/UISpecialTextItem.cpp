/*
 * Writes a goal line's text to a label that is looked up on first use and then kept; with no label
 * found, the text is dropped.
 */
#include "battle_ui/UISpecialTextItem.h"

#include "engine/GameObject.h"

namespace game {

void UISpecialTextItem::ShowText(const std::string& text) {
  if (!mesText) mesText = GetComponentInChildren<engine::UIText>(true);
  if (mesText) mesText->text = text;
}

void UISpecialTextItem::VisitFields(engine::FieldVisitor& v) { v.Field("mesText", mesText); }

}  // namespace game
