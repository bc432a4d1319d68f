/*
 * Stands between SDKControl and the ads SDK. Creating the agent runs Awake, which registers it,
 * keeps it across scene loads and starts the SDK with both listeners. ShowReward then either hands
 * the placement to the SDK, whose close event later reaches SDKControl through the video listener,
 * or returns false so that SDKControl declines the request itself.
 */
#include "platform/QuorvelAgent.h"

#include <memory>

#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/MyQuorvelClientListener.h"
#include "platform/MyQuorvelRewardedVideoAdListener.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game {

QuorvelAgent& QuorvelAgent::Instance() { return Instance(engine::World::Current()); }

QuorvelAgent& QuorvelAgent::Instance(engine::World& world) {
  auto& slot = world.Get<ComponentSlot<QuorvelAgent>>();
  if (QuorvelAgent* a = slot.instance.Get()) return *a;
  engine::GameObject* go = world.CreateObject(kObjectName);
  auto* made = go->AddComponent<QuorvelAgent>();  // Awake registers it
  slot.instance = made;
  return *made;
}

void QuorvelAgent::Awake() {
  world().Get<ComponentSlot<QuorvelAgent>>().instance = this;
  // Marks the object only when it is a root; an agent placed under a parent is left as it is.
  if (gameObject()->transform().parent() == nullptr) world().DontDestroyOnLoad(gameObject());
  InitSDK();
}

void QuorvelAgent::InitSDK() {
  auto& sdk = QuorvelNS::QuorvelSDK::getInstance(world());
  // Both outcomes are ignored: a failed start only means no video will be ready.
  sdk.init([](const QuorvelNS::InitSuccessResult&) {}, [](const QuorvelNS::InitFailedResult&) {});
  sdk.setClientListener(std::make_shared<MyQuorvelClientListener>());
  sdk.setRewardedVideoAdListener(std::make_shared<MyQuorvelRewardedVideoAdListener>());
}

bool QuorvelAgent::HasReward(const std::string& AdLocation) {
  return QuorvelNS::QuorvelSDK::getInstance(world()).hasRewardedVideoAd(AdLocation);
}

bool QuorvelAgent::ShowReward(const std::string& AdLocation) {
  if (HasReward(AdLocation)) {
    QuorvelNS::QuorvelSDK::getInstance(world()).showRewardedVideoAd(AdLocation);
    return true;
  }
  // Without an effect manager the tip is skipped, but the sound and the result below still follow.
  if (UIDynamicEffectMgr* effects = UIDynamicEffectMgr::Instance())
    effects->ShowCommonTipsEffect(nullptr, kNoAdsTip);
  // SDKControl sets the volume to 0 before asking, and with no video there is no close event to
  // restore it.
  world().Get<engine::AudioSystem>().SetVolume(1.0f);
  return false;
}

}  // namespace game
