/*
 * Builds the shop page as a scrolling column of offer tiles and locks the scrolling during one
 * tutorial step. Page supplies the closure that adds the panel to a root and lays it out; Layout
 * makes each tile through Offer, which sets the price and amount and wires the buy button, and
 * then adds what that kind of tile needs. Purchases are handled by the tile components. While
 * enabled, the panel listens to the guide's step event and passes each step to ControlScrollRect.
 */
#include "screens/shop/ShopPanel.h"

#include "battle_ui/tutorial/GuideMarks.h"
#include "core/config/ReferencedIds.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/shop/UIShopBox.h"
#include "screens/shop/UIShopFreeDiamond.h"
#include "screens/shop/UIShopGold.h"
#include "screens/shop/UIShopTrapCard.h"

namespace game {

namespace {

// One offer tile: its price and goods labels and the buy button.
template <class T>
T* Offer(engine::GameObject& content, const std::string& name, float y, ShopPayType pay,
         int price, int amount) {
  // T has to provide the payment and award fields set below as well as Btn_OnBuyClick. Extra
  // labels are left to the caller.
  engine::GameObject* go = UILayout::Element(content, name, {0, y}, {900, 180});
  T* item = go->AddComponent<T>();
  item->payPropType = pay;
  item->payNum = price;
  item->awardNum = amount;
  item->awardText = UILayout::Label(*go, "Award", {-200, 0}, {400, 60}, "");
  engine::UIButton* buy = UILayout::Button(*go, "BuyBtn", {300, 0}, {260, 120}, "");
  buy->onClick.Add(item, [item] { item->Btn_OnBuyClick(); });
  item->payText = UILayout::Label(*buy->gameObject(), "Pay", {0, 0}, {240, 60}, "");
  return item;
}

}  // namespace

void ShopPanel::Layout(engine::GameObject& page, ShopPanel& panel) {
  engine::GameObject* scroll = UILayout::Stretched(page, "Scroll");
  auto* view = scroll->AddComponent<engine::UIScrollView>();
  engine::GameObject* content = UILayout::Element(*scroll, "Content", {0, 0}, {1000, 2400});
  view->content = content->GetComponent<engine::UIRect>();
  panel.m_ScrollRect = view;

  // Eleven tiles follow at steps of 200, from 1000 down to -1000, inside content 2400 high. Each
  // tile is 180 high, which leaves a gap of 20. Adding a tile means checking the content height
  // too.
  float y = 1000;
  auto* freeBox = Offer<UIShopBox>(*content, "FreeBox", y, ShopPayType::Vedio, 0, 0);
  freeBox->boxId = ReferencedIds::kShopFreeBox;
  freeBox->freeNumText = UILayout::Label(*freeBox->gameObject(), "FreeNum", {-200, -60}, {400, 40}, "");
  freeBox->cardNumberText = UILayout::Label(*freeBox->gameObject(), "CardNum", {-200, 60}, {400, 40}, "");
  y -= 200;
  auto* goldBox = Offer<UIShopBox>(*content, "GoldBox", y, ShopPayType::Diamond, 60, 0);
  goldBox->boxId = ReferencedIds::kShopGoldBox;
  // The shop lesson gives this chest away.
  GuideMarks::Mark(goldBox->gameObject(), {GuideStepEnum::ShopPanel_GoldBox});
  goldBox->cardNumberText = UILayout::Label(*goldBox->gameObject(), "CardNum", {-200, 60}, {400, 40}, "");
  y -= 200;
  auto* superBox = Offer<UIShopBox>(*content, "SuperBox", y, ShopPayType::Diamond, 300, 0);
  superBox->boxId = ReferencedIds::kShopSuperBox;
  superBox->isSuperBox = true;
  superBox->freeNumText = UILayout::Label(*superBox->gameObject(), "FreeNum", {-200, -60}, {400, 40}, "");
  superBox->cardNumberText = UILayout::Label(*superBox->gameObject(), "CardNum", {-200, 60}, {400, 40}, "");
  y -= 200;
  auto* diamond = Offer<UIShopFreeDiamond>(*content, "FreeDiamond", y, ShopPayType::Vedio, 0, 10);
  diamond->freeNumText = UILayout::Label(*diamond->gameObject(), "FreeNum", {-200, -60}, {400, 40}, "");
  y -= 200;
  Offer<UIShopGold>(*content, "Gold_1", y, ShopPayType::Diamond, 50, 100);
  y -= 200;
  Offer<UIShopGold>(*content, "Gold_2", y, ShopPayType::Diamond, 100, 100);
  y -= 200;
  Offer<UIShopGold>(*content, "Gold_3", y, ShopPayType::Diamond, 150, 100);
  y -= 200;
  // The two arrays are read by the same index and need an entry for each pass of the loop: card 1,
  // for instance, costs 1000 gold and card 2 costs 30 diamonds.
  const ShopPayType cardPays[] = {ShopPayType::Vedio, ShopPayType::Gold, ShopPayType::Diamond,
                                  ShopPayType::Diamond};
  const int cardPrices[] = {0, 1000, 30, 60};
  for (int i = 0; i < 4; ++i) {
    auto* card = Offer<UIShopTrapCard>(*content, "Card_" + std::to_string(i), y, cardPays[i],
                                       cardPrices[i], 0);
    card->itemId = i;
    card->nameText = UILayout::Label(*card->gameObject(), "Name", {-200, 60}, {400, 40}, "");
    card->iconImage = UILayout::Image(*card->gameObject(), "Icon", {-380, 0}, {120, 120}, "");
    // Looks up the button that Offer created, so the name here must match the one used there.
    card->buyButtonGo = card->transform().Find("BuyBtn")->gameObject();
    // Has the same place and size as "BuyBtn", so it can stand in for it once the card is sold. It
    // starts hidden.
    engine::UIButton* over = UILayout::Button(*card->gameObject(), "Over", {300, 0}, {260, 120}, "Sold out");
    over->onClick.Add(card, [card] { card->Btn_OnOverClick(); });
    card->overGo = over->gameObject();
    over->gameObject()->SetActive(false);
    y -= 200;
  }
}

MainPage ShopPanel::Page() {
  MainPage page;
  // The panel does not exist until this closure runs on the page's root.
  page.layout = [](engine::GameObject& root) {
    ShopPanel::Layout(root, *root.AddComponent<ShopPanel>());
  };
  return page;
}

void ShopPanel::OnEnable() {
  // Clears a lock left over from a page closed during the chest lesson, since steps entered while
  // the page is disabled are not heard here.
  if (m_ScrollRect) m_ScrollRect->vertical = true;
  world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.Add(
      this, [this](GuideStepEnum s) { ControlScrollRect(s); });
}

// Matches the Add in OnEnable through the same owner; without it, every reopening would add one
// more handler.
void ShopPanel::OnDisable() { world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.RemoveAll(this); }

// For the chest step, moves the content back to its laid-out position and stops vertical
// scrolling, so the player cannot drag the marked chest away. Entering any other step frees the
// scrolling again.
void ShopPanel::ControlScrollRect(GuideStepEnum step) {
  if (!m_ScrollRect) return;
  if (step == GuideStepEnum::ShopPanel_GoldBox) {
    if (m_ScrollRect->content) m_ScrollRect->content->SetAnchoredPosition({0, 0});
    m_ScrollRect->vertical = false;
  } else {
    m_ScrollRect->vertical = true;
  }
}

void ShopPanel::VisitFields(engine::FieldVisitor& v) { v.Field("m_ScrollRect", m_ScrollRect); }

}  // namespace game
