/*
 * Rebuilds the attribute rows of a card from a hidden template, pairing each value with its change
 * at the next level.
 */
#include "screens/cards/UIAttributeGroup.h"

#include "screens/cards/AttributeRows.h"
#include "screens/cards/TrapAttributeTable.h"

namespace game {

void UIAttributeGroup::InitData(int cardId, int level) {
  engine::World& w = world();
  if (attributeItemGo) attributeItemGo->SetActive(false);
  AttributeRows::Clear(w, itemList);

  // Both rows are dereferenced below but only cur is tested, so this relies on Levels giving a
  // next whenever it gives a cur.
  const auto [cur, next] = AttributeRows::Levels(w, cardId, level);
  if (!cur || !attributeItemGo) return;
  for (const auto& row : TrapAttributeTable::ChangeRows(*cur, *next)) {
    auto* item = AttributeRows::Make<UIAttributeItem>(w, *attributeItemGo, &transform());
    if (!item) continue;
    item->SetAttributeData(TrapAttributeTable::Icon(iconSprites, row.icon), row.label, row.value,
                           row.change, true);
    item->gameObject()->SetActive(true);
    // Remembered so that the next InitData can clear it.
    itemList.emplace_back(item);
  }
}

void UIAttributeGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("attributeItemGo", attributeItemGo);
  v.Field("iconSprites", iconSprites);
}

}  // namespace game
