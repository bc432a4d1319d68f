/*
 * Runs one star of the rating prompt, passing presses to the owning prompt and switching its lit
 * look on request.
 */
#include "screens/settings/UIStartItem.h"

#include "screens/settings/DiscussTip.h"

namespace game {

void UIStartItem::InitData(DiscussTip* tip) { owner = tip; }

void UIStartItem::SetLight(bool on) {
  if (lightGo) lightGo->SetActive(on);
}

// A star without a lit look counts as unlit.
bool UIStartItem::IsLight() const { return lightGo && lightGo->activeSelf(); }

void UIStartItem::Btn_OnClick() {
  // Without an owner the press does nothing.
  if (DiscussTip* tip = owner.Get()) tip->RefreshId(starId);
}

void UIStartItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("starId", starId);
  v.Field("lightGo", lightGo);
  v.Field("owner", owner);
}

}  // namespace game
