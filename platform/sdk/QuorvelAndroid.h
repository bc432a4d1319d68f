#pragma once
// The SDK on Android: every operation that needs the Java plugin is forwarded unchanged to
// QuorvelApiGame2Android; the handlers and listeners stay on the game side in the callback
// manager, which the plugin's messages reach.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/JavaBridge.h"
#include "platform/sdk/QuorvelBase.h"

namespace game::QuorvelNS {

class QuorvelApiGame2Android;

class QuorvelAndroid : public QuorvelBase {
 public:
  /// The plugin class.
  static constexpr const char* ANDROID_CLASS_NAME = "com.quorvel.plugin.QuorvelPlugin";

  /// The one-time set-up before the first instance: log, then create the receiver object.
  static void StaticSetUp();
  /// Return the event data as the bridge's map value, a java.util.HashMap of String to String
  /// on the Java side (a later key of the same text replaces an earlier one, as put does).
  static engine::JavaValue createJavaMapFromDictainary(const StringMap& data);

  /// Store the handlers in the callback manager, call the plugin's "init", send the version events.
  void init(std::function<void(const InitSuccessResult&)> success,
            std::function<void(const InitFailedResult&)> failed) override;
  // The rest forward to the plugin, or store listeners in the callback manager.
  void setClientListener(std::shared_ptr<QuorvelClientListener> listener) override;
  void setPMaxListener(std::shared_ptr<QuorvelPMaxListener> listener) override;
  void setBannerAdListener(std::shared_ptr<QuorvelBannerAdListener> listener) override;
  void showBannerAd(BannerADPosition position) override;
  void dismissBannerAd() override;
  void setInterstitialAdListener(std::shared_ptr<QuorvelInterstitialAdListener> listener) override;
  bool hasInterstitialAd(const std::string& gameEntry) override;
  void showInterstitialAd(const std::string& gameEntry) override;
  void setRewardedVideoAdListener(
      std::shared_ptr<QuorvelRewardedVideoAdListener> listener) override;
  bool hasRewardedVideoAd(const std::string& gameEntry) override;
  void showRewardedVideoAd(const std::string& gameEntry) override;
  void logEvent(const std::string& name, bool important) override;
  void logEventStatus(const std::string& name, const std::string& value, bool important) override;
  void logEventNormal(const std::string& name, const StringMap& data, bool important) override;
  void reportError(const std::string& msg, const std::string& title) override;
  void onEventK(const std::string& eventName) override;
  void onEventKV(const std::string& eventName, const std::string& value) override;
  void onEventKMap(const std::string& eventName, const StringMap& data) override;
  void onEventKMapValue(const std::string& eventName, const StringMap& data, int value) override;
  bool isBillingInitSuccess() override;
  void launchBillingFlow(const std::string& productId) override;
  void consumeBillingIapPurchase(const std::string& orderId) override;
  OptString countryLanguageCode() override;
  OptString countryCode() override;
  int64_t serverTimeMillis() override;
  bool isNetworkAvailable() override;
  void showMediationDebugger() override;
  OptString ipCountryCode() override;
  void vibrateOneShot(int milliseconds, int amplitude) override;
  void vibrateWaveform(const std::vector<int>& pattern, int repeat) override;
  void vibrateCancel() override;
  void pMaxGetConfig(const std::vector<int>& configIs) override;
  void pMaxCreate(int configId, const std::string& account, const std::string& name) override;
  void awsCreate(int configId, const std::string& email) override;
  void orderHistory(const std::string& conditionJson) override;
  void updateOrderState(const std::string& statusListJson) override;
  void openAppInPlay(const std::string& pg) override;
  bool getEnableFunc(const std::string& func) override;
  void adFlyShowIconAd(const std::string& placementId, int width, int height, int left, int top,
                       bool isMoveType) override;
  void adFlyHideIconAd(const std::string& placementId) override;
  void okSpinLoadIconAd(const std::string& placementId) override;
  bool okSpinIsIconReady(const std::string& placementId) override;
  void okSpinShowIconAd(const std::string& placementId, int width, int height, int left,
                        int top) override;
  void okSpinHideIconAd(const std::string& placementId) override;
  bool okSpinIsInteractiveReady(const std::string& placementId) override;
  void okSpinOpenInteractive(const std::string& placementId) override;
  bool getBooleanValue(const std::string& key, bool defaultValue) override;
  float getNumberValue(const std::string& key, float defaultValue) override;
  OptString getStringValue(const std::string& key, const std::string& defaultValue) override;

 private:
  static QuorvelApiGame2Android& Api();
};

}  // namespace game::QuorvelNS
