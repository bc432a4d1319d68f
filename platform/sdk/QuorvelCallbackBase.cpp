#include "platform/sdk/QuorvelCallbackBase.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/sdk/QuorvelApiAndroid2Game.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::QuorvelNS {

QuorvelCallbackBase* QuorvelCallbackBase::instance() { return instance(engine::World::Current()); }

QuorvelCallbackBase* QuorvelCallbackBase::instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<QuorvelCallbackBase>>();
  return slot ? slot->instance.Get() : nullptr;
}

void QuorvelCallbackBase::initCallback() {
  QuorvelApiAndroid2Game* made = QuorvelApiAndroid2Game::getCallbackComponent();
  if (instance() != made)
    engine::Log::Warning(std::string("QuorvelApiAndroid2Game") +
                         ": another receiver was already in the scene; please remove it");
}

void QuorvelCallbackBase::Awake() {
  auto& slot = world().Get<ComponentSlot<QuorvelCallbackBase>>();
  if (slot.instance.Get() && slot.instance.Get() != this) {
    // A second receiver (for example one placed in a scene) would receive nothing.
    world().Destroy(this);
    return;
  }
  slot.instance = this;
  if (gameObject()->transform().parent() == nullptr) world().DontDestroyOnLoad(gameObject());
  OnBecameInstance();
}

void QuorvelCallbackBase::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<QuorvelCallbackBase>>();
  if (slot && slot->instance.Get() == this) {
    slot->instance = nullptr;
    OnLostInstance();
  }
}

void QuorvelCallbackBase::onLogReceivedCallback(const std::string& condition,
                                                const std::string& stackTrace,
                                                QuorvelLogType type) {
  // The world is the receiver's own: the hook may run on a thread where no world is current.
  if (!QuorvelSDK::isCreated(world())) return;
  const char* title = nullptr;
  const char* prefix = nullptr;
  switch (type) {
    case QuorvelLogType::Error:
      title = "ERROR";
      prefix = "ERROR: ";
      break;
    case QuorvelLogType::Exception:
      title = "EXCEPTION";
      prefix = "EXCEPTION: ";
      break;
    default:
      return;
  }
  QuorvelSDK::getInstance(world()).reportError(
      prefix + condition + "\n" + stackTrace + "|->EndReportError", title);
}

}  // namespace game::QuorvelNS
