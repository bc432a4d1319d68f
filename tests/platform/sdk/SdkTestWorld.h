/*
 * Tests here run the SDK against a scripted platform, so both directions of the traffic can be
 * watched. Message plays the plugin: it sends a named text through the bridge to the callback
 * manager's receiver name, then steps the world so the text can arrive. Calls looks the other way
 * and returns the Java calls the bridge has noted for one method. RecordingListener implements
 * five listener interfaces at once, so a single object can stand behind any of them and keep what
 * it was told.
 */
#pragma once
// A world whose SDK is the Android one, talking to a scripted plugin; listeners that record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "platform/sdk/QuorvelListeners.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::sdktest {

constexpr double kDt = 1.0 / 40;
constexpr const char* kPlugin = "com.quorvel.plugin.QuorvelPlugin";
constexpr const char* kReceiver = "QuorvelCallbackManager";

// Records every listener call as one line.
struct RecordingListener : QuorvelNS::QuorvelClientListener,
                           QuorvelNS::QuorvelRewardedVideoAdListener,
                           QuorvelNS::QuorvelBannerAdListener,
                           QuorvelNS::QuorvelInterstitialAdListener,
                           QuorvelNS::QuorvelPMaxListener {
  // One list serves several interfaces, so the order between, say, a reward and a close can be
  // checked too. Create statuses and pushes leave no line here; they go only to their own vectors.
  std::vector<std::string> calls;
  // Holds just the latest list, replaced on each update, while pushes and statuses accumulate.
  QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem> unconsumed;
  QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem> subscriptions;
  std::vector<QuorvelNS::PMaxHistoryItem> pushes;
  std::vector<QuorvelNS::PMaxCreateStatus> statuses;
  // Zero for a null list as well as for an empty one, so this field can't tell the two apart.
  size_t historySize = 0;

  void onStuffTurnChanged(bool on) override {
    calls.push_back(std::string("stuff ") + (on ? "1" : "0"));
  }
  void onInviteCode(const std::string& c) override { calls.push_back("invite " + c); }
  void onBillingIapItemDetails(
      const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& l) override {
    // A missing list is written as "iap null" and an empty one as "iap 0", which keeps the two
    // cases distinct.
    calls.push_back("iap " + (l ? std::to_string(l->size()) : std::string("null")));
  }
  void onBillingIapUnconsumedItemUpdated(
      const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem>& l) override {
    unconsumed = l;
    calls.push_back("unconsumed " + (l ? std::to_string(l->size()) : std::string("null")));
  }
  void onBillingSubscribeItemDetails(
      const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& l) override {
    calls.push_back("subItems " + (l ? std::to_string(l->size()) : std::string("null")));
  }
  void onBillingSubscribeUpdated(
      const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem>& l) override {
    subscriptions = l;
    calls.push_back("subs " + (l ? std::to_string(l->size()) : std::string("null")));
  }
  void onRewardedVideoAdPlayStart(const std::string& e) override { calls.push_back("start " + e); }
  void onRewardedVideoAdClosed(const std::string& e) override { calls.push_back("closed " + e); }
  void onRewardedVideoAdPlayClicked(const std::string& e) override {
    calls.push_back("clicked " + e);
  }
  void onReward(const std::string& e) override { calls.push_back("reward " + e); }
  void onBannerShow(const std::string& e) override { calls.push_back("bannerShow " + e); }
  void onBannerClicked(const std::string& e) override { calls.push_back("bannerClicked " + e); }
  void onBannerClose(const std::string& e) override { calls.push_back("bannerClose " + e); }
  void onInterstitialAdShow(const std::string& e) override { calls.push_back("iShow " + e); }
  void onInterstitialAdClicked(const std::string& e) override { calls.push_back("iClicked " + e); }
  void onInterstitialAdClose(const std::string& e) override { calls.push_back("iClose " + e); }
  void onCreateStatus(const QuorvelNS::PMaxCreateStatus& s) override { statuses.push_back(s); }
  void onPMaxPush(const QuorvelNS::PMaxHistoryItem& h) override { pushes.push_back(h); }
  void onPMaxHistory(const QuorvelNS::OptList<QuorvelNS::PMaxHistoryItem>& l) override {
    historySize = l ? l->size() : 0;
    calls.push_back("history");
  }
};

class SdkTestWorld {
 public:
  // Installing takes the world by reference, so the world must already be constructed when this
  // initializer runs.
  SdkTestWorld() : platform(engine::Platform::InstallScripted(world)) {}

  QuorvelNS::QuorvelBase& sdk() { return QuorvelNS::QuorvelSDK::getInstance(world); }
  QuorvelNS::QuorvelCallbackManager& manager() {
    return QuorvelNS::QuorvelCallbackManager::getInstance(world);
  }
  // Send a plugin message and let it arrive.
  void Message(const std::string& method, const std::string& text) {
    // Each message costs two frames, 2 x 0.025 = 0.05 s of world time, which counts towards any
    // timer a test is waiting on.
    platform.bridge.SendMessage(kReceiver, method, text);
    world.Step(kDt);
    world.Step(kDt);
  }
  std::vector<engine::JavaCall> Calls(const char* method) {
    return platform.bridge.CallsTo(method);
  }

  // Must stay declared before platform: members are built in declaration order and destroyed in
  // reverse, so the world exists before the platform is installed and outlives it.
  engine::World world;
  engine::ScriptedPlatform platform;
};

}  // namespace game::sdktest
