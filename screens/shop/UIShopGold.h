#pragma once
// A gold pack of the shop: coins for diamonds, or free for a video pack.
#include "screens/shop/UIShopItem.h"

namespace game {

class UIShopGold : public engine::Behaviour<UIShopGold, UIShopItem> {
 public:
  /// The coins now offered.
  int interivalAwardNum = 0;

  void Refresh() override;
  void Btn_OnBuyClick() override;
  /// Return the coins offered for base, from the level factor, a power of two and the price.
  int GetGoldNum(int baseNum) const;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
