/*
 * A debuff icon that tells a long press from a tap. InitData picks the frame by quality and the
 * icon by debuff kind, and stores the panel to report to. Pointer down starts the timing, Update
 * asks the panel for the description once totalDelay has passed, and pointer up or exit hides it
 * again.
 */
#include "screens/endless/UIDeBuffDestribeItem.h"

#include "battle_ui/UIDebuffHint.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "screens/endless/EndlessPanel.h"

namespace game {

namespace {

// The picture at index, or nothing when the list is shorter: table data must not index past it.
const std::string* Pick(const std::vector<std::string>& pictures, int index) {
  if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<size_t>(index)];
}

}  // namespace

UIDeBuffDestribeItem* UIDeBuffDestribeItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::UIImage* frame = UILayout::Image(parent, name, {0, 0}, {110, 110}, "debuff_frame_1");
  auto* item = frame->gameObject()->AddComponent<UIDeBuffDestribeItem>();
  item->loadImage = frame;
  engine::UIImage* icon = UILayout::Image(*frame->gameObject(), "Icon", {0, 0}, {90, 90}, "debuff_icon_0");
  // The icon covers most of the frame; letting rays through keeps the pointer events on the frame,
  // which carries this component.
  icon->raycastTarget = false;
  item->iconImage = icon;
  for (int i = 0; i < 12; ++i) item->iconSprites.push_back("debuff_icon_" + std::to_string(i));
  item->loadSprites = {"debuff_frame_1", "debuff_frame_2", "debuff_frame_3"};
  return item;
}

// Can be called repeatedly on one icon, as the roll animation does. For an unknown id the new
// buffId is kept but the pictures stay as they were.
void UIDeBuffDestribeItem::InitData(int id, EndlessPanel* panel) {
  buffId = id;
  endlessPanel = panel;
  const DeBuffInfo* row = world().Get<DataTables>().deBuffConfig().GetInfo(id);
  if (!row) {
    engine::Log::Error("UIDeBuffDestribeItem: no debuff " + std::to_string(id));
    return;
  }
  // Quality counts from 1: quality 2 picks "debuff_frame_2" at index 1, while quality 4 finds no
  // entry and keeps the current frame.
  if (loadImage)
    if (const std::string* p = Pick(loadSprites, static_cast<int>(row->quality) - 1)) loadImage->sprite = *p;
  if (iconImage)
    if (const std::string* p = Pick(iconSprites, UIDebuffHint::IconIndex(static_cast<int>(row->buffEnum))))
      iconImage->sprite = *p;
}

void UIDeBuffDestribeItem::OnPointerDown(engine::PointerEventData&) {
  IsDown = true;
  LastDownTime = static_cast<float>(world().time().time);
  isPress = false;
}

void UIDeBuffDestribeItem::OnPointerUp(engine::PointerEventData&) { Release(); }

void UIDeBuffDestribeItem::OnPointerExit(engine::PointerEventData&) { Release(); }

// Leaving the icon ends the press like lifting does; a new pointer down is needed to start timing
// again.
void UIDeBuffDestribeItem::Release() {
  IsDown = false;
  if (EndlessPanel* panel = endlessPanel.Get()) panel->HideDestribe();
}

void UIDeBuffDestribeItem::Update() {
  // isPress lets one press ask for the description once, not on each frame it is held.
  if (!IsDown || isPress) return;
  if (static_cast<float>(world().time().time) - LastDownTime < totalDelay) return;
  isPress = true;
  if (EndlessPanel* panel = endlessPanel.Get()) panel->ShowDestribe(buffId, GetComponent<engine::UIRect>());
}

void UIDeBuffDestribeItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("loadImage", loadImage);
  v.Field("iconImage", iconImage);
  v.Field("iconSprites", iconSprites);
  v.Field("loadSprites", loadSprites);
  v.Field("endlessPanel", endlessPanel);
  v.Field("buffId", buffId);
  v.Field("IsDown", IsDown);
  v.Field("totalDelay", totalDelay);
  v.Field("LastDownTime", LastDownTime);
  v.Field("isPress", isPress);
}

}  // namespace game
