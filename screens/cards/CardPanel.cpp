/*
 * Builds the card page in code and connects its two halves, the grid and the detail view. Page
 * supplies two callbacks: one adds the panel to the root and fills it through Layout, the other
 * rebuilds the grid on entry. Awake records the panel in the world's Holder, where Instance finds
 * it; the detail view uses that route to refresh the grid after an upgrade.
 */
#include "screens/cards/CardPanel.h"

#include "battle_ui/tutorial/GuideMarks.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace game {

CardPanel* CardPanel::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

CardPanel* CardPanel::Instance(engine::World& world) { return world.Get<Holder>().instance.Get(); }

void CardPanel::Awake() { world().Get<Holder>().instance = this; }

void CardPanel::OnDestroy() {
  Holder& h = world().Get<Holder>();
  // Clears only its own entry. If a newer panel has already registered, the holder names that one
  // and must keep it.
  if (h.instance.Get() == this) h.instance.Reset();
}

// Positions are centres: the grid at -370 with height 780 runs from 20 down to -760, which is 200
// above the foot of a 1920 high screen. The detail view at 420 with height 800 ends at 20, so the
// two areas meet there; changing one means changing the other.
void CardPanel::Layout(engine::GameObject& page, CardPanel& panel) {
  // The grid ends above the bottom bar (200 high at the screen's foot), which would take its
  // last row's taps.
  engine::GameObject* grid = UILayout::Element(page, "Cards", {0, -370}, {1000, 780});
  auto* ground = grid->AddComponent<UICardGround>();
  engine::GameObject* content = UILayout::Element(*grid, "Content", {0, 0}, {1000, 780});
  ground->cardContent = &content->transform();
  // The template hangs under the grid, beside Content and not inside it.
  ground->cardItemGo = UICardItem::BuildTemplate(*grid);
  panel._uiCardGround = ground;

  engine::GameObject* detail = UILayout::Element(page, "Detail", {0, 420}, {1000, 800});
  auto* info = detail->AddComponent<DisplayCardInfo>();
  panel._displayCardInfo = info;
  info->iconImage = UILayout::Image(*detail, "Icon", {-330, 230}, {240, 240}, "");
  info->levelText = UILayout::Label(*detail, "Level", {-330, 80}, {240, 50}, "");
  info->describeText = UILayout::Label(*detail, "Describe", {150, 300}, {620, 140}, "");
  info->consumeGoldText = UILayout::Label(*detail, "ConsumeGold", {150, 200}, {300, 50}, "");
  engine::GameObject* attrs = UILayout::Element(*detail, "Attributes", {150, 0}, {620, 340});
  auto* group = attrs->AddComponent<UIAttributeGroup>();
  group->attributeItemGo = UIAttributeItem::BuildTemplate(*attrs);
  for (int i = 0; i < 10; ++i) group->iconSprites.push_back("attribute_" + std::to_string(i));
  info->attributeGroup = group;

  engine::GameObject* up = UILayout::Element(*detail, "LevelUp", {0, -280}, {1000, 220});
  info->levelUpGo = up;
  engine::GameObject* bar = UILayout::Element(*up, "Bar", {-250, 60}, {400, 40});
  info->fillImage = UILayout::Image(*bar, "Fill", {0, 0}, {400, 40}, "bar_fill");
  // The bar is drawn by its fill amount, which Refresh sets to the share of the needed shards.
  info->fillImage->type = engine::UIImage::Type::Filled;
  info->fragmentText = UILayout::Label(*bar, "Fragment", {0, 0}, {400, 40}, "");
  info->fullLevelGo = UILayout::Image(*up, "FullLevel", {-20, 60}, {40, 40}, "arrow_up")->gameObject();
  engine::GameObject* btns = UILayout::Element(*up, "Buttons", {200, -40}, {500, 140});
  info->levelUpBtnGo = btns;
  engine::UIButton* coin = UILayout::Button(*btns, "LevelUpBtn", {-120, 0}, {240, 120}, "Upgrade",
                                            info->levelUpSprite_Open);
  coin->onClick.Add(info, [info] { info->Btn_OnLevelUpClick(); });
  // One button serves both guide steps; Btn_OnLevelUpClick tests for the same two.
  GuideMarks::Mark(coin->gameObject(), {GuideStepEnum::CardLevelUp_1_LevelUpBtn, GuideStepEnum::CardLevelUp_2_LevelUpBtn});
  info->levelUpBtnImage = coin->gameObject()->GetComponent<engine::UIImage>();
  info->levelUpGoldText = UILayout::Label(*coin->gameObject(), "Cost", {0, -45}, {200, 36}, "");
  engine::UIButton* video =
      UILayout::Button(*btns, "VideoLevelUpBtn", {120, 0}, {240, 120}, "Free Upgrade", "button_video");
  video->onClick.Add(info, [info] { info->Btn_OnVedioLevelUpClick(); });
  info->videoLevelUpGo = video->gameObject();
  // Starts hidden; RefreshLevelUpBtn swaps it with the coin button.
  video->gameObject()->SetActive(false);
  // A child of the upgrade block but not of its buttons, because Refresh hides the buttons at the
  // top level and this label must stay visible then.
  info->fullHeighestLevelGo =
      UILayout::Label(*up, "FullHeighestLevel", {200, -40}, {400, 60}, "Max level")->gameObject();
  info->fullHeighestLevelGo->SetActive(false);
  // Placed under the detail view itself, because Refresh hides the whole upgrade block for a card
  // that is not owned, which is when this label shows.
  info->unLockConditionGo =
      UILayout::Label(*detail, "UnLockCondition", {0, -280}, {800, 60}, "Not yet unlocked")
          ->gameObject();
  info->unLockConditionGo->SetActive(false);
  // Same position as the icon, so the upgrade effect plays over it.
  info->effectPos = &UILayout::Element(*detail, "EffectPos", {-330, 230}, {10, 10})->transform();
}

MainPage CardPanel::Page() {
  MainPage page;
  // Neither callback captures anything; each works on the root it is given.
  page.layout = [](engine::GameObject& root) {
    CardPanel::Layout(root, *root.AddComponent<CardPanel>());
  };
  page.onEnter = [](engine::GameObject& root) {
    if (auto* panel = root.GetComponent<CardPanel>()) panel->InitCardPanel();
  };
  return page;
}

void CardPanel::InitCardPanel() {
  if (_uiCardGround) _uiCardGround->CreateCard();
}

// Updates both halves, so that the details and the selection frame name the same card.
void CardPanel::SelectCard(int cardId) {
  if (_displayCardInfo) _displayCardInfo->RefreshCardInfo(cardId);
  if (_uiCardGround) _uiCardGround->Select(cardId);
}

void CardPanel::RefreshItem() {
  if (_uiCardGround) _uiCardGround->Refresh();
}

void CardPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("_displayCardInfo", _displayCardInfo);
  v.Field("_uiCardGround", _uiCardGround);
}

}  // namespace game
