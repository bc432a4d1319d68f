/*
 * Slides a wall back and forth along a list of stops. Start puts it on the first stop and picks
 * the next target. Update then moves it while the game is playing and not paused, carries its
 * traps along, picks a new target on arrival and tells the map when the wall has entered another
 * cell.
 */
#include "battle/map/WallMove.h"

#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trap/TrapBox.h"
#include "core/services/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

MapClip* WallMove::Map() const {
  if (const GroundUnit* g = GetComponent<GroundUnit>()) return g->Map();
  return GetComponentInParent<MapClip>();
}

void WallMove::Start() {
  if (!moveList.empty())
    if (const GroundUnit* first = moveList.front().Get()) {
      const engine::Vector3 p = first->transform().position();
      transform().SetPosition({p.x, 0.0f, p.z});
    }
  // Must be set before SetTarget, which steps from moveId in the direction of isForward.
  moveId = 0;
  isForward = true;
  SetTarget();
  if (const GroundUnit* g = GetComponent<GroundUnit>()) m_MapId = g->mapId;
}

// Turns round at either end without repeating the end stop: three stops are visited as 0, 1, 2, 1,
// 0.
void WallMove::SetTarget() {
  const int n = static_cast<int>(moveList.size());
  if (n < 2) return;
  int next = isForward ? moveId + 1 : moveId - 1;
  if (next < 0) {
    isForward = !isForward;
    next = 1;
  } else if (next >= n) {
    isForward = !isForward;
    next = n - 2;
  }
  moveId = next;
  // If the stop is gone the old target stays, so a wall resting there counts as arrived again and
  // moves on to the following stop.
  if (const GroundUnit* stop = moveList[static_cast<size_t>(next)].Get()) {
    const engine::Vector3 p = stop->transform().position();
    targetPos = {p.x, 0.0f, p.z};
  }
}

void WallMove::Update() {
  const GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying() || gm.IsPause() || moveList.size() < 2) return;
  const float step = moveSpeed * engine::Time::deltaTime();
  engine::Transform& t = transform();
  t.SetPosition(engine::Vector3::MoveTowards(t.position(), targetPos, step));
  const engine::Vector3 p = t.position();
  if (GroundUnit* self = GetComponent<GroundUnit>()) {
    for (const auto& r : self->trapList)
      if (TrapBox* trap = r.Get()) trap->transform().SetPosition({p.x, 1.05f, p.z});
  }
  // With a step of 0 the strict comparison is false, so the target does not change.
  if (engine::Vector3::Distance(p, targetPos) < step * 0.5f) SetTarget();
  // The wall always lies on its own piece, so the cell comes from the nearest other piece:
  // taking the last piece in list order would find the wall itself on the way back.
  MapClip* map = Map();
  if (!map) return;
  const engine::Vector2 id = map->GetNearestMapIdByPos(p, GetComponent<GroundUnit>());
  // A negative id leaves the wall registered at its last cell.
  if (id.x < 0 || id.y < 0) return;
  if (id != m_MapId) SetMapId(id);
}

void WallMove::SetMapId(engine::Vector2 id) {
  // The map is given the old cell as well as the new one, so m_MapId is overwritten afterwards.
  if (MapClip* map = Map()) map->ChangeMapCell(m_MapId, id);
  m_MapId = id;
}

void WallMove::VisitFields(engine::FieldVisitor& v) {
  v.Field("moveList", moveList);
  v.Field("moveSpeed", moveSpeed);
}

}  // namespace game
