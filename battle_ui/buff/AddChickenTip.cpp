/*
 * Offers gold for watching a video while the battle is paused. Showing the tip resets it to the
 * offer panel; the video answer pays and then either starts a countdown or closes at once, and
 * both ways end in Close. showSerial_ ties an answer to the showing that asked for it, and
 * isCountDown blocks the buttons and further payments once the countdown runs.
 */
#include "battle_ui/buff/AddChickenTip.h"

#include <cmath>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

void AddChickenTip::Layout(engine::GameObject& root, AddChickenTip& tip) {
  engine::GameObject* offer = UILayout::Stretched(root, "NormalPanel");
  tip.normalPanel = offer;
  UILayout::Label(*offer, "Title", {0, 250}, {800, 100}, "+200 gold");
  UILayout::Button(*offer, "VedioBtn", {-200, -200}, {340, 120}, "Video")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnVedioClick(); });
  UILayout::Button(*offer, "ContinueBtn", {200, -200}, {340, 120}, "Continue")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnContinueClick(); });
  engine::GameObject* count = UILayout::Stretched(root, "CountDownPanel");
  tip.countDownPanel = count;
  tip.countDownText = UILayout::Label(*count, "CountDownText", {0, 0}, {300, 200}, "");
  // The countdown panel stays hidden until a paid video calls for it.
  count->SetActive(false);
}

void AddChickenTip::OnEnable() {
  // Raised on both showing and hiding: an ad asked for at serial 1 finds 2 after hiding and 3
  // after reopening, so its answer no longer matches.
  ++showSerial_;
  onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); });
  engine::World& w = world();
  w.Get<GameManager>().SetIsPause(true);
  StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::AddChickenByInside));
  if (engine::GameObject* g = normalPanel.Get()) g->SetActive(true);
  if (engine::GameObject* g = countDownPanel.Get()) g->SetActive(false);
  isCountDown = false;
}

void AddChickenTip::OnDisable() {
  ++showSerial_;
  isCountDown = false;
  onParamChange.RemoveAll(this);
}

void AddChickenTip::OnParam(const ParamsPtr& p) {
  // A missing parameter or one of another kind clears the callback, so one from an earlier showing
  // is not called again.
  CloseClick = p && p->kind() == Params::ParamKind::Del ? p->GetDel() : nullptr;
}

void AddChickenTip::Btn_OnVedioClick() {
  if (isCountDown) return;
  engine::World& w = world();
  // The answer can come after the tip is destroyed, so the callback holds a checked reference.
  engine::Ref<AddChickenTip> self(this);
  const uint64_t serial = showSerial_;
  SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w), AdLocation::AddChickenByInside, [self, serial](bool ok) {
    AddChickenTip* tip = self.Get();
    // One payment per showing: a late or repeated answer after the tip closed gives nothing.
    if (!tip || serial != tip->showSerial_ || !tip->isActiveAndEnabled() || tip->isCountDown) return;
    // A failed or cancelled video closes the tip without paying.
    if (!ok) return tip->Close();
    engine::World& world = tip->world();
    if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world))
      pool->SetCurChickenBtnEnum(TrapPoolSelectCtrl::ChickenBtnEnum::VideoOver);
    if (SceneControl* scene = SceneControl::Instance(world)) scene->NormalAddLevelGold(kAddGold);
    const MapControl* mc = MapControl::Instance(world);
    const EnemySpawner* spawner = mc ? mc->m_EnemySpawner.Get() : nullptr;
    // Only a spawner with isWaveStay set leads to the countdown; without a map or spawner the tip
    // closes right away.
    if (spawner && spawner->isWaveStay) {
      if (engine::GameObject* g = tip->normalPanel.Get()) g->SetActive(false);
      if (engine::GameObject* g = tip->countDownPanel.Get()) g->SetActive(true);
      tip->StartCountDown();
    } else {
      tip->EndCountDown();
    }
  });
}

void AddChickenTip::Btn_OnContinueClick() {
  if (isCountDown) return;
  Close();
}

void AddChickenTip::StartCountDown() {
  countTimes = kCountDownTime;
  isCountDown = true;
  if (countDownText) countDownText->text = std::to_string(static_cast<int>(countTimes));
}

void AddChickenTip::Update() {
  if (!isCountDown) return;
  countTimes -= engine::Time::deltaTime();
  // The fraction is cut towards zero, so 0.4 shows 0, and so does a last step to -0.01. The tip
  // closes only below zero, which leaves the 0 visible for up to a second.
  if (countDownText) countDownText->text = std::to_string(static_cast<int>(std::trunc(countTimes)));
  if (countTimes < 0.0f) EndCountDown();
}

void AddChickenTip::EndCountDown() {
  isCountDown = false;
  Close();
}

void AddChickenTip::Close() {
  // The callback is moved out and cleared before it runs, so it is called once even if it leads
  // back into Close.
  std::function<void()> cb = std::move(CloseClick);
  CloseClick = nullptr;
  if (cb) cb();
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::AddChickenTip);
}

}  // namespace game
