/*
 * Turns a path of ground pieces into walking positions and tells which way a step faces.
 * GetWayPoint fills one cached list, which GetDirection reads. ReadNextPoint and DeleteLastPoint
 * edit pointList alone, so an edit made after the cache is filled does not show in it.
 */
#include "battle/map/WayPoint.h"

#include <cmath>

#include "battle/map/GroundUnit.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapClip.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

const std::vector<engine::Vector3>& WayPoint::GetWayPoint() {
  if (!wayPointList) {
    wayPointList.emplace();
    // A reference with no object behind it adds nothing, so the positions after it move down one
    // index.
    for (const auto& p : pointList)
      if (engine::GameObject* go = p.Get())
        wayPointList->push_back(go->transform().position() + engine::Vector3{0.0f, 0.5f, 0.0f});
  }
  return *wayPointList;
}

void WayPoint::Start() {
  GetWayPoint();
  isStart = true;
}

DirectionType WayPoint::GetDirection(int pointId, const GroundUnit* curUnit) {
  const auto& points = GetWayPoint();
  // Point 0 has no step before it, so it reads Forward, as does an index past the end. From x 2, z
  // 3 to x 2, z 4 the test is 0 < 1, then 3 < 4: Forward. Equal distances take the x branch.
  if (pointId <= 0 || pointId >= static_cast<int>(points.size())) return DirectionType::Forward;
  const engine::Vector3 from = curUnit ? curUnit->transform().position() : points[static_cast<size_t>(pointId - 1)];
  const engine::Vector3 to = points[static_cast<size_t>(pointId)];
  if (std::fabs(to.x - from.x) < std::fabs(to.z - from.z))
    return from.z < to.z ? DirectionType::Forward : DirectionType::Back;
  return from.x < to.x ? DirectionType::Right : DirectionType::Left;
}

MapClip* WayPoint::FindMap() const {
  // The path sits three levels below the level template's root (Paths, Spawner, root).
  const engine::Transform* t = &transform();
  for (int i = 0; i < 3 && t; ++i) t = t->parent();
  if (!t) return nullptr;
  const LevelClip* clip = t->gameObject()->GetComponent<LevelClip>();
  return clip ? clip->_mapClip.Get() : nullptr;
}

void WayPoint::ReadNextPoint(DirectionType dir) {
  if (pointList.empty() || !pointList.back()) {
    engine::Log::Error("没有起始点...");
    return;
  }
  MapClip* map = FindMap();
  const GroundUnit* last = pointList.back()->GetComponent<GroundUnit>();
  GroundUnit* next = map && last ? map->GetGroundUnitByMapId(last->mapId, dir, 1) : nullptr;
  if (!next) {
    engine::Log::Error("地图单元不存在...");
    return;
  }
  if (next == last) {
    engine::Log::Error("与上一个点重复...");
    return;
  }
  // Only a warning: the piece is appended all the same.
  if (next->m_Type != GroundType::Ground) engine::Log::Error("警告，非地面...");
  pointList.emplace_back(next->gameObject());
}

void WayPoint::DeleteLastPoint() {
  if (pointList.size() > 1) pointList.pop_back();
  else engine::Log::Error("The last one can't delete!");
}

void WayPoint::VisitFields(engine::FieldVisitor& v) { v.Field("pointList", pointList); }

}  // namespace game
