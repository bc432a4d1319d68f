#include "platform/SDKControl.h"

#include "engine/World.h"

namespace game {

SDKControl& SDKControl::Instance() { return engine::World::Current().Get<SDKControl>(); }

}  // namespace game
