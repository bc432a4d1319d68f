/*
 * Keeps a coupon label in step with CurrencyMgr while the counter is enabled. Enabling subscribes
 * to the currency event and draws the balance, and disabling unsubscribes.
 */
#include "screens/widgets/UICouponShow.h"

#include "core/data/CurrencyMgr.h"
#include "core/data/DateTimeMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

UICouponShow* UICouponShow::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {260, 90});
  go->SetActive(false);  // its fields are set before it first shows
  // The icon takes no part in hit tests, so it does not catch taps.
  UILayout::Image(*go, "Icon", {-100, 0}, {60, 60}, "icon_coupon")->raycastTarget = false;
  auto* show = go->AddComponent<UICouponShow>();
  show->currencyText = UILayout::Label(*go, "Num", {0, 0}, {140, 60}, "");
  UILayout::Button(*go, "AddBtn", {105, 0}, {50, 50}, "+")->onClick.Add(show, [show] { show->Btn_OnPointClick(); });
  // Switching on comes last because it leads to OnEnable, which needs the label to draw the first
  // balance.
  go->SetActive(true);
  return show;
}

void UICouponShow::OnEnable() {
  world().Get<CurrencyMgr>().OnRefreshCurrencyAction.Add(this, [this] { RefreshCurrency(); });
  // The event reports only later changes, so the present balance is drawn here; 3 coupons read
  // "3/8".
  RefreshCurrency();
}

void UICouponShow::OnDisable() { world().Get<CurrencyMgr>().OnRefreshCurrencyAction.RemoveAll(this); }

void UICouponShow::RefreshCurrency() {
  if (!currencyText) return;
  currencyText->text = std::to_string(world().Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Coupon)) + "/" +
                       std::to_string(kCouponCap);
}

void UICouponShow::Btn_OnPointClick() {
  if (world().Get<DateTimeMgr>().CouponVideoNumber() <= 0) return;
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowDlg(UIDlgId::CouponDlg);
}

void UICouponShow::VisitFields(engine::FieldVisitor& v) { v.Field("currencyText", currencyText); }

}  // namespace game
