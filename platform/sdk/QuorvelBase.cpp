#include "platform/sdk/QuorvelBase.h"

#include "engine/Log.h"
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
  logEventNormal(kVersionEvent, StringMap{{"name", kEngineName}, {"value", kEngineVersion}}, false);
}

}  // namespace game::QuorvelNS
