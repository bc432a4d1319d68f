/*
 * Fills one reward entry; each reference may be unset and is then skipped, so a partly wired entry
 * still shows the rest.
 */
#include "screens/gifts/UIGiftItem.h"

#include <string>

namespace game {

void UIGiftItem::InitData(const Sprite& frame, const Sprite& icon, int num) {
  if (loadImage) loadImage->sprite = frame.name;
  if (iconImage) iconImage->sprite = icon.name;
  if (numText) numText->text = "x" + std::to_string(num);
}

void UIGiftItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("loadImage", loadImage);
  v.Field("iconImage", iconImage);
  v.Field("numText", numText);
}

}  // namespace game
