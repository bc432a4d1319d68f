#pragma once
// A trap-card offer of the shop: a batch of one card's shards for diamonds, coins or a video,
// a few purchases a day per slot.
#include "core/data/TrapDataRecord.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "screens/shop/UIShopItem.h"

namespace game {

class UIShopTrapCard : public engine::Behaviour<UIShopTrapCard, UIShopItem> {
 public:
  /// The offer slot of the shop data (0 to 3).
  int itemId = 0;
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::GameObject> buyButtonGo;
  engine::Ref<engine::GameObject> overGo;  // sold-out cover
  /// The slot's card and purchases left.
  TrapDataRecord trapData;

  void Refresh() override;
  void Btn_OnBuyClick() override;
  /// The video's outcome.
  void CallBack(bool success);
  /// Credit the shards shown and use up one purchase.
  void GetCard();
  /// The sold-out cover.
  void Btn_OnOverClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
