/*
 * Fills one attribute row and builds the hidden template that such rows are copied from.
 */
#include "screens/cards/UIAttributeItem.h"

#include "core/ui/UILayout.h"
#include "engine/GameObject.h"

namespace game {

void UIAttributeItem::SetAttributeData(const std::string& icon, const std::string& label,
                                       const std::string& value, const std::string& change,
                                       bool isAdd) {
  if (iconImage) iconImage->sprite = icon;
  // Despite its name this text takes the label; the number goes into nextLevelText.
  if (attributeNumText) attributeNumText->text = label;
  if (nextLevelText) {
    // With isAdd, "2.0s" and "-0.2" become an amber value, two spaces and a green change in one
    // rich-text string. An empty change simply leaves the green part empty.
    nextLevelText->text = isAdd ? "<color=#FFC01C>" + value + "</color>  <color=#00FF28>" +
                                      change + "</color>"
                                : value;
    nextLevelText->gameObject()->SetActive(true);
  }
}

engine::GameObject* UIAttributeItem::BuildTemplate(engine::GameObject& parent,
                                                   const std::string& name) {
  engine::GameObject* go = UILayout::Element(parent, name, {0, 0}, {700, 60});
  auto* item = go->AddComponent<UIAttributeItem>();
  item->iconImage = UILayout::Image(*go, "Icon", {-310, 0}, {56, 56}, "");
  item->attributeNumText = UILayout::Label(*go, "Label", {-80, 0}, {380, 56}, "");
  item->nextLevelText = UILayout::Label(*go, "Value", {230, 0}, {240, 56}, "");
  // Left hidden because it serves only as a source; whoever copies it switches the copy on after
  // filling it.
  go->SetActive(false);
  return go;
}

void UIAttributeItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("iconImage", iconImage);
  v.Field("attributeNumText", attributeNumText);
  v.Field("nextLevelText", nextLevelText);
}

}  // namespace game
