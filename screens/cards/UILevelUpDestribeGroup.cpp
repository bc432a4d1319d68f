#include "screens/cards/UILevelUpDestribeGroup.h"

#include "core/data/DataTables.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/cards/TrapAttributeTable.h"

namespace game {

void UILevelUpDestribeGroup::InitData(int cardId, int level) {
  engine::World& w = world();
  if (attributeItemGo) attributeItemGo->SetActive(false);
  for (auto& item : itemList)
    if (item) {
      item->gameObject()->SetActive(false);
      w.Destroy(item->gameObject());
    }
  itemList.clear();

  const TrapConfig& traps = w.Get<DataTables>().trapConfig();
  const TrapInfo* cur = traps.GetInfo(cardId, level);
  if (!cur || !attributeItemGo) return;
  const TrapInfo* next = traps.GetInfo(cardId, level + 1);
  if (!next) next = cur;
  engine::Transform* parent = attributeGroup ? attributeGroup.Get() : &transform();
  for (const auto& row : TrapAttributeTable::LevelUpRows(*cur, *next)) {
    engine::GameObject* go = w.Instantiate(*attributeItemGo, parent);
    auto* item = go->GetComponent<UILevelUpDestribeItem>();
    if (!item) {
      w.Destroy(go);
      continue;
    }
    // Shown before it is filled: the count is a routine of the row, which needs it active.
    go->SetActive(true);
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
