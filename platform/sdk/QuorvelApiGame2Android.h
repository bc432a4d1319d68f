#pragma once
// The wire to the SDK's Java plugin: each operation is one static call on the plugin class
// through the engine's Java bridge, with the plugin's method name, argument order and Java types.
// Bridge failures go on to the caller. One per world (a world subsystem).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/JavaBridge.h"
#include "platform/sdk/QuorvelBase.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

class QuorvelApiGame2Android {
 public:
  /// Make the wire of world.
  explicit QuorvelApiGame2Android(engine::World& world);

  /// Return the wire of the current world.
  static QuorvelApiGame2Android& getInstance();
  /// Return the wire of world.
  static QuorvelApiGame2Android& getInstance(engine::World& world);

  /// The plugin class.
  std::string ANDROID_CLASS_NAME;

  /// Call "init" with the plugin version.
  void init();
  /// Call "showBannerAd" with the position's value.
  void showBannerAd(BannerADPosition position);
  /// Call "dismissBannerAd".
  void dismissBannerAd();
  /// Call "hasInterstitialAd".
  bool hasInterstitialAd(const std::string& gameEntry);
  /// Call "showInterstitialAd".
  void showInterstitialAd(const std::string& gameEntry);
  /// Call "hasRewardedVideoAd".
  bool hasRewardedVideoAd(const std::string& gameEntry);
  /// Call "showRewardedVideoAd".
  void showRewardedVideoAd(const std::string& gameEntry);
  /// Call "logEvent".
  void logEvent(const std::string& name, bool important);
  /// Call "logEventStatus".
  void logEventStatus(const std::string& name, const std::string& value, bool important);
  /// Call "logEventNormal" with the data as a JSON object.
  void logEventNormal(const std::string& name, const StringMap& data, bool important);
  /// Call "reportError" with the message alone (the title is not sent).
  void reportError(const std::string& msg, const std::string& title);
  /// Call "onEvent" with one text.
  void onEventK(const std::string& eventName);
  /// Call "onEvent" with two texts.
  void onEventKV(const std::string& eventName, const std::string& value);
  /// Call "onEventMap" with the data as a JSON object.
  void onEventKMap(const std::string& eventName, const StringMap& data);
  /// Call "onEventValue" with the data as a JSON object and the number.
  void onEventKMapValue(const std::string& eventName, const StringMap& data, int value);
  /// Call "isBillingInitSuccess".
  bool isBillingInitSuccess();
  /// Call "launchBillingFlow".
  void launchBillingFlow(const std::string& productId);
  /// Call "consumeBillingIapPurchase".
  void consumeBillingIapPurchase(const std::string& orderId);
  /// Call "countryLanguageCode".
  OptString countryLanguageCode();
  /// Call "countryCode".
  OptString countryCode();
  /// Call "serverTimeMillis" (a float answer, truncated toward zero).
  int64_t serverTimeMillis();
  /// Call "isNetworkAvailable".
  bool isNetworkAvailable();
  /// Call "showMediationDebugger".
  void showMediationDebugger();
  /// Call "ipCountryCode".
  OptString ipCountryCode();
  /// Call "vibrateOneShot".
  void vibrateOneShot(int milliseconds, int amplitude);
  /// Call "vibrateWaveform" with {"pattern":[...]} and repeat.
  void vibrateWaveform(const std::vector<int>& pattern, int repeat);
  /// Call "vibrateCancel".
  void vibrateCancel();
  /// Call "pMaxGetConfig" with {"conf_ids":[...]}; no call for an empty list.
  void pMaxGetConfig(const std::vector<int>& configIs);
  /// Call "pMaxCreate".
  void pMaxCreate(int configId, const std::string& account, const std::string& name);
  /// Call "stuffCreate".
  void awsCreate(int configId, const std::string& email);
  /// Call "orderHistory" with the query unchanged.
  void orderHistory(const std::string& conditionJson);
  /// Call "updateOrderState" with the list unchanged.
  void updateOrderState(const std::string& statusListJson);
  /// Call "openAppInPlay".
  void openAppInPlay(const std::string& pg);
  /// Call "getEnableFunc".
  bool getEnableFunc(const std::string& func);
  /// Call "adFlyShowIconAd".
  void adFlyShowIconAd(const std::string& placementId, int width, int height, int left, int top,
                       bool isMoveType);
  /// Call "adFlyHideIconAd".
  void adFlyHideIconAd(const std::string& placementId);
  /// Call "okSpinLoadIconAd".
  void okSpinLoadIconAd(const std::string& placementId);
  /// Call "okSpinIsIconReady".
  bool okSpinIsIconReady(const std::string& placementId);
  /// Call "okSpinShowIconAd".
  void okSpinShowIconAd(const std::string& placementId, int width, int height, int left, int top);
  /// Call "okSpinHideIconAd".
  void okSpinHideIconAd(const std::string& placementId);
  /// Call "okSpinIsInteractiveReady".
  bool okSpinIsInteractiveReady(const std::string& placementId);
  /// Call "okSpinOpenInteractive".
  void okSpinOpenInteractive(const std::string& placementId);
  /// Call "getBooleanValue".
  bool getBooleanValue(const std::string& key, bool defaultValue);
  /// Call "getNumberValue".
  float getNumberValue(const std::string& key, float defaultValue);
  /// Call "getStringValue".
  OptString getStringValue(const std::string& key, const std::string& defaultValue);

 private:
  engine::JavaValue Call(const char* method, std::vector<engine::JavaValue> args = {});
  bool CallBool(const char* method, std::vector<engine::JavaValue> args);
  OptString CallText(const char* method, std::vector<engine::JavaValue> args = {});

  engine::World& world_;
};

}  // namespace game::QuorvelNS
