/*
 * Handles one tab button from creation to press. Awake records the image sizes and hooks up the
 * click; a click on an unlocked tab first asks the bar to switch, then moves the tutorial on and
 * runs the extra work of the entered tab. OnSelect is the visual half: it resizes the images and,
 * on the button of the chosen tab, starts the bar's slide. Locked tabs end at a toast and leave
 * the bar and the tutorial untouched.
 */
#include "screens/main/MenuDownBarItem.h"

#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/MainWindow.h"
#include "screens/main/MainPages.h"
#include "screens/main/MenuDownBar.h"

namespace game {

namespace {

// Applied to the remembered normal size, not the current one, so repeated selection does not add
// up: 100 x 50 grows to 120 x 60 and stays there.
constexpr float kGrow = 1.2f;

// The tween outlives this call, so its callbacks hold a Ref and test it on each use; the rectangle
// may be gone before the duration ends.
void TweenSize(engine::UIImage* image, engine::Vector2 to, float duration) {
  if (!image) return;
  engine::UIRect* rect = image->GetComponent<engine::UIRect>();
  if (!rect) return;
  engine::Ref<engine::UIRect> ref = rect;
  engine::Tweens::DoVector2(
      rect, [ref] { return ref ? ref->size() : engine::Vector2{}; },
      [ref](engine::Vector2 s) {
        if (ref) ref->SetSize(s);
      },
      to, duration);
}

// A missing image or rectangle gives a zero size, which does no harm later because TweenSize skips
// the same missing parts.
engine::Vector2 SizeOf(engine::UIImage* image) {
  engine::UIRect* rect = image ? image->GetComponent<engine::UIRect>() : nullptr;
  return rect ? rect->size() : engine::Vector2{};
}

}  // namespace

// These numbers must agree with the stage named in LockedToast. HanderClick skips the level check
// for 0.
int MenuDownBarItem::UnlockLevel(MenuItemType type) {
  switch (type) {
    case MenuItemType::Shop: return 3;
    case MenuItemType::Skill: return 7;
    case MenuItemType::MiniGame: return 5;
    default: return 0;
  }
}

const char* MenuDownBarItem::LockedToast(MenuItemType type) {
  switch (type) {
    case MenuItemType::Shop: return "Activated in stage 1-3";
    case MenuItemType::Skill: return "Activated in stage 1-7";
    case MenuItemType::MiniGame: return "Activated in stage 1-5";
    default: return "";
  }
}

// Must run before the first OnSelect, since both sizes are zero until then and the images would
// shrink to nothing.
void MenuDownBarItem::Awake() {
  if (selectGo) selectGo->SetActive(false);
  loadNormalSize = SizeOf(loadImage.Get());
  iconNormalSize = SizeOf(iconImage.Get());
  if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(this, [this] { HanderClick(); });
}

// Every button can be given the same t: the one match grows and passes its own rectangle to the
// bar as the slide target, while the others return to normal size.
void MenuDownBarItem::OnSelect(MenuItemType t) {
  if (t == type) {
    TweenSize(iconImage.Get(), iconNormalSize * kGrow, 0.5f);
    TweenSize(loadImage.Get(), loadNormalSize * kGrow, 0.3f);
    if (bar) bar->SelectMove(GetComponent<engine::UIRect>());
  } else {
    TweenSize(loadImage.Get(), loadNormalSize, 0.3f);
    TweenSize(iconImage.Get(), iconNormalSize, 0.5f);
  }
}

void MenuDownBarItem::HanderClick() {
  engine::World& w = world();
  const int unlock = UnlockLevel(type);
  if (unlock > 0 && !w.Get<LevelDataMgr>().IsPassLevel(unlock)) {
    if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
      MainWindow* main = MainWindow::Instance(w);
      fx->ShowCommonTipsEffect(main ? &main->transform() : nullptr, LockedToast(type));
    }
    return;
  }
  if (bar) bar->SwitchMenuDownBar(type);

  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  UIMgr* ui = UIMgr::Instance(w);
  // Read once, so the branches below keep testing the step that was current at the press, even
  // after ResetGuideStep.
  const GuideStepEnum step = guide.CurGuideStep();
  auto hideGuide = [ui] {
    if (ui) ui->HideTip(UITipId::NoviceGuideTip);
  };
  auto showGuide = [ui](GuideStepEnum s) {
    if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(s)));
  };
  // The follow-up of a step that hands over to the next one within its group.
  auto handOver = [&](GuideStepEnum next) {
    // Both steps share one tip id, so the old one has to be hidden before the next is shown; the
    // reverse order would hide the new step.
    hideGuide();
    guide.ResetGuideStep();
    showGuide(next);
  };

  switch (type) {
    case MenuItemType::Shop: {
      GuideStepEnum next = GuideStepEnum::Empty;
      if (step == GuideStepEnum::ShopPanel_ShopButton) next = GuideStepEnum::ShopPanel_GoldBox;
      if (step == GuideStepEnum::Other_ShopShowPoint) {
        hideGuide();
        guide.ResetGuideStep();
        guide.AddGuideStep(GuideStepEnum::Other_ShopShowPoint);
      }
      // Runs on each press of the unlocked Shop button, even when that tab is already open, as
      // nothing above returns early for it.
      StatisticsControl& stats = StatisticsControl::Instance(w);
      stats.DoStatistics_AdShow(2);
      stats.DoStatistics_AdShow(3);
      stats.DoStatistics_AdShow(1);
      CurrencyMgr& cur = w.Get<CurrencyMgr>();
      stats.DoStatistics_Shop(1, 0, cur.GetCurrencyByType(CurrencyType::Gold),
                              cur.GetCurrencyByType(CurrencyType::Diamond), w.Get<PowMgr>().curPow(),
                              w.Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1), "");
      if (next != GuideStepEnum::Empty) handOver(next);
      break;
    }
    case MenuItemType::Card:
      if (step == GuideStepEnum::CardLevelUp_1_CardPanel) handOver(GuideStepEnum::CardLevelUp_1_CardNumShow);
      else if (step == GuideStepEnum::CardLevelUp_2_CardPanel) handOver(GuideStepEnum::CardLevelUp_2_LevelUpBtn);
      break;
    case MenuItemType::Level:
      if (step == GuideStepEnum::CardLevelUp_2_ReturnMain) {
        hideGuide();
        guide.AddGuideStep(GuideStepEnum::CardLevelUp_2_ReturnMain);
        guide.ResetGuideStep();
      } else if (step == GuideStepEnum::CardLevelUp_1_ReturnMain) {
        hideGuide();
        guide.AddGuideStep(GuideStepEnum::CardLevelUp_1_ReturnMain);
        guide.ResetGuideStep();
        showGuide(GuideStepEnum::Other_SecondLevelStart);
      }
      // The callback may be unset, hence the test; it runs on Level presses with or without a
      // matching tutorial step.
      if (const auto& refresh = w.Get<MainPages>().adGiftRefresh) refresh(w);
      break;
    case MenuItemType::Skill:
      if (step == GuideStepEnum::Other_SkillPanelShow) {
        hideGuide();
        guide.ResetGuideStep();
        guide.AddGuideStep(GuideStepEnum::Other_SkillPanelShow);
      }
      break;
    case MenuItemType::MiniGame:
      if (step == GuideStepEnum::MiniGame_Enter) handOver(GuideStepEnum::MiniGame_StarGame);
      break;
  }
}

void MenuDownBarItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("bar", bar);
  v.Field("selectGo", selectGo);
  v.Field("loadImage", loadImage);
  v.Field("iconImage", iconImage);
}

}  // namespace game
