#pragma once
// The game's one interface to the ads/billing SDK. Two implementations: QuorvelAndroid forwards
// every operation to the Java plugin over the engine's Java bridge; QuorvelEditor simulates the
// SDK where there is no Java side. Game code reaches it as QuorvelSDK::getInstance().
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdk/QuorvelListeners.h"
#include "platform/sdk/QuorvelRecords.h"

namespace game::QuorvelNS {

/// Where a banner sits.
enum class BannerADPosition { bottomCenter = 1, topCenter = 2 };

/// Event data: text keys to text values, kept in insertion order (the order they go on the wire).
using StringMap = nlohmann::ordered_map<std::string, std::string>;

class QuorvelBase {
 public:
  /// The plugin version this game side speaks.
  static constexpr const char* PLUGIN_SDK_VERSION = "1.0.16";
  /// The event name of the two version events.
  static constexpr const char* kVersionEvent = "vostrel_lib_ver";
  /// The SDK plugin's identifier in the version event.
  static constexpr const char* kPluginName = "quorvel_plugin";
  /// The game engine's identifier in the version event.
  static constexpr const char* kEngineName = "wickmere_engine";

  virtual ~QuorvelBase() = default;

  /// Log the set-up lines and create the receiver object of the SDK's messages.
  static void initCallbackManager();
  /// Send the two version events (the engine's version is a build setting, CommonParameter).
  void logVersion();

  /// Start the SDK; one of the handlers is called when it reports the outcome.
  virtual void init(std::function<void(const InitSuccessResult&)> success,
                    std::function<void(const InitFailedResult&)> failed) = 0;
  /// Register the client listener (null clears it).
  virtual void setClientListener(std::shared_ptr<QuorvelClientListener> listener) = 0;
  /// Register the payout-order listener.
  virtual void setPMaxListener(std::shared_ptr<QuorvelPMaxListener> listener) = 0;
  /// Register the banner listener.
  virtual void setBannerAdListener(std::shared_ptr<QuorvelBannerAdListener> listener) = 0;
  /// Show a banner.
  virtual void showBannerAd(BannerADPosition position) = 0;
  /// Hide the banner.
  virtual void dismissBannerAd() = 0;
  /// Register the interstitial listener.
  virtual void setInterstitialAdListener(
      std::shared_ptr<QuorvelInterstitialAdListener> listener) = 0;
  /// Return whether an interstitial is ready at the placement.
  virtual bool hasInterstitialAd(const std::string& gameEntry) = 0;
  /// Show an interstitial.
  virtual void showInterstitialAd(const std::string& gameEntry) = 0;
  /// Register the rewarded-video listener.
  virtual void setRewardedVideoAdListener(
      std::shared_ptr<QuorvelRewardedVideoAdListener> listener) = 0;
  /// Return whether a rewarded video is ready at the placement.
  virtual bool hasRewardedVideoAd(const std::string& gameEntry) = 0;
  /// Show a rewarded video.
  virtual void showRewardedVideoAd(const std::string& gameEntry) = 0;
  /// Log a named event.
  virtual void logEvent(const std::string& name, bool important) = 0;
  /// Log a named event with a value.
  virtual void logEventStatus(const std::string& name, const std::string& value,
                              bool important) = 0;
  /// Log a named event with key-value data.
  virtual void logEventNormal(const std::string& name, const StringMap& data, bool important) = 0;
  /// Report an error text.
  virtual void reportError(const std::string& msg, const std::string& title) = 0;
  /// Log a custom event.
  virtual void onEventK(const std::string& eventName) = 0;
  /// Log a custom event with a value.
  virtual void onEventKV(const std::string& eventName, const std::string& value) = 0;
  /// Log a custom event with data.
  virtual void onEventKMap(const std::string& eventName, const StringMap& data) = 0;
  /// Log a custom event with data and a number.
  virtual void onEventKMapValue(const std::string& eventName, const StringMap& data, int value) = 0;
  /// Return whether billing is ready.
  virtual bool isBillingInitSuccess() = 0;
  /// Start the purchase of a product.
  virtual void launchBillingFlow(const std::string& productId) = 0;
  /// Consume a bought one-time product.
  virtual void consumeBillingIapPurchase(const std::string& orderId) = 0;
  /// Return the device's country and language code (absent when the SDK gave none).
  virtual OptString countryLanguageCode() = 0;
  /// Return the device's country code.
  virtual OptString countryCode() = 0;
  /// Return the SDK's server time in milliseconds since 1970-01-01 UTC.
  virtual int64_t serverTimeMillis() = 0;
  /// Return network reachability.
  virtual bool isNetworkAvailable() = 0;
  /// Open the ad-mediation debugging screen.
  virtual void showMediationDebugger() = 0;
  /// Return the country code derived from the IP address.
  virtual OptString ipCountryCode() = 0;
  /// Vibrate once (amplitude -1: the default).
  virtual void vibrateOneShot(int milliseconds, int amplitude) = 0;
  /// Vibrate a pattern.
  virtual void vibrateWaveform(const std::vector<int>& pattern, int repeat) = 0;
  /// Stop vibrating.
  virtual void vibrateCancel() = 0;
  /// Request the payout configurations with these ids.
  virtual void pMaxGetConfig(const std::vector<int>& configIs) = 0;
  /// Request a payout order to an account.
  virtual void pMaxCreate(int configId, const std::string& account, const std::string& name) = 0;
  /// Request a payout order to an e-mail address.
  virtual void awsCreate(int configId, const std::string& email) = 0;
  /// Request the payout-order history matching a query (JSON text).
  virtual void orderHistory(const std::string& conditionJson) = 0;
  /// Send order state changes (JSON text of a list).
  virtual void updateOrderState(const std::string& statusListJson) = 0;
  /// Open an application's page in the store.
  virtual void openAppInPlay(const std::string& pg) = 0;
  /// Return whether a remotely switched function is enabled.
  virtual bool getEnableFunc(const std::string& func) = 0;
  /// Show an icon ad of the first icon network.
  virtual void adFlyShowIconAd(const std::string& placementId, int width, int height, int left,
                               int top, bool isMoveType) = 0;
  /// Hide it.
  virtual void adFlyHideIconAd(const std::string& placementId) = 0;
  /// Load an icon ad of the second icon network.
  virtual void okSpinLoadIconAd(const std::string& placementId) = 0;
  /// Return whether it is loaded.
  virtual bool okSpinIsIconReady(const std::string& placementId) = 0;
  /// Show it.
  virtual void okSpinShowIconAd(const std::string& placementId, int width, int height, int left,
                                int top) = 0;
  /// Hide it.
  virtual void okSpinHideIconAd(const std::string& placementId) = 0;
  /// Return whether the network's interactive page is ready.
  virtual bool okSpinIsInteractiveReady(const std::string& placementId) = 0;
  /// Open it.
  virtual void okSpinOpenInteractive(const std::string& placementId) = 0;
  /// Return a remote-config value, or the default.
  virtual bool getBooleanValue(const std::string& key, bool defaultValue) = 0;
  /// Return a remote-config value, or the default.
  virtual float getNumberValue(const std::string& key, float defaultValue) = 0;
  /// Return a remote-config value, or the default (absent when the SDK answered null).
  virtual OptString getStringValue(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace game::QuorvelNS
