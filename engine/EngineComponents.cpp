#include "engine/EngineComponents.h"

#include "engine/MediaComponents.h"
#include "engine/PhysicsWorld.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterMediaComponents();
  PhysicsWorld::RegisterComponents();
}

}  // namespace engine
