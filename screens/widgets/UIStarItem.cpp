/*
 * Switches one star's lit picture, and does nothing when the reference is empty.
 */
#include "screens/widgets/UIStarItem.h"

namespace game {

void UIStarItem::SetStarActive(bool isShow) {
  if (starGo) starGo->SetActive(isShow);
}

void UIStarItem::VisitFields(engine::FieldVisitor& v) { v.Field("starGo", starGo); }

}  // namespace game
