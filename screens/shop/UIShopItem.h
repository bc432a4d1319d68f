#pragma once
// Base of every shop offer: how it is paid, its price and goods labels, its price and base
// amount. A shown offer runs OnBaseEnable then Refresh; a hidden one OnBaseDisable.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

/// How an offer is paid.
enum class ShopPayType { Diamond = 0, Vedio = 1, Gold = 2 };

class UIShopItem : public engine::Behaviour<UIShopItem> {
 public:
  ShopPayType payPropType = ShopPayType::Diamond;
  engine::Ref<engine::UIText> payText;    // price label
  engine::Ref<engine::UIText> awardText;  // goods label
  /// The price.
  int payNum = 0;
  /// The base amount of goods.
  int awardNum = 0;

  /// Run when shown, before Refresh.
  virtual void OnBaseEnable() {}
  /// Run when hidden.
  virtual void OnBaseDisable() {}
  /// Show the offer's current state.
  virtual void Refresh() {}
  /// The buy button.
  virtual void Btn_OnBuyClick() {}

  /// Send the shop purchase record for propId.
  void DoStatistics(const std::string& propId);
  /// Return the coin factor of the highest passed normal level (1 without a row).
  float PassLevelRevise() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
