/*
 * Runs the button panel of one trap: turning, deleting, buying or selling it. InitData binds the
 * trap and sets up the buttons, and the handlers then work on that trap through a reference that
 * may have gone empty. Buying and selling go through the spawner and finish in its callbacks.
 * Enabling the panel slows the game unless it is paused, and disabling it has SceneControl set the
 * time scale again.
 */
#include "battle/trap/TrapBoxUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneControl.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapLinks.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/GuideMarks.h"
#include "core/services/Factory.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "battle/trap/TrapSpawner.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

// Copies the template fields only. The bound trap, the purchase flag and the sequence are left
// out, so a copy needs its own InitData.
TrapBoxUI::TrapBoxUI(const TrapBoxUI& o)
    : Behaviour(o),
      lookAtPos(o.lookAtPos),
      deleteBtnGo(o.deleteBtnGo),
      turnRoundRightBtnGo(o.turnRoundRightBtnGo),
      teurnRoundLeftBtnGo(o.teurnRoundLeftBtnGo),
      buyBtnGo(o.buyBtnGo),
      sellBtnGo(o.sellBtnGo),
      sellText(o.sellText),
      horizonLimintF(o.horizonLimintF),
      turnRightStep(o.turnRightStep),
      turnLeftStep(o.turnLeftStep) {}

void TrapBoxUI::Wire(engine::GameObject* button, std::function<void()> fn) {
  if (!button) return;
  if (auto* b = button->GetComponent<engine::UIButton>()) b->onClick.Add(this, std::move(fn));
}

void TrapBoxUI::Awake() {
  Wire(deleteBtnGo.Get(), [this] { Btn_OnDeleteClick(); });
  // The step is read at the click, not here, so a later change to turnRightStep takes effect.
  Wire(turnRoundRightBtnGo.Get(), [this] { Btn_OnNewTurnRoundClick(turnRightStep); });
  Wire(teurnRoundLeftBtnGo.Get(), [this] { Btn_OnNewTurnRoundClick(turnLeftStep); });
  Wire(buyBtnGo.Get(), [this] { Btn_OnSureClick(); });
  Wire(sellBtnGo.Get(), [this] { Btn_OnSellClick(); });
  // The placing lessons point at the one button they leave enabled.
  using S = GuideStepEnum;
  GuideMarks::Mark(buyBtnGo.Get(), {S::FirstLevel_BuyButton, S::FirstLevel_BuyButton_2, S::ThirdLevel_SpringBordBuy,
                                    S::SixLevel_BuyButton});
  GuideMarks::Mark(turnRoundRightBtnGo.Get(), {S::FirstLevel_SelectDirection});
  GuideMarks::Mark(teurnRoundLeftBtnGo.Get(), {S::ThirdLevel_SpringBordRotate});
}

void TrapBoxUI::OnEnable() {
  auto& gm = world().Get<GameManager>();
  if (!gm.IsPause()) gm.SetTimeScale(kSlowTimeScale);
}

void TrapBoxUI::OnDisable() { RestoreTimeScale(); }

// The handlers call this besides OnDisable, so it can run twice for one closing.
void TrapBoxUI::RestoreTimeScale() {
  if (SceneControl* scene = SceneControl::Instance(world())) scene->ChangeTimeScale();
}

void TrapBoxUI::RaiseAllWalls() {
  MapControl* maps = MapControl::Instance(world());
  if (MapClip* map = maps ? maps->m_MapClip.Get() : nullptr) map->OnReplaceWallTweenAction.Raise({-1.0f, -1.0f});
}

// The trap must be bound before SetBtnActive, which reads it. Scale and sequence are reset because
// a closing tween may have been cut short, leaving the panel shrunk and about to hide itself.
void TrapBoxUI::InitData(TrapBox* box) {
  parentTrapBox = box;
  isBuy = box && box->isBuy;
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  ResetSequence();
  SetBtnActive();
}

void TrapBoxUI::ResetSequence() {
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence = engine::Tweens::Sequence();
  // Runs the sequence on unscaled time, so the slowed game does not slow the panel.
  m_Sequence->SetUpdate(true);
}

void TrapBoxUI::SetBtnActive() {
  TrapBox* t = parentTrapBox.Get();
  if (!t) return;
  const bool unbought = !t->isBuy;
  auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  };
  auto interactable = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go)
      if (auto* b = go->GetComponent<engine::UIButton>()) b->interactable = on;
  };
  show(deleteBtnGo, unbought);
  show(turnRoundRightBtnGo, unbought);
  show(teurnRoundLeftBtnGo, unbought);
  show(buyBtnGo, unbought);
  show(sellBtnGo, !unbought);
  if (engine::UIText* label = sellText.Get()) {
    // The label's parent is switched rather than the label, so whatever surrounds the price
    // disappears with it.
    if (engine::Transform* parent = label->transform().parent()) parent->gameObject()->SetActive(!unbought);
    label->text = std::to_string(TrapSpawner::SellPrice(*t));
  }
  // With one fitting facing a turn would end where it began, and a count of 0 (no cell, or off the
  // taught cell) disables turning as well.
  const bool turns = t->GetDirectionNumber() > 1;
  interactable(turnRoundRightBtnGo, turns);
  interactable(teurnRoundLeftBtnGo, turns);
  interactable(deleteBtnGo, true);
  interactable(buyBtnGo, true);
  interactable(sellBtnGo, true);
}

// The panel closes even when the trap is already gone.
void TrapBoxUI::Btn_OnDeleteClick() {
  if (TrapBox* t = parentTrapBox.Get()) t->DeleteTrap();
  gameObject()->SetActive(false);
  RestoreTimeScale();
  RaiseAllWalls();
}

void TrapBoxUI::Btn_OnSureClick() {
  TrapBox* t = parentTrapBox.Get();
  if (!t) return;
  const GroundUnit* cell = t->curGroundUnit.Get();
  // On a cell that does not fit, the click does nothing and the panel stays open.
  if (!cell || !cell->CompareTrap(*t)) return;
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (!spawner) return;
  engine::Ref<TrapBox> ref(t);
  // A refused purchase, or a trap destroyed before the answer, leaves everything as it was.
  spawner->BuyTrap(t->m_TrapInfo.value, [this, ref](bool ok) {
    if (!ok || !ref) return;
    SureClick();
    isBuy = true;
    engine::World& w = world();
    NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
    UIMgr* ui = UIMgr::Instance(w);
    // Kept in a local because the choices below still need the step after ResetGuideStep.
    const GuideStepEnum step = guide.CurGuideStep();
    if (step == GuideStepEnum::FirstLevel_BuyButton || step == GuideStepEnum::FirstLevel_BuyButton_2) {
      if (ui) ui->HideTip(UITipId::NoviceGuideTip);
      guide.ResetGuideStep();
      // The first buy step leads on to the wall thorn lesson, the second to the end of the level's
      // guide.
      const GuideStepEnum next = step == GuideStepEnum::FirstLevel_BuyButton ? GuideStepEnum::FirstLevel_WallThornTeaching
                                                                               : GuideStepEnum::FirstLevel_End;
      if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(next)));
    } else if (step == GuideStepEnum::SixLevel_BuyButton || step == GuideStepEnum::ThirdLevel_SpringBordBuy) {
      if (ui) ui->HideTip(UITipId::NoviceGuideTip);
      guide.ResetGuideStep();
      // These two lessons show no further tip: the finished step is handed to the guide and the
      // pause is lifted.
      guide.AddGuideStep(step);
      w.Get<GameManager>().SetIsPause(false);
    }
  });
}

// The spawner's temporary state is settled even if the trap is gone. The trap is initialised
// before OnBuyTrapAction is raised, so listeners find it placed and running.
void TrapBoxUI::SureClick() {
  TrapBox* t = parentTrapBox.Get();
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (spawner) spawner->SetTempTrapState();
  if (!t) return;
  t->TrapInitData();
  RestoreTimeScale();
  if (spawner) spawner->OnBuyTrapAction.Raise(static_cast<int>(t->trapEnum()));
}

void TrapBoxUI::Btn_OnNewTurnRoundClick(int num) {
  if (TrapBox* t = parentTrapBox.Get()) t->NewTurnRound(num);
}

// Shrinks the panel to a tenth in 0.2 seconds, then hides it. Full scale returns only after
// hiding, so the panel does not flash up large and its next opening starts at normal size.
void TrapBoxUI::CloseUITween() {
  ResetSequence();
  m_Sequence->Append(engine::Tweens::DoScale(transform(), 0.1f, 0.2f))
      ->AppendCallback(
          [this] {
            gameObject()->SetActive(false);
            transform().SetLocalScale({1.0f, 1.0f, 1.0f});
          },
          this);
}

void TrapBoxUI::Btn_OnSellClick() {
  TrapBox* t = parentTrapBox.Get();
  if (!t) return;
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::SellTrap);
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (!spawner) return;
  engine::Ref<TrapBox> ref(t);
  // The price is worked out while the trap still exists; the trap is deleted only in the callback.
  // The time scale is restored there at once, without waiting for the closing tween to disable the
  // panel.
  spawner->SellTrap(TrapSpawner::SellPrice(*t), [this, ref] {
    if (TrapBox* sold = ref.Get()) sold->DeleteTrap();
    CloseUITween();
    RestoreTimeScale();
    RaiseAllWalls();
  });
}

// Enables the four buttons, then disables all but the one the lesson needs; the sell button is
// untouched. It overrides what SetBtnActive decided about turning, and a later InitData undoes it,
// so call it after InitData.
void TrapBoxUI::SetButtonInteractable(GuideStepEnum guideStep) {
  auto set = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go)
      if (auto* b = go->GetComponent<engine::UIButton>()) b->interactable = on;
  };
  set(turnRoundRightBtnGo, true);
  set(teurnRoundLeftBtnGo, true);
  set(deleteBtnGo, true);
  set(buyBtnGo, true);
  switch (static_cast<int>(guideStep)) {
    // These steps leave only the buy button usable.
    case 107:
    case 110:
    case 599:
    case 799:
      set(turnRoundRightBtnGo, false);
      set(teurnRoundLeftBtnGo, false);
      set(deleteBtnGo, false);
      break;
    // Only the right turn stays usable.
    case 109:
      set(buyBtnGo, false);
      set(teurnRoundLeftBtnGo, false);
      set(deleteBtnGo, false);
      break;
    // Only the left turn stays usable.
    case 508:
      set(turnRoundRightBtnGo, false);
      set(buyBtnGo, false);
      set(deleteBtnGo, false);
      break;
    default: break;
  }
}

void TrapBoxUI::UpdateUIPosition(const engine::Transform& tf) {
  const UIDynamicEffectMgr* effects = UIDynamicEffectMgr::Instance();
  auto* rect = GetComponent<engine::UIRect>();
  if (!effects || !rect) return;
  const engine::Vector3 p = effects->WorldToScreen(&tf);
  const int half = world().Get<engine::Screen>().width() / 2;
  // Keeps the panel within a share of the half width. With a width of 1080 and horizonLimintF 0.8
  // the limit is 432, so x 500 becomes 432 and x -500 becomes -432. The absolute value keeps the
  // clamp's bounds in order if the field is negative. The height is not limited.
  const float limit = std::abs(horizonLimintF) * static_cast<float>(half);
  rect->SetAnchoredPosition({std::clamp(p.x, -limit, limit), p.y});
}

// Lists the same fields as the copy constructor; a new template field belongs in both.
void TrapBoxUI::VisitFields(engine::FieldVisitor& v) {
  v.Field("lookAtPos", lookAtPos);
  v.Field("deleteBtnGo", deleteBtnGo);
  v.Field("turnRoundRightBtnGo", turnRoundRightBtnGo);
  v.Field("teurnRoundLeftBtnGo", teurnRoundLeftBtnGo);
  v.Field("buyBtnGo", buyBtnGo);
  v.Field("sellBtnGo", sellBtnGo);
  v.Field("sellText", sellText);
  v.Field("horizonLimintF", horizonLimintF);
  v.Field("turnRightStep", turnRightStep);
  v.Field("turnLeftStep", turnLeftStep);
}

}  // namespace game
