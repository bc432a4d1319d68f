/*
 * Shows one of two pages depending on the platform's permission and pays a diamond award once.
 * OnEnable fills in the amounts and picks the page; the hint page leads to the system settings,
 * and the award page credits the diamonds, stores that they were taken and hides the tip. The
 * stored mark, not the page shown, is what prevents a second payment.
 */
#include "screens/settings/IDFAAwardTip.h"

#include <string>

#include "core/data/CurrencyMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Debugger.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/PlatformSendMessage.h"
#include "screens/MainWindow.h"

namespace game {

void IDFAAwardTip::Layout(engine::GameObject& root, IDFAAwardTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 800}, "tip_bg")->raycastTarget = false;
  engine::GameObject* hint = UILayout::Stretched(root, "HintPanel");
  UILayout::Label(*hint, "Text", {0, 240}, {800, 160}, "Allow ad tracking in the settings to receive");
  tip.hintAwardText = UILayout::Label(*hint, "HintAward", {0, 80}, {600, 90}, "");
  UILayout::Button(*hint, "SetIDFABtn", {0, -200}, {460, 120}, "Open settings")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnSetIDFAClick(); });
  tip.hintPanelGo = hint;
  engine::GameObject* award = UILayout::Stretched(root, "AwardPanel");
  UILayout::Image(*award, "Icon", {0, 120}, {160, 160}, "diamond")->raycastTarget = false;
  tip.awardText = UILayout::Label(*award, "Award", {0, -10}, {400, 90}, "");
  UILayout::Button(*award, "AwardBtn", {0, -200}, {460, 120}, "Collect")->onClick.Add(&tip, [&tip] { tip.Btn_OnAwardClick(); });
  tip.awardPanelGo = award;
  UILayout::Button(root, "CloseBtn", {400, 340}, {100, 100}, "X", "btn_close")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

// Asks the platform bridge afresh on each call; with no bridge the answer is no, so the hint page
// is shown and nothing can be collected.
bool IDFAAwardTip::Permitted() const {
  const PlatformSendMessage* bridge = PlatformSendMessage::Instance(world());
  return bridge && bridge->GetIOS_IDAFA_Status();
}

void IDFAAwardTip::OnEnable() {
  if (hintAwardText) hintAwardText->text = std::to_string(awardNum) + "Diamonds";
  if (awardText) awardText->text = std::to_string(awardNum);
  // The page is chosen only when the tip is enabled, so a permission granted while it stays open
  // does not change the page by itself.
  const bool permitted = Permitted();
  if (hintPanelGo) hintPanelGo->SetActive(!permitted);
  if (awardPanelGo) awardPanelGo->SetActive(permitted);
}

void IDFAAwardTip::Btn_OnSetIDFAClick() {
  if (PlatformSendMessage* bridge = PlatformSendMessage::Instance(world())) bridge->OpenAppSetting();
  else Debugger::LogError("IDFAAwardTip: no Java helper in the scene");
}

void IDFAAwardTip::Btn_OnCloseClick() { HideTip(); }

void IDFAAwardTip::Btn_OnAwardClick() {
  // Checked again at the press, because the permission may have changed since the page was chosen.
  if (!Permitted()) return;
  engine::World& w = world();
  // The award is paid once per player: a second showing after it was taken pays nothing.
  if (w.settings().GetInt(MainWindow::Key_Wickmere_IDFAAwardGetData, 0) == 1) {
    HideTip();
    return;
  }
  CurrencyMgr& currency = w.Get<CurrencyMgr>();
  currency.AddCurrency(CurrencyType::Diamond, awardNum, kAwardSceneCode);
  currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Diamond, awardNum);
  // With no main window to do the saving, the mark is written here under the same key that the
  // check above reads.
  if (MainWindow* main = MainWindow::Instance(w)) main->SaveIDFAAward();
  else w.settings().SetInt(MainWindow::Key_Wickmere_IDFAAwardGetData, 1);
  // Only decoration: the diamonds are already credited, so a missing effect manager costs nothing.
  // The effect starts from the award page, or from the tip itself if that page is missing.
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    fx->CreateDiamondEffect(awardPanelGo ? &awardPanelGo->transform() : &transform());
  HideTip();
}

void IDFAAwardTip::HideTip() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::IDFAAward);
  else Hide();
}

void IDFAAwardTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("hintPanelGo", hintPanelGo);
  v.Field("awardPanelGo", awardPanelGo);
  v.Field("hintAwardText", hintAwardText);
  v.Field("awardText", awardText);
  v.Field("awardNum", awardNum);
}

}  // namespace game
