/*
 * Creates the receiver of the SDK's messages and reports two versions, the plugin's and the
 * engine's. Both events go through the virtual logEventNormal, so the implementation in use
 * decides how they are delivered.
 */
#include "platform/sdk/QuorvelBase.h"

#include "core/services/CommonParameter.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelCallbackBase.h"

namespace game::QuorvelNS {

void QuorvelBase::initCallbackManager() {
  engine::Log::Debug("InitCallbackManager");
  engine::Log::Debug(std::string("PluginSDK-version-") + PLUGIN_SDK_VERSION);
  QuorvelCallbackBase::initCallback();
}

void QuorvelBase::logVersion() {
  logEventNormal(kVersionEvent, StringMap{{"name", kPluginName}, {"value", PLUGIN_SDK_VERSION}},
                 false);
  // Without a current world the engine event still goes out, with an empty value.
  engine::World* world = engine::World::CurrentOrNull();
  const std::string engineVersion =
      world ? world->Get<CommonParameter>().EngineVersion() : std::string();
  logEventNormal(kVersionEvent, StringMap{{"name", kEngineName}, {"value", engineVersion}}, false);
}

}  // namespace game::QuorvelNS
