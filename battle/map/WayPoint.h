#pragma once
// One enemy path: the ground pieces an enemy passes, from its born point to the farm house, and
// the walking positions made from them once (each piece's position raised by 0.5).
#include <optional>
#include <vector>

#include "core/config/TrapInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class GroundUnit;
class MapClip;

class WayPoint : public engine::Behaviour<WayPoint> {
 public:
  /// The path's points in walking order: ground pieces of the grid (template).
  std::vector<engine::Ref<engine::GameObject>> pointList;
  /// The walking positions, made once from pointList and then kept.
  std::optional<std::vector<engine::Vector3>> wayPointList;
  /// The positions have been made.
  bool isStart = false;

  /// Return the walking positions, making them on the first call.
  const std::vector<engine::Vector3>& GetWayPoint();
  /// Return the facing of the step towards point pointId (from curUnit when given).
  DirectionType GetDirection(int pointId, const GroundUnit* curUnit);
  /// Authoring: append the piece one step from the last point in a direction.
  void ReadNextPoint(DirectionType dir);
  /// Authoring: remove the last point (never the first).
  void DeleteLastPoint();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  MapClip* FindMap() const;
};

}  // namespace game
