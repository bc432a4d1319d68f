#pragma once
// A cannon of a special map: swallows a dragged shot item, and waitSshootTime later shoots it
// along its lane; it takes the next item only when its shot clip has played at clipSpeed.
//
// Mended here: the shot acts only on the same live item. An item destroyed while being
// swallowed (the scene cleared, the spawner reset) is never touched again.
#include <functional>
#include <string>

#include "battle/trap/TrapStruct.h"
#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace game {

class NewTrap_ShootCannon : public engine::Behaviour<NewTrap_ShootCannon> {
 public:
  /// Height at which a shot item leaves the cannon.
  static constexpr float kShootHeight = 1.0f;

  NewTrap_ShootCannon() = default;
  /// Copying takes the scene fields; a copy is idle.
  NewTrap_ShootCannon(const NewTrap_ShootCannon& o);

  /// The cannon's lane and the direction it shoots.
  int wayPointId = 0;
  DirectionType shootDirection = DirectionType::Forward;
  /// The shot animation and clip (scene; may be unset).
  engine::Ref<engine::Animation> cannonAni;
  std::string m_Clip;
  float clipSpeed = 3.0f;
  /// Seconds from the drop to the shot.
  float waitSshootTime = 0.5f;
  /// A shot is under way.
  bool isShoot = false;

  /// Shoot an item; cb lets the belt drop the used card. Nothing when busy or without an item.
  void CreateFlyBoom(engine::GameObject* trapGo, std::function<void()> cb);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Launch(const engine::Ref<engine::GameObject>& item);
  engine::TweenHandle shrink_, grow_;
};

}  // namespace game
