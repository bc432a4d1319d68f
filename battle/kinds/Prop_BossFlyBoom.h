#pragma once
// The boss's flying bomb: rises and falls onto a target cell in a symmetric arc, explodes, and
// after waitTime runs its callback and goes away.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class GroundUnit;

class Prop_BossFlyBoom : public engine::Behaviour<Prop_BossFlyBoom> {
 public:
  /// The explosion (template, optional).
  engine::Ref<engine::GameObject> explsionEffectGo;
  /// Seconds from landing until the effect and removal.
  float waitTime = 1.0f;
  engine::Ref<GroundUnit> targetUnit;
  std::function<void()> OnStopMoveAction;
  bool isStop = false;
  /// Speed along the aim, and the initial upward speed.
  float bulletSpeed = 3.0f;
  float velocityY = 5.0f;
  /// The part of the model that points along the flight (template, optional).
  engine::Ref<engine::GameObject> bowTrans;
  engine::Vector3 newPos;
  float curGravity = 0.0f, curVelocityY = 0.0f;
  engine::Vector3 horizonVec3;
  float totalTime = 0.0f, curTime = 0.0f;
  /// The target cell's position, followed while the cell exists.
  engine::Vector3 groundUnitPos;

  /// Aim at target and launch; callback runs when the bomb takes effect.
  void NewInitData(GroundUnit* target, std::function<void()> callback);
  /// Land: explode and schedule the effect.
  void StopMove();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
