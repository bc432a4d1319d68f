#include "platform/sdk/QuorvelEditor.h"

#include <chrono>

#include "engine/Log.h"
#include "platform/sdk/QuorvelCallbackBase.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "platform/sdk/QuorvelJson.h"

namespace game::QuorvelNS {

namespace {

QuorvelCallbackManager& Manager() { return QuorvelCallbackManager::getInstance(); }
void Log(const std::string& line) { engine::Log::Debug(line); }

}  // namespace

void QuorvelEditor::StartTimer(float time, std::function<void()> action) {
  QuorvelCallbackBase* receiver = QuorvelCallbackBase::instance();
  if (!receiver) return;
  receiver->Invoke(std::move(action), time);
}

void QuorvelEditor::init(std::function<void(const InitSuccessResult&)> success,
                         std::function<void(const InitFailedResult&)> /*failed*/) {
  if (success) success(InitSuccessResult{});
  StartTimer(static_cast<float>(kInviteDelay), [] {
    if (auto listener = Manager().QuorvelClientListener) {
      listener->onStuffTurnChanged(false);
      listener->onInviteCode(kInviteCode);
    }
  });
  StartTimer(static_cast<float>(kStuffOnDelay), [] {
    if (auto listener = Manager().QuorvelClientListener) listener->onStuffTurnChanged(true);
  });
  logVersion();
}

void QuorvelEditor::setClientListener(std::shared_ptr<QuorvelClientListener> listener) {
  QuorvelCallbackManager::setQuorvelClientListener(std::move(listener));
}
void QuorvelEditor::setPMaxListener(std::shared_ptr<QuorvelPMaxListener> listener) {
  Manager().quorvelPMaxListener = std::move(listener);
}
void QuorvelEditor::setBannerAdListener(std::shared_ptr<QuorvelBannerAdListener> listener) {
  Manager().QuorvelBannerAdListener = std::move(listener);
}
void QuorvelEditor::setInterstitialAdListener(
    std::shared_ptr<QuorvelInterstitialAdListener> listener) {
  Manager().QuorvelInterstitialAdListener = std::move(listener);
}
void QuorvelEditor::setRewardedVideoAdListener(
    std::shared_ptr<QuorvelRewardedVideoAdListener> listener) {
  Manager().QuorvelRewardedVideoAdListener = std::move(listener);
}

void QuorvelEditor::showBannerAd(BannerADPosition /*position*/) {
  Log("ShowBannerAd");
  if (auto l = Manager().QuorvelBannerAdListener) {
    l->onBannerShow("editor");
    l->onBannerClicked("editor");
  }
}
void QuorvelEditor::dismissBannerAd() {
  Log("DismissBannerAd");
  if (auto l = Manager().QuorvelBannerAdListener) l->onBannerClose("editor");
}
bool QuorvelEditor::hasInterstitialAd(const std::string& /*gameEntry*/) { return true; }
void QuorvelEditor::showInterstitialAd(const std::string& gameEntry) {
  Log("ShowInterstitialAd");
  if (auto l = Manager().QuorvelInterstitialAdListener) {
    l->onInterstitialAdShow(gameEntry);
    l->onInterstitialAdClicked(gameEntry);
    l->onInterstitialAdClose(gameEntry);
  }
}
bool QuorvelEditor::hasRewardedVideoAd(const std::string& /*gameEntry*/) { return true; }
void QuorvelEditor::showRewardedVideoAd(const std::string& gameEntry) {
  Log("ShowRewardVideoAd");
  if (auto l = Manager().QuorvelRewardedVideoAdListener) {
    l->onRewardedVideoAdPlayStart(gameEntry);
    l->onRewardedVideoAdPlayClicked(gameEntry);
    l->onReward(gameEntry);
    l->onRewardedVideoAdClosed(gameEntry);
  }
}
void QuorvelEditor::logEvent(const std::string& name, bool /*important*/) {
  Log("LogEvent name " + name);
}
void QuorvelEditor::logEventStatus(const std::string& name, const std::string& value,
                                   bool /*important*/) {
  Log("LogEventStatus name: " + name + " value: " + value);
}
void QuorvelEditor::logEventNormal(const std::string& name, const StringMap& data,
                                   bool /*important*/) {
  Log("LogEventNormal name: " + name + " value: " + QuorvelJson::WriteMap(data));
}
void QuorvelEditor::reportError(const std::string& msg, const std::string& title) {
  Log("ReportError msg: " + msg + " title: " + title);
}
void QuorvelEditor::onEventK(const std::string& eventName) { Log("OnEventK name " + eventName); }
void QuorvelEditor::onEventKV(const std::string& eventName, const std::string& value) {
  Log("OnEventKV name: " + eventName + " value: " + value);
}
void QuorvelEditor::onEventKMap(const std::string& eventName, const StringMap& data) {
  Log("OnEventKMap name: " + eventName + " data: " + QuorvelJson::WriteMap(data));
}
void QuorvelEditor::onEventKMapValue(const std::string& eventName, const StringMap& data,
                                     int value) {
  Log("OnEventValue name: " + eventName + " data: " + QuorvelJson::WriteMap(data) + " value " +
      std::to_string(value));
}
bool QuorvelEditor::isBillingInitSuccess() {
  Log(std::string("IsBillingInitSuccess: ") + "True");
  return true;
}
void QuorvelEditor::launchBillingFlow(const std::string& productId) {
  Log("LaunchBillingFlow productId " + productId);
}
void QuorvelEditor::consumeBillingIapPurchase(const std::string& orderId) {
  Log("ConsumeBillingIapPurchase orderId " + orderId);
}
OptString QuorvelEditor::countryLanguageCode() {
  Log("countryLanguageCode");
  return std::string();
}
OptString QuorvelEditor::countryCode() {
  Log("countryCode");
  return std::string();
}
int64_t QuorvelEditor::serverTimeMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
bool QuorvelEditor::isNetworkAvailable() { return true; }
void QuorvelEditor::showMediationDebugger() {}
OptString QuorvelEditor::ipCountryCode() {
  Log("ipCountryCode");
  return std::string();
}
void QuorvelEditor::vibrateOneShot(int, int) {}
void QuorvelEditor::vibrateWaveform(const std::vector<int>&, int) {}
void QuorvelEditor::vibrateCancel() {}
void QuorvelEditor::pMaxGetConfig(const std::vector<int>&) {}
void QuorvelEditor::pMaxCreate(int, const std::string&, const std::string&) {}
void QuorvelEditor::awsCreate(int, const std::string&) {}
void QuorvelEditor::orderHistory(const std::string&) {}
void QuorvelEditor::updateOrderState(const std::string&) {}
void QuorvelEditor::openAppInPlay(const std::string&) {}
bool QuorvelEditor::getEnableFunc(const std::string&) { return false; }
void QuorvelEditor::adFlyShowIconAd(const std::string&, int, int, int, int, bool) {}
void QuorvelEditor::adFlyHideIconAd(const std::string&) {}
void QuorvelEditor::okSpinLoadIconAd(const std::string&) {}
bool QuorvelEditor::okSpinIsIconReady(const std::string&) { return false; }
void QuorvelEditor::okSpinShowIconAd(const std::string&, int, int, int, int) {}
void QuorvelEditor::okSpinHideIconAd(const std::string&) {}
bool QuorvelEditor::okSpinIsInteractiveReady(const std::string&) { return false; }
void QuorvelEditor::okSpinOpenInteractive(const std::string&) {}
bool QuorvelEditor::getBooleanValue(const std::string&, bool defaultValue) { return defaultValue; }
float QuorvelEditor::getNumberValue(const std::string&, float defaultValue) { return defaultValue; }
OptString QuorvelEditor::getStringValue(const std::string&, const std::string& defaultValue) {
  return defaultValue;
}

}  // namespace game::QuorvelNS
