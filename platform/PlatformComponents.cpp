/*
 * Enters three scene components in the engine's registry, each under a text equal to its class
 * name.
 */
#include "platform/PlatformComponents.h"

#include "engine/ComponentRegistry.h"
#include "platform/PlatformSendMessage.h"
#include "platform/StatisticsControl.h"
#include "platform/TestCallJava.h"

namespace game {

void RegisterPlatformComponents() {
  // Scene templates find the component by this text, so it must stay in step with them.
  engine::ComponentRegistry::Register<PlatformSendMessage>("PlatformSendMessage");
  engine::ComponentRegistry::Register<TestCallJava>("TestCallJava");
  engine::ComponentRegistry::Register<StatisticsControl>("StatisticsControl");
}

}  // namespace game
