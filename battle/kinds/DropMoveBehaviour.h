#pragma once
// A coin of a gold carrier's payment: thrown out in an arc, bobbing in the air a while, then
// flying to the HUD's gold counter, where it goes back to the pool. Runs on real time while a
// battle is playing; only a picture (the gold is credited when paid).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class DropMoveBehaviour : public engine::Behaviour<DropMoveBehaviour> {
 public:
  float velocityY = 20.0f;
  /// The landing mark that sets the arc's reach and drop height (template, a child).
  engine::Ref<engine::GameObject> loadPos_Normal;
  float normalGravity = 10.0f;
  engine::Ref<engine::GameObject> loadPos;
  engine::Vector3 collectTargetPos;
  bool isEnd = false;
  float totalParabloaTime = 0.0f, curParabloaTime = 0.0f;
  float curVelocityY = 0.0f, curGravity = 0.0f;
  bool isEndParabolaMove = false;
  engine::Vector3 newPos, parabolaStepVec;
  float hoverTotalTime = 3.0f, hoverFrequency = 0.7f, hoverVelocityY = 5.0f;
  float direction = 1.0f;
  float curHoverFrequency = 0.0f, curHoverTotalTime = 0.0f;
  bool isLookAtAuto = false;
  float flyTime = 0.0f;
  float moveSpeed = 20.0f, triggerDistance = 1.0f;
  bool isStopTrigger = false;

  /// Throw the coin towards a yaw of angle degrees.
  void InitData(float angle);
  /// One frame of the coin on t seconds of real time.
  void Step(float t);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void SetParabolaParameter(float angle);
};

}  // namespace game
