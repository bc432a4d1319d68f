/*
 * Shows the coupons held and the videos left today, and trades one rewarded video for coupons.
 * Both labels are written on each enable, from the wallet in CurrencyMgr and the counter in
 * DateTimeMgr; the dialog keeps no copy of either number. A click starts the video, and its
 * outcome arrives in CallBack, where the counter drops and the coupons are credited before the
 * dialog hides.
 */
#include "screens/stamina/CouponDlg.h"

#include "core/data/CurrencyMgr.h"
#include "core/data/DateTimeMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"

namespace game {

void CouponDlg::Layout(engine::GameObject& root, CouponDlg& dlg) {
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {800, 700});
  dlg.couponNumText = UILayout::Label(*panel, "CouponNum", {0, 150}, {400, 70}, "");
  dlg.videoNumText = UILayout::Label(*panel, "VideoNum", {0, 50}, {500, 50}, "");
  UILayout::Button(*panel, "VideoBtn", {0, -150}, {360, 130}, "Refill", "button_video")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnVideoClick(); });
  UILayout::Button(*panel, "CloseBtn", {340, 300}, {90, 90}, "X")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnCloseClick(); });
}

void CouponDlg::OnEnable() {
  Refresh();
  ScreenFx::AdShow(world(), AdLocation::CouponDlg_FullCoupon);
}

void CouponDlg::Refresh() {
  engine::World& w = world();
  if (couponNumText)
    couponNumText->text =
        std::to_string(w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Coupon)) + "/" +
        std::to_string(kFullCoupons);
  if (videoNumText)
    videoNumText->text =
        "Remaining today: " + std::to_string(w.Get<DateTimeMgr>().CouponVideoNumber());
}

void CouponDlg::Btn_OnVideoClick() {
  engine::World& w = world();
  // Checked before the video starts, so the player does not watch one that the day no longer
  // allows; with none left the click does nothing visible.
  if (w.Get<DateTimeMgr>().CouponVideoNumber() <= 0) return;
  ScreenFx::ShowVideo(w, AdLocation::CouponDlg_FullCoupon, ScreenFx::Guard(this, &CouponDlg::CallBack));
}

void CouponDlg::CallBack(bool success) {
  if (!success) return;
  engine::World& w = world();
  DateTimeMgr& dates = w.Get<DateTimeMgr>();
  // A failed video has already returned above, so it costs none of the day's videos.
  dates.SetCouponVideoNumber(dates.CouponVideoNumber() - 1);
  w.Get<CurrencyMgr>().AddCurrency(CurrencyType::Coupon, kFullCoupons, 201);
  Hide();
  // The effect is made by its own manager after the dialog is hidden; without the label it gets no
  // start transform.
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    fx->CreateCouponEffect(couponNumText ? &couponNumText->transform() : nullptr);
}

void CouponDlg::Btn_OnCloseClick() { Hide(); }

void CouponDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("couponNumText", couponNumText);
  v.Field("videoNumText", videoNumText);
}

}  // namespace game
