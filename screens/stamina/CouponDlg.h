#pragma once
// Dialog 12: refills the special-level coupons to the full 8 for one rewarded video, three
// times a day.
#include "core/ui/NewUIDlg.h"
#include "engine/UIText.h"

namespace game {

class CouponDlg : public engine::Behaviour<CouponDlg, NewUIDlg> {
 public:
  /// Coupons a video fills the wallet to.
  static constexpr int kFullCoupons = 8;

  engine::Ref<engine::UIText> couponNumText;
  engine::Ref<engine::UIText> videoNumText;

  /// Lay out the dialog ("Panel" with "CouponNum", "VideoNum", "VideoBtn", "CloseBtn").
  static void Layout(engine::GameObject& root, CouponDlg& dlg);

  /// Show the coupons held and the videos left today.
  void Refresh();
  /// Play a rewarded video for a full wallet.
  void Btn_OnVideoClick();
  /// Close.
  void Btn_OnCloseClick();
  /// The video's outcome.
  void CallBack(bool success);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
