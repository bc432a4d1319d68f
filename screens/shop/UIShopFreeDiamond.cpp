/*
 * Pays awardNum diamonds for a rewarded video, up to a daily count kept by ShopMgr. Refresh copies
 * that count into number, which Btn_OnBuyClick tests before it starts the video; CallBack then
 * pays and refreshes.
 */
#include "screens/shop/UIShopFreeDiamond.h"

#include "core/data/CurrencyMgr.h"
#include "core/data/ShopMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"

namespace game {

void UIShopFreeDiamond::Refresh() {
  number = world().Get<ShopMgr>().GetFreeDiamondNumber();
  if (payText) payText->text = "Free";
  if (awardText) awardText->text = "x" + std::to_string(awardNum);
  if (freeNumText) freeNumText->text = "Remaining today: " + std::to_string(number);
}

void UIShopFreeDiamond::Btn_OnBuyClick() {
  if (number <= 0) {
    ScreenFx::Toast(world(), &transform(), "Not enough Draws");
    return;
  }
  ScreenFx::ShowVideo(world(), AdLocation::Shop_FreeDiamond,
                      ScreenFx::Guard(this, &UIShopFreeDiamond::CallBack));
}

// An unsuccessful video returns before the counter is touched. On success the draw is spent before
// Refresh, which reads the counter again; otherwise number would still allow the draw just used.
void UIShopFreeDiamond::CallBack(bool success) {
  if (!success) return;
  engine::World& w = world();
  w.Get<ShopMgr>().SpendFreeDiamondNum();
  CurrencyMgr& money = w.Get<CurrencyMgr>();
  money.AddCurrency(CurrencyType::Diamond, awardNum, 103);
  money.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Diamond, awardNum);
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreateDiamondEffect(&transform());
  Refresh();
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void UIShopFreeDiamond::VisitFields(engine::FieldVisitor& v) {
  UIShopItem::VisitFields(v);
  v.Field("freeNumText", freeNumText);
  v.Field("number", number);
}

}  // namespace game
