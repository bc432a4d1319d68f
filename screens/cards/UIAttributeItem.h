#pragma once
// One attribute row: an icon, the label and the value text (with the next level's change in
// colour where the row shows one).
#include <string>

#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
}

namespace game {

class UIAttributeItem : public engine::Behaviour<UIAttributeItem> {
 public:
  /// The attribute's icon.
  engine::Ref<engine::UIImage> iconImage;
  /// Shows the label.
  engine::Ref<engine::UIText> attributeNumText;
  /// Shows the value text (and the change).
  engine::Ref<engine::UIText> nextLevelText;

  /// Fill the row: with isAdd the value is followed by the change in colour, else it stands alone.
  void SetAttributeData(const std::string& icon, const std::string& label,
                        const std::string& value, const std::string& change, bool isAdd);

  /// Build a hidden row template named name under parent (icon "Icon", labels "Label" and
  /// "Value"), wired to its own UIAttributeItem.
  static engine::GameObject* BuildTemplate(engine::GameObject& parent,
                                           const std::string& name = "AttributeItem");

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
