#pragma once
// The aim of a card dragged into the battle: a point a little above the finger (55 pixels at the
// bottom of the screen, 90 at the top, so the finger does not hide the ghost), and the ray from
// the main camera through it against one map layer.
#include <optional>

#include "engine/Math.h"
#include "engine/RaycastHit.h"

namespace engine {
class World;
}

namespace game {

class CardDragAim {
 public:
  /// Longest ray cast from the camera, in world units.
  static constexpr float kRayLength = 1000.0f;

  /// Return the aim point of a finger at screen position pointer.
  static engine::Vector2 AimPoint(engine::World& world, engine::Vector2 pointer);
  /// Return the finger position whose aim point is aim (the inverse of AimPoint).
  static engine::Vector2 FingerFor(engine::World& world, engine::Vector2 aim);
  /// Cast from the main camera through the aim point against layer; nothing without a camera.
  static std::optional<engine::RaycastHit> Cast(engine::World& world, engine::Vector2 pointer, int layer);
};

}  // namespace game
