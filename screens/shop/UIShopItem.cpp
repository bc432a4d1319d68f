/*
 * Gives the shop offers their common life cycle, purchase record and progress factor. Derived
 * offers override the hooks that OnEnable and OnDisable call, rather than those two methods.
 */
#include "screens/shop/UIShopItem.h"

#include "battle/SceneControl.h"
#include "core/config/LevelInfo.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"

namespace game {

void UIShopItem::OnEnable() {
  // OnBaseEnable comes first, so whatever an offer sets up there is in place when Refresh draws
  // it.
  OnBaseEnable();
  Refresh();
}

void UIShopItem::OnDisable() { OnBaseDisable(); }

void UIShopItem::DoStatistics(const std::string& propId) {
  engine::World& w = world();
  const CurrencyMgr& money = w.Get<CurrencyMgr>();
  StatisticsControl::Instance(w).DoStatistics_Shop(
      2, 0, money.GetCurrencyByType(CurrencyType::Gold),
      money.GetCurrencyByType(CurrencyType::Diamond), w.Get<PowMgr>().curPow(),
      w.Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1), propId);
  SceneControl::ShopStatistics(w, propId);
}

float UIShopItem::PassLevelRevise() const {
  const LevelDataMgr& levels = world().Get<LevelDataMgr>();
  const LevelInfo* row = levels.GetLevelInfo(levels.GetMaxPassLevelByDifficulty(1));
  return row ? row->boxNumberRevise : 1.0f;
}

void UIShopItem::VisitFields(engine::FieldVisitor& v) {
  // The enum passes through an int and is written back, so a visitor that changes the value also
  // changes payPropType.
  int pay = static_cast<int>(payPropType);
  v.Field("payPropType", pay);
  payPropType = static_cast<ShopPayType>(pay);
  v.Field("payText", payText);
  v.Field("awardText", awardText);
  v.Field("payNum", payNum);
  v.Field("awardNum", awardNum);
}

}  // namespace game
