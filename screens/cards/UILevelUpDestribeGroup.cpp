/*
 * Rebuilds the list of rows that count a card's attributes from one level to the next. InitData
 * drops the rows of the last call, gets the values of both levels and hands each attribute to a
 * row made from the hidden template, which then animates itself.
 */
#include "screens/cards/UILevelUpDestribeGroup.h"

#include "screens/cards/AttributeRows.h"
#include "screens/cards/TrapAttributeTable.h"

namespace game {

void UILevelUpDestribeGroup::InitData(int cardId, int level) {
  engine::World& w = world();
  if (attributeItemGo) attributeItemGo->SetActive(false);
  // Cleared before the checks below, so an early return leaves an empty list, not another card's
  // rows.
  AttributeRows::Clear(w, itemList);

  const auto [cur, next] = AttributeRows::Levels(w, cardId, level);
  if (!cur || !attributeItemGo) return;
  engine::Transform* parent = attributeGroup ? attributeGroup.Get() : &transform();
  for (const auto& row : TrapAttributeTable::LevelUpRows(*cur, *next)) {
    auto* item = AttributeRows::Make<UILevelUpDestribeItem>(w, *attributeItemGo, parent);
    if (!item) continue;
    // Shown before it is filled: the count is a routine of the row, which needs it active.
    item->gameObject()->SetActive(true);
    itemList.emplace_back(item);
    item->SetAttributeData(TrapAttributeTable::Icon(iconSprites, row.icon), row.label, row.cur,
                           row.target, row.isFloat, row.unit);
  }
}

void UILevelUpDestribeGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("attributeGroup", attributeGroup);
  v.Field("attributeItemGo", attributeItemGo);
  v.Field("iconSprites", iconSprites);
}

}  // namespace game
