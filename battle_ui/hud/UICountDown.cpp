/*
 * Passes the number text to the field visitor, nothing else.
 */
#include "battle_ui/hud/UICountDown.h"

namespace game {

void UICountDown::VisitFields(engine::FieldVisitor& v) { v.Field("numberText", numberText); }

}  // namespace game
