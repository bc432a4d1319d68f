// Messages from the Java side through the engine's bridge: the SDK plugin's JSON callbacks to
// its receiver (with the game's own listeners set, as the ads agent sets them) and messages to
// names nobody receives. Each part of the input is one message: its first byte picks the
// method (or, past the known ones, takes the first line as the method name and sends it to the
// second line's receiver), the rest is the text.
#include <cstdint>
#include <string>
#include <vector>

#include "app/RegisterScenes.h"
#include "engine/JavaBridge.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/QuorvelAgent.h"
#include "platform/sdk/QuorvelApiAndroid2Game.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
const char* const kMethods[] = {
    "onPluginInitSuccess", "onPluginInitFailed", "onStuffTurnChanged", "onInviteCode",
    "onBannerShow", "onBannerClicked", "onBannerClose", "onInterstitialAdShow",
    "onInterstitialAdClicked", "onInterstitialAdClose", "onRewardedVideoAdPlayStart",
    "onRewardedVideoAdPlayClicked", "onReward", "onRewardedVideoAdClosed",
    "onBillingIapItemDetails", "onBillingIapUnconsumedItemUpdated",
    "onBillingSubscribeItemDetails", "onBillingSubscribeUpdated", "onPMaxConfig", "onOrderPush",
    "onOrderHistory", "onOrderCreateStatus"};
constexpr unsigned kMethodCount = sizeof(kMethods) / sizeof(kMethods[0]);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::SilenceLog();
    engine::World w;
    game::RegisterScenes(w);
    return true;
  }();
  (void)ready;
  engine::World world;
  engine::ScriptedPlatform platform = engine::Platform::InstallScripted(world);
  game::QuorvelAgent::Instance(world);
  for (const std::string& part : fuzz::SplitParts(data, size, 8)) {
    if (part.empty()) continue;
    const auto pick = static_cast<unsigned char>(part[0]);
    std::string text = part.substr(1);
    if (pick < kMethodCount * 8) {
      platform.bridge.SendMessage(game::QuorvelNS::QuorvelApiAndroid2Game::CLASS_NAME,
                                  kMethods[pick % kMethodCount], text);
    } else {
      const size_t nl = text.find('\n');
      std::string method = text.substr(0, nl);
      std::string receiver;
      if (nl != std::string::npos) {
        const size_t nl2 = text.find('\n', nl + 1);
        receiver = text.substr(nl + 1, nl2 == std::string::npos ? std::string::npos : nl2 - nl - 1);
        text = nl2 == std::string::npos ? std::string() : text.substr(nl2 + 1);
      }
      platform.bridge.SendMessage(receiver, method, text);
    }
    world.Step(1.0 / 40.0);
  }
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 40.0);
  if (platform.bridge.pendingMessages() != 0) fuzz::Fail("messages were never delivered");
  return 0;
}
