/*
 * Tells a tap from a long press on one pool card and draws the card's marks. OnPointerDown starts
 * a press, Update turns it into a long press after totalDelay, and OnPointerUp treats a shorter
 * one as a tap. A tap does not touch the tick: it sends a request to TrapPoolSelectCtrl, and the
 * tick changes when NewChecked or Btn_OnCheckedClick is called, which then report through
 * OnCheckedTrap. InitData has to come first, because it sets the trapId that the other methods
 * compare or send.
 */
#include "battle_ui/cards/UITrapSelectItem.h"

#include "battle/SceneControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/cards/CardVisuals.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/PersonalActionMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

namespace {
// Seconds a tap locks the card against a second tap.
constexpr double kTapLock = 0.2;
}  // namespace

void UITrapSelectItem::OnEnable() {
  // The callback holds a bare this, so OnDisable has to remove it under the same owner.
  world().Get<PersonalActionMgr>().OnTempCardLevelUpAction.Add(this, [this] { TempLevelUpChanges(); });
}

void UITrapSelectItem::OnDisable() {
  world().Get<PersonalActionMgr>().OnTempCardLevelUpAction.RemoveAll(this);
  // A hidden card can get no pointer up: end a press here, and with it the routines' lock.
  IsDown = false;
  // The tap lock is otherwise cleared by a delayed call; clearing it here lets the card take a tap
  // as soon as it is shown again.
  isPointDown = false;
}

// A table is looked up only while it is unset, so one assigned beforehand is kept and a lookup
// that found nothing is tried again by the next InitData.
void UITrapSelectItem::TakeTables() {
  if (!_trapCardSpriteListConfig) _trapCardSpriteListConfig = CardVisuals::SpriteTable(world());
  if (!_trapConfig)
    if (const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world())) _trapConfig = config->_trapConfig;
}

// May run again on the same card for another kind. Without a table row the icon, price and level
// keep what they showed. Both locks are cleared at the end, so a caller that wants the
// random-choice lock must set it after this call.
void UITrapSelectItem::InitData(int id, bool checked) {
  TakeTables();
  trapId = id;
  engine::World& w = world();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  const CardDataMgr::CardStruct* card = cards.GetCardStruct(id);
  // A trap without a card record is read at level 1, so it can still show a price and an icon.
  const int level = card ? card->level : 1;
  const TrapInfo* row = _trapConfig ? _trapConfig->GetInfo(id, level) : nullptr;

  if (row) {
    CardVisuals::SetIcon(_trapCardSpriteListConfig, iconImage.Get(), row->prefabName);
    if (engine::UIText* t = goldNumText.Get()) t->text = std::to_string(row->value);
    CardVisuals::SetLevel(lvText.Get(), row->level, false);
  }
  isChecked = checked;

  // Also brings the body back under the card if the last use left it in the highlight frame.
  SetHighlight(false);
  CheckedChange();

  isUnLocked = cards.IsOwnCard(id);
  CardVisuals::Show(maskGo.Get(), !isUnLocked);
  CardVisuals::Show(newGo.Get(), cards.IsHaveNewCard(id));

  // The third and sixth levels teach carrying these two cards.
  GuideStepEnum step = GuideStepEnum::Empty;
  if (id == static_cast<int>(TrapEnum::SpringBoard)) step = GuideStepEnum::ThirdLevel_CardSelectHint;
  if (id == static_cast<int>(TrapEnum::BoxingGlove)) step = GuideStepEnum::SixLevel_SelectBoxing;
  if (step != GuideStepEnum::Empty) {
    // Reuse the driver of an earlier InitData, so that a refilled card does not collect several.
    UIGuideDriver* d = gameObject()->GetComponent<UIGuideDriver>();
    if (!d) d = gameObject()->AddComponent<UIGuideDriver>();
    d->AddGuideStep(step, false);
    d->fingerTrans = &transform();
  }

  // The background takes its quality from the level 1 row, whatever level the card has.
  if (engine::GameObject* body = normalLoadGo.Get())
    if (const TrapInfo* first = _trapConfig ? _trapConfig->GetInfo(id, 1) : nullptr)
      CardVisuals::SetQualityBackground(bgSprites, body->GetComponent<engine::UIImage>(), first->trapQuality);

  isPointDown = false;
  SetConstantState(false);
}

// Sends the pool the wanted change, -1 for a ticked card and 1 for an unticked one, and leaves
// isChecked alone. The new mark is spent on the first tap, whichever way the card goes.
void UITrapSelectItem::Btn_OnNewSelectClick() {
  // isPress stays true after a long press until the next pointer down, so a click arriving from
  // that same press is refused here.
  if (isConstant || isPress || isPointDown) return;
  isPointDown = true;
  Invoke([this] { isPointDown = false; }, kTapLock);

  engine::World& w = world();
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w)) pool->OnNewSelectTrap(trapId, isChecked ? -1 : 1);

  CardDataMgr& cards = w.Get<CardDataMgr>();
  if (cards.IsHaveNewCard(trapId)) {
    cards.SpendNewCard(trapId);
    CardVisuals::Show(newGo.Get(), false);
  }

  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  GuideStepEnum next = GuideStepEnum::Empty;
  // The guide moves on only if it is waiting at this card's own step; a tap at another time leaves
  // it as it is.
  if (trapId == static_cast<int>(TrapEnum::SpringBoard) && guide.CurGuideStep() == GuideStepEnum::ThirdLevel_CardSelectHint)
    next = GuideStepEnum::ThirdLevel_SelectOver;
  if (trapId == static_cast<int>(TrapEnum::BoxingGlove) && guide.CurGuideStep() == GuideStepEnum::SixLevel_SelectBoxing)
    next = GuideStepEnum::SixLevel_OverSelect;
  if (next != GuideStepEnum::Empty) {
    guide.ResetGuideStep();
    if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(next)));
  }
}

// Ignores other kinds and cards the player does not own. A checkedId of -1 unticks, and any other
// value, 0 included, ticks.
void UITrapSelectItem::NewChecked(int id, int checkedId) {
  if (id != trapId || !isUnLocked) return;
  isChecked = checkedId != -1;
  CheckedChange();
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world())) pool->OnCheckedTrap(trapId, isChecked);
}

void UITrapSelectItem::Btn_OnCheckedClick(int checkedId) {
  isChecked = checkedId != -1;
  CheckedChange();
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world())) pool->OnCheckedTrap(trapId, isChecked);
}

void UITrapSelectItem::Btn_OnSelectClick() {
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world())) pool->OnSelectTrap(trapId);
}

// An id that is not this card's removes the highlight, so passing one id to several cards leaves
// at most the matching kind lit.
void UITrapSelectItem::Selected(int id) { SetHighlight(id == trapId && isUnLocked); }

void UITrapSelectItem::SetHighlight(bool on) {
  engine::GameObject* frame = selectGo.Get();
  CardVisuals::Show(frame, on);
  if (engine::GameObject* body = normalLoadGo.Get()) {
    // The body goes under the frame only while lit; otherwise it returns to the card, or it would
    // stay inside the hidden frame. With no frame it remains under the card.
    engine::Transform* parent = on && frame ? &frame->transform() : &transform();
    if (body->transform().parent() != parent) body->transform().SetParent(parent, false);
  }
}

void UITrapSelectItem::ResetInfo() {
  isChecked = false;
  CheckedChange();
}

void UITrapSelectItem::SetConstantState(bool isCon) {
  isConstant = isCon;
  CardVisuals::Show(constantGo.Get(), isCon);
}

void UITrapSelectItem::CheckedChange() {
  CardVisuals::Show(checkedGo.Get(), isChecked);
  CardVisuals::Show(upBtnGo.Get(), !isChecked);
  CardVisuals::Show(downBtnGo.Get(), isChecked);
}

// Without a spawner or a temporary row the level text stays as it was.
void UITrapSelectItem::TempLevelUpChanges() {
  const TrapSpawner* spawner = TrapSpawner::Instance(world());
  const TrapInfo* row = spawner ? spawner->GetTempTrapInfo(trapId) : nullptr;
  if (!row) return;
  const SceneControl* sc = SceneControl::Instance(world());
  CardVisuals::SetLevel(lvText.Get(), row->level, sc && sc->isTempLevelUpCard);
}

void UITrapSelectItem::OnPointerDown(engine::PointerEventData&) {
  IsDown = true;
  LastDownTime = static_cast<float>(world().time().time);
  isPress = false;
}

void UITrapSelectItem::Update() {
  if (!IsDown || isPress) return;
  // With totalDelay 1.5 and a pointer down at 10.0, frames before 11.5 return here and the first
  // one at or after it opens the panel.
  if (static_cast<float>(world().time().time) - LastDownTime < totalDelay) return;
  // Set before the panel opens, so one press opens it once and its release is not taken for a tap.
  isPress = true;
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world()))
    pool->ShowTrapInfo(trapId, gameObject()->GetComponent<engine::UIRect>());
}

// Shared by lift and exit. It leaves isPress set, which Btn_OnNewSelectClick relies on.
void UITrapSelectItem::ReleasePress() {
  IsDown = false;
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world())) pool->HideTrapInfo();
}

void UITrapSelectItem::OnPointerUp(engine::PointerEventData& e) {
  // The card takes the press (it listens for the long press), so no click ever reaches its select
  // button: a short press that lifts over the card is the tap. A click that does reach the button
  // is caught by the tap lock.
  const engine::GameObject* over = e.pointerCurrentRaycast.Get();
  // Must be worked out before ReleasePress, which clears IsDown.
  const bool tap = IsDown && !isPress && e.eligibleForClick && over &&
                   (over == gameObject() || gameObject()->transform().IsAncestorOf(&over->transform()));
  ReleasePress();
  if (tap) Btn_OnNewSelectClick();
}

// Leaving the card ends the press for good: sliding back and lifting finds IsDown false and is no
// tap.
void UITrapSelectItem::OnPointerExit(engine::PointerEventData&) { ReleasePress(); }

void UITrapSelectItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("trapId", trapId);
  v.Field("selectGo", selectGo);
  v.Field("iconImage", iconImage);
  v.Field("checkedGo", checkedGo);
  v.Field("goldNumText", goldNumText);
  v.Field("lvText", lvText);
  v.Field("upBtnGo", upBtnGo);
  v.Field("downBtnGo", downBtnGo);
  v.Field("normalLoadGo", normalLoadGo);
  v.Field("maskGo", maskGo);
  v.Field("newGo", newGo);
  v.Field("bgSprites", bgSprites);
  v.Field("isChecked", isChecked);
  v.Field("isUnLocked", isUnLocked);
  v.Field("constantGo", constantGo);
  v.Field("isConstant", isConstant);
  v.Field("totalDelay", totalDelay);
}

}  // namespace game
