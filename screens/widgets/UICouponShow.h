#pragma once
// The coupon counter of the top bar: coupons out of their cap; its button opens the coupon
// dialog while coupon videos are left today.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class UICouponShow : public engine::Behaviour<UICouponShow> {
 public:
  /// The coupon cap the counter shows.
  static constexpr int kCouponCap = 8;

  /// Coupons "cur/8".
  engine::Ref<engine::UIText> currencyText;

  /// Lay out a counter (label "Num", button "AddBtn") under parent as "name".
  static UICouponShow* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);

  /// Show the coupon balance and the cap.
  void RefreshCurrency();
  /// Open the coupon dialog while coupon videos are left today.
  void Btn_OnPointClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
