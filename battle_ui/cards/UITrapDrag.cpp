/*
 * Turns a drag on a card slot into a ghost trap run by the trap spawner. OnBeginDrag accepts or
 * refuses the gesture, the first pointer exit creates the ghost and may slow the battle, OnDrag
 * moves it from cell to cell, and OnEndDrag passes the release on. isDrag and isPointExit carry
 * the progress between these calls, so a refused gesture has no effect in the later ones. The drag
 * flag of InputTouch is raised on acceptance and lowered at the end.
 */
#include "battle_ui/cards/UITrapDrag.h"

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "core/services/GameManager.h"
#include "core/ui/UIMgr.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace game {

namespace {
// The battle runs this slowly while the player places a trap.
constexpr float kPlacingTimeScale = 0.1f;

// A missing UI manager counts as no result dialog, so the drag goes on.
bool ResultShown(engine::World& w) {
  const UIMgr* ui = UIMgr::Instance(w);
  return ui && ui->IsShowByDlg(UIDlgId::ResultDlg);
}

void SetTouchDrag(engine::World& w, bool on) {
  if (InputTouch* touch = InputTouch::Instance(w)) touch->IsDrag = on;
}
}  // namespace

void UITrapDrag::Start() {
  if (!trapChecked) trapChecked = gameObject()->GetComponent<UITrapCheckedItem>();
}

int UITrapDrag::TrapId() const {
  const UITrapCheckedItem* card = trapChecked.Get();
  return card ? card->trapId : -1;
}

void UITrapDrag::OnBeginDrag(engine::PointerEventData&) {
  engine::World& w = world();
  if (!trapChecked) trapChecked = gameObject()->GetComponent<UITrapCheckedItem>();
  const SceneControl* sc = SceneControl::Instance(w);
  const UITrapCheckedItem* card = trapChecked.Get();
  // Price and limit are tested here once; this class does not test them again if the gold changes
  // during the drag.
  if (!sc || !sc->IsFinishSelect || !card || card->trapId <= 0 || !card->IsEnoughDrag()) return;
  if (const UITrapDebuffEffect* marks = card->debuffEffectC.Get(); marks && marks->isForbidden) return;
  isDrag = true;
  SetTouchDrag(w, true);
  w.Get<NoviceGuideMgr>().OnGuideStayAction.Raise();
}

void UITrapDrag::OnPointerExit(engine::PointerEventData&) {
  if (!isDrag || isPointExit) return;
  engine::World& w = world();
  if (ResultShown(w)) return;
  TrapSpawner* spawner = TrapSpawner::Instance(w);
  if (!spawner) return;
  spawner->CreateTrapById(TrapId());
  spawner->OnCreateTrapAction.Raise(gameObject());
  // Set even when no ghost came out, so that crossing the card's edge again in the same drag does
  // not create another.
  isPointExit = true;
  // Only a ghost that exists is ever placed or cancelled, which is what restores the speed.
  if (!spawner->tempTrap) return;
  const SceneControl* sc = SceneControl::Instance(w);
  GameManager& gm = w.Get<GameManager>();
  // A paused game keeps its own time scale, and special levels keep their speed. At 0.1, ten real
  // seconds move the battle on by one.
  if (!gm.IsPause() && sc && !sc->IsSpecialLevel) gm.SetTimeScale(kPlacingTimeScale);
}

void UITrapDrag::OnDrag(engine::PointerEventData& e) {
  if (!isDrag || !isPointExit) return;
  engine::World& w = world();
  const auto hit = CardDragAim::Cast(w, e.position, engine::Layers::GroundUnit);
  if (!hit || !hit->collider) return;
  // The collider may belong to a child of the cell. A hit outside any cell sends no move to the
  // spawner.
  GroundUnit* cell = hit->collider->GetComponentInParent<GroundUnit>();
  if (!cell) return;
  if (TrapSpawner* spawner = TrapSpawner::Instance(w)) spawner->TrapMove(cell);
}

void UITrapDrag::OnEndDrag(engine::PointerEventData&) {
  engine::World& w = world();
  // Remembered before the reset, because both flags must be cleared on every path while the rest
  // runs only for an accepted drag.
  const bool accepted = isDrag;
  isDrag = false;
  isPointExit = false;
  // A refused gesture does nothing from its start to its end.
  if (!accepted) return;
  // Comes before the result test, so InputTouch is not left in its drag state when the battle ends
  // during a drag.
  SetTouchDrag(w, false);
  if (ResultShown(w)) return;
  // Also reached when the finger never left the card, so the spawner can get this call without a
  // ghost from this drag.
  if (TrapSpawner* spawner = TrapSpawner::Instance(w)) spawner->StopNewTrapDrag();
}

void UITrapDrag::VisitFields(engine::FieldVisitor& v) { v.Field("trapChecked", trapChecked); }

}  // namespace game
