/*
 * Converts between finger and aim positions on the screen and casts the ray for a dragged card.
 */
#include "battle_ui/cards/CardDragAim.h"

#include <algorithm>

#include "core/services/CommonParameter.h"
#include "engine/Camera.h"
#include "engine/LayerMask.h"
#include "engine/PhysicsWorld.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace game {

engine::Vector2 CardDragAim::AimPoint(engine::World& world, engine::Vector2 pointer) {
  const float height = static_cast<float>(world.Get<engine::Screen>().height());
  // Clamped, so the extra lift stays within its range for a finger off the screen. With height
  // 1000 and a finger at y = 500 the share is 0.5 and the aim is 500 + 55 + 17.5 = 572.5.
  const float share = std::clamp(pointer.y / height, 0.0f, 1.0f);
  return {pointer.x + CommonParameter::intervalVec3.x,
          pointer.y + CommonParameter::intervalVec3.y + CommonParameter::vertialDelta * share};
}

// Undoes AimPoint piece by piece, as the clamp gives it three ranges. With height 1000, an aim of
// 572.5 gives 517.5 / 1.035 = 500, and 1190, above the limit of 1090, gives 1100.
engine::Vector2 CardDragAim::FingerFor(engine::World& world, engine::Vector2 aim) {
  const float height = static_cast<float>(world.Get<engine::Screen>().height());
  const float low = CommonParameter::intervalVec3.y;                       // aim of a finger at 0
  const float high = height + low + CommonParameter::vertialDelta;         // aim of a finger at the top
  float y;
  if (aim.y <= low) y = aim.y - low;  // below the screen the share stays 0 ...
  else if (aim.y >= high) y = aim.y - low - CommonParameter::vertialDelta;  // ... and above it 1
  else y = (aim.y - low) / (1.0f + CommonParameter::vertialDelta / height);
  return {aim.x - CommonParameter::intervalVec3.x, y};
}

// Takes the finger position; passing an aim point would apply the lift twice.
std::optional<engine::RaycastHit> CardDragAim::Cast(engine::World& world, engine::Vector2 pointer, int layer) {
  const engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return std::nullopt;
  return world.Get<engine::PhysicsWorld>().Raycast(cam->ScreenPointToRay(AimPoint(world, pointer)), kRayLength,
                                                   engine::LayerMask::FromLayer(layer));
}

}  // namespace game
