/*
 * Runs the dialog that offers one packet of coins. OnEnable fixes the packet's size and shows it;
 * the player then pays diamonds or watches a video, and both routes end in GetAward, which credits
 * that same amount and closes. Since the size is stored in intervalGoldNum, the label and the
 * credit agree even if level progress changes in between.
 */
#include "screens/shop/GoldNumDlg.h"

#include <algorithm>
#include <cmath>

#include "core/config/LevelInfo.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "core/services/GameManager.h"
#include "core/ui/DlgAction.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"

namespace game {

void GoldNumDlg::Layout(engine::GameObject& root, GoldNumDlg& dlg) {
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {800, 700});
  root.AddComponent<DlgAction>()->target = &panel->transform();
  UILayout::Image(*panel, "GoldIcon", {0, 150}, {200, 200}, "icon_coin");
  dlg.powTrans = &panel->transform().Find("GoldIcon")->gameObject()->transform();
  dlg.goldNumText = UILayout::Label(*panel, "GoldNum", {0, 10}, {500, 70}, "");
  engine::UIButton* buy = UILayout::Button(*panel, "DiamondBuyBtn", {-180, -200}, {300, 130}, "");
  buy->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnDiamondBuyClick(); });
  dlg.diamondText = UILayout::Label(*buy->gameObject(), "Diamond", {0, 0}, {280, 60}, "");
  dlg.powImageTrans = &buy->transform();
  UILayout::Button(*panel, "VideoBtn", {180, -200}, {300, 130}, "Free", "button_video")
      ->onClick.Add(&dlg, [&dlg] { dlg.GetPowByWatchVideo(); });
  UILayout::Button(*panel, "ExitBtn", {340, 300}, {90, 90}, "X")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnExitClick(); });
}

// The price is written once here, while the coin amount is worked out again at each showing.
void GoldNumDlg::Awake() {
  if (diamondText) diamondText->text = std::to_string(diamondNum);
}

void GoldNumDlg::OnEnable() {
  engine::World& w = world();
  ScreenFx::AdShow(w, AdLocation::GoldDlg_FreeGold);
  intervalGoldNum = GetGoldNum(goldNum);
  if (goldNumText) goldNumText->text = "+" + Common::ConvertIntToString(intervalGoldNum);
}

int GoldNumDlg::GetGoldNum(int baseNum) const {
  const LevelDataMgr& levels = world().Get<LevelDataMgr>();
  const LevelInfo* row = levels.GetLevelInfo(levels.GetMaxPassLevelByDifficulty(1));
  const float r = row ? row->boxNumberRevise : 1.0f;
  const double raw = std::nearbyint(static_cast<double>(r) * baseNum);
  // A table factor may be anything: keep the packet within an int.
  const long long rounded = static_cast<long long>(std::clamp(raw, -2.0e9, 2.0e9));
  return static_cast<int>(std::max<long long>(100, rounded / 10 * 10));
}

void GoldNumDlg::Btn_OnDiamondBuyClick() {
  // The callback holds a reference it can test, not a bare this, so an answer that comes after the
  // dialog is gone is dropped.
  engine::Ref<GoldNumDlg> self(this);
  world().Get<CurrencyMgr>().Buy(
      CurrencyType::Diamond, diamondNum,
      [self](bool ok) {
        if (!self) return;
        if (ok)
          self->GetAward(CurrencyChannel::Normal);
        else
          ScreenFx::Toast(self->world(), self->powImageTrans.Get(), "Not enough Diamonds!");
      },
      202);
}

void GoldNumDlg::GetPowByWatchVideo() {
  ScreenFx::ShowVideo(world(), AdLocation::GoldDlg_FreeGold,
                      ScreenFx::Guard(this, &GoldNumDlg::CallBack));
}

void GoldNumDlg::CallBack(bool isSuccess) {
  engine::World& w = world();
  // Comes before the success check, so game speed returns to normal after a failed video too.
  w.Get<GameManager>().SetTimeScale(1.0f);
  if (!isSuccess) return;
  GetAward(CurrencyChannel::Vedio);
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void GoldNumDlg::GetAward(CurrencyChannel channel) {
  engine::World& w = world();
  CurrencyMgr& money = w.Get<CurrencyMgr>();
  // Uses the amount shown on the label rather than calling GetGoldNum again.
  money.AddCurrency(CurrencyType::Gold, intervalGoldNum, 202);
  money.AddCurrencyNew(channel, CurrencyType::Gold, intervalGoldNum);
  Hide();
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreateGoldEffect(powTrans.Get());
}

// Closes through the DlgAction animation when one is attached, whereas GetAward hides the dialog
// directly.
void GoldNumDlg::Btn_OnExitClick() {
  if (auto* action = GetComponent<DlgAction>())
    action->Hide();
  else
    Hide();
}

void GoldNumDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("goldNum", goldNum);
  v.Field("diamondNum", diamondNum);
  v.Field("goldNumText", goldNumText);
  v.Field("diamondText", diamondText);
  v.Field("powImageTrans", powImageTrans);
  v.Field("intervalGoldNum", intervalGoldNum);
  v.Field("powTrans", powTrans);
}

}  // namespace game
