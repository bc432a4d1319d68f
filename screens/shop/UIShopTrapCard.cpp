/*
 * Sells shards of the trap card that ShopMgr holds for slot itemId, for diamonds, coins or a
 * video. Refresh loads the slot's record, works out the batch size into awardNum and switches
 * between buy button and sold-out cover. Payment by currency and by video both lead to GetCard,
 * which credits that batch, uses up a purchase and refreshes.
 */
#include "screens/shop/UIShopTrapCard.h"

#include <algorithm>
#include <cmath>

#include "core/config/LevelInfo.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/ShopMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/config/TrapBoxInfo.h"
#include "core/services/CommonParameter.h"
#include "core/services/Common.h"
#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"
#include "screens/cards/TrapCardSprite.h"

namespace game {

void UIShopTrapCard::Refresh() {
  engine::World& w = world();
  trapData = w.Get<ShopMgr>().GetTrapRecordData(itemId);
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(trapData.trapId, 1);
  // A card without a config row is priced as white. White takes the first base number, blue the
  // second, and every other quality the third.
  const TrapQuality q = row ? row->trapQuality : TrapQuality::WhiteCard;
  const auto& bases = CommonParameter::trapNumberArray;
  const int base = q == TrapQuality::WhiteCard ? bases[0] : q == TrapQuality::BlueCard ? bases[1] : bases[2];
  const LevelDataMgr& levels = w.Get<LevelDataMgr>();
  // The factor comes from the level GetModelIdByDifficulty(1) names, not from the highest passed
  // level that PassLevelRevise uses.
  const LevelInfo* level = levels.GetLevelInfo(levels.GetModelIdByDifficulty(1));
  const double revise = level ? level->boxNumberRevise : 1.0;
  // With a card factor of 0.5, a level factor of 2 and a base of 10, the batch is 10 shards, or 20
  // for a video. At least 1 is given, and the cap of 1.0e9 leaves room in an int for the doubling.
  const double raw = std::nearbyint(
      static_cast<double>(w.Get<CardDataMgr>().CardCorrectPercent(trapData.trapId)) * (revise * base));
  int count = static_cast<int>(std::clamp(raw, 1.0, 1.0e9));
  if (payPropType == ShopPayType::Vedio) count *= 2;
  // awardNum is overwritten on each Refresh, so a value set on the offer beforehand has no effect
  // on the batch.
  awardNum = count;
  if (payText) payText->text = payPropType == ShopPayType::Vedio ? "Free" : std::to_string(payNum);
  if (awardText) awardText->text = "x" + Common::ConvertIntToString(count);
  if (row) {
    if (nameText) nameText->text = row->name;
    if (iconImage) iconImage->sprite = TrapCardSprite::Get(w, *row);
  }
  if (buyButtonGo) buyButtonGo->SetActive(trapData.buyNumber > 0);
  if (overGo) overGo->SetActive(trapData.buyNumber <= 0);
}

void UIShopTrapCard::Btn_OnBuyClick() {
  engine::World& w = world();
  // A sold-out slot sells nothing, whatever button reached this.
  if (trapData.buyNumber <= 0) {
    Btn_OnOverClick();
    return;
  }
  if (payPropType == ShopPayType::Vedio) {
    ScreenFx::ShowVideo(w, AdLocation::Shop_FreeCard, ScreenFx::Guard(this, &UIShopTrapCard::CallBack));
    return;
  }
  const bool diamonds = payPropType == ShopPayType::Diamond;
  engine::Ref<UIShopTrapCard> self(this);
  w.Get<CurrencyMgr>().Buy(
      diamonds ? CurrencyType::Diamond : CurrencyType::Gold, payNum,
      [self, &w, diamonds](bool ok) {
        if (!self) return;
        if (!ok) {
          ScreenFx::Toast(w, &self->transform(), diamonds ? "Not enough Diamonds" : "Not enough Coins!");
          return;
        }
        // Coins or diamonds are asked for first; the shards follow only when Buy reports success
        // and the offer still exists.
        self->GetCard();
        self->DoStatistics("shop_trap_buy");
      },
      107);
}

void UIShopTrapCard::CallBack(bool success) {
  if (!success) return;
  GetCard();
  world().Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

// The credit and the tip use the card and count on show, so both must come before BuyTrap replaces
// trapData and Refresh recomputes awardNum.
void UIShopTrapCard::GetCard() {
  engine::World& w = world();
  w.Get<CardDataMgr>().AddCardNum(trapData.trapId, awardNum);
  if (UIMgr* ui = UIMgr::Instance(w))
    ui->ShowTip(UITipId::TrapAwardTip, Params::Factory::Create(TrapBoxInfo{trapData.trapId, awardNum}));
  trapData = w.Get<ShopMgr>().BuyTrap(itemId);
  Refresh();
}

void UIShopTrapCard::Btn_OnOverClick() { ScreenFx::Toast(world(), nullptr, "Sold out"); }

void UIShopTrapCard::VisitFields(engine::FieldVisitor& v) {
  // trapData is not visited; Refresh loads it from ShopMgr by itemId.
  UIShopItem::VisitFields(v);
  v.Field("itemId", itemId);
  v.Field("nameText", nameText);
  v.Field("iconImage", iconImage);
  v.Field("buyButtonGo", buyButtonGo);
  v.Field("overGo", overGo);
}

}  // namespace game
