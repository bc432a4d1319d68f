/*
 * Receives the plugin's messages and gives them to the callback manager of this component's own
 * world. Becoming the instance registers the bridge receiver under CLASS_NAME; after that,
 * messages pass through OnMessage to Dispatch, which picks the handler by method name.
 */
#include "platform/sdk/QuorvelApiAndroid2Game.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelCallbackManager.h"

namespace game::QuorvelNS {

// Creates another object on each call, without looking for an existing one.
QuorvelApiAndroid2Game* QuorvelApiAndroid2Game::getCallbackComponent() {
  engine::GameObject* go = engine::World::Current().CreateObject(CLASS_NAME);
  return go->AddComponent<QuorvelApiAndroid2Game>();
}

void QuorvelApiAndroid2Game::OnMessage(const std::string& method, const std::string& text) {
  if (!QuorvelCallbackManager::getInstance(world()).Dispatch(method, text))
    engine::Log::Warning(std::string(CLASS_NAME) + ": no message " + method);
}

void QuorvelApiAndroid2Game::OnBecameInstance() {
  // The receiver lapses with this component, so a destroyed receiver hears nothing.
  world().Get<engine::Platform>().bridge().SetReceiver(
      CLASS_NAME,
      [this](const std::string& method, const std::string& text) { OnMessage(method, text); },
      this);
}

}  // namespace game::QuorvelNS
