/*
 * Runs one gift button: its countdown is refreshed from the gift manager on every update, and a
 * press is handled by kind. For kinds other than Free the press opens the gift tip with the kind
 * as parameter, and payment happens there. Free is paid here from the manager's row and then ended
 * through AdvertiseGiftControl.
 */
#include "screens/gifts/AdvertiseGiftItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"
#include "screens/gifts/AdvertiseGiftControl.h"

namespace game {

std::string AdvertiseGiftItem::FormatTime(float seconds) {
  // Whole seconds, truncated; a negative or broken value reads as none left.
  const long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long>(std::min(seconds, 3.6e7f)) : 0;
  // The cap of 3.6e7 seconds gives at most "600000:00", nine characters, so the text fits the
  // buffer.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", total / 60, total % 60);
  return buf;
}

void AdvertiseGiftItem::InitData(AdvertiseGiftEnum kind) { giftEnum = kind; }

void AdvertiseGiftItem::Update() { UpdateTimer(); }

void AdvertiseGiftItem::UpdateTimer() {
  // The time left is read afresh rather than counted down here, so the button holds no clock that
  // could drift from the manager's.
  if (timeText) timeText->text = FormatTime(world().Get<AdvertiseGiftMgr>().GetSurplusTime(giftEnum));
}

void AdvertiseGiftItem::Btn_OnOpenClick() {
  engine::World& w = world();
  if (giftEnum != AdvertiseGiftEnum::Free) {
    if (UIMgr* ui = UIMgr::Instance(w))
      ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(static_cast<int>(giftEnum)));
    return;
  }
  // The free gift pays its coins and diamonds here; it brings no chest and no cards.
  if (const AdvertiseGiftInfo* row = w.Get<AdvertiseGiftMgr>().GetAdvertiseGiftInfo(AdvertiseGiftEnum::Free)) {
    CurrencyMgr& currency = w.Get<CurrencyMgr>();
    UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
    // An amount of 0 skips the effect as well as both currency calls.
    if (row->diamondNum > 0) {
      if (fx) fx->CreateDiamondEffect_Little(&transform());
      currency.AddCurrency(CurrencyType::Diamond, row->diamondNum, kFreeGiftSceneCode);
      currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Diamond, row->diamondNum);
    }
    if (row->goldNum > 0) {
      if (fx) fx->CreateGoldEffect_Little(&transform());
      currency.AddCurrency(CurrencyType::Gold, row->goldNum, kFreeGiftSceneCode);
      currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, row->goldNum);
    }
  }
  // Stands outside the row check, so a free gift without a row pays nothing but still ends.
  if (AdvertiseGiftControl* control = AdvertiseGiftControl::Instance(w)) control->RefreshItem(AdvertiseGiftEnum::Free);
  else AdvertiseGiftControl::EndGift(w, AdvertiseGiftEnum::Free);  // paid: it must not pay twice
}

void AdvertiseGiftItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("timeText", timeText);
  v.Field("giftEnum", giftEnum);
}

}  // namespace game
