#pragma once
// The shop's free-diamond offer: diamonds for a rewarded video, a few times a day.
#include "engine/UIText.h"
#include "screens/shop/UIShopItem.h"

namespace game {

class UIShopFreeDiamond : public engine::Behaviour<UIShopFreeDiamond, UIShopItem> {
 public:
  engine::Ref<engine::UIText> freeNumText;  // daily counter
  /// Free-diamond videos left today.
  int number = 0;

  void Refresh() override;
  void Btn_OnBuyClick() override;
  /// The video's outcome.
  void CallBack(bool success);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
