/*
 * Runs the registration functions of the media, physics and UI components, in that order.
 */
#include "engine/EngineComponents.h"

#include "engine/MediaComponents.h"
#include "engine/PhysicsWorld.h"
#include "engine/UIComponents.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterMediaComponents();
  PhysicsWorld::RegisterComponents();
  RegisterUIComponents();
}

}  // namespace engine
