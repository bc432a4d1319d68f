/*
 * Runs a start action that the opener passes in through the tip's parameter. OnEnable subscribes
 * to parameter changes and SetParamas stores the delegate. The plain start button runs it at once,
 * while the video button runs it from CallBack once the ad reports success. Both paths run the
 * action first and hide the tip afterwards.
 */
#include "screens/level/HintPassLevelTip.h"

#include "battle/SceneControl.h"
#include "core/data/PersonalActionMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

void HintPassLevelTip::Layout(engine::GameObject& root, HintPassLevelTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 700}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 250}, {800, 120}, "Your traps may be too weak for this stage");
  UILayout::Button(root, "LevelUpBtn", {0, 60}, {500, 120}, "Upgrade cards")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnReturnLevelUpClick(); });
  UILayout::Button(root, "StartBtn", {0, -90}, {500, 120}, "Start")->onClick.Add(&tip, [&tip] { tip.Btn_OnStartGameClick(); });
  UILayout::Button(root, "VedioStartBtn", {0, -240}, {500, 120}, "Cards +2 and start", "btn_video")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnTempLevelUpOnStartGameClick(); });
}

void HintPassLevelTip::Awake() { _tip = this; }

// Records the ad offer each time the tip is enabled, whether or not the video is then watched.
void HintPassLevelTip::OnEnable() {
  StatisticsControl::Instance(world()).DoStatistics_AdShow(static_cast<int>(AdLocation::TempLevelUpCard));
  onParamChange.Add(this, [this](ParamsPtr p) { SetParamas(p); });
}

void HintPassLevelTip::OnDisable() { onParamChange.RemoveAll(this); }

void HintPassLevelTip::SetParamas(const ParamsPtr& p) {
  // Cleared first, so a null parameter or one of another kind leaves no action from an earlier
  // opening; the start button then only hides the tip.
  OnStartGameAction = nullptr;
  if (p && p->kind() == Params::ParamKind::Del) OnStartGameAction = p->GetDel();
}

void HintPassLevelTip::Btn_OnReturnLevelUpClick() {
  world().Get<PersonalActionMgr>().OnTurnMenuAction.Raise(MenuItemType::Card);
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::HintPassLevelTip);
}

void HintPassLevelTip::Btn_OnStartGameClick() {
  // A copy: the start action may open this tip again and replace its action.
  std::function<void()> start = OnStartGameAction;
  if (start) start();
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::HintPassLevelTip);
}

void HintPassLevelTip::Btn_OnTempLevelUpOnStartGameClick() {
  engine::World& w = world();
  const int levelId = SceneControl::NormalLevelConvert(w);
  engine::Ref<HintPassLevelTip> me = this;
  SDKControl::Instance(w).ShowAd(levelId, AdLocation::TempLevelUpCard, [me](bool ok) {
    // Ignore an answer that comes after the tip was closed: its start action is stale.
    if (me && me->isActiveAndEnabled()) me->CallBack(ok);
  });
}

void HintPassLevelTip::CallBack(bool isSuccess) {
  // Without success the tip stays open and the player can still pick another button.
  if (!isSuccess) return;
  engine::World& w = world();
  // Set before the start action runs, so the battle it starts can already see the flag.
  if (SceneControl* sc = SceneControl::Instance(w)) sc->isTempLevelUpCard = true;
  std::function<void()> start = OnStartGameAction;
  if (start) start();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::HintPassLevelTip);
}

void HintPassLevelTip::VisitFields(engine::FieldVisitor& v) { NewUITip::VisitFields(v); }

}  // namespace game
