/*
 * Splits the SDK's operations between two places. Handlers and listeners are stored in the
 * callback manager, where the plugin's later messages find them; the other operations go straight
 * to the wire object of the current world, and their answers come back unchanged. The class keeps
 * no state of its own. Handlers must be stored before the plugin is started, which is the order
 * init follows.
 */
#include "platform/sdk/QuorvelAndroid.h"

#include "engine/Log.h"
#include "platform/sdk/QuorvelApiGame2Android.h"
#include "platform/sdk/QuorvelCallbackManager.h"

namespace game::QuorvelNS {

// The two log lines bracket the creation of the callback manager: a log holding the first without
// the second shows that initCallbackManager did not return normally.
void QuorvelAndroid::StaticSetUp() {
  engine::Log::Debug("static QuorvelAndroid");
  QuorvelBase::initCallbackManager();
  engine::Log::Debug("static QuorvelAndroid success");
}

// Copies the entries into a new map, so the caller's data is left as it was. The event methods
// below do not come through here; the wire sends their data as JSON text.
engine::JavaValue QuorvelAndroid::createJavaMapFromDictainary(const StringMap& data) {
  engine::JavaValue::TextMap map;
  for (const auto& [key, value] : data) map.insert_or_assign(key, value);
  return engine::JavaValue(std::move(map));
}

// Looks the wire up again on each call, because it belongs to the current world. Keeping the
// reference in a static would tie later calls to the world that was current at the first one.
QuorvelApiGame2Android& QuorvelAndroid::Api() { return QuorvelApiGame2Android::getInstance(); }

// Returning from here does not mean the SDK is ready; the outcome is reported through one of the
// two handlers. A second call replaces both handlers, and passing empty functions clears them.
void QuorvelAndroid::init(std::function<void(const InitSuccessResult&)> success,
                          std::function<void(const InitFailedResult&)> failed) {
  engine::Log::Debug("[QuorvelAndroid ] _init -1");
  // Both handlers go in before the plugin is called, so that an answer arriving during or right
  // after the call already finds them.
  auto& manager = QuorvelCallbackManager::getInstance();
  manager.InitSuccessResultDelegate = std::move(success);
  manager.InitFailedResultDelegate = std::move(failed);
  Api().init();
  // Runs once the plugin call has returned, without waiting for the success message. If the call
  // throws, this line is not reached, while the handlers above stay stored.
  logVersion();
}

// Goes through the manager's setter instead of assigning a field as the other listeners do: values
// that arrived while no client listener was registered are flagged in ClientData and have to be
// replayed to the new one.
void QuorvelAndroid::setClientListener(std::shared_ptr<QuorvelClientListener> listener) {
  QuorvelCallbackManager::setQuorvelClientListener(std::move(listener));
}

// A plain assignment that shares ownership with the caller and drops the manager's hold on the
// previous listener. Nothing is replayed, so register before asking for configurations. An empty
// pointer leaves the slot empty. The three ad listeners below work the same way.
void QuorvelAndroid::setPMaxListener(std::shared_ptr<QuorvelPMaxListener> listener) {
  QuorvelCallbackManager::getInstance().quorvelPMaxListener = std::move(listener);
}

void QuorvelAndroid::setBannerAdListener(std::shared_ptr<QuorvelBannerAdListener> listener) {
  QuorvelCallbackManager::getInstance().QuorvelBannerAdListener = std::move(listener);
}

void QuorvelAndroid::setInterstitialAdListener(
    std::shared_ptr<QuorvelInterstitialAdListener> listener) {
  QuorvelCallbackManager::getInstance().QuorvelInterstitialAdListener = std::move(listener);
}

void QuorvelAndroid::setRewardedVideoAdListener(
    std::shared_ptr<QuorvelRewardedVideoAdListener> listener) {
  QuorvelCallbackManager::getInstance().QuorvelRewardedVideoAdListener = std::move(listener);
}

void QuorvelAndroid::showBannerAd(BannerADPosition position) { Api().showBannerAd(position); }

void QuorvelAndroid::dismissBannerAd() { Api().dismissBannerAd(); }

// False covers both a plain no and an answer that holds no boolean. The show call does not repeat
// this check, so callers ask here first.
bool QuorvelAndroid::hasInterstitialAd(const std::string& gameEntry) {
  return Api().hasInterstitialAd(gameEntry);
}

void QuorvelAndroid::showInterstitialAd(const std::string& gameEntry) {
  Api().showInterstitialAd(gameEntry);
}

bool QuorvelAndroid::hasRewardedVideoAd(const std::string& gameEntry) {
  return Api().hasRewardedVideoAd(gameEntry);
}

void QuorvelAndroid::showRewardedVideoAd(const std::string& gameEntry) {
  Api().showRewardedVideoAd(gameEntry);
}

void QuorvelAndroid::logEvent(const std::string& name, bool important) {
  Api().logEvent(name, important);
}

void QuorvelAndroid::logEventStatus(const std::string& name, const std::string& value,
                                    bool important) {
  Api().logEventStatus(name, value, important);
}

// The data stays a map up to this point; the wire turns it into one JSON text, so nested values
// would have to be text already.
void QuorvelAndroid::logEventNormal(const std::string& name, const StringMap& data,
                                    bool important) {
  Api().logEventNormal(name, data, important);
}

void QuorvelAndroid::reportError(const std::string& msg, const std::string& title) {
  Api().reportError(msg, title);
}

// This and onEventKV reach the same plugin method name and differ there only in the number of
// arguments.
void QuorvelAndroid::onEventK(const std::string& eventName) { Api().onEventK(eventName); }

void QuorvelAndroid::onEventKV(const std::string& eventName, const std::string& value) {
  Api().onEventKV(eventName, value);
}

void QuorvelAndroid::onEventKMap(const std::string& eventName, const StringMap& data) {
  Api().onEventKMap(eventName, data);
}

void QuorvelAndroid::onEventKMapValue(const std::string& eventName, const StringMap& data,
                                      int value) {
  Api().onEventKMapValue(eventName, data, value);
}

bool QuorvelAndroid::isBillingInitSuccess() { return Api().isBillingInitSuccess(); }

void QuorvelAndroid::launchBillingFlow(const std::string& productId) {
  Api().launchBillingFlow(productId);
}

void QuorvelAndroid::consumeBillingIapPurchase(const std::string& orderId) {
  Api().consumeBillingIapPurchase(orderId);
}

// An empty optional means the plugin gave no text, which is not the same as an empty text; callers
// should handle both.
OptString QuorvelAndroid::countryLanguageCode() { return Api().countryLanguageCode(); }

OptString QuorvelAndroid::countryCode() { return Api().countryCode(); }

// Too coarse for timing short intervals: successive readings can stay equal for about two minutes
// and then jump by 131072 ms. A result of 0 stands for an unusable answer, so test for it before
// comparing times.
int64_t QuorvelAndroid::serverTimeMillis() { return Api().serverTimeMillis(); }

bool QuorvelAndroid::isNetworkAvailable() { return Api().isNetworkAvailable(); }

void QuorvelAndroid::showMediationDebugger() { Api().showMediationDebugger(); }

OptString QuorvelAndroid::ipCountryCode() { return Api().ipCountryCode(); }

void QuorvelAndroid::vibrateOneShot(int milliseconds, int amplitude) {
  Api().vibrateOneShot(milliseconds, amplitude);
}

void QuorvelAndroid::vibrateWaveform(const std::vector<int>& pattern, int repeat) {
  Api().vibrateWaveform(pattern, repeat);
}

void QuorvelAndroid::vibrateCancel() { Api().vibrateCancel(); }

void QuorvelAndroid::pMaxGetConfig(const std::vector<int>& configIs) {
  Api().pMaxGetConfig(configIs);
}

void QuorvelAndroid::pMaxCreate(int configId, const std::string& account, const std::string& name) {
  Api().pMaxCreate(configId, account, name);
}

void QuorvelAndroid::awsCreate(int configId, const std::string& email) {
  Api().awsCreate(configId, email);
}

// The text is not parsed or checked on the way, so the caller must supply JSON in the form the
// plugin expects. The same holds for updateOrderState.
void QuorvelAndroid::orderHistory(const std::string& conditionJson) {
  Api().orderHistory(conditionJson);
}

void QuorvelAndroid::updateOrderState(const std::string& statusListJson) {
  Api().updateOrderState(statusListJson);
}

void QuorvelAndroid::openAppInPlay(const std::string& pg) { Api().openAppInPlay(pg); }

bool QuorvelAndroid::getEnableFunc(const std::string& func) { return Api().getEnableFunc(func); }

void QuorvelAndroid::adFlyShowIconAd(const std::string& placementId, int width, int height,
                                     int left, int top, bool isMoveType) {
  Api().adFlyShowIconAd(placementId, width, height, left, top, isMoveType);
}

void QuorvelAndroid::adFlyHideIconAd(const std::string& placementId) {
  Api().adFlyHideIconAd(placementId);
}

// Loading, asking for readiness and showing are separate calls, and none of them triggers another
// here; the caller keeps the order and uses the same placementId throughout.
void QuorvelAndroid::okSpinLoadIconAd(const std::string& placementId) {
  Api().okSpinLoadIconAd(placementId);
}

bool QuorvelAndroid::okSpinIsIconReady(const std::string& placementId) {
  return Api().okSpinIsIconReady(placementId);
}

void QuorvelAndroid::okSpinShowIconAd(const std::string& placementId, int width, int height,
                                      int left, int top) {
  Api().okSpinShowIconAd(placementId, width, height, left, top);
}

void QuorvelAndroid::okSpinHideIconAd(const std::string& placementId) {
  Api().okSpinHideIconAd(placementId);
}

bool QuorvelAndroid::okSpinIsInteractiveReady(const std::string& placementId) {
  return Api().okSpinIsInteractiveReady(placementId);
}

void QuorvelAndroid::okSpinOpenInteractive(const std::string& placementId) {
  Api().okSpinOpenInteractive(placementId);
}

bool QuorvelAndroid::getBooleanValue(const std::string& key, bool defaultValue) {
  return Api().getBooleanValue(key, defaultValue);
}

float QuorvelAndroid::getNumberValue(const std::string& key, float defaultValue) {
  return Api().getNumberValue(key, defaultValue);
}

OptString QuorvelAndroid::getStringValue(const std::string& key, const std::string& defaultValue) {
  return Api().getStringValue(key, defaultValue);
}
}  // namespace game::QuorvelNS
