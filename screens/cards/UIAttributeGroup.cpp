#include "screens/cards/UIAttributeGroup.h"

#include "core/data/DataTables.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/cards/TrapAttributeTable.h"

namespace game {

void UIAttributeGroup::InitData(int cardId, int level) {
  engine::World& w = world();
  if (attributeItemGo) attributeItemGo->SetActive(false);
  for (auto& item : itemList)
    if (item) {
      // Hidden at once: the copy itself goes at the end of the frame.
      item->gameObject()->SetActive(false);
      w.Destroy(item->gameObject());
    }
  itemList.clear();

  const TrapConfig& traps = w.Get<DataTables>().trapConfig();
  const TrapInfo* cur = traps.GetInfo(cardId, level);
  if (!cur || !attributeItemGo) return;
  // The table holds the level within its rows, so at the top level next is the current row.
  const TrapInfo* next = traps.GetInfo(cardId, level + 1);
  if (!next) next = cur;
  for (const auto& row : TrapAttributeTable::ChangeRows(*cur, *next)) {
    engine::GameObject* go = w.Instantiate(*attributeItemGo, &transform());
    auto* item = go->GetComponent<UIAttributeItem>();
    if (!item) {
      w.Destroy(go);
      continue;
    }
    item->SetAttributeData(TrapAttributeTable::Icon(iconSprites, row.icon), row.label, row.value,
                           row.change, true);
    go->SetActive(true);
    itemList.emplace_back(item);
  }
}

void UIAttributeGroup::VisitFields(engine::FieldVisitor& v) {
  v.Field("attributeItemGo", attributeItemGo);
  v.Field("iconSprites", iconSprites);
}

}  // namespace game
