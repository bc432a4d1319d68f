#pragma once
// A simple player of chapter-1 special levels for tests and demos: while the battle runs it
// drags the leftmost bomb card of the conveyor belt onto a free cannon, as a finger would
// (begin drag on the card, leave it, move over the map, release over the cannon), taking the
// cannons in turn. It sits on any active object of the battle's world.
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class NewTrap_ShootCannon;

class SpecialBeltBot : public engine::Behaviour<SpecialBeltBot> {
 public:
  /// Game seconds between two drags.
  float dragInterval = 0.5f;
  /// Drags made so far (a drop a cannon refuses counts too).
  int droppedCount = 0;

  /// Return the screen point a finger must be at for the drag to aim at world point p.
  static engine::Vector2 FingerFor(engine::World& world, engine::Vector3 p);

 protected:
  void Update() override;

 private:
  bool DragOnce();
  float wait_ = 0.0f;
  int nextCannon_ = 0;
};

}  // namespace game
