// The wire to the SDK's Java plugin: method names, arguments and Java types of the calls out,
// the answers read back, init and its version events, the receiver object and the log hook.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fstream>

#include "engine/GameObject.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "platform/sdk/QuorvelAndroid.h"
#include "tests/support/TempDir.h"
#include "platform/sdk/QuorvelApiAndroid2Game.h"
#include "platform/sdk/QuorvelCallbackBase.h"
#include "platform/sdk/QuorvelCallbackEditor.h"
#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using engine::JavaValue;
using game::QuorvelNS::BannerADPosition;
using game::QuorvelNS::QuorvelBase;
using game::QuorvelNS::QuorvelCallbackBase;
using game::QuorvelNS::QuorvelLogType;
using game::QuorvelNS::StringMap;
using namespace game::sdktest;
using Args = std::vector<JavaValue>;

// Checks both directions of the link between the SDK object and its Java plugin. Outward, an
// operation on g.sdk() becomes a static call that the scripted bridge records, and tests compare
// its class, method and arguments. Inward, Respond sets what a call returns, while Message goes
// through the receiver object to the handlers that init stored. Getting the SDK for the first time
// also sets up that receiver, so tests that count calls clear the list once the SDK exists.
class QuorvelBridgeTest : public ::testing::Test {
 protected:
  SdkTestWorld g;
};

// Table of operations and the call expected from each. Text, numbers and flags pass as they are,
// while maps and lists are packed into one JSON text.
TEST_F(QuorvelBridgeTest, EachOperationMakesItsOneStaticCall) {
  struct Case {
    // Label added to each failure message, since all rows share the same checks.
    const char* what;
    std::function<void(QuorvelBase&)> call;
    // The Java name, which can differ from the C++ one: awsCreate calls stuffCreate, and onEventK
    // and onEventKV both call onEvent with one or two arguments.
    const char* method;
    // What reaches Java, not what the caller passed: topCenter crosses as the integer 2, and
    // reportError drops its second argument.
    Args args;
  };
  // Declared before the table because rows capture it by reference. Its values stay strings in the
  // JSON, so "2" keeps its quotes.
  const StringMap data{{"b", "2"}, {"a", "1"}};  // insertion order, not sorted
  const std::vector<Case> cases = {
      {"banner",
       [](QuorvelBase& s) { s.showBannerAd(BannerADPosition::topCenter); },
       "showBannerAd",
       {2}},
      {"dismiss", [](QuorvelBase& s) { s.dismissBannerAd(); }, "dismissBannerAd", {}},
      {"interstitial",
       [](QuorvelBase& s) { s.showInterstitialAd("p"); },
       "showInterstitialAd",
       {"p"}},
      {"reward", [](QuorvelBase& s) { s.showRewardedVideoAd("p"); }, "showRewardedVideoAd", {"p"}},
      {"logEvent", [](QuorvelBase& s) { s.logEvent("e", true); }, "logEvent", {"e", true}},
      {"status",
       [](QuorvelBase& s) { s.logEventStatus("e", "v", false); },
       "logEventStatus",
       {"e", "v", false}},
      {"normal",
       [&](QuorvelBase& s) { s.logEventNormal("e", data, true); },
       "logEventNormal",
       {"e", "{\"b\":\"2\",\"a\":\"1\"}", true}},
      {"error", [](QuorvelBase& s) { s.reportError("boom", "ERROR"); }, "reportError", {"boom"}},
      {"eventK", [](QuorvelBase& s) { s.onEventK("k"); }, "onEvent", {"k"}},
      {"eventKV", [](QuorvelBase& s) { s.onEventKV("k", "v"); }, "onEvent", {"k", "v"}},
      {"eventMap",
       [&](QuorvelBase& s) { s.onEventKMap("k", data); },
       "onEventMap",
       {"k", "{\"b\":\"2\",\"a\":\"1\"}"}},
      {"eventValue",
       [&](QuorvelBase& s) { s.onEventKMapValue("k", data, 7); },
       "onEventValue",
       {"k", "{\"b\":\"2\",\"a\":\"1\"}", 7}},
      {"buy", [](QuorvelBase& s) { s.launchBillingFlow("gem"); }, "launchBillingFlow", {"gem"}},
      {"consume",
       [](QuorvelBase& s) { s.consumeBillingIapPurchase("o1"); },
       "consumeBillingIapPurchase",
       {"o1"}},
      {"debugger", [](QuorvelBase& s) { s.showMediationDebugger(); }, "showMediationDebugger", {}},
      {"oneShot", [](QuorvelBase& s) { s.vibrateOneShot(300, -1); }, "vibrateOneShot", {300, -1}},
      {"waveform",
       [](QuorvelBase& s) {
         // The pattern travels as one JSON text under the key "pattern", while the second number
         // stays a separate integer argument.
         s.vibrateWaveform({200, 300, 200, 300}, -1);
       },
       "vibrateWaveform",
       {"{\"pattern\":[200,300,200,300]}", -1}},
      {"cancel", [](QuorvelBase& s) { s.vibrateCancel(); }, "vibrateCancel", {}},
      {"config",
       [](QuorvelBase& s) {
         // The ids are wrapped as numbers under "conf_ids" in a single text argument.
         s.pMaxGetConfig({124, 125});
       },
       "pMaxGetConfig",
       {"{\"conf_ids\":[124,125]}"}},
      {"create",
       [](QuorvelBase& s) { s.pMaxCreate(3, "acc", "Ann"); },
       "pMaxCreate",
       {3, "acc", "Ann"}},
      {"aws", [](QuorvelBase& s) { s.awsCreate(135, "a@b.c"); }, "stuffCreate", {135, "a@b.c"}},
      {"history",
       [](QuorvelBase& s) { s.orderHistory("{\"all\":1}"); },
       "orderHistory",
       {"{\"all\":1}"}},
      {"update", [](QuorvelBase& s) { s.updateOrderState("[]"); }, "updateOrderState", {"[]"}},
      {"play", [](QuorvelBase& s) { s.openAppInPlay("com.x"); }, "openAppInPlay", {"com.x"}},
      {"adFly",
       [](QuorvelBase& s) { s.adFlyShowIconAd("i", 1, 2, 3, 4, true); },
       "adFlyShowIconAd",
       {"i", 1, 2, 3, 4, true}},
      {"adFlyHide", [](QuorvelBase& s) { s.adFlyHideIconAd("i"); }, "adFlyHideIconAd", {"i"}},
      {"okLoad", [](QuorvelBase& s) { s.okSpinLoadIconAd("i"); }, "okSpinLoadIconAd", {"i"}},
      {"okShow",
       [](QuorvelBase& s) { s.okSpinShowIconAd("i", 1, 2, 3, 4); },
       "okSpinShowIconAd",
       {"i", 1, 2, 3, 4}},
      {"okHide", [](QuorvelBase& s) { s.okSpinHideIconAd("i"); }, "okSpinHideIconAd", {"i"}},
      {"okOpen",
       [](QuorvelBase& s) { s.okSpinOpenInteractive("i"); },
       "okSpinOpenInteractive",
       {"i"}},
      {"number",
       [](QuorvelBase& s) { s.getNumberValue("k", 2.5f); },
       "getNumberValue",
       {"k", 2.5f}},
      {"bool",
       [](QuorvelBase& s) { s.getBooleanValue("k", true); },
       "getBooleanValue",
       {"k", true}},
      {"string", [](QuorvelBase& s) { s.getStringValue("k", "d"); }, "getStringValue", {"k", "d"}},
  };
  // Fetched before the loop, so that calls made while the SDK is set up are gone after the first
  // ClearCalls and do not count against the first row.
  QuorvelBase& sdk = g.sdk();
  for (const Case& c : cases) {
    g.platform.bridge.ClearCalls();
    c.call(sdk);
    // Stops the test here on a wrong count, because the next line reads the first element and
    // would run past an empty list.
    ASSERT_EQ(g.platform.bridge.calls().size(), 1u) << c.what;
    const engine::JavaCall& made = g.platform.bridge.calls()[0];
    EXPECT_EQ(made.className, kPlugin) << c.what;
    EXPECT_EQ(made.method, c.method) << c.what;
    // Compares the whole list, so a missing, extra or swapped argument fails as well as a wrong
    // value.
    EXPECT_EQ(made.args, c.args) << c.what;
  }
}

// With no ids the operation returns without reaching Java, instead of sending an object with an
// empty "conf_ids" list.
TEST_F(QuorvelBridgeTest, EmptyConfigListMakesNoCall) {
  g.sdk();
  g.platform.bridge.ClearCalls();
  g.sdk().pMaxGetConfig({});
  EXPECT_TRUE(g.platform.bridge.calls().empty());
}

TEST_F(QuorvelBridgeTest, AnswersComeBackWithTheirTypes) {
  auto& b = g.platform.bridge;
  b.Respond(kPlugin, "hasRewardedVideoAd", JavaValue(true));
  b.Respond(kPlugin, "isNetworkAvailable", JavaValue("yes"));  // not a boolean: false
  b.Respond(kPlugin, "countryCode", JavaValue("DE"));
  b.Respond(kPlugin, "getNumberValue", JavaValue(4.25f));
  QuorvelBase& sdk = g.sdk();
  EXPECT_TRUE(sdk.hasRewardedVideoAd("p"));
  EXPECT_FALSE(sdk.isNetworkAvailable());
  // Text answers are optional, which lets a caller tell an absent text from an empty one.
  EXPECT_EQ(sdk.countryCode(), std::optional<std::string>("DE"));
  EXPECT_EQ(sdk.ipCountryCode(), std::nullopt);  // a null text stays absent
  // The plugin's 4.25 must win over the 1.0 passed in as the default.
  EXPECT_FLOAT_EQ(sdk.getNumberValue("k", 1.0f), 4.25f);
}

TEST_F(QuorvelBridgeTest, ServerTimeIsTheFloatAnswerTruncated) {
  struct Case {
    JavaValue answer;
    int64_t expected;
  };
  // Rounding is toward zero, so -2.5 gives -2 and not -3. NaN, infinity and a missing answer give
  // 0, and 3.0e19, above the int64 maximum of about 9.2e18, is held at that maximum. These cases
  // need handling before the conversion, since casting such a float to an integer is undefined in
  // C++.
  for (const Case& c :
       {Case{JavaValue(1234.9f), 1234}, Case{JavaValue(-2.5f), -2},
        Case{JavaValue(std::nanf("")), 0},
        Case{JavaValue(std::numeric_limits<float>::infinity()), 0},
        Case{JavaValue(3.0e19f), std::numeric_limits<int64_t>::max()}, Case{JavaValue(), 0}}) {
    g.platform.bridge.Respond(kPlugin, "serverTimeMillis", c.answer);
    EXPECT_EQ(g.sdk().serverTimeMillis(), c.expected);
  }
  // The float answer is kept on purpose; at today's times it is only good to about a minute
  // (its step is 2^17 ms there).
  const int64_t now = 1798761600123;  // 2027-01-01 00:00:00.123 UTC
  // The time lies between 2^40 and 2^41, where a float with its 24 significant bits has steps of
  // 2^(40-23) = 2^17 = 131072.
  g.platform.bridge.Respond(kPlugin, "serverTimeMillis", JavaValue(static_cast<float>(now)));
  const int64_t read = g.sdk().serverTimeMillis();
  // An odd number of milliseconds cannot be a multiple of 131072, so the value read back has to
  // differ.
  EXPECT_NE(read, now);
  // Rounding to the nearest float is off by at most half a step, 2^16 = 65536 ms.
  EXPECT_LE(std::llabs(read - now), int64_t{1} << 16);
}

TEST_F(QuorvelBridgeTest, InitStoresHandlersCallsThePluginAndSendsTheVersions) {
  int ok = 0;
  game::QuorvelNS::InitFailedResult failure;
  // Both handlers are stored for messages that come later; the counter and the failure are
  // captured by reference and read after those messages.
  g.sdk().init([&](const auto&) { ++ok; }, [&](const auto& f) { failure = f; });
  auto init = g.Calls("init");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].args, Args{"1.0.16"});
  auto versions = g.Calls("logEventNormal");
  // Two events with the same name: the plugin version first, then the engine version. The second
  // one's value depends on the build settings, so this test checks just its name.
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[0].args,
            (Args{"vostrel_lib_ver", "{\"name\":\"quorvel_plugin\",\"value\":\"1.0.16\"}", false}));
  EXPECT_EQ(*versions[1].args[0].As<std::string>(), "vostrel_lib_ver");

  // The text of a success message does not matter; its arrival alone runs the handler.
  g.Message("onPluginInitSuccess", "whatever");
  EXPECT_EQ(ok, 1);
  // The message text becomes the failure's message, and the code is 100. It arrives after a
  // success, which shows that the handlers are not dropped once one of them has run.
  g.Message("onPluginInitFailed", "no network");
  EXPECT_EQ(failure.code, 100);
  EXPECT_EQ(failure.message, "no network");
}

TEST_F(QuorvelBridgeTest, TheEngineVersionEventCarriesTheBuildSetting) {
  test_support::TempDir dir;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before init reads it.
  std::ofstream(dir.str() + "/build_settings.json") << R"({"EngineVersion": "2.5.1"})";
  // Must point at the folder before init runs, because the version event is sent during that call.
  g.world.paths().resources = dir.str();
  g.sdk().init([](const auto&) {}, [](const auto&) {});
  auto versions = g.Calls("logEventNormal");
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[1].args,
            (Args{"vostrel_lib_ver", "{\"name\":\"wickmere_engine\",\"value\":\"2.5.1\"}", false}));
}

// Event data crosses the bridge as one map value (a HashMap of Strings on the Java side), the
// same on the scripted and the desktop bridge.
TEST_F(QuorvelBridgeTest, EventDataCrossesTheBridgeAsOneMapValue) {
  using TextMap = JavaValue::TextMap;
  // Unlike the JSON event data, a map value does not carry the insertion order: level goes in
  // first, and the comparison below lists card first.
  const JavaValue map = game::QuorvelNS::QuorvelAndroid::createJavaMapFromDictainary(
      StringMap{{"level", "12"}, {"card", "10101"}});
  ASSERT_TRUE(map.As<TextMap>());
  EXPECT_EQ(*map.As<TextMap>(), (TextMap{{"card", "10101"}, {"level", "12"}}));
  // No entries still give a map value, an empty one. A null value would make As return a null
  // pointer here.
  EXPECT_TRUE(game::QuorvelNS::QuorvelAndroid::createJavaMapFromDictainary({}).As<TextMap>()->empty());

  g.platform.bridge.Respond("com.example.Echo", "echo", [](const engine::JavaCall& c) { return c.args.at(0); });
  // The scripted method returns its own first argument, so equality means the map came through
  // both ways unchanged.
  EXPECT_EQ(g.platform.bridge.CallStatic("com.example.Echo", "echo", {map}), map);
  // The desktop bridge takes its answers up front, keyed by class and method joined with a dot.
  engine::DesktopJavaBridge desktop(g.world, {{"com.example.Echo.echo", map}});
  // The extra 3 plays no part in the answer; it is there so the recorded arguments show a map and
  // a number side by side, in order.
  EXPECT_EQ(desktop.CallStatic("com.example.Echo", "echo", {map, 3}), map);
  ASSERT_EQ(desktop.calls().size(), 1u);
  EXPECT_EQ(desktop.calls()[0].args, (Args{map, 3}));
}

TEST_F(QuorvelBridgeTest, ReceiverObjectIsMadeOnceAndAPlacedSecondOneGoes) {
  // Called for its side effect of creating the receiver object that the next line looks up.
  g.sdk();
  engine::GameObject* receiver = g.world.Find(kReceiver);
  ASSERT_NE(receiver, nullptr);
  auto* first = receiver->GetComponent<game::QuorvelNS::QuorvelApiAndroid2Game>();
  EXPECT_EQ(QuorvelCallbackBase::instance(g.world), first);
  // Held weakly: the second receiver is gone after the frame.
  engine::Ref<game::QuorvelNS::QuorvelApiAndroid2Game> second(
      g.world.CreateObject("Placed")->AddComponent<game::QuorvelNS::QuorvelApiAndroid2Game>());
  // The duplicate is removed during the frame, not while it is being added, so the weak reference
  // is tested after this step.
  g.world.Step(kDt);
  EXPECT_FALSE(second);
  EXPECT_EQ(QuorvelCallbackBase::instance(g.world), first);
  // The duplicate's removal must not unregister the name, or messages from Java would no longer
  // reach the first receiver.
  EXPECT_TRUE(g.platform.bridge.HasReceiver(kReceiver));
}

TEST_F(QuorvelBridgeTest, LogHookReportsErrorsAndExceptionsOnceTheSdkExists) {
  // Placed before any call to g.sdk(), to show what the log hook does while there is no SDK.
  auto* receiver =
      g.world.CreateObject("Early")->AddComponent<game::QuorvelNS::QuorvelCallbackEditor>();
  // An error logged this early is dropped. The hook must not create the SDK just to report it,
  // which the next check confirms.
  receiver->onLogReceivedCallback("before", "stack", QuorvelLogType::Error);
  EXPECT_FALSE(game::QuorvelNS::QuorvelSDK::isCreated(g.world));
  g.sdk();  // the Android set-up warns that a receiver was already there
  g.platform.bridge.ClearCalls();
  // One call for each log type. The first two are reported; warning, assert and plain log lines
  // are not.
  receiver->onLogReceivedCallback("M", "S", QuorvelLogType::Exception);
  receiver->onLogReceivedCallback("E", "T", QuorvelLogType::Error);
  receiver->onLogReceivedCallback("W", "T", QuorvelLogType::Warning);
  receiver->onLogReceivedCallback("A", "T", QuorvelLogType::Assert);
  receiver->onLogReceivedCallback("L", "T", QuorvelLogType::Log);
  auto reports = g.Calls("reportError");
  ASSERT_EQ(reports.size(), 2u);
  // The text is the type in capitals, a colon, the message, a line break, the stack and an end
  // mark, so "M" and "S" give "EXCEPTION: M\nS|->EndReportError".
  EXPECT_EQ(reports[0].args, Args{"EXCEPTION: M\nS|->EndReportError"});
  EXPECT_EQ(reports[1].args, Args{"ERROR: E\nT|->EndReportError"});
}

TEST_F(QuorvelBridgeTest, ChosenSimulationMakesNoJavaCalls) {
  // The choice is made before the first g.sdk(), which creates the implementation it names.
  game::QuorvelNS::QuorvelSDK::Use(g.world, game::QuorvelNS::QuorvelSDK::Implementation::Editor);
  // No answer is scripted on the bridge, so this true comes from the simulation itself.
  EXPECT_TRUE(g.sdk().hasRewardedVideoAd("p"));
  EXPECT_TRUE(g.platform.bridge.calls().empty());
  // The receiver object keeps the same name as on Android but holds the editor's component.
  EXPECT_NE(g.world.Find(kReceiver)->GetComponent<game::QuorvelNS::QuorvelCallbackEditor>(),
            nullptr);
}

}  // namespace
