/*
 * Keeps the idle items of one fly effect for reuse: DisableObject adds at the back and
 * recycleObject takes from the front, so the item idle longest goes out first.
 */
#include "core/effects/UIAnimItemInfo.h"

#include "engine/FieldVisitor.h"

namespace game {

engine::GameObject* UIAnimItemInfo::recycleObject() {
  while (!storage.empty()) {
    engine::GameObject* item = storage.front().Get();
    storage.erase(storage.begin());
    // The entry has been erased by now, so a dead item is dropped for good and the search moves on
    // to the next one.
    if (!item || item->isDestroying()) continue;
    item->SetActive(true);
    return item;
  }
  return nullptr;
}

void UIAnimItemInfo::DisableObject(engine::GameObject* target) {
  if (!target) return;
  target->SetActive(false);
  for (auto& r : storage)
    if (r.Get() == target) return;  // already idle: keeping it twice would hand it out twice
  storage.emplace_back(target);
}

void UIAnimItemInfo::VisitFields(engine::FieldVisitor& v, const std::string& prefix) {
  v.Field(prefix + ".itemTemplate", itemTemplate);
  v.Field(prefix + ".num", num);
  v.Field(prefix + ".radiusMin", radiusMin);
  v.Field(prefix + ".radiusMax", radiusMax);
  v.Field(prefix + ".endPositionGo", endPositionGo);
  v.Field(prefix + ".storage", storage);
}

}  // namespace game
