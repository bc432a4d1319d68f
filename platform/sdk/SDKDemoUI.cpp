/*
 * Runs a developer screen on which each button tries one SDK feature and the results appear as
 * text in a scrolling log. A static table ties button names to member functions; Start finds the
 * buttons by name and connects them. Awake records the screen in its world's slot, starts the SDK
 * and registers five listeners, and OnDestroy takes those listeners back. Handlers write to the
 * log directly, while SDK callbacks and listeners hold only the world and look the screen up for
 * each message. A late event therefore finds no screen instead of a dead pointer.
 */
#include "platform/sdk/SDKDemoUI.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <stdexcept>

#include "core/data/ServerTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/sdk/QuorvelBillingUtils.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "platform/sdk/QuorvelDemoJson.h"
#include "platform/sdk/QuorvelJson.h"
#include "platform/sdk/QuorvelPMaxUtils.h"
#include "platform/sdk/QuorvelSDK.h"
#include "platform/sdk/QuorvelSDKUtils.h"

namespace game::QuorvelDemo {

namespace {

using QuorvelNS::QuorvelBillingUtils;
using QuorvelNS::QuorvelPMaxUtils;
using QuorvelNS::QuorvelSDK;
using QuorvelNS::QuorvelSDKUtils;

// The sample accounts of the payout buttons: any values serve, the SDK side checks them.
constexpr const char* kSampleMail = "demo.player@example.com";
// Account of the OVO and DANA buttons; OVO sends the first name with it, DANA an empty name.
constexpr const char* kSamplePhone = "81234567890";
constexpr const char* kSampleFirstName = "Ana";
// GCASH, COINS, PAYMAYA and GRABPAY share this account and send the surname below as the name.
constexpr const char* kSamplePhone2 = "9171234567";
constexpr const char* kSampleSurname = "Santos";
constexpr const char* kSampleAwsMail = "demo.payout@example.com";

// The icon-ad placements of the two icon networks.
constexpr const char* kAdFlyPlacement = "1951";
// One placement serves both the icon buttons and the interactive buttons of this network.
constexpr const char* kOkSpinPlacement = "6898";

// Built on first use and kept for the rest of the program, so the returned reference stays valid.
// The map event and the value event send the same single entry.
const QuorvelNS::StringMap& EventMap() {
  static const QuorvelNS::StringMap map{{"value1", "value1"}};
  return map;
}

// Shared by the single and the repeating vibration buttons, which differ only in the repeat
// argument they pass.
const std::vector<int>& VibratePattern() {
  static const std::vector<int> pattern{200, 300, 200, 300};
  return pattern;
}

std::string Bool(bool b) { return b ? "True" : "False"; }

// An absent text becomes an empty one so that it can be joined to a log line; the two look the
// same in the log.
std::string Text(const QuorvelNS::OptString& s) { return s.value_or(""); }

// General number format, up to 7 significant digits (1 is written 1).
std::string Number(float f) {
  // Seven significant digits need at most 13 characters, as in -1.234567E+38, so 32 bytes are
  // enough. They also hide the float's rounding tail: 0.1f is written 0.1, not 0.1000000015.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
  return buf;
}

// Pads to at least two digits: 7 becomes "07", 12 stays "12".
std::string Fill2(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// The first descendant named name, depth first (the layout may group the buttons freely).
engine::GameObject* FindByName(const engine::Transform& t, std::string_view name) {
  // A child is compared before its own subtree is searched, and t itself is not compared. When two
  // objects share a name, the first one met wins and the other is never returned.
  for (engine::Transform* child : t.children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* go = FindByName(*child, name)) return go;
  }
  return nullptr;
}

// The screen of the world the SDK answers in; none once it is gone, and then nothing is written.
SDKDemoUI* Screen(engine::World* world) { return world ? SDKDemoUI::INSTANCE(*world) : nullptr; }

// h is the height the log grows by for this entry; callers with longer text pass more than one
// line height.
void Print(engine::World* world, const std::string& s, int h = SDKDemoUI::kLineHeight) {
  if (SDKDemoUI* ui = Screen(world)) ui->LogPrint(s, h);
}

// The two lines of a billing list: its count, then the list as JSON, sized to fit it.
template <class T>
void PrintList(engine::World* world, const std::string& prefix, const QuorvelNS::OptList<T>& list) {
  // An absent list counts as 0, like an empty one.
  int count = list ? static_cast<int>(list->size()) : 0;
  // LogPrint already puts a line break before each entry, so the one added here leaves a blank
  // line after it.
  Print(world, prefix + std::to_string(count) + "\n");
  // One line height per item plus one: three items reserve four line heights, an empty or absent
  // list one.
  Print(world, prefix + QuorvelDemoJson::Write(list) + "\n",
        SDKDemoUI::kLineHeight * count + SDKDemoUI::kLineHeight);
}

}  // namespace

// ---- the screen ----

SDKDemoUI* SDKDemoUI::INSTANCE() { return INSTANCE(engine::World::Current()); }

// TryGet avoids creating a slot just by asking. The result is null until a screen of this world
// has run Awake, so callers must check it.
SDKDemoUI* SDKDemoUI::INSTANCE(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<SDKDemoUI>>();
  return slot ? slot->instance.Get() : nullptr;
}

// The order matters beyond this function: the scene builder derives each button's grid cell from
// its index, so inserting an entry moves all the later buttons. Names must be unique because Start
// takes the first object with a matching name. A new button needs only an entry here and its
// handler.
const std::vector<SDKDemoUI::ButtonSpec>& SDKDemoUI::Buttons() {
  static const std::vector<ButtonSpec> buttons = {
      // Ads.
      {"btnShowBanner", "Show Banner", &SDKDemoUI::OnBtnShowBannerClick},
      {"btnHideBanner", "Hide Banner", &SDKDemoUI::OnBtnHideBannerClick},
      {"btnHasInterstitial", "Has Interstitial", &SDKDemoUI::OnBtnHasInterstitialClick},
      {"btnShowInterstitial", "Show Interstitial", &SDKDemoUI::OnBtnShowInterstitialClick},
      {"btnHashVideo", "Has Video", &SDKDemoUI::OnBtnHashVideoClick},
      {"btnShowVideo", "Show Video", &SDKDemoUI::OnBtnShowVideoClick},
      {"btnMediationDebugger", "Mediation Debugger", &SDKDemoUI::btnMediationDebuggerClick},
      {"adFlyShowIconAdBtn", "AdFly Show Icon", &SDKDemoUI::adFlyShowIconAdBtnClick},
      {"adFlyHideIconAdBtn", "AdFly Hide Icon", &SDKDemoUI::adFlyHideIconAdBtnClick},
      {"okSpinLoadIconAdBtn", "OkSpin Load Icon", &SDKDemoUI::okSpinLoadIconAdBtnClick},
      {"okSpinIsIconReadyBtn", "OkSpin Icon Ready", &SDKDemoUI::okSpinIsIconReadyBtnClick},
      {"okSpinShowIconAdBtn", "OkSpin Show Icon", &SDKDemoUI::okSpinShowIconAdBtnClick},
      {"okSpinHideIconAdBtn", "OkSpin Hide Icon", &SDKDemoUI::okSpinHideIconAdBtnClick},
      {"okSpinIsInteractiveReadyBtn", "OkSpin Interactive Ready",
       &SDKDemoUI::okSpinIsInteractiveReadyBtnClick},
      {"okSpinOpenInteractiveBtn", "OkSpin Open Interactive",
       &SDKDemoUI::okSpinOpenInteractiveBtnClick},
      // Events.
      {"btnLogEvent", "Log Event", &SDKDemoUI::OnBtnLogEventClick},
      {"btnLogEventStatus", "Log Event Status", &SDKDemoUI::OnBtnLogEventStatusClick},
      {"btnOnEventK", "OnEvent K", &SDKDemoUI::OnBtnOnEventKClick},
      {"btnOnEventKV", "OnEvent KV", &SDKDemoUI::OnBtnOnEventKVClick},
      {"btnOnEventMap", "OnEvent Map", &SDKDemoUI::OnBtnOnEventMapClick},
      {"btnOnEventValue", "OnEvent Value", &SDKDemoUI::OnBtnOnEventValueClick},
      {"onAdjustPrivateEventBtn", "Stuff Events", &SDKDemoUI::onAdjustPrivateEventBtnClick},
      // Billing.
      {"btnBillingIsInit", "Billing Ready", &SDKDemoUI::OnBtnBillingIsInitClick},
      {"onBillingIapBtn", "Buy iap_1", &SDKDemoUI::onBillingIapBtnClick},
      {"onBillingSubBtn", "Subscribe subs_dy1", &SDKDemoUI::onBillingSubBtnClick},
      {"subsIsSubscribedBtn", "Is Subscribed", &SDKDemoUI::subsIsSubscribedBtnClick},
      {"subsExpireTimeBtn", "Expire Times", &SDKDemoUI::subsExpireTimeBtnClick},
      // Device and remote configuration.
      {"onSeverTimeBtn", "Server Time", &SDKDemoUI::onSeverTimeBtnClick},
      {"onCountryLangCodeBtn", "Country Language", &SDKDemoUI::onCountryLangCodeBtnClick},
      {"onCountryCodeBtn", "Country Code", &SDKDemoUI::onCountryCodeBtnClick},
      {"onIpCountryCodeBtn", "IP Country Code", &SDKDemoUI::onIpCountryCodeBtnClick},
      {"onIsNetworkAvailableBtn", "Network", &SDKDemoUI::onIsNetworkAvailableBtnClick},
      {"onVibrateOneShotBtn", "Vibrate Once", &SDKDemoUI::onVibrateOneShotBtnClick},
      {"onVibrateWaveformBtn", "Vibrate Pattern", &SDKDemoUI::onVibrateWaveformBtnClick},
      {"onVibrateWaveformRepeatBtn", "Vibrate Repeat",
       &SDKDemoUI::onVibrateWaveformRepeatBtnClick},
      {"onVibrateCancelBtn", "Vibrate Cancel", &SDKDemoUI::onVibrateCancelBtnClick},
      {"onOpenAppInPlayBtn", "Open In Store", &SDKDemoUI::onOpenAppInPlayBtnClick},
      {"onGetEnableFuncBtn", "Remote Config", &SDKDemoUI::onGetEnableFuncBtnClick},
      // Payouts.
      {"pMaxGetConfigBtn", "Payout Config", &SDKDemoUI::onPMaxGetConfigBtnClick},
      {"pMaxHistoryBtn", "Payout History", &SDKDemoUI::onPMaxHistoryBtnClick},
      {"pMaxAllConfigBtn", "All Payout Configs", &SDKDemoUI::onPMaxAllConfigBtnClick},
      {"pMaxCreatePAGBANKBtn", "PAGBANK", &SDKDemoUI::onPMaxCreatePAGBANKBtnClick},
      {"pMaxCreateOVOBtn", "OVO", &SDKDemoUI::onPMaxCreateOVOBtnClick},
      {"pMaxCreateDANABtn", "DANA", &SDKDemoUI::onPMaxCreateDANABtnClick},
      {"pMaxCreateGCASHBtn", "GCASH", &SDKDemoUI::onPMaxCreateGCASHBtnClick},
      {"pMaxCreateCOINSBtn", "COINS", &SDKDemoUI::onPMaxCreateCOINSBtnClick},
      {"pMaxCreatePAYMAYABtn", "PAYMAYA", &SDKDemoUI::onPMaxCreatePAYMAYABtnClick},
      {"pMaxCreateGRABPAYBtn", "GRABPAY", &SDKDemoUI::onPMaxCreateGRABPAYBtnClick},
      {"awsCreateBtn", "Payout By Mail", &SDKDemoUI::onAwsCreateBtnClick},
      // Others.
      {"btnClearLog", "Clear Log", &SDKDemoUI::OnBtnClearLogClick},
      {"pMaxCustomTestBtn", "Custom Test", &SDKDemoUI::onPMaxCustomTestBtnClick},
      {"btnBuildError", "Build Error", &SDKDemoUI::OnBtnBuildErrorClick},
      {"btnInit", "Init", &SDKDemoUI::OnBtnInitClick},
      {"btnBillingConsume", "Consume", &SDKDemoUI::OnBtnBillingConsumeClick},
      {"onIapOrderBtn", "Iap Orders", &SDKDemoUI::onIapOrderBtnClick},
      {"onSubOrderBtn", "Sub Orders", &SDKDemoUI::onSubOrderBtnClick},
  };
  return buttons;
}

// The year is written as it is and the other parts get two digits, so 5 March 2024, 07:08:09
// becomes 2024-03-05_07-08-09.
std::string SDKDemoUI::LocalTimeText(int64_t millis) {
  engine::DateTime t = ServerTime::TimestampToUnixDateTime(millis);
  return std::to_string(t.year) + "-" + Fill2(t.month) + "-" + Fill2(t.day) + "_" +
         Fill2(t.hour) + "-" + Fill2(t.minute) + "-" + Fill2(t.second);
}

// The log text is the one reference exposed by name; the listeners are created anew in Awake.
void SDKDemoUI::VisitFields(engine::FieldVisitor& v) { v.Field("logText", logText); }

void SDKDemoUI::Awake() {
  // Must come before init: Print finds the screen through this slot, so a result reported during
  // init would otherwise be dropped.
  world().Get<ComponentSlot<SDKDemoUI>>().instance = this;
  // The callbacks capture the world rather than this, because they may run after the screen is
  // destroyed. Print then finds no screen and writes nothing. The world itself has to outlive
  // them.
  engine::World* w = &world();
  auto& sdk = QuorvelSDK::getInstance(world());
  sdk.init([w](const QuorvelNS::InitSuccessResult&) { Print(w, "init success"); },
           [w](const QuorvelNS::InitFailedResult& r) {
             // Only the message reaches the log; the failure code is not printed.
             Print(w, "init failed msg: " + r.message);
           });
  // The screen keeps its own shared pointers besides handing them to the SDK, because OnDestroy
  // needs them to recognise which registered listeners are its own.
  clientListener_ = std::make_shared<MyQuorvelClientListener>(world());
  bannerListener_ = std::make_shared<MyQuorvelBannerAdListener>(world());
  interstitialListener_ = std::make_shared<MyQuorvelInterstitialAdListener>(world());
  rewardedListener_ = std::make_shared<MyQuorvelRewardedVideoAdListener>(world());
  pMaxListener_ = std::make_shared<MyQuorvelPMaxListener>(world());
  sdk.setClientListener(clientListener_);
  sdk.setBannerAdListener(bannerListener_);
  sdk.setInterstitialAdListener(interstitialListener_);
  sdk.setRewardedVideoAdListener(rewardedListener_);
  sdk.setPMaxListener(pMaxListener_);
}

void SDKDemoUI::OnDestroy() {
  // The screen's listeners print to a log that is gone: no SDK event may reach them afterwards.
  // A listener registered by someone else since then stays.
  auto* manager = world().TryGet<QuorvelNS::QuorvelCallbackManager>();
  // The lookup does not create a manager during teardown; without one, nothing is registered that
  // would have to be taken back.
  if (!manager) return;
  // Generic because the five listener pointers have different types. The test on ours skips
  // listeners that were never created, as when Awake did not run. If a second screen has
  // registered its own client listener, the pointers differ and that one is kept.
  auto takeBack = [](auto& registered, const auto& ours) {
    if (ours && registered == ours) registered = nullptr;
  };
  takeBack(manager->QuorvelClientListener, clientListener_);
  takeBack(manager->QuorvelBannerAdListener, bannerListener_);
  takeBack(manager->QuorvelInterstitialAdListener, interstitialListener_);
  takeBack(manager->QuorvelRewardedVideoAdListener, rewardedListener_);
  takeBack(manager->quorvelPMaxListener, pMaxListener_);
}

// Relies on the button objects already existing below this object. They are found by name at any
// depth, so they can be regrouped without changes here.
void SDKDemoUI::Start() {
  // Each click goes through this reference and checks it again, so a click that arrives after the
  // component is gone does nothing.
  engine::Ref<SDKDemoUI> self(this);
  for (const ButtonSpec& spec : Buttons()) {
    engine::GameObject* go = FindByName(gameObject()->transform(), spec.name);
    engine::UIButton* button = go ? go->GetComponent<engine::UIButton>() : nullptr;
    // Covers both a missing object and an object without a button component. The loop goes on, so
    // a layout with only some of the buttons still works for those it has.
    if (!button) {
      engine::Log::Warning(std::string("SDKDemoUI: no button ") + spec.name);
      continue;
    }
    // The member pointer is copied into the closure, which then needs nothing from the loop
    // variable.
    auto handler = spec.handler;
    button->onClick.Add(this, [self, handler] {
      if (SDKDemoUI* ui = self.Get()) (ui->*handler)();
    });
  }
}

// Changes the height only and keeps the current width. Without a log text or its rectangle it does
// nothing.
void SDKDemoUI::SetLogHeight(float height) {
  engine::UIText* text = logText.Get();
  auto* rect = text ? text->gameObject()->GetComponent<engine::UIRect>() : nullptr;
  if (rect) rect->SetSize({rect->size().x, height});
}

// The height is not measured from the text; it grows by what the caller passes. Two entries of
// default height followed by one of 50 add 2 * kLineHeight + 50. Too small a value would leave the
// end of the log outside the scrollable area.
void SDKDemoUI::LogPrint(const std::string& s, int h) {
  engine::UIText* text = logText.Get();
  // Without a text object the entry is dropped and the height stays unchanged.
  if (!text) return;
  if (auto* rect = text->gameObject()->GetComponent<engine::UIRect>())
    SetLogHeight(rect->size().y + static_cast<float>(h));
  // The break comes first, so the log starts with an empty line after it has been cleared.
  text->text += "\n" + s;
}

// ---- ads ----

void SDKDemoUI::OnBtnShowBannerClick() {
  // Written before the SDK call, so that any listener line printed during the call appears below
  // it. The other show buttons keep the same order.
  LogPrint("show banner");
  QuorvelSDK::getInstance(world()).showBannerAd(QuorvelNS::BannerADPosition::bottomCenter);
}
void SDKDemoUI::OnBtnHideBannerClick() {
  LogPrint("hide banner");
  QuorvelSDK::getInstance(world()).dismissBannerAd();
}
void SDKDemoUI::OnBtnHasInterstitialClick() {
  // The query uses the same GAME_ENTRY as the show button, so the answer concerns the entry that
  // button would use. Here the call comes first because its result is part of the line.
  bool r = QuorvelSDK::getInstance(world()).hasInterstitialAd(GAME_ENTRY);
  LogPrint("HasInterstitialAd + " + Bool(r));
}
void SDKDemoUI::OnBtnShowInterstitialClick() {
  LogPrint("show InterstitialAd");
  QuorvelSDK::getInstance(world()).showInterstitialAd(GAME_ENTRY);
}
void SDKDemoUI::OnBtnHashVideoClick() {
  bool r = QuorvelSDK::getInstance(world()).hasRewardedVideoAd(GAME_ENTRY);
  LogPrint("Has Video + " + Bool(r));
}
void SDKDemoUI::OnBtnShowVideoClick() {
  LogPrint("showRewardedVideoAd");
  // What happens to the video is reported by the rewarded listener, with start, click, reward and
  // close as separate lines.
  QuorvelSDK::getInstance(world()).showRewardedVideoAd(GAME_ENTRY);
}
// Writes no log line of its own.
void SDKDemoUI::btnMediationDebuggerClick() {
  QuorvelSDK::getInstance(world()).showMediationDebugger();
}
void SDKDemoUI::adFlyShowIconAdBtnClick() {
  LogPrint("adFlyShowIconAdBtnClick");
  QuorvelSDK::getInstance(world()).adFlyShowIconAd(kAdFlyPlacement, 200, 200, 100, 200, false);
}
void SDKDemoUI::adFlyHideIconAdBtnClick() {
  LogPrint("adFlyHideIconAdBtnClick");
  // Has to name the placement that the show button used.
  QuorvelSDK::getInstance(world()).adFlyHideIconAd(kAdFlyPlacement);
}
void SDKDemoUI::okSpinLoadIconAdBtnClick() {
  LogPrint("okSpinLoadIconAdBtnClick");
  // Load, ready, show and hide are separate buttons on one placement. Nothing here enforces their
  // order, so the ready button is the way to check before showing.
  QuorvelSDK::getInstance(world()).okSpinLoadIconAd(kOkSpinPlacement);
}
void SDKDemoUI::okSpinIsIconReadyBtnClick() {
  bool r = QuorvelSDK::getInstance(world()).okSpinIsIconReady(kOkSpinPlacement);
  LogPrint("okSpinIsIconReadyBtnClick: " + Bool(r));
}
void SDKDemoUI::okSpinShowIconAdBtnClick() {
  LogPrint("okSpinShowIconAdBtnClick");
  QuorvelSDK::getInstance(world()).okSpinShowIconAd(kOkSpinPlacement, 200, 200, 100, 200);
}
void SDKDemoUI::okSpinHideIconAdBtnClick() {
  LogPrint("okSpinHideIconAdBtnClick");
  QuorvelSDK::getInstance(world()).okSpinHideIconAd(kOkSpinPlacement);
}
void SDKDemoUI::okSpinIsInteractiveReadyBtnClick() {
  // Asks about the interactive content, which has its own ready check apart from the icon's,
  // though the placement is the same.
  bool r = QuorvelSDK::getInstance(world()).okSpinIsInteractiveReady(kOkSpinPlacement);
  LogPrint("okSpinIsInteractiveReadyBtnClick: " + Bool(r));
}
void SDKDemoUI::okSpinOpenInteractiveBtnClick() {
  LogPrint("okSpinOpenInteractiveBtnClick");
  QuorvelSDK::getInstance(world()).okSpinOpenInteractive(kOkSpinPlacement);
}

// ---- events ----

void SDKDemoUI::OnBtnLogEventClick() {
  // The flag is false here, whereas the reward-page events of QuorvelSDKUtils are sent with true.
  QuorvelSDK::getInstance(world()).logEvent("quorvel_sdk_test", false);
  LogPrint("LogEvent name: quorvel_sdk_test");
}
void SDKDemoUI::OnBtnLogEventStatusClick() {
  QuorvelSDK::getInstance(world()).logEventStatus("quorvel_sdk_test", "test", false);
  LogPrint("LogEventStatus name: quorvel_sdk_test value: test");
}
void SDKDemoUI::OnBtnOnEventKClick() {
  // The four OnEvent buttons use the names testClick1 to testClick4, so their events can be told
  // apart on the receiving side.
  QuorvelSDK::getInstance(world()).onEventK("testClick1");
  LogPrint("OnBtnOnEventKClick name: testClick1");
}
void SDKDemoUI::OnBtnOnEventKVClick() {
  QuorvelSDK::getInstance(world()).onEventKV("testClick2", "u_value");
  LogPrint("OnBtnOnEventKVClick name: testClick2 value: value");
}
void SDKDemoUI::OnBtnOnEventMapClick() {
  QuorvelSDK::getInstance(world()).onEventKMap("testClick3", EventMap());
  // Prints the map that was just sent, written as JSON, so the log can be compared with what
  // arrives.
  LogPrint("OnBtnOnEventMapClick name: testClick3 data: " +
           QuorvelNS::QuorvelJson::WriteMap(EventMap()));
}
void SDKDemoUI::OnBtnOnEventValueClick() {
  // Sends the same map as the map button, plus a number.
  QuorvelSDK::getInstance(world()).onEventKMapValue("testClick4", EventMap(), 3);
  LogPrint("OnBtnOnEventValueClick name: testClick4 data: " +
           QuorvelNS::QuorvelJson::WriteMap(EventMap()) + " value: " + std::to_string(3));
}
void SDKDemoUI::onAdjustPrivateEventBtnClick() {
  LogPrint("stuff_homepage,stuff_impression,stuff_click,stuff_get_success");
  // One click sends seven events in a fixed order: home page, then impression, click and success,
  // then the free variants of those three.
  auto& utils = QuorvelSDKUtils::getInstance(world());
  utils.stuffHomePageImpression();
  utils.stuffRewardPageImpression();
  utils.stuffRewardPageRewardBtnClick();
  utils.stuffRewardPageRewardSuccess();
  utils.stuffRewardPageImpressionFree();
  utils.stuffRewardPageRewardBtnClickFree();
  utils.stuffRewardPageRewardSuccessFree();
}

// ---- billing ----

void SDKDemoUI::OnBtnBillingIsInitClick() {
  bool r = QuorvelSDK::getInstance(world()).isBillingInitSuccess();
  LogPrint("OnBtnBillingIsInitClick can buy value: " + Bool(r));
}
void SDKDemoUI::onBillingIapBtnClick() {
  QuorvelBillingUtils::getInstance(world()).launchBillingFlow("iap_1");
  // Says only that the purchase flow was requested, not that anything was bought.
  LogPrint("OnBtnBillingLaunchClick name: iap_1");
}
void SDKDemoUI::onBillingSubBtnClick() {
  // Uses the same launch call as the one-time product; only the product id differs.
  QuorvelBillingUtils::getInstance(world()).launchBillingFlow("subs_dy1");
  LogPrint("onBillingSubBtnClick name: subs_dy1");
}

void SDKDemoUI::subsIsSubscribedBtnClick() {
  auto& billing = QuorvelBillingUtils::getInstance(world());
  // A copy: the checks below may run while a newer list arrives.
  const QuorvelNS::OptList<QuorvelNS::BillingItemDetails> products =
      billing.getSubscriptionProductList();
  // An absent list and an empty one get the same message, that no subscribable product was found.
  if (!products || products->empty()) {
    LogPrint("subsIsSubscribedBtnClick: 未查询到可订阅商品");
    return;
  }
  for (const auto& product : *products) {
    // A product without an id is still listed, and is then checked with an empty id.
    std::string id = Text(product.id);
    LogPrint("subsIsSubscribedBtnClick: product: " + id);
    LogPrint("subsIsSubscribedBtnClick: 是否订阅且有效" + Bool(billing.subsIsSubscribed(id)));
  }
}

// Prints the expiry of each subscribed product once, even when the order list holds several orders
// for it. The orders only decide which products are asked about; the printed time comes from
// subsExpireTime.
void SDKDemoUI::subsExpireTimeBtnClick() {
  auto& billing = QuorvelBillingUtils::getInstance(world());
  // Held as a copy, so the list stays unchanged while the billing calls below run.
  const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem> orders =
      billing.getSubscriptionOrderList();
  if (!orders || orders->empty()) {
    LogPrint("subsExpireTimeBtnClick: 未查询到已订阅商品");
    return;
  }
  // One entry per product, in the order products first appear; a later item of a product
  // takes its place only when it expires strictly later.
  std::vector<QuorvelNS::BillingSubscriptionItem> latest;
  // Orders a at 100, b at 50, a at 200 and a at 200 again leave a at 200 followed by b at 50. The
  // third replaces the first in place, so a stays in front, and the fourth is not strictly later,
  // so it changes nothing.
  for (const auto& item : *orders) {
    if (!item.id) continue;  // an order without a product names nothing to look up
    auto it = std::find_if(latest.begin(), latest.end(),
                           [&](const auto& kept) { return kept.id == item.id; });
    if (it == latest.end()) {
      latest.push_back(item);
    } else if (item.expireTime > it->expireTime) {
      *it = item;
    }
  }
  // Orders without an id were skipped above, so the id can be dereferenced here.
  for (const auto& item : latest) {
    LogPrint("subsExpireTimeBtnClick: product: " + *item.id);
    int64_t t = billing.subsExpireTime(*item.id);
    LogPrint("subsExpireTimeBtnClick: 过期时间" + std::to_string(t));
    // The same time as readable text, given a height of 50 because the line is longer.
    LogPrint("subsExpireTimeBtnClick: 过期时间" + LocalTimeText(t), 50);
  }
}

// ---- device and remote configuration ----

void SDKDemoUI::onSeverTimeBtnClick() {
  // Read once, so both lines show the same moment: first the raw milliseconds, then the date.
  int64_t t = QuorvelSDK::getInstance(world()).serverTimeMillis();
  LogPrint("onSeverTimeBtnClick: " + std::to_string(t));
  LogPrint("onSeverTimeBtnClick: " + LocalTimeText(t), 50);
}
void SDKDemoUI::onCountryLangCodeBtnClick() {
  // The three country answers may be absent; the line then ends after the colon.
  LogPrint("onCountryLangCodeBtnClick: " +
           Text(QuorvelSDK::getInstance(world()).countryLanguageCode()));
}
void SDKDemoUI::onCountryCodeBtnClick() {
  LogPrint("onCountryCodeBtnClick: " + Text(QuorvelSDK::getInstance(world()).countryCode()));
}
void SDKDemoUI::onIpCountryCodeBtnClick() {
  LogPrint("onIpCountryCodeBtnClick: " + Text(QuorvelSDK::getInstance(world()).ipCountryCode()));
}
void SDKDemoUI::onIsNetworkAvailableBtnClick() {
  LogPrint("onIsNetworkAvailableBtnClick: " +
           Bool(QuorvelSDK::getInstance(world()).isNetworkAvailable()));
}
void SDKDemoUI::onVibrateOneShotBtnClick() {
  LogPrint("onVibrateOneShotBtnClick:");
  // Android's one-shot vibration takes a duration in milliseconds and a strength, with -1 for the
  // default strength.
  QuorvelSDK::getInstance(world()).vibrateOneShot(1000, -1);
}
void SDKDemoUI::onVibrateWaveformBtnClick() {
  LogPrint("onVibrateWaveformBtnClick:");
  // In Android's waveform vibrations the second argument is the index to repeat from, and -1 plays
  // the pattern once.
  QuorvelSDK::getInstance(world()).vibrateWaveform(VibratePattern(), -1);
}
void SDKDemoUI::onVibrateWaveformRepeatBtnClick() {
  LogPrint("onVibrateWaveformRepeatBtnClick:");
  // Index 0 repeats the whole pattern, which then goes on until the cancel button is used.
  QuorvelSDK::getInstance(world()).vibrateWaveform(VibratePattern(), 0);
}
void SDKDemoUI::onVibrateCancelBtnClick() {
  LogPrint("onVibrateCancelBtnClick:");
  QuorvelSDK::getInstance(world()).vibrateCancel();
}
void SDKDemoUI::onOpenAppInPlayBtnClick() {
  LogPrint("openAppInPlay");
  QuorvelSDK::getInstance(world()).openAppInPlay("");
}

// Reads two values of each type, each with its own fallback. If the SDK answers with the
// fallbacks, the lines end in "1 2", "False True" and "def_s1 def_s2", so a value that was really
// configured stands out.
void SDKDemoUI::onGetEnableFuncBtnClick() {
  auto& sdk = QuorvelSDK::getInstance(world());
  float number1 = sdk.getNumberValue("number_1", 1);
  float number2 = sdk.getNumberValue("number_2", 2);
  bool boolean1 = sdk.getBooleanValue("boolean_1", false);
  bool boolean2 = sdk.getBooleanValue("boolean_2", true);
  std::string string1 = Text(sdk.getStringValue("string_1", "def_s1"));
  std::string string2 = Text(sdk.getStringValue("string_2", "def_s2"));
  LogPrint("custom config number: " + Number(number1) + " " + Number(number2));
  LogPrint("custom config boolean: " + Bool(boolean1) + " " + Bool(boolean2));
  LogPrint("custom config string: " + string1 + " " + string2);
}

// ---- payouts ----

void SDKDemoUI::onPMaxGetConfigBtnClick() {
  LogPrint("onPMaxGetConfigBtnClick:");
  // Covers the configurations of the seven named payout buttons, 124 to 130. The utility remembers
  // this list and sends it again when a lookup misses.
  QuorvelPMaxUtils::getInstance(world()).getAllConfig({124, 125, 126, 127, 128, 129, 130});
}
void SDKDemoUI::onPMaxHistoryBtnClick() {
  LogPrint("onPMaxHistoryBtnClick:");
  // Only sends the query; the orders are printed by the payout listener's onPMaxHistory.
  QuorvelPMaxUtils::getInstance(world()).getPMaxHistory();
}

void SDKDemoUI::onPMaxAllConfigBtnClick() {
  LogPrint("onPMaxAllConfigBtnClick:");
  auto& pmax = QuorvelPMaxUtils::getInstance(world());
  const auto configs = pmax.getPMaxAllConfig();  // a copy: the video check may re-request
  // With nothing cached there is no first entry to test below, so this return also protects the
  // use of begin().
  if (configs.empty()) {
    LogPrint("编辑器模式-无配置");
    return;
  }
  LogPrint("所有配置");
  // The keys are texts, so the order is alphabetical rather than numeric: "1000" would come before
  // "124".
  for (const auto& [key, item] : configs) LogPrint(QuorvelDemoJson::Write(item));
  // The video count is looked up again by the item's id instead of being read from the copy, which
  // exercises the whole getter chain. A printed 0 means either a count of zero or a missing
  // condition.
  LogPrint("测试一个视频限制");
  // The first cached configuration, so the line shows a delivered condition.
  LogPrint(std::to_string(pmax.getPMaxConditionVideo(configs.begin()->second.id)));
}

void SDKDemoUI::onPMaxCreatePAGBANKBtnClick() {
  // Sends the mail address as the account and no name. The outcome appears as an [onCreateStatus]
  // line.
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(124, kSampleMail, "");
}
void SDKDemoUI::onPMaxCreateOVOBtnClick() {
  LogPrint("onPMaxCreateOVOBtnClick:");
  // The first number selects the payout configuration and must fit the method on the button. Each
  // of these handlers differs from the next only in that id and in the sample account and name.
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(125, kSamplePhone, kSampleFirstName);
}
void SDKDemoUI::onPMaxCreateDANABtnClick() {
  LogPrint("onPMaxCreateDANABtnClick:");
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(126, kSamplePhone, "");
}
void SDKDemoUI::onPMaxCreateGCASHBtnClick() {
  LogPrint("onPMaxCreateGCASHBtnClick:");
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(127, kSamplePhone2, kSampleSurname);
}
void SDKDemoUI::onPMaxCreateCOINSBtnClick() {
  LogPrint("onPMaxCreateCOINSBtnClick:");
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(128, kSamplePhone2, kSampleSurname);
}
void SDKDemoUI::onPMaxCreatePAYMAYABtnClick() {
  LogPrint("onPMaxCreatePAYMAYABtnClick:");
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(129, kSamplePhone2, kSampleSurname);
}
void SDKDemoUI::onPMaxCreateGRABPAYBtnClick() {
  LogPrint("onPMaxCreateGRABPAYBtnClick:");
  QuorvelPMaxUtils::getInstance(world()).pMaxCreate(130, kSamplePhone2, kSampleSurname);
}
void SDKDemoUI::onAwsCreateBtnClick() {
  LogPrint("onAwsCreateBtnClick:");
  // Goes through awsCreate, which takes an address but no name. Its id 135 is not among those the
  // config button requests.
  QuorvelPMaxUtils::getInstance(world()).awsCreate(135, kSampleAwsMail);
}

// ---- others ----

void SDKDemoUI::OnBtnClearLogClick() {
  // Resets text and height together. Clearing the text alone would leave a long empty area to
  // scroll through.
  if (engine::UIText* text = logText.Get()) text->text.clear();
  SetLogHeight(kClearedLogHeight);
}

void SDKDemoUI::onPMaxCustomTestBtnClick() {
  // Empties the log first, so that the test output starts at the top.
  OnBtnClearLogClick();
  LogPrint("custom test:");
}

void SDKDemoUI::OnBtnBuildErrorClick() {
  // Reads past the end on purpose, checked: the error is logged as an exception, which the SDK's
  // log hook reports, and the game goes on.
  const std::vector<int> list{1, 2, 3};
  try {
    // at() checks the index: a list of three allows 0 to 2, so 3 throws std::out_of_range. Plain
    // indexing would be undefined behaviour and could not be caught.
    int value = list.at(3);
    LogPrint(std::to_string(value));
  } catch (const std::out_of_range& e) {
    // The second argument names this handler as the place where the error arose.
    engine::Log::Exception(std::string("IndexOutOfRangeException: ") + e.what(),
                           "QuorvelDemo.SDKDemoUI.OnBtnBuildErrorClick");
  }
}

// These four buttons are wired but do nothing on this screen.
void SDKDemoUI::OnBtnInitClick() {}
// The empty bodies are still needed, because a click calls the table's member pointer without
// testing it for null.
void SDKDemoUI::OnBtnBillingConsumeClick() {}
void SDKDemoUI::onIapOrderBtnClick() {}
void SDKDemoUI::onSubOrderBtnClick() {}

// ---- listeners ----

void SDKDemoUI::MyQuorvelClientListener::onStuffTurnChanged(bool isOpen) {
  // Like the other listener methods, goes through the world and so prints nothing once the screen
  // is gone.
  Print(world_, "[Listener] onStuffTurnChanged: " + Bool(isOpen));
}
void SDKDemoUI::MyQuorvelClientListener::onInviteCode(const std::string& inviteCode) {
  Print(world_, "[Listener] onInviteCode-邀请码: " + inviteCode);
}
void SDKDemoUI::MyQuorvelClientListener::onBillingIapItemDetails(
    const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& list) {
  // Writes two entries, the count and then the items.
  PrintList(world_, "[Listener] onBillingIapItemDetails: ", list);
}
void SDKDemoUI::MyQuorvelClientListener::onBillingIapUnconsumedItemUpdated(
    const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem>& list) {
  // Without the screen nothing is delivered, so nothing is consumed: the purchase stays pending
  // and the SDK offers it again.
  if (!Screen(world_)) return;
  // A copy, because consuming a purchase may bring in a new list while this one is still being
  // walked.
  const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem> items = list;
  PrintList(world_, "[Listener] onBillingIapUnconsumedItemUpdated: ", items);
  // Comes after PrintList, so an absent list still shows up in the log with count 0.
  if (!items) return;
  for (const auto& item : *items) {
    // Reports the goods as delivered, with the order number, before the purchase is consumed. On
    // this screen the delivery is just this line; a game would hand out the item at this point,
    // since a consumed purchase is no longer pending.
    Print(world_, "游戏发货成功! 订单号：" + Text(item.orderId) + "\n", 50);
    // Consuming works by order id, so an item without one is only printed. The world can be
    // dereferenced because a screen was found through it above.
    if (item.orderId)
      QuorvelBillingUtils::getInstance(*world_).consumeBillingIapPurchase(*item.orderId);
  }
}
void SDKDemoUI::MyQuorvelClientListener::onBillingSubscribeItemDetails(
    const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& list) {
  PrintList(world_, "[Listener] onBillingSubscribeItemDetails: ", list);
}
void SDKDemoUI::MyQuorvelClientListener::onBillingSubscribeUpdated(
    const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem>& list) {
  // Only prints; the expiry and subscription buttons read their lists from the billing utility
  // instead.
  PrintList(world_, "[Listener] onBillingSubscribeUpdated: ", list);
}

void SDKDemoUI::MyQuorvelBannerAdListener::onBannerShow(const std::string& gameEntry) {
  // The banner, interstitial and video listeners print the entry name they receive, and their
  // prefix tells which kind of ad reported.
  Print(world_, "[BannerAdListener] onBannerShow: " + gameEntry);
}
void SDKDemoUI::MyQuorvelBannerAdListener::onBannerClicked(const std::string& gameEntry) {
  Print(world_, "[BannerAdListener] onBannerClicked: " + gameEntry);
}
void SDKDemoUI::MyQuorvelBannerAdListener::onBannerClose(const std::string& gameEntry) {
  Print(world_, "[BannerAdListener] onBannerClose: " + gameEntry);
}

void SDKDemoUI::MyQuorvelInterstitialAdListener::onInterstitialAdShow(
    const std::string& gameEntry) {
  Print(world_, "[InterstitialAdListener] onInterstitialAdShow: " + gameEntry);
}
void SDKDemoUI::MyQuorvelInterstitialAdListener::onInterstitialAdClicked(
    const std::string& gameEntry) {
  Print(world_, "[InterstitialAdListener] onInterstitialAdClicked: " + gameEntry);
}
void SDKDemoUI::MyQuorvelInterstitialAdListener::onInterstitialAdClose(
    const std::string& gameEntry) {
  Print(world_, "[InterstitialAdListener] onInterstitialAdClose: " + gameEntry);
}

void SDKDemoUI::MyQuorvelRewardedVideoAdListener::onRewardedVideoAdPlayStart(
    const std::string& gameEntry) {
  Print(world_, "[RewardedVideoAdListener] onRewardedVideoAdPlayStart: " + gameEntry);
}
void SDKDemoUI::MyQuorvelRewardedVideoAdListener::onRewardedVideoAdClosed(
    const std::string& gameEntry) {
  Print(world_, "[RewardedVideoAdListener] onRewardedVideoAdClosed: " + gameEntry);
}
void SDKDemoUI::MyQuorvelRewardedVideoAdListener::onRewardedVideoAdPlayClicked(
    const std::string& gameEntry) {
  Print(world_, "[RewardedVideoAdListener] onRewardedVideoAdPlayClicked: " + gameEntry);
}
void SDKDemoUI::MyQuorvelRewardedVideoAdListener::onReward(const std::string& gameEntry) {
  // The reward has its own event, separate from closing, so code that grants something should hang
  // on this one. The demo only prints it.
  Print(world_, "[RewardedVideoAdListener] onReward: " + gameEntry);
}

void SDKDemoUI::MyQuorvelPMaxListener::onCreateStatus(
    const QuorvelNS::PMaxCreateStatus& pMaxCreateStatus) {
  // Reports how a payout request ended; the create buttons themselves log at most that they were
  // pressed.
  Print(world_, "[onCreateStatus]: " + QuorvelDemoJson::Write(pMaxCreateStatus));
}
void SDKDemoUI::MyQuorvelPMaxListener::onPMaxPush(const QuorvelNS::PMaxHistoryItem& history) {
  // Carries one history record, in the same form as the entries of onPMaxHistory.
  Print(world_, "[onPMaxPush]: " + QuorvelDemoJson::Write(history));
}
void SDKDemoUI::MyQuorvelPMaxListener::onPMaxHistory(
    const QuorvelNS::OptList<QuorvelNS::PMaxHistoryItem>& historyList) {
  // An absent history prints nothing, and neither does an empty one, so a silent log does not tell
  // the two apart.
  if (!historyList) return;
  // Each order becomes its own entry with a height of 100, since its JSON is longer than a single
  // line.
  for (const auto& item : *historyList)
    Print(world_, "[onPMaxHistory]: " + QuorvelDemoJson::Write(item), 100);
}

}  // namespace game::QuorvelDemo
