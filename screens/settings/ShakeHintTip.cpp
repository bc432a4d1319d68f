/*
 * Builds the shake hint, a fixed title and text with one button that hides it.
 */
#include "screens/settings/ShakeHintTip.h"

#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void ShakeHintTip::Layout(engine::GameObject& root, ShakeHintTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 700}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 240}, {800, 100}, "Watch out!");
  UILayout::Label(root, "Text", {0, 40}, {800, 240},
                  "The ground of these levels shakes: floor and walls change during the battle.");
  UILayout::Button(root, "CloseBtn", {0, -230}, {400, 120}, "OK")->onClick.Add(&tip, [&tip] {
    // Hiding goes through UIMgr when there is one; otherwise the tip hides itself, so the button
    // still works.
    if (UIMgr* ui = UIMgr::Instance(tip.world())) ui->HideTip(UITipId::ShakeHintTip);
    else tip.Hide();
  });
}

}  // namespace game
