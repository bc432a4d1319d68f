/*
 * Places and fills the detail panel of one trap. InitData finds the row for the card's level,
 * moves the panel near the pressed card, writes the texts and the icon, and rebuilds the attribute
 * rows from a template. The move comes before the row test, so a trap without a row still moves
 * the panel but leaves its old content. Closing only deactivates the object, so the rows stay
 * until the next fill replaces them.
 */
#include "battle_ui/cards/UITrapInfo.h"

#include <algorithm>

#include "battle_ui/cards/CardVisuals.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/TrapConfig.h"
#include "core/config/TrapInfo.h"
#include "core/data/CardDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "screens/cards/TrapAttributeTable.h"
#include "screens/cards/UIAttributeItem.h"

namespace game {

namespace {
// The panel sits this far above the pressed card.
constexpr float kAbovePressed = 100.0f;
}  // namespace

// Keeps the order of the table, which becomes the order of the rows down the panel.
std::vector<UITrapInfo::AttributeRow> UITrapInfo::AttributeRows(const TrapInfo& row) {
  std::vector<AttributeRow> out;
  for (const TrapAttributeTable::Row& r : TrapAttributeTable::ValueRows(row)) out.push_back({r.icon, r.label, r.value});
  return out;
}

void UITrapInfo::InitData(int trapId, engine::UIRect* rect) {
  engine::World& w = world();
  if (!spriteConfig) spriteConfig = CardVisuals::SpriteTable(w);
  if (!trapConfig)
    if (const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w)) trapConfig = config->_trapConfig;
  const CardDataMgr::CardStruct* card = w.Get<CardDataMgr>().GetCardStruct(trapId);
  // A trap with no card data is shown with its level 1 values.
  const TrapInfo* row = trapConfig ? trapConfig->GetInfo(trapId, card ? card->level : 1) : nullptr;

  engine::UIRect* body = loadRect.Get();
  // The place is worked out in the space of the panel's parent; if the panel, the pressed card or
  // the parent has no rect, the panel stays where it is.
  const engine::Transform* parentTf = body ? body->transform().parent() : nullptr;
  const engine::UIRect* parentRect = parentTf ? parentTf->gameObject()->GetComponent<engine::UIRect>() : nullptr;
  if (body && rect && parentRect) {
    if (const UIDynamicEffectMgr* overlay = CardVisuals::Overlay(w)) {
      engine::Vector3 at = overlay->CalPositionAt(&rect->transform(), parentRect);
      // Above the pressed card, but kept inside the window so its close button stays on screen.
      const engine::Vector2 room = (parentRect->size() - body->size()) * 0.5f;
      // Room is half the free space on each axis. A parent 1000 wide and a panel 600 wide give
      // 200, so an x of 350 becomes 200. A panel larger than its parent gives a negative room,
      // which max turns into 0: the bounds stay in order and the position becomes 0.
      body->SetAnchoredPosition({std::clamp(at.x, -std::max(room.x, 0.0f), std::max(room.x, 0.0f)),
                                 std::clamp(at.y + kAbovePressed, -std::max(room.y, 0.0f), std::max(room.y, 0.0f))});
    }
  }
  if (!row) return;

  if (engine::UIText* t = nameText.Get()) t->text = row->name;
  CardVisuals::SetIcon(spriteConfig, iconImage.Get(), row->prefabName);
  if (engine::UIText* t = lvText.Get()) t->text = CardVisuals::LevelText(row->level);
  if (engine::UIText* t = mesText.Get()) t->text = row->describeStr;

  // The template is only copied, so it must not show as a row of its own.
  CardVisuals::Show(itemGo.Get(), false);
  // The old rows go at once, before the new ones are made, so the group does not hold both sets.
  for (auto& old : itemList)
    if (engine::GameObject* go = old.Get()) w.DestroyImmediate(go);
  itemList.clear();
  engine::Transform* group = attributeGroup.Get();
  const engine::GameObject* tmpl = itemGo.Get();
  if (!group || !tmpl) return;
  // Rows go down from the template's place, one row height apart.
  const engine::UIRect* tmplRect = tmpl->GetComponent<engine::UIRect>();
  // Y grows upward, so each row subtracts one step: a template at -20 with a height of 40 gives
  // -20, -60 and -100. A template without a rect gives a step of 0.
  const engine::Vector2 first = tmplRect ? tmplRect->anchoredPosition() : engine::Vector2{};
  const float step = tmplRect ? tmplRect->size().y : 0.0f;
  for (const AttributeRow& r : AttributeRows(*row)) {
    engine::GameObject* go = w.Instantiate(*tmpl, group);
    if (auto* rect = go->GetComponent<engine::UIRect>())
      rect->SetAnchoredPosition({first.x, first.y - step * static_cast<float>(itemList.size())});
    // The copy is made from the hidden template, so it has to be switched on.
    go->SetActive(true);
    if (UIAttributeItem* item = go->GetComponent<UIAttributeItem>())
      item->SetAttributeData(TrapAttributeTable::Icon(iconSprites, r.iconIndex), r.label, r.value, "", false);
    // Added last, because the list size serves above as the index of the row being placed.
    itemList.emplace_back(go);
  }
}

void UITrapInfo::Btn_OnCloseClick() { gameObject()->SetActive(false); }

// The two configuration pointers are left out, as InitData looks them up when they are empty.
void UITrapInfo::VisitFields(engine::FieldVisitor& v) {
  v.Field("loadRect", loadRect);
  v.Field("iconImage", iconImage);
  v.Field("nameText", nameText);
  v.Field("lvText", lvText);
  v.Field("mesText", mesText);
  v.Field("attributeGroup", attributeGroup);
  v.Field("itemGo", itemGo);
  v.Field("itemList", itemList);
  v.Field("iconSprites", iconSprites);
}

}  // namespace game
