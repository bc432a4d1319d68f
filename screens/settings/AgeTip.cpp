/*
 * Builds the age notice and swaps it for the settings tip when its button is pressed.
 */
#include "screens/settings/AgeTip.h"

#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void AgeTip::Layout(engine::GameObject& root, AgeTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 900}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 340}, {800, 100}, "Age rating");
  UILayout::Label(root, "Text", {0, 60}, {800, 400},
                  "This game is suitable for players aged 12 and over.");
  UILayout::Button(root, "CloseBtn", {0, -320}, {400, 120}, "OK")->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

void AgeTip::Btn_OnCloseClick() {
  // Without a manager the notice can only hide itself, and the settings tip does not come back.
  if (UIMgr* ui = UIMgr::Instance(world())) {
    ui->ShowTip(UITipId::SettingTip);
    ui->HideTip(UITipId::AgeTip);
  } else {
    Hide();
  }
}

}  // namespace game
