#pragma once
// A currency counter of the top bar (gold or diamonds): on each balance change it counts from
// the last balance it showed to the new one in ten steps of 0.1 s of real time.
#include "core/data/CurrencyMgr.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class UICurrencyShow : public engine::Behaviour<UICurrencyShow> {
 public:
  /// The currency shown (set where the counter is placed).
  CurrencyType type = CurrencyType::Gold;
  /// The balance label.
  engine::Ref<engine::UIText> currencyText;
  /// The balance the counter last finished on.
  int tempGoldCount = 0;

  /// Lay out a counter (icon, label "Num") under parent as "name"; return its component.
  static UICurrencyShow* Create(engine::GameObject& parent, const std::string& name,
                                engine::Vector2 pos, CurrencyType type);

  /// Count to the current balance of type.
  void RefreshCurrency();
  /// Stop the running count and count coinText to coinValue in changeCount steps spaceTime apart.
  void ShowCoin(engine::UIText* coinText, int coinValue, int changeCount, float spaceTime);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoutineId count_ = 0;
};

}  // namespace game
