/*
 * Writes a gold gain into a label, which is found on first use and kept; without one nothing
 * happens.
 */
#include "screens/UIAddGold.h"

#include <string>

#include "engine/GameObject.h"

namespace game {

void UIAddGold::ShowGoldText(int num) {
  if (!showText) showText = GetComponentInChildren<engine::UIText>(true);
  if (showText) showText->text = "Coins+" + std::to_string(num);
}

void UIAddGold::VisitFields(engine::FieldVisitor& v) { v.Field("showText", showText); }

}  // namespace game
