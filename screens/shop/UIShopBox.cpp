/*
 * Sells a chest for diamonds, for a rewarded video, or for nothing during the ShopPanel_GoldBox
 * tutorial step. Refresh reads the daily counter into number and writes the labels; Btn_OnBuyClick
 * then decides from that stored number whether an offer is sold out. Each successful path opens
 * ChestDlg and sends a chest record. The diamond and video paths finish in callbacks, and there
 * the counter is spent before Refresh so that the label shows what is left.
 */
#include "screens/shop/UIShopBox.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/config/ChestConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/ShopMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Common.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/UIMgr.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/cards/ScreenFx.h"
#include "screens/chest/ChestDraw.h"

namespace game {

namespace {

void OpenChest(engine::World& w, const OpenBoxInfo& info) {
  if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowDlg(UIDlgId::ChestDlg, Params::Factory::Create(info));
}

}  // namespace

void UIShopBox::OnBaseEnable() {
  // The handler holds a raw this, so OnBaseDisable has to remove it again under the same key.
  world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.Add(
      this, [this](GuideStepEnum s) { GuideShowRefresh(s); });
  Invoke(
      [this] {
        if (cardNumberText) cardNumberText->text = "≥" + Common::ConvertIntToString(GuaranteedCards());
      },
      0.1);
}

void UIShopBox::OnBaseDisable() { world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.RemoveAll(this); }

// Adds up the minimum amounts of entries with a probability of at least 1, leaving out coins,
// diamonds and empty entries. Each amount is scaled by PassLevelRevise. A boxId without a row
// gives 0.
int UIShopBox::GuaranteedCards() const {
  engine::World& w = world();
  const ChestInfo* row = ChestDraw::chestConfig(w).GetInfo(boxId);
  if (!row) return 0;
  const float factor = PassLevelRevise();
  long long sum = 0;
  for (int s = 0; s < ChestInfo::kSlots; ++s)
    for (const auto& e : row->Slot(s)) {
      if (e.probability < 1.0f) continue;
      if (e.type == ChestItemStruct::PropsType::None || e.type == ChestItemStruct::PropsType::Coin || e.type == ChestItemStruct::PropsType::Diamond)
        continue;
      // With factor 1.2 and minNum 4, 4.8 rounds to 5; with minNum 0 the entry still counts as 1.
      // The clamp keeps the cast to an integer in range, and the final cap of 2000000000 keeps the
      // sum within int.
      const double n = std::nearbyint(static_cast<double>(factor) * e.minNum);
      sum += std::max(1LL, static_cast<long long>(std::clamp(n, -1.0e9, 1.0e9)));
    }
  return static_cast<int>(std::min<long long>(sum, 2000000000));
}

void UIShopBox::Refresh() {
  ShopMgr& shop = world().Get<ShopMgr>();
  // A video offer ignores payNum and isSuperBox. A plain diamond chest has no daily limit, so
  // number and freeNumText stay untouched for it.
  if (payPropType == ShopPayType::Vedio) {
    number = shop.GetFreeBoxNumber();
    if (payText) payText->text = "Free";
    if (freeNumText) freeNumText->text = "Remaining today: " + std::to_string(number);
    return;
  }
  if (payText) payText->text = std::to_string(payNum);
  if (isSuperBox) {
    number = shop.GetSuparBoxNumber();
    if (freeNumText) freeNumText->text = "Remaining today: " + std::to_string(number);
  }
}

void UIShopBox::GuideShowRefresh(GuideStepEnum step) {
  if (payPropType == ShopPayType::Vedio || !payText) return;
  // Only an offer whose object carries a UIGuideDriver turns to "Free"; entering any other step
  // puts the price back.
  const bool free = step == GuideStepEnum::ShopPanel_GoldBox && GetComponent<UIGuideDriver>();
  payText->text = free ? "Free" : std::to_string(payNum);
}

void UIShopBox::Btn_OnBuyClick() {
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  StatisticsControl& stats = StatisticsControl::Instance(w);
  if (payPropType == ShopPayType::Vedio) {
    if (number > 0)
      ScreenFx::ShowVideo(w, AdLocation::Shop_FreeBox, ScreenFx::Guard(this, &UIShopBox::CallBack));
    else
      ScreenFx::Toast(w, &transform(), "Not enough Draws");
    return;
  }
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  // The tutorial chest is opened without a call to Buy and without spending a daily counter.
  // Refresh at the end of this branch writes the price back over "Free".
  if (guide.CurGuideStep() == GuideStepEnum::ShopPanel_GoldBox) {
    OpenChest(w, OpenBoxInfo(boxId, levels.GetCurLevel(), false, false, true, 1.0f,
                             CurrencyChannel::Normal));
    stats.DoStatistics_BoxGet(boxId, "000000000", 4, 3, 0);
    if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    guide.AddGuideStep(GuideStepEnum::ShopPanel_GoldBox);
    Refresh();
    return;
  }
  if (isSuperBox && number <= 0) {
    ScreenFx::Toast(w, &transform(), "Not enough Draws");
    return;
  }
  // The answer to Buy may find this offer gone, so the callback holds a Ref and tests it before
  // touching any member.
  engine::Ref<UIShopBox> self(this);
  w.Get<CurrencyMgr>().Buy(
      CurrencyType::Diamond, payNum,
      [self, &w](bool ok) {
        if (!self) return;
        if (!ok) {
          ScreenFx::Toast(w, &self->transform(), "Not enough Diamonds");
          return;
        }
        if (self->isSuperBox) w.Get<ShopMgr>().SpendSuparBoxNum();
        self->Refresh();
        OpenChest(w, OpenBoxInfo(self->boxId, w.Get<LevelDataMgr>().GetModelIdByDifficulty(1),
                                 false, false, true, 1.0f, CurrencyChannel::Vedio));
        StatisticsControl::Instance(w).DoStatistics_BoxGet(self->boxId, "000000000", 3, 2, 2);
        self->DoStatistics("shop_box_buy");
      },
      106);
}

// A video that did not complete costs nothing: the daily counter, the chest, the chest record and
// the video task are all reached only on success.
void UIShopBox::CallBack(bool success) {
  if (!success) {
    engine::Log::Debug("UIShopBox: the video did not complete");
    return;
  }
  engine::World& w = world();
  w.Get<ShopMgr>().SpendFreeBoxNum();
  Refresh();
  OpenChest(w, OpenBoxInfo(boxId, w.Get<LevelDataMgr>().GetModelIdByDifficulty(1), false, false,
                           true, 1.0f, CurrencyChannel::Vedio));
  StatisticsControl::Instance(w).DoStatistics_BoxGet(boxId, "000000000", 2, 3, 0);
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void UIShopBox::VisitFields(engine::FieldVisitor& v) {
  UIShopItem::VisitFields(v);
  v.Field("freeNumText", freeNumText);
  v.Field("boxId", boxId);
  v.Field("isSuperBox", isSuperBox);
  v.Field("number", number);
  v.Field("cardNumberText", cardNumberText);
}

}  // namespace game
