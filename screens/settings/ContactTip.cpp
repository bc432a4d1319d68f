/*
 * Builds the contact card from fixed text and hides it when its button is pressed.
 */
#include "screens/settings/ContactTip.h"

#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void ContactTip::Layout(engine::GameObject& root, ContactTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 700}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 240}, {800, 100}, "Contact us");
  UILayout::Label(root, "Text", {0, 40}, {800, 240}, "Visit our community page from the settings.");
  UILayout::Button(root, "CloseBtn", {0, -230}, {400, 120}, "Close")->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

void ContactTip::Btn_OnCloseClick() {
  // The manager hides the card by its id; the card hides itself directly only when no manager
  // exists.
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::ContactTip);
  else Hide();
}

}  // namespace game
