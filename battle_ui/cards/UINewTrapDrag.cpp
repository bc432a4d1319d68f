/*
 * Turns one pointer drag on a card into a ghost trap and, on a good drop, a cannon shot.
 * OnBeginDrag accepts the gesture by setting isDrag, the first pointer exit asks the spawner for
 * the ghost and sets isPointExit, and OnDrag moves the ghost only while both flags are set.
 * OnEndDrag casts a last ray to decide whether a cannon takes the ghost, then clears both flags
 * for the next gesture.
 */
#include "battle_ui/cards/UINewTrapDrag.h"

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/cards/UINewTrapInfoItem.h"
#include "core/ui/UIMgr.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void UINewTrapDrag::Start() {
  if (!trapInfoItem) trapInfoItem = gameObject()->GetComponent<UINewTrapInfoItem>();
}

int UINewTrapDrag::TrapId() const {
  const UINewTrapInfoItem* card = trapInfoItem.Get();
  return card ? static_cast<int>(card->trapId) : 0;
}

void UINewTrapDrag::OnBeginDrag(engine::PointerEventData&) {
  // A second lookup in case Start found no card; without a card TrapId gives 0 and the drag is
  // refused below.
  if (!trapInfoItem) trapInfoItem = gameObject()->GetComponent<UINewTrapInfoItem>();
  const SceneControl* sc = SceneControl::Instance(world());
  if (!sc || !sc->IsFinishSelect || TrapId() <= 0) return;
  isDrag = true;
}

void UINewTrapDrag::OnPointerExit(engine::PointerEventData&) {
  // The finger can cross the card's edge several times in one drag, and the flag keeps that to one
  // ghost.
  if (!isDrag || isPointExit) return;
  engine::World& w = world();
  if (const UIMgr* ui = UIMgr::Instance(w); ui && ui->IsShowByDlg(UIDlgId::ResultDlg)) return;
  NewTrapSpawner* spawner = NewTrapSpawner::Instance(w);
  if (!spawner) return;
  spawner->DragCreateTrap(static_cast<NewTrapEnum>(TrapId()));
  // Set only after the spawner was called, so an exit turned away above can be tried again by a
  // later one.
  isPointExit = true;
}

void UINewTrapDrag::OnDrag(engine::PointerEventData& e) {
  if (!isDrag || !isPointExit) return;
  engine::World& w = world();
  const auto hit = CardDragAim::Cast(w, e.position, engine::Layers::GroundUnit);
  if (!hit || !hit->gameObject) return;
  if (NewTrapSpawner* spawner = NewTrapSpawner::Instance(w)) spawner->TrapMove(hit->gameObject->transform());
}

void UINewTrapDrag::OnEndDrag(engine::PointerEventData& e) {
  engine::World& w = world();
  if (isDrag) {
    NewTrap_ShootCannon* cannon = nullptr;
    // The release looks for the ShootCannon layer, not the ground. The collider hit may sit on a
    // child of the cannon, hence the search through the parents.
    if (const auto hit = CardDragAim::Cast(w, e.position, engine::Layers::ShootCannon); hit && hit->collider)
      cannon = hit->collider->GetComponentInParent<NewTrap_ShootCannon>();
    const bool valid = cannon && !cannon->isShoot;
    NewTrapSpawner* spawner = NewTrapSpawner::Instance(w);
    // Called for a failed drop too, so the spawner learns that the drag is over either way.
    engine::GameObject* ghost = spawner ? spawner->EndDragTrap(valid) : nullptr;
    if (valid && ghost) {
      // The cannon calls back later: the belt or this card may be gone by then.
      engine::Ref<engine::GameObject> card(gameObject());
      // The world is captured by reference and must outlive the shot; the card is held by a Ref
      // and checked when the call comes.
      cannon->CreateFlyBoom(ghost, [&w, card] {
        engine::GameObject* go = card.Get();
        if (!go) return;
        if (TrapBeltControl* belt = TrapBeltControl::Instance(w)) belt->DestroyTrap(go);
      });
    }
  }
  if (InputTouch* touch = InputTouch::Instance(w)) touch->IsDrag = false;
  isDrag = false;
  isPointExit = false;
}

void UINewTrapDrag::VisitFields(engine::FieldVisitor& v) { v.Field("trapInfoItem", trapInfoItem); }

}  // namespace game
