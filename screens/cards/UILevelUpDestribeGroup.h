#pragma once
// The level-up tip's attribute list: one counting row per attribute, from the previous level's
// value up to the new level's.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "screens/cards/UILevelUpDestribeItem.h"

namespace game {

class UILevelUpDestribeGroup : public engine::Behaviour<UILevelUpDestribeGroup> {
 public:
  /// The parent of the rows.
  engine::Ref<engine::Transform> attributeGroup;
  /// The row template (kept hidden).
  engine::Ref<engine::GameObject> attributeItemGo;
  /// The rows made by the last InitData.
  std::vector<engine::Ref<UILevelUpDestribeItem>> itemList;
  /// The ten attribute icons, indexed as the attribute table.
  std::vector<std::string> iconSprites;

  /// Show the card's values counting from level (the previous level) to level + 1.
  void InitData(int cardId, int level);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
