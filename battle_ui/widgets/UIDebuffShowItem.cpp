/*
 * Shows one debuff's frame, icon and name, and turns a long hold into a request for its
 * description. InitData fills the pictures from the debuff table and keeps the owning group.
 * Pointer down records the time, Update compares it with the game clock and asks the group for the
 * balloon once per press, and pointer up or exit ends the press and hides the balloon.
 */
#include "battle_ui/widgets/UIDebuffShowItem.h"

#include "battle_ui/UIDebuffHint.h"
#include "battle_ui/widgets/UIDebuffShowGroup.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

namespace {
// The picture at index, or nothing when the list is shorter: table data must not index past it.
const std::string* Pick(const std::vector<std::string>& pictures, int index) {
  if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<size_t>(index)];
}
}  // namespace

UIDebuffShowItem* UIDebuffShowItem::Build(engine::GameObject& go) {
  auto* frame = go.AddComponent<engine::UIImage>();
  auto* item = go.AddComponent<UIDebuffShowItem>();
  item->loadImage = frame;
  // The order matters: InitData picks the frame at quality - 1, so quality 1 gives
  // "debuff_frame_low" and quality 3 gives "debuff_frame_high".
  item->loadSprites = {"debuff_frame_low", "debuff_frame_middle", "debuff_frame_high"};
  for (int i = 0; i < 12; ++i) item->iconSprites.push_back("debuff_icon_" + std::to_string(i));
  item->iconImage = UILayout::Image(go, "Icon", {0, 10}, {80, 80}, "");
  item->destribeText = UILayout::Label(go, "Name", {0, -50}, {160, 30}, "");
  return item;
}

void UIDebuffShowItem::InitData(int debuffId, UIDebuffShowGroup* group) {
  m_DebuffId = debuffId;
  m_Group = group;
  const DeBuffInfo* row = world().Get<DataTables>().deBuffConfig().GetInfo(debuffId);
  // Without a table row the pictures and text stay as the template had them, though the id and
  // group are already stored.
  if (!row) return;
  if (engine::UIImage* img = loadImage.Get())
    if (auto* p = Pick(loadSprites, static_cast<int>(row->quality) - 1)) img->sprite = *p;
  if (engine::UIImage* img = iconImage.Get())
    if (auto* p = Pick(iconSprites, UIDebuffHint::IconIndex(static_cast<int>(row->buffEnum)))) img->sprite = *p;
  if (engine::UIText* t = destribeText.Get()) t->text = row->name;
}

void UIDebuffShowItem::OnPointerDown(engine::PointerEventData&) {
  IsDown = true;
  LastDownTime = static_cast<float>(world().time().time);
  isPress = false;
}

void UIDebuffShowItem::OnPointerUp(engine::PointerEventData&) { Release(); }

// Sliding off the item counts as a release; coming back with the pointer still held does not
// resume the hold, since only a new press sets IsDown.
void UIDebuffShowItem::OnPointerExit(engine::PointerEventData&) { Release(); }

void UIDebuffShowItem::Release() {
  IsDown = false;
  if (UIDebuffShowGroup* g = m_Group.Get()) g->HideDestribe();
}

// A press that a fold hid ends with it: shown again, the item must not fire by itself.
void UIDebuffShowItem::OnDisable() { IsDown = false; }

void UIDebuffShowItem::Update() {
  // isPress stays set until the next pointer down, so one hold opens the balloon once instead of
  // every frame.
  if (!IsDown || isPress) return;
  // With the default delay of 0.8, a press at 10.0 s opens the balloon on the first frame at or
  // after 10.8 s.
  if (static_cast<float>(world().time().time) - LastDownTime < totalDelay) return;
  isPress = true;
  if (UIDebuffShowGroup* g = m_Group.Get()) g->ShowDestribe(m_DebuffId, gameObject()->GetComponent<engine::UIRect>());
}

void UIDebuffShowItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("destribeText", destribeText);
  v.Field("loadImage", loadImage);
  v.Field("iconImage", iconImage);
  v.Field("iconSprites", iconSprites);
  v.Field("loadSprites", loadSprites);
  v.Field("m_Group", m_Group);
  v.Field("m_DebuffId", m_DebuffId);
  v.Field("totalDelay", totalDelay);
}

}  // namespace game
