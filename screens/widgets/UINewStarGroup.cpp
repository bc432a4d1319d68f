/*
 * Switches each star by its index; empty entries are skipped, and a passNum beyond the list lights
 * them all.
 */
#include "screens/widgets/UINewStarGroup.h"

#include "screens/widgets/UIStarItem.h"

namespace game {

void UINewStarGroup::SetStarData(int passNum, int /*totalNum*/) {
  for (size_t i = 0; i < itemList.size(); ++i) {
    UIStarItem* item = itemList[i].Get();
    if (item && item->starGo) item->starGo->SetActive(static_cast<int>(i) < passNum);
  }
}

void UINewStarGroup::VisitFields(engine::FieldVisitor&) {}

}  // namespace game
