#pragma once
// The small light that runs from a born point along a path to preview the next wave; it moves
// in real time and goes back to its pool 0.3 s (game time) after the path's last point.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace game {

class SweepLight : public engine::Behaviour<SweepLight> {
 public:
  /// Units per second of real time.
  float speed = 30.0f;
  /// The light is moving.
  bool isStartMove = false;
  /// The path being followed.
  std::vector<engine::Vector3> pointList;
  /// Index of the next point to aim at.
  int curId = 0;
  /// The point aimed at.
  engine::Vector3 targetPos;

  /// Start at the born point (height 0.5) and run through every point of the path.
  void StartSweepLight(const engine::Transform& bornTrans, const std::vector<engine::Vector3>& points);
  /// Move by dt seconds of real time.
  void Move(float dt);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void NextTarget();
};

}  // namespace game
