#pragma once
// A chest offer of the shop: for diamonds (a super box only a few times a day), or free for a
// rewarded video a few times a day. The label under it shows the shards it always gives.
#include "battle_ui/NoviceGuideMgr.h"
#include "engine/UIText.h"
#include "screens/shop/UIShopItem.h"

namespace game {

class UIShopBox : public engine::Behaviour<UIShopBox, UIShopItem> {
 public:
  engine::Ref<engine::UIText> freeNumText;  // daily counter
  /// The chest row.
  int boxId = 0;
  /// Limited by the daily super-box counter.
  bool isSuperBox = false;
  /// The counter last read.
  int number = 0;
  engine::Ref<engine::UIText> cardNumberText;  // guaranteed shards

  void OnBaseEnable() override;
  void OnBaseDisable() override;
  void Refresh() override;
  void Btn_OnBuyClick() override;
  /// The video's outcome.
  void CallBack(bool success);
  /// Tutorial step entered: the shop's free chest shows "Free" during step 899.
  void GuideShowRefresh(GuideStepEnum step);
  /// Return the shards the chest always gives at the player's progress.
  int GuaranteedCards() const;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
