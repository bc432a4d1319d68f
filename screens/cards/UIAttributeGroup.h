#pragma once
// The card detail view's attribute list: one row per attribute of the card at its level, each
// with the change the next level brings.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "screens/cards/UIAttributeItem.h"

namespace game {

class UIAttributeGroup : public engine::Behaviour<UIAttributeGroup> {
 public:
  /// The row template (kept hidden); copies are made under the group's own transform.
  engine::Ref<engine::GameObject> attributeItemGo;
  /// The rows made by the last InitData.
  std::vector<engine::Ref<UIAttributeItem>> itemList;
  /// The ten attribute icons, indexed as the attribute table.
  std::vector<std::string> iconSprites;

  /// Show the card's values at level with the change to level + 1 (none at the top level).
  void InitData(int cardId, int level);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
