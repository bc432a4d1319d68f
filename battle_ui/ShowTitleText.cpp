/*
 * Writes a text into a label, finding the label among the object's children on first use if none
 * is set.
 */
#include "battle_ui/ShowTitleText.h"

#include "engine/GameObject.h"

namespace game {

void ShowTitleText::ShowTitleTextStr(const std::string& text) {
  if (!hintText) hintText = GetComponentInChildren<engine::UIText>(true);
  if (hintText) hintText->text = text;
}

void ShowTitleText::VisitFields(engine::FieldVisitor& v) { v.Field("hintText", hintText); }

}  // namespace game
