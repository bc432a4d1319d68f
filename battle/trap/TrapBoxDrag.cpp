/*
 * Turns pointer events on a trap into moves across the map and calls on the spawner. The start of
 * a drag settles whether it may move the trap, and later events act on that decision. While it
 * may, the cell found by a ray from the finger receives the trap and goes to the spawner; the end
 * of the drag tells the spawner to stop.
 */
#include "battle/trap/TrapBoxDrag.h"

#include <algorithm>

#include "battle/camera/InputTouch.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "core/services/CommonParameter.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/PhysicsWorld.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace game {

void TrapBoxDrag::Awake() {
  if (!m_TrapBox) m_TrapBox = &transform();
  if (engine::Transform* t = m_TrapBox.Get()) _trapBox = t->gameObject()->GetComponent<TrapBox>();
}

void TrapBoxDrag::OnBeginDrag(engine::PointerEventData&) {
  isDrag = true;
  const TrapBox* trap = _trapBox.Get();
  // Sampled once per drag: OnDrag and OnEndDrag use this value and do not look at isBuy again.
  isEditModel = trap && !trap->isBuy;
  if (InputTouch* touch = InputTouch::Instance(world())) touch->IsDrag = true;
}

GroundUnit* TrapBoxDrag::CellUnder(engine::Vector2 screen) const {
  engine::World& w = world();
  const engine::Camera* cam = engine::Camera::Main(w);
  if (!cam) return nullptr;
  const float height = static_cast<float>(w.Get<engine::Screen>().height());
  // The lift grows with height on the screen: at y 540 of 1080 it is half of vertialDelta, and the
  // clamp holds it between zero and the full value outside the screen.
  const float lift = CommonParameter::vertialDelta * std::clamp(screen.y / height, 0.0f, 1.0f);
  const engine::Vector2 at{screen.x + CommonParameter::intervalVec3.x,
                           screen.y + CommonParameter::intervalVec3.y + lift};
  const auto hit = w.Get<engine::PhysicsWorld>().Raycast(
      cam->ScreenPointToRay(at), kRayLength, engine::LayerMask::FromLayer(engine::Layers::GroundUnit));
  if (!hit || !hit->collider) return nullptr;
  return hit->collider->GetComponentInParent<GroundUnit>();
}

void TrapBoxDrag::OnDrag(engine::PointerEventData& e) {
  if (!isDrag || !isEditModel) return;
  GroundUnit* cell = CellUnder(e.position);
  // Off the map the trap stays on the last cell found.
  if (!cell) return;
  if (engine::Transform* t = m_TrapBox.Get()) {
    const engine::Vector3 p = cell->transform().position();
    t->SetPosition({p.x, 1.05f, p.z});
  }
  if (TrapSpawner* spawner = TrapSpawner::Instance(world())) spawner->TrapMove(cell);
}

void TrapBoxDrag::OnEndDrag(engine::PointerEventData&) {
  // Cleared before the early returns, because OnBeginDrag sets it for bought traps too.
  if (InputTouch* touch = InputTouch::Instance(world())) touch->IsDrag = false;
  isDrag = false;
  if (!isEditModel) return;
  // Ending a drag under the result dialog leaves the trap as it is.
  const UIMgr* ui = UIMgr::Instance(world());
  if (ui && ui->IsShowByDlg(UIDlgId::ResultDlg)) return;
  if (TrapSpawner* spawner = TrapSpawner::Instance(world())) spawner->StopNewTrapDrag();
}

void TrapBoxDrag::OnPointerClick(engine::PointerEventData&) {
  if (TrapSpawner* spawner = TrapSpawner::Instance(world())) spawner->PointClickTrap(_trapBox.Get());
}

void TrapBoxDrag::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TrapBox", m_TrapBox);
  v.Field("trapId", trapId);
}

}  // namespace game
