#pragma once
// The common base of the special-level shot items (flying bombs, the ice bomb, the bouncing
// stone): inert until a cannon shoots it, then it flies along its lane each frame while the
// battle plays, and destroys itself after 15 s of flight. Every end goes through the spawner.
#include "battle/trap/TrapStruct.h"
#include "core/sound/SoundType.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class TrapTrigger;

/// The kinds of special-level shot items.
enum class NewTrapEnum { SmallBoom = 1, BigBoom = 2, RollingStone = 3, IceBoom = 4 };

class NewTrap_PropBase : public engine::Behaviour<NewTrap_PropBase> {
 public:
  /// Seconds of flight after which an item destroys itself.
  static constexpr float kMaxFlight = 15.0f;

  /// Which kind this item is (template).
  NewTrapEnum m_TrapEnum = NewTrapEnum::SmallBoom;
  /// Trail shown while flying (template; may be unset).
  engine::Ref<engine::GameObject> effectGo;
  /// Shot and flying.
  bool isRun = false;
  /// The lane's direction and the lane of the cannon that shot it.
  DirectionType moveDirection = DirectionType::Forward;
  int m_WayPointId = 0;

  /// Called when the item is enabled: inert, trail hidden (kinds reset their own state).
  virtual void OnEnableBase();
  /// The kind's per-frame work while flying.
  virtual void UpdateBase() {}
  /// Start the flight along direction from lane pointId.
  virtual void InitData(DirectionType direction, int pointId);
  /// Hand the item to the spawner for destruction (destroyed directly without one).
  void DestroySelf();

  /// Return the velocity of a facing at speed (Forward +z, Right +x, Back -z, Left -x), or
  /// current for any other value.
  static engine::Vector3 FacingVelocity(DirectionType d, float speed, engine::Vector3 current);
  /// True when some chicken of the trigger exists and is not dying.
  static bool AnyLiving(const TrapTrigger* trigger);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;

  /// Move by velocity for this frame and count flight time; true when the item destroyed
  /// itself (its flight ran out).
  bool Fly(engine::Vector3 velocity, float& curMoveTime);
  /// Play a sound type through the sound service.
  void PlaySound(SoundType type) const;
};

}  // namespace game
