/*
 * Runs the rating prompt as a small state machine over curStarId and isStarClose. Each enabling
 * resets it to the star page with nothing chosen; RefreshId then keeps the stars and the submit
 * button in step with the choice. Submitting either goes to the store rating and hides the prompt,
 * or turns to the thank-you page, which hides itself on a timer.
 */
#include "screens/settings/DiscussTip.h"

#include <string>

#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"
#include "platform/SDKControl.h"

namespace game {

void DiscussTip::Layout(engine::GameObject& root, DiscussTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 800}, "tip_bg")->raycastTarget = false;
  engine::GameObject* normal = UILayout::Stretched(root, "NormalPanel");
  UILayout::Label(*normal, "Title", {0, 280}, {800, 100}, "Do you enjoy the game?");
  // Stars stand 160 apart around the centre: star 1 at x = -320, star 3 at 0, star 5 at 320.
  for (int star = 1; star <= 5; ++star) {
    engine::UIButton* b = UILayout::Button(*normal, "Star" + std::to_string(star),
                                           {-320.0f + 160.0f * static_cast<float>(star - 1), 60}, {140, 140}, "",
                                           "star_dark");
    auto* item = b->gameObject()->AddComponent<UIStartItem>();
    item->starId = star;
    item->lightGo = UILayout::Image(*b->gameObject(), "Light", {0, 0}, {140, 140}, "star_light")->gameObject();
    // The light lies over the button it belongs to, so it must not catch the press meant for the
    // star.
    item->lightGo->GetComponent<engine::UIImage>()->raycastTarget = false;
    b->onClick.Add(item, [item] { item->Btn_OnClick(); });
    tip.itemList.emplace_back(item);
  }
  tip.dicussBtn = UILayout::Button(*normal, "DiscussBtn", {0, -200}, {400, 120}, "Submit");
  tip.dicussBtn->onClick.Add(&tip, [&tip] { tip.Btn_OnDiscussClick(); });
  tip.normalPanel = normal;
  engine::GameObject* other = UILayout::Stretched(root, "OtherPanel");
  UILayout::Label(*other, "Text", {0, 60}, {800, 200}, "Thank you for your feedback!");
  tip.otherPanel = other;
  UILayout::Button(root, "CloseBtn", {400, 340}, {100, 100}, "X", "btn_close")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

// Undoes whatever the last showing left behind, such as the thank-you page or an old choice.
void DiscussTip::OnEnable() {
  for (const engine::Ref<UIStartItem>& item : itemList)
    if (item) item->InitData(this);
  if (normalPanel) normalPanel->SetActive(true);
  if (otherPanel) otherPanel->SetActive(false);
  isStarClose = false;
  RefreshId(0);
}

void DiscussTip::RefreshId(int id) {
  // With id 3, stars 1 to 3 light up and 4 and 5 go dark; id 0 darkens all of them and disables
  // submit.
  for (const engine::Ref<UIStartItem>& item : itemList)
    if (item) item->SetLight(id >= item->starId);
  curStarId = id;
  if (dicussBtn) dicussBtn->interactable = id > 0;
}

void DiscussTip::Btn_OnDiscussClick() {
  if (curStarId <= 0) return;  // nothing chosen yet: the button is not usable
  // Only five stars get here. HideTip is called directly, so it works although isStarClose is
  // still false.
  if (curStarId > 4) {
    SDKControl::Instance(world()).IOS_AppRating();
    HideTip();
    return;
  }
  if (normalPanel) normalPanel->SetActive(false);
  if (otherPanel) otherPanel->SetActive(true);
  // From here the close button works too, so the player need not wait for the timer.
  isStarClose = true;
  // Hosted by the prompt: hiding it earlier drops the call, so a later showing is not closed.
  Invoke([this] { HideTip(); }, kThanksTime);
}

void DiscussTip::Btn_OnCloseClick() {
  if (isStarClose) HideTip();
}

void DiscussTip::HideTip() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::DiscussTip);
  else Hide();
}

void DiscussTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("itemList", itemList);
  v.Field("dicussBtn", dicussBtn);
  v.Field("normalPanel", normalPanel);
  v.Field("otherPanel", otherPanel);
  v.Field("curStarId", curStarId);
  v.Field("isStarClose", isStarClose);
}

}  // namespace game
