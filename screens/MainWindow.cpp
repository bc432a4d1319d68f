#include "screens/MainWindow.h"

#include "battle_ui/tutorial/GuideMarks.h"
#include "battle/SceneControl.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "screens/level/LevelPanel.h"
#include "screens/main/MainPages.h"
#include "screens/main/MenuDownBar.h"
#include "screens/main/MenuDownBarItem.h"
#include "screens/widgets/UICouponShow.h"
#include "screens/widgets/UICurrencyShow.h"
#include "screens/widgets/UIPowerShow.h"

namespace game {

namespace {

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
constexpr float kBarHeight = 200.0f;

engine::Routine ShowRoutine(MainWindow* self) {
  engine::Ref<MainWindow> me = self;
  co_await engine::WaitSeconds(0.2);
  if (!me) co_return;
  if (SoundSys* sound = SoundSys::Instance(me->world())) sound->PlayBGMusic(BgMusicType::main);
  if (SceneControl* sc = SceneControl::Instance(me->world())) sc->isTempLevelUpCard = false;
}

const char* ButtonName(MenuItemType t) {
  switch (t) {
    case MenuItemType::Shop: return "ShopBtn";
    case MenuItemType::Card: return "CardBtn";
    case MenuItemType::Level: return "LevelBtn";
    case MenuItemType::Skill: return "SkillBtn";
    case MenuItemType::MiniGame: return "MiniGameBtn";
  }
  return "Btn";
}

const char* ButtonCaption(MenuItemType t) {
  switch (t) {
    case MenuItemType::Shop: return "Shop";
    case MenuItemType::Card: return "Card";
    case MenuItemType::Level: return "Level";
    case MenuItemType::Skill: return "Skill";
    case MenuItemType::MiniGame: return "MiniGame";
  }
  return "";
}

engine::GameObject* Look(engine::GameObject& parent, const std::string& name, const std::string& sprite, bool on) {
  engine::GameObject* go = UILayout::Image(parent, name, {0, 0}, {150, 150}, sprite)->gameObject();
  go->GetComponent<engine::UIImage>()->raycastTarget = false;
  go->SetActive(on);
  return go;
}

// The tabs the tutorial's menu lessons point at.
void MarkGuideTab(engine::GameObject& button, MenuItemType type) {
  using S = GuideStepEnum;
  switch (type) {
    case MenuItemType::Card: GuideMarks::Mark(&button, {S::CardLevelUp_1_CardPanel, S::CardLevelUp_2_CardPanel}); break;
    case MenuItemType::Level: GuideMarks::Mark(&button, {S::CardLevelUp_1_ReturnMain, S::CardLevelUp_2_ReturnMain}); break;
    case MenuItemType::Shop: GuideMarks::Mark(&button, {S::ShopPanel_ShopButton, S::Other_ShopShowPoint}); break;
    case MenuItemType::MiniGame: GuideMarks::Mark(&button, {S::MiniGame_Enter}); break;
    case MenuItemType::Skill: GuideMarks::Mark(&button, {S::Other_SkillPanelShow}); break;
  }
}

void LayoutBar(engine::GameObject& root, MainWindow& window, engine::UIRect& pages) {
  engine::GameObject* barGo = UILayout::Element(root, "MenuDownBar", {0, -(kHeight - kBarHeight) / 2}, {kWidth, kBarHeight});
  auto* bar = barGo->AddComponent<MenuDownBar>();
  window.menuDownBar = bar;
  bar->parentPanelRect = &pages;
  const float step = kWidth / 5.0f;
  engine::UIImage* marker = UILayout::Image(*barGo, "Select", {0, 0}, {step, kBarHeight}, "menu_select");
  marker->raycastTarget = false;
  bar->selectRect = marker->GetComponent<engine::UIRect>();
  for (int i = 0; i < 5; ++i) {
    const auto type = static_cast<MenuItemType>(i);
    const float x = -kWidth / 2 + step * (static_cast<float>(i) + 0.5f);
    engine::UIButton* button = UILayout::Button(*barGo, ButtonName(type), {x, 0}, {step, kBarHeight}, ButtonCaption(type), "menu_btn");
    engine::GameObject& b = *button->gameObject();
    auto* item = b.AddComponent<MenuDownBarItem>();
    item->bar = bar;
    item->type = type;
    MarkGuideTab(b, type);
    item->iconImage = UILayout::Image(b, "Icon", {0, 20}, {110, 110}, std::string("menu_icon_") + ButtonCaption(type));
    item->iconImage->raycastTarget = false;
    item->loadImage = UILayout::Image(b, "Load", {0, -60}, {150, 50}, std::string("menu_label_") + ButtonCaption(type));
    item->loadImage->raycastTarget = false;
    item->selectGo = Look(b, "SelectLook", "menu_btn_select", false);
    bar->itemList.emplace_back(item);
    // Page i fills the window when the holder's left edge stands i widths to the left.
    bar->panelRectOffsetList[static_cast<size_t>(i)] = {-kWidth * static_cast<float>(i), -kWidth * static_cast<float>(4 - i), 0, 0};
    switch (type) {
      case MenuItemType::Card: {
        engine::GameObject* red = Look(b, "RedPoint", "red_point", false);
        red->GetComponent<engine::UIRect>()->SetAnchoredPosition({50, 70});
        bar->redPointGo = red;
        bar->redNumText = UILayout::Label(*red, "Num", {0, 0}, {60, 60}, "0");
        break;
      }
      case MenuItemType::Shop:
        bar->shopLockGo = Look(b, "Lock", "menu_lock", true);
        bar->shopUnlockedGo = Look(b, "Unlocked", "menu_unlocked", false);
        bar->shopLockEffectGo = Look(b, "UnlockEffect", "menu_unlock_effect", false);
        break;
      case MenuItemType::Skill:
        bar->skillLockGo = Look(b, "Lock", "menu_lock", true);
        bar->skillUnlockedGo = Look(b, "Unlocked", "menu_unlocked", false);
        bar->skillLockEffectGo = Look(b, "UnlockEffect", "menu_unlock_effect", false);
        bar->skillRedPointGo = Look(b, "RedPoint", "red_point", false);
        break;
      case MenuItemType::MiniGame:
        bar->miniGameLockGo = Look(b, "Lock", "menu_lock", true);
        bar->miniGameUnlockedGo = Look(b, "Unlocked", "menu_unlocked", false);
        bar->miniGameLockEffectGo = Look(b, "UnlockEffect", "menu_unlock_effect", false);
        break;
      default: break;
    }
  }
}

}  // namespace

MainWindow* MainWindow::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

MainWindow* MainWindow::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<MainWindow>>();
  return slot ? slot->instance.Get() : nullptr;
}

void MainWindow::Layout(engine::GameObject& root, MainWindow& window) {
  UILayout::Image(root, "Background", {0, 0}, {kWidth, kHeight}, "main_bg")->raycastTarget = false;

  // The pages sit side by side in one holder stretched over the window; the bar slides it.
  engine::GameObject* pagesGo = UILayout::Stretched(root, "Pages");
  auto* pages = pagesGo->GetComponent<engine::UIRect>();
  const MainPages& content = root.world().Get<MainPages>();
  engine::Ref<engine::GameObject> pageGos[5];
  for (int i = 0; i < 5; ++i) {
    const auto type = static_cast<MenuItemType>(i);
    engine::GameObject* page = UILayout::Stretched(*pagesGo, MainPages::PageName(type));
    auto* r = page->GetComponent<engine::UIRect>();
    r->anchorMin = {static_cast<float>(i) / 5.0f, 0.0f};
    r->anchorMax = {static_cast<float>(i + 1) / 5.0f, 1.0f};
    r->sizeDelta = {0, 0};
    r->SetAnchoredPosition({0, 0});
    if (const auto& layout = content.Get(type).layout) layout(*page);
    pageGos[i] = page;
  }

  UILayout::Label(root, "Title", {0, 700}, {900, 140}, kTitle);

  engine::GameObject* top = UILayout::Element(root, "TopBar", {0, (kHeight - 140) / 2}, {kWidth, 140});
  UICurrencyShow* gold = UICurrencyShow::Create(*top, "GoldShow", {-380, 0}, CurrencyType::Gold);
  UICurrencyShow* diamond = UICurrencyShow::Create(*top, "DiamondShow", {-130, 0}, CurrencyType::Diamond);
  UIPowerShow* power = UIPowerShow::Create(*top, "PowerShow", {150, 0});
  UICouponShow* coupon = UICouponShow::Create(*top, "CouponShow", {150, 0});
  window.goldFlyTarget = gold->gameObject()->FindChild("Icon");
  window.diamondFlyTarget = diamond->gameObject()->FindChild("Icon");
  window.powFlyTarget = power->gameObject()->FindChild("Icon");
  window.couponFlyTarget = coupon->gameObject()->FindChild("Icon");
  coupon->gameObject()->SetActive(false);
  UILayout::Button(*top, "SettingBtn", {460, 0}, {100, 100}, "Settings", "btn_setting")
      ->onClick.Add(&window, [&window] { window.Btn_OnSettingClick(); });
  engine::UIButton* award = UILayout::Button(*top, "IDFAAwardBtn", {460, -130}, {100, 100}, "Award", "btn_award");
  award->onClick.Add(&window, [&window] { window.Btn_OnOpenIDFAAwardClick(); });
  window.awardGo = award->gameObject();

  LayoutBar(root, window, *pages);
  MenuDownBar& bar = *window.menuDownBar;
  bar.m_shopPanel = pageGos[0];
  bar.m_cardPannel = pageGos[1];
  bar.m_LevelPanel = pageGos[2];
  bar.m_SkillPanel = pageGos[3];
  bar.m_MiniGamePanel = pageGos[4];
  bar.powerCurrencyGo = power->gameObject();
  if (engine::GameObject* cardTab = bar.gameObject()->FindChild("CardBtn")) window.cardFlyTarget = cardTab->FindChild("Icon");
  bar.couponCurrencyGo = coupon->gameObject();
  // Start on the Level page, without a slide.
  const RectOffset& level = bar.panelRectOffsetList[static_cast<size_t>(MenuItemType::Level)];
  MenuDownBar::SetOffsets(*pages, {level.left, level.bottom}, {-level.right, -level.top});
}

void MainWindow::Awake() {
  world().Get<ComponentSlot<MainWindow>>().instance = this;
  RefreshIDFAAward();
}

// Every screen of the game scene is awake by now, the overlay among them.
void MainWindow::Start() {
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) BindFlyTargets(*fx);
}

void MainWindow::BindFlyTargets(UIDynamicEffectMgr& fx) const {
  auto bind = [](UIAnimItemInfo& info, const engine::Ref<engine::GameObject>& target) {
    if (!info.endPositionGo) info.endPositionGo = target;
  };
  bind(fx.mianWindowGoldInfo, goldFlyTarget);
  bind(fx.mianWindowGoldInfo_Little, goldFlyTarget);
  bind(fx.mianWindowDiamondInfo, diamondFlyTarget);
  bind(fx.mianWindowDiamondInfo_Little, diamondFlyTarget);
  bind(fx.mianWindowPowInfo, powFlyTarget);
  bind(fx.mianWindowCouponInfo, couponFlyTarget);
  bind(fx.mianWindowCardInfo, cardFlyTarget);
}

void MainWindow::OnEnable() { showRoutine_ = StartRoutine(ShowRoutine(this)); }

void MainWindow::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<MainWindow>>();
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

void MainWindow::PlayChangeChapter() {
  if (m_Animation) m_Animation->Play(m_Clip);
  if (LevelPanel* panel = LevelPanel::Instance(world())) panel->PlayLevelPanelAnimation();
}

void MainWindow::OpenEndLess() {
  if (LevelPanel* panel = LevelPanel::Instance(world())) panel->Btn_OnEndlessLevelClick(1);
}

void MainWindow::Btn_OnSettingClick() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowTip(UITipId::SettingTip);
}

void MainWindow::Btn_OnOpenIDFAAwardClick() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowTip(UITipId::IDFAAward);
}

void MainWindow::SaveIDFAAward() {
  world().settings().SetInt(Key_Wickmere_IDFAAwardGetData, 1);
  RefreshIDFAAward();
}

void MainWindow::RefreshIDFAAward() {
  if (awardGo) awardGo->SetActive(false);
}

void MainWindow::Btn_OnContactClick() {}

void MainWindow::VisitFields(engine::FieldVisitor& v) {
  NewUIWindow::VisitFields(v);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip", m_Clip);
  v.Field("awardGo", awardGo);
  v.Field("menuDownBar", menuDownBar);
  v.Field("goldFlyTarget", goldFlyTarget);
  v.Field("diamondFlyTarget", diamondFlyTarget);
  v.Field("powFlyTarget", powFlyTarget);
  v.Field("couponFlyTarget", couponFlyTarget);
  v.Field("cardFlyTarget", cardFlyTarget);
}

}  // namespace game
