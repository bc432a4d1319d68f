/*
 * Holds the battle paused while it offers a house repair for a video. The opener's callback
 * arrives through onParamChange and is kept in CloseClick; both buttons end in Close, which runs
 * it and hides the tip. showSerial_ ties a video's answer to the showing that asked for it.
 */
#include "battle_ui/buff/RecoveryHpTip.h"

#include "battle/SceneControl.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Debugger.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

void RecoveryHpTip::Layout(engine::GameObject& root, RecoveryHpTip& tip) {
  UILayout::Label(root, "Title", {0, 250}, {800, 100}, "Repair the farm house?");
  UILayout::Button(root, "RecoveryBtn", {-200, -200}, {340, 120}, "Repair")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnRecoveryClick(); });
  UILayout::Button(root, "ContinueBtn", {200, -200}, {340, 120}, "Continue")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnContinueClick(); });
}

void RecoveryHpTip::OnEnable() {
  // Raised on enable and on disable, so a reopened tip has a new number: shown at 1, hidden at 2,
  // shown again at 3, and an answer carrying 1 no longer matches.
  ++showSerial_;
  onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); });
  engine::World& w = world();
  w.Get<GameManager>().SetIsPause(true);
  StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::RecoveryHouse));
}

void RecoveryHpTip::OnDisable() {
  ++showSerial_;
  onParamChange.RemoveAll(this);
}

void RecoveryHpTip::OnParam(const ParamsPtr& p) {
  // Anything but a callback leaves nothing to run: an earlier opener's callback must not run now.
  CloseClick = p && p->kind() == Params::ParamKind::Del ? p->GetDel() : nullptr;
}

void RecoveryHpTip::Btn_OnRecoveryClick() {
  engine::World& w = world();
  engine::Ref<RecoveryHpTip> self(this);
  const uint64_t serial = showSerial_;
  SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w), AdLocation::RecoveryHouse, [self, serial](bool ok) {
    RecoveryHpTip* tip = self.Get();
    // A late answer after the tip closed must neither heal nor run the opener's callback again.
    if (!tip || serial != tip->showSerial_ || !tip->isActiveAndEnabled()) return;
    // A video that was not completed heals nothing but still closes the tip and runs the callback.
    if (ok) tip->Repair();
    tip->Close();
  });
}

// Heals the house, then raises the selection event with the indexes of the matching low-quality
// overall rows. The list is empty when the table is missing or no row fits, and the event is
// raised all the same.
void RecoveryHpTip::Repair() {
  engine::World& w = world();
  if (SceneControl* sc = SceneControl::Instance(w)) sc->Buff_AdditionLevelHp(kRepairHp);
  std::vector<int> heals;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  if (const WaveSelectConfig* table = config ? config->_waveSelectConfig.get() : nullptr)
    for (const WaveSelectInfo* row : table->GetInfoList(AdditionQuality::Low, AdditionType::OverAllBuff))
      if (row && row->upType == UpType::Other && row->additionId == 2) heals.push_back(row->index);
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) ctrl->OnAdditionSelectEffectAction.Raise(heals);
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void RecoveryHpTip::Btn_OnContinueClick() { Close(); }

void RecoveryHpTip::Close() {
  engine::World& w = world();
  Debugger::Log("CloseClick......");
  // Taken out of the member before it runs, so a callback that leads back into Close finds nothing
  // to run a second time.
  std::function<void()> cb = std::move(CloseClick);
  CloseClick = nullptr;
  if (cb) cb();
  // Set after the callback, so the battle ends up paused whatever the callback did to the pause.
  w.Get<GameManager>().SetIsPause(true);
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::RecoveryHpTip);
}

}  // namespace game
