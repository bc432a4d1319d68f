/*
 * Fills a card from a kind number that counts from 1: the kind picks a sprite name from each of
 * two lists and a display name from a fixed switch. The stored trapId is what the drag code later
 * passes to the spawner.
 */
#include "battle_ui/cards/UINewTrapInfoItem.h"

#include <algorithm>

#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

namespace {
// The entry of kind - 1, clamped to the array; empty for an empty array.
const std::string* Pick(const std::vector<std::string>& list, NewTrapEnum kind) {
  // This test must come first, since the clamp below needs an upper bound of at least 0. With
  // three entries, kind 1 gives index 0, kind 5 gives 4 clamped to 2, and kind 0 gives -1 clamped
  // to 0.
  if (list.empty()) return nullptr;
  const int i = std::clamp(static_cast<int>(kind) - 1, 0, static_cast<int>(list.size()) - 1);
  return &list[static_cast<size_t>(i)];
}
}  // namespace

std::string UINewTrapInfoItem::KindName(NewTrapEnum trapEnum) {
  switch (trapEnum) {
    case NewTrapEnum::SmallBoom: return "Mini Bomb";
    case NewTrapEnum::BigBoom: return "Big Bomb";
    case NewTrapEnum::RollingStone: return "Rolling Stone";
    case NewTrapEnum::IceBoom: return "Freezing Bomb";
  }
  return "";
}

void UINewTrapInfoItem::InitData(NewTrapEnum trapEnum) {
  trapId = trapEnum;
  // An empty list leaves the image with the sprite it already has.
  if (const std::string* s = Pick(iconSprites, trapEnum))
    if (engine::UIImage* i = iconImage.Get()) i->sprite = *s;
  if (const std::string* s = Pick(loadSprites, trapEnum))
    if (engine::UIImage* i = loadImage.Get()) i->sprite = *s;
  if (engine::UIText* t = nameText.Get()) t->text = KindName(trapEnum);
}

void UINewTrapInfoItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("trapId", trapId);
  v.Field("iconImage", iconImage);
  v.Field("loadImage", loadImage);
  v.Field("nameText", nameText);
  v.Field("iconSprites", iconSprites);
  v.Field("loadSprites", loadSprites);
}

}  // namespace game
