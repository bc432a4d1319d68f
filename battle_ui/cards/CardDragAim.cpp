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
  const float share = std::clamp(pointer.y / height, 0.0f, 1.0f);
  return {pointer.x + CommonParameter::intervalVec3.x,
          pointer.y + CommonParameter::intervalVec3.y + CommonParameter::vertialDelta * share};
}

std::optional<engine::RaycastHit> CardDragAim::Cast(engine::World& world, engine::Vector2 pointer, int layer) {
  const engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return std::nullopt;
  return world.Get<engine::PhysicsWorld>().Raycast(cam->ScreenPointToRay(AimPoint(world, pointer)), kRayLength,
                                                   engine::LayerMask::FromLayer(layer));
}

}  // namespace game
