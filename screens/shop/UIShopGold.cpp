/*
 * Sells coins whose amount grows with the player's progress and with the price. Refresh computes
 * the amount into interivalAwardNum, and the purchase credits that same field, so label and
 * payment agree.
 */
#include "screens/shop/UIShopGold.h"

#include <algorithm>
#include <cmath>

#include "core/data/CurrencyMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"

namespace game {

// Scales baseNum by PassLevelRevise, drops the fraction, and takes the largest power of two not
// above the result. Below 4 it uses 2, and from 1048576 up it uses the value itself. With factor
// 1, baseNum 100 and payNum 80, 100 becomes 64 and the result is 1.2 * 80 * 64 = 6144.
int UIShopGold::GetGoldNum(int baseNum) const {
  const double raw = std::trunc(static_cast<double>(PassLevelRevise()) * baseNum);
  const long long a = static_cast<long long>(std::clamp(raw, -2.0e9, 2.0e9));
  long long b = a;
  if (a < 4) {
    b = 2;
  } else if (a < (1LL << 20)) {
    b = 1;
    while (b * 2 <= a) b *= 2;
  }
  const long long c = std::max<long long>(2, b);
  // A price up to 74 has no bonus, 75 to 124 gives 1.2, and anything higher 1.4.
  const double factor = payNum <= 74 ? 1.0 : payNum <= 124 ? 1.2 : 1.4;
  const double result = std::nearbyint(factor * payNum * static_cast<double>(c));
  return static_cast<int>(std::clamp(result, 0.0, 2.0e9));
}

void UIShopGold::Refresh() {
  if (payText) payText->text = payPropType == ShopPayType::Vedio ? "Free" : std::to_string(payNum);
  interivalAwardNum = GetGoldNum(awardNum);
  if (awardText) awardText->text = "x" + Common::ConvertIntToString(interivalAwardNum);
}

void UIShopGold::Btn_OnBuyClick() {
  engine::World& w = world();
  CurrencyMgr& money = w.Get<CurrencyMgr>();
  if (payPropType == ShopPayType::Vedio) {
    money.AddCurrency(CurrencyType::Gold, interivalAwardNum, 104);
    money.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Gold, interivalAwardNum);
    return;
  }
  engine::Ref<UIShopGold> self(this);
  money.Buy(
      CurrencyType::Diamond, payNum,
      [self, &w, &money](bool ok) {
        if (!self) return;
        if (!ok) {
          ScreenFx::Toast(w, &self->transform(), "Not enough Diamonds");
          return;
        }
        // Refresh runs before the credit because it recomputes interivalAwardNum, the amount paid
        // below.
        self->Refresh();
        money.AddCurrency(CurrencyType::Gold, self->interivalAwardNum, 105);
        money.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, self->interivalAwardNum);
        if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
          fx->CreateGoldEffect(&self->transform());
        self->DoStatistics("shop_gold_buy");
      },
      105);
}

void UIShopGold::VisitFields(engine::FieldVisitor& v) {
  UIShopItem::VisitFields(v);
  v.Field("interivalAwardNum", interivalAwardNum);
}

}  // namespace game
