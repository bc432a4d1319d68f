/*
 * Turns each typed operation into a static call on the Java plugin class. All calls pass through
 * Call, which fetches the bridge from the world; CallBool and CallText add the reading of the
 * answer, and the two float answers are read in place. Maps and integer lists are first written as
 * JSON, so the plugin receives them as a single text. Method names and argument lists here are a
 * contract with the Java side that the C++ compiler cannot check.
 */
#include "platform/sdk/QuorvelApiGame2Android.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelAndroid.h"
#include "platform/sdk/QuorvelJson.h"

namespace game::QuorvelNS {

using engine::JavaValue;

// Keeps a reference to the world, not a copy, so the wire must not be used after its world is
// gone.
QuorvelApiGame2Android::QuorvelApiGame2Android(engine::World& world)
    : ANDROID_CLASS_NAME(QuorvelAndroid::ANDROID_CLASS_NAME), world_(world) {}

QuorvelApiGame2Android& QuorvelApiGame2Android::getInstance() {
  return getInstance(engine::World::Current());
}

QuorvelApiGame2Android& QuorvelApiGame2Android::getInstance(engine::World& world) {
  return world.Get<QuorvelApiGame2Android>();
}

// Each call asks the bridge afresh, so calls share nothing; an error of the bridge goes on to
// the caller.
JavaValue QuorvelApiGame2Android::Call(const char* method, std::vector<JavaValue> args) {
  return world_.Get<engine::Platform>().bridge().CallStatic(ANDROID_CLASS_NAME, method,
                                                            std::move(args));
}

// Reads a missing answer, or one of another type, as false, so callers cannot tell these from a
// real no.
bool QuorvelApiGame2Android::CallBool(const char* method, std::vector<JavaValue> args) {
  JavaValue r = Call(method, std::move(args));
  const bool* b = r.As<bool>();
  return b && *b;
}

// Keeps apart what CallBool merges: no text gives nullopt, while an empty text gives an optional
// holding "". The text is copied out because r ends with this method.
OptString QuorvelApiGame2Android::CallText(const char* method, std::vector<JavaValue> args) {
  JavaValue r = Call(method, std::move(args));
  if (const std::string* s = r.As<std::string>()) return *s;
  return std::nullopt;
}

// The numbered log lines continue the -1 of QuorvelAndroid::init. A log that stops at -2 places
// the failure inside the plugin call.
void QuorvelApiGame2Android::init() {
  engine::Log::Debug("[QuorvelAndroid ] _init -2");
  Call("init", {std::string(QuorvelBase::PLUGIN_SDK_VERSION)});
  engine::Log::Debug("[QuorvelAndroid ] _init -3");
}

// The enum's number is what the plugin receives, so renumbering BannerADPosition changes the
// position it is told.
void QuorvelApiGame2Android::showBannerAd(BannerADPosition position) {
  Call("showBannerAd", {static_cast<int>(position)});
}
void QuorvelApiGame2Android::dismissBannerAd() { Call("dismissBannerAd"); }
bool QuorvelApiGame2Android::hasInterstitialAd(const std::string& gameEntry) {
  return CallBool("hasInterstitialAd", {gameEntry});
}
void QuorvelApiGame2Android::showInterstitialAd(const std::string& gameEntry) {
  Call("showInterstitialAd", {gameEntry});
}
bool QuorvelApiGame2Android::hasRewardedVideoAd(const std::string& gameEntry) {
  return CallBool("hasRewardedVideoAd", {gameEntry});
}
void QuorvelApiGame2Android::showRewardedVideoAd(const std::string& gameEntry) {
  Call("showRewardedVideoAd", {gameEntry});
}
// The braces become the Java argument list, here a text and a boolean. Reordering them or changing
// a type can still compile, yet no longer match the plugin's method.
void QuorvelApiGame2Android::logEvent(const std::string& name, bool important) {
  Call("logEvent", {name, important});
}
void QuorvelApiGame2Android::logEventStatus(const std::string& name, const std::string& value,
                                            bool important) {
  Call("logEventStatus", {name, value, important});
}
void QuorvelApiGame2Android::logEventNormal(const std::string& name, const StringMap& data,
                                            bool important) {
  std::string json = QuorvelJson::WriteMap(data);
  Call("logEventNormal", {name, json, important});
}
void QuorvelApiGame2Android::reportError(const std::string& msg, const std::string& /*title*/) {
  Call("reportError", {msg});
}
// Shares the Java name "onEvent" with onEventKV; the plugin's overload follows from whether one or
// two texts are passed.
void QuorvelApiGame2Android::onEventK(const std::string& eventName) {
  Call("onEvent", {eventName});
}
void QuorvelApiGame2Android::onEventKV(const std::string& eventName, const std::string& value) {
  Call("onEvent", {eventName, value});
}
void QuorvelApiGame2Android::onEventKMap(const std::string& eventName, const StringMap& data) {
  std::string json = QuorvelJson::WriteMap(data);
  Call("onEventMap", {eventName, json});
}
// The number travels as a separate integer argument and is not merged into the JSON, so a key in
// data cannot collide with it.
void QuorvelApiGame2Android::onEventKMapValue(const std::string& eventName, const StringMap& data,
                                              int value) {
  std::string json = QuorvelJson::WriteMap(data);
  Call("onEventValue", {eventName, json, value});
}
bool QuorvelApiGame2Android::isBillingInitSuccess() { return CallBool("isBillingInitSuccess", {}); }
void QuorvelApiGame2Android::launchBillingFlow(const std::string& productId) {
  Call("launchBillingFlow", {productId});
}
void QuorvelApiGame2Android::consumeBillingIapPurchase(const std::string& orderId) {
  Call("consumeBillingIapPurchase", {orderId});
}
OptString QuorvelApiGame2Android::countryLanguageCode() { return CallText("countryLanguageCode"); }
OptString QuorvelApiGame2Android::countryCode() { return CallText("countryCode"); }

// The plugin's method answers a 32-bit float, and the call keeps that signature. A float holds
// 24 bits of mantissa: for today's times (about 1.8e12 ms, between 2^40 and 2^41) its step is
// 2^17 ms, about 131 s, so the time read here can be off by up to about 65 s either way. A
// subscription's expiry compared with it can be judged about a minute early or late.
int64_t QuorvelApiGame2Android::serverTimeMillis() {
  // The answer stays in a named local because f is read through a pointer obtained from it.
  JavaValue r = Call("serverTimeMillis");
  const float* f = r.As<float>();
  // A missing or non-finite answer reads as 0; a huge one is held in range instead of a cast
  // with no defined result.
  if (!f || !std::isfinite(*f)) return 0;
  // Widening a float to double is exact, so only the fraction is lost here: 1234.7 gives 1234 and
  // -1234.7 gives -1234.
  const double v = std::trunc(static_cast<double>(*f));
  // The bounds sit just inside the int64_t range, which ends near 9.223e18. An answer of 1e19
  // therefore returns the maximum, and whatever passes both tests can be cast with a defined
  // result.
  if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

bool QuorvelApiGame2Android::isNetworkAvailable() { return CallBool("isNetworkAvailable", {}); }
void QuorvelApiGame2Android::showMediationDebugger() { Call("showMediationDebugger"); }
OptString QuorvelApiGame2Android::ipCountryCode() { return CallText("ipCountryCode"); }
void QuorvelApiGame2Android::vibrateOneShot(int milliseconds, int amplitude) {
  Call("vibrateOneShot", {milliseconds, amplitude});
}
// An empty pattern is still sent, as an object with an empty array, unlike the empty list in
// pMaxGetConfig.
void QuorvelApiGame2Android::vibrateWaveform(const std::vector<int>& pattern, int repeat) {
  std::string json = QuorvelJson::WriteIntArrayObject("pattern", pattern);
  Call("vibrateWaveform", {json, repeat});
}
void QuorvelApiGame2Android::vibrateCancel() { Call("vibrateCancel"); }
void QuorvelApiGame2Android::pMaxGetConfig(const std::vector<int>& configIs) {
  // With no ids there is nothing to ask for, so the caller should not wait for a configuration
  // message from such a call. Ids 3 and 7 would be sent as {"conf_ids":[3,7]}.
  if (configIs.empty()) return;
  std::string json = QuorvelJson::WriteIntArrayObject("conf_ids", configIs);
  Call("pMaxGetConfig", {json});
}
// The id goes out as an integer, although ClientData keys the configurations by its decimal text:
// configuration 12 is stored under "12" but sent as 12.
void QuorvelApiGame2Android::pMaxCreate(int configId, const std::string& account,
                                        const std::string& name) {
  Call("pMaxCreate", {configId, account, name});
}
// The Java name differs from the C++ one on purpose of the call: changing the text to match this
// method would address another plugin method.
void QuorvelApiGame2Android::awsCreate(int configId, const std::string& email) {
  Call("stuffCreate", {configId, email});
}
void QuorvelApiGame2Android::orderHistory(const std::string& conditionJson) {
  Call("orderHistory", {conditionJson});
}
void QuorvelApiGame2Android::updateOrderState(const std::string& statusListJson) {
  Call("updateOrderState", {statusListJson});
}
void QuorvelApiGame2Android::openAppInPlay(const std::string& pg) { Call("openAppInPlay", {pg}); }
bool QuorvelApiGame2Android::getEnableFunc(const std::string& func) {
  return CallBool("getEnableFunc", {func});
}
// The four integers go as width, height, left, top. As they share one type, a swap would go
// unnoticed: a 100 by 80 icon at left 10, top 20 must be sent as 100, 80, 10, 20.
void QuorvelApiGame2Android::adFlyShowIconAd(const std::string& placementId, int width, int height,
                                             int left, int top, bool isMoveType) {
  Call("adFlyShowIconAd", {placementId, width, height, left, top, isMoveType});
}
void QuorvelApiGame2Android::adFlyHideIconAd(const std::string& placementId) {
  Call("adFlyHideIconAd", {placementId});
}
void QuorvelApiGame2Android::okSpinLoadIconAd(const std::string& placementId) {
  Call("okSpinLoadIconAd", {placementId});
}
bool QuorvelApiGame2Android::okSpinIsIconReady(const std::string& placementId) {
  return CallBool("okSpinIsIconReady", {placementId});
}
// Uses the same integer order as adFlyShowIconAd, without the closing flag.
void QuorvelApiGame2Android::okSpinShowIconAd(const std::string& placementId, int width, int height,
                                              int left, int top) {
  Call("okSpinShowIconAd", {placementId, width, height, left, top});
}
void QuorvelApiGame2Android::okSpinHideIconAd(const std::string& placementId) {
  Call("okSpinHideIconAd", {placementId});
}
bool QuorvelApiGame2Android::okSpinIsInteractiveReady(const std::string& placementId) {
  return CallBool("okSpinIsInteractiveReady", {placementId});
}
void QuorvelApiGame2Android::okSpinOpenInteractive(const std::string& placementId) {
  Call("okSpinOpenInteractive", {placementId});
}
// The default is an argument for the plugin, which decides when to use it; CallBool does not know
// it.
bool QuorvelApiGame2Android::getBooleanValue(const std::string& key, bool defaultValue) {
  return CallBool("getBooleanValue", {key, defaultValue});
}
// Gives 0 when the answer holds no float. Unlike serverTimeMillis, it does not filter non-finite
// numbers, so a NaN from the plugin reaches the caller.
float QuorvelApiGame2Android::getNumberValue(const std::string& key, float defaultValue) {
  JavaValue r = Call("getNumberValue", {key, defaultValue});
  const float* f = r.As<float>();
  return f ? *f : 0.0f;
}
// The default is again applied on the Java side, so the result can still be nullopt when no text
// comes back.
OptString QuorvelApiGame2Android::getStringValue(const std::string& key,
                                                 const std::string& defaultValue) {
  return CallText("getStringValue", {key, defaultValue});
}

}  // namespace game::QuorvelNS
