// The SDK's developer screen: every button is laid out and wired, each calls its SDK operation and
// writes its line, the listener lines, the subscription and payout summaries, the growing log
// box, and the screen's behaviour once it is gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIEventSystem.h"
#include "engine/UIRect.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "platform/sdk/SDKDemoScene.h"
#include "platform/sdk/SDKDemoUI.h"
#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using engine::JavaValue;
using game::QuorvelDemo::SDKDemoUI;
using game::QuorvelNS::QuorvelSDK;
using namespace game::sdktest;
using Args = std::vector<JavaValue>;

// Drives the demo screen as a user would: BuildSDKDemoScene creates it, one frame starts it, Tap
// presses a button by its path and g.Message plays the part of the plugin. Results are read at two
// ends, the text and height of the log box and the calls recorded at the bridge. The box grows
// with each line, so a test either clears it, takes a mark of its length or searches within it.
class SDKDemoUITest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // Kept apart from SetUp so that a test can build another screen in the same world once the first
  // is destroyed. ui does not own the screen and must not be used between its destruction and the
  // next Open.
  void Open() {
    ui = game::QuorvelDemo::BuildSDKDemoScene(g.world);
    g.world.Step(kDt);  // the screen starts: buttons wired
  }
  // The result is read only after RunUntilIdle has let the tap play out. A failed ASSERT leaves
  // just this helper and not the calling test, which goes on with its next line.
  void Tap(const std::string& button) {
    auto& events = g.world.Get<engine::UIEventSystem>();
    auto r = events.TapPath("SDKDemo/Buttons/" + button);
    ASSERT_TRUE(events.RunUntilIdle(kDt));
    ASSERT_TRUE(r->ok()) << button << ": " << r->problem;
  }
  // Looks the text up through ui on each call, so it follows a reopened screen. Within the fixture
  // the name Log means this method; the engine's log has to be written engine::Log.
  std::string& Log() { return ui->logText.Get()->text; }
  // The log after the last tap or message, and nothing before it.
  std::string Since(size_t mark) { return Log().substr(mark); }
  float LogHeight() {
    return ui->logText.Get()->gameObject()->GetComponent<engine::UIRect>()->size().y;
  }
  std::vector<Args> ArgsOf(const char* method) {
    std::vector<Args> out;
    for (const auto& c : g.Calls(method)) out.push_back(c.args);
    return out;
  }

  SdkTestWorld g;
  SDKDemoUI* ui = nullptr;
};

TEST_F(SDKDemoUITest, EveryButtonIsLaidOutUnderItsNameAndTakesATap) {
  const auto& buttons = SDKDemoUI::Buttons();
  // The number is that of the whole table: a button added or removed must change it here too.
  EXPECT_EQ(buttons.size(), 56u);
  std::set<std::string> names;
  for (const auto& b : buttons) names.insert(b.name);
  // The set drops duplicates, so equal sizes prove each name unique. Tap needs that, because it
  // finds a button by its name.
  EXPECT_EQ(names.size(), buttons.size());
  for (const auto& b : buttons) Tap(b.name);
  // After a tap on each button in one world the same screen is still the registered instance, so
  // none of them closed or replaced it.
  EXPECT_EQ(SDKDemoUI::INSTANCE(g.world), ui);
}

TEST_F(SDKDemoUITest, CreationInitsTheSdkAndRegistersTheListeners) {
  // The single init call was made while SetUp opened the screen, before any tap.
  EXPECT_EQ(ArgsOf("init"), (std::vector<Args>{{"1.0.16"}}));
  struct Case {
    const char* message;
    const char* text;
    const char* line;
  };
  // The switch is shown by its meaning and not by its text: "TRUE" gives True and "no" gives
  // False. In the payout lines, texts that the message left out are written as null, and the
  // amount 0.1 comes out as 0.1 without the extra digits of its binary value.
  const std::vector<Case> cases = {
      {"onPluginInitSuccess", "ok", "init success"},
      {"onPluginInitFailed", "no network", "init failed msg: no network"},
      {"onStuffTurnChanged", "TRUE", "[Listener] onStuffTurnChanged: True"},
      {"onStuffTurnChanged", "no", "[Listener] onStuffTurnChanged: False"},
      {"onInviteCode", "abc", "[Listener] onInviteCode-邀请码: abc"},
      {"onBannerShow", "p", "[BannerAdListener] onBannerShow: p"},
      {"onBannerClicked", "p", "[BannerAdListener] onBannerClicked: p"},
      {"onBannerClose", "p", "[BannerAdListener] onBannerClose: p"},
      {"onInterstitialAdShow", "game", "[InterstitialAdListener] onInterstitialAdShow: game"},
      {"onInterstitialAdClicked", "game",
       "[InterstitialAdListener] onInterstitialAdClicked: game"},
      {"onInterstitialAdClose", "game", "[InterstitialAdListener] onInterstitialAdClose: game"},
      {"onRewardedVideoAdPlayStart", "game",
       "[RewardedVideoAdListener] onRewardedVideoAdPlayStart: game"},
      {"onRewardedVideoAdPlayClicked", "game",
       "[RewardedVideoAdListener] onRewardedVideoAdPlayClicked: game"},
      {"onReward", "game", "[RewardedVideoAdListener] onReward: game"},
      {"onRewardedVideoAdClosed", "game",
       "[RewardedVideoAdListener] onRewardedVideoAdClosed: game"},
      {"onOrderCreateStatus", R"({"status":1,"type":"OVO","conf_id":125})",
       R"([onCreateStatus]: {"status":1,"type":"OVO","conf_id":125,"err":null})"},
      {"onOrderPush", R"({"id":7,"conf_id":124,"amount":0.1,"state":"done"})",
       R"([onPMaxPush]: {"id":7,"conf_id":124,"currency":null,"amount":0.1,"create_time":null,"state":"done","type":null,"code":null})"},
  };
  for (const auto& c : cases) {
    size_t mark = Log().size();
    float height = LogHeight();
    g.Message(c.message, c.text);
    // Each line starts with its own line break, so the text since the mark begins with one.
    // Comparing the whole rest also shows that the message wrote nothing else.
    EXPECT_EQ(Since(mark), std::string("\n") + c.line) << c.message;
    EXPECT_FLOAT_EQ(LogHeight(), height + 24) << c.message;
  }
}

TEST_F(SDKDemoUITest, ButtonsCallTheirOperationAndWriteTheirLine) {
  // Queries without an answer set here show a fallback in the table below: the rewarded video
  // reads False and the IP country code is empty.
  g.platform.bridge.Respond(kPlugin, "hasInterstitialAd", JavaValue(true));
  g.platform.bridge.Respond(kPlugin, "countryCode", JavaValue("BR"));
  struct Case {
    const char* button;
    const char* method;  // the plugin method called (once), or nullptr for none
    Args args;
    const char* line;    // the log's new text
  };
  const char* map = R"({"value1":"value1"})";
  // The args are what the plugin gets and the line is what the screen shows, and the two may
  // differ: btnOnEventKV sends "u_value" but logs "value". An empty line means that the button
  // writes nothing.
  const std::vector<Case> cases = {
      {"btnShowBanner", "showBannerAd", {1}, "\nshow banner"},
      {"btnHasInterstitial", "hasInterstitialAd", {"game"}, "\nHasInterstitialAd + True"},
      {"btnHashVideo", "hasRewardedVideoAd", {"game"}, "\nHas Video + False"},
      {"btnShowVideo", "showRewardedVideoAd", {"game"}, "\nshowRewardedVideoAd"},
      {"btnMediationDebugger", "showMediationDebugger", {}, ""},
      {"adFlyShowIconAdBtn", "adFlyShowIconAd", {"1951", 200, 200, 100, 200, false},
       "\nadFlyShowIconAdBtnClick"},
      {"okSpinShowIconAdBtn", "okSpinShowIconAd", {"6898", 200, 200, 100, 200},
       "\nokSpinShowIconAdBtnClick"},
      {"okSpinIsInteractiveReadyBtn", "okSpinIsInteractiveReady", {"6898"},
       "\nokSpinIsInteractiveReadyBtnClick: False"},
      {"btnLogEventStatus", "logEventStatus", {"quorvel_sdk_test", "test", false},
       "\nLogEventStatus name: quorvel_sdk_test value: test"},
      {"btnOnEventKV", "onEvent", {"testClick2", "u_value"},
       "\nOnBtnOnEventKVClick name: testClick2 value: value"},
      {"btnOnEventValue", "onEventValue", {"testClick4", map, 3},
       "\nOnBtnOnEventValueClick name: testClick4 data: {\"value1\":\"value1\"} value: 3"},
      {"btnBillingIsInit", "isBillingInitSuccess", {},
       "\nOnBtnBillingIsInitClick can buy value: False"},
      {"onBillingSubBtn", "launchBillingFlow", {"subs_dy1"}, "\nonBillingSubBtnClick name: subs_dy1"},
      {"onCountryCodeBtn", "countryCode", {}, "\nonCountryCodeBtnClick: BR"},
      {"onIpCountryCodeBtn", "ipCountryCode", {}, "\nonIpCountryCodeBtnClick: "},
      {"onVibrateOneShotBtn", "vibrateOneShot", {1000, -1}, "\nonVibrateOneShotBtnClick:"},
      {"onVibrateWaveformRepeatBtn", "vibrateWaveform", {R"({"pattern":[200,300,200,300]})", 0},
       "\nonVibrateWaveformRepeatBtnClick:"},
      {"onOpenAppInPlayBtn", "openAppInPlay", {""}, "\nopenAppInPlay"},
      {"pMaxGetConfigBtn", "pMaxGetConfig", {R"({"conf_ids":[124,125,126,127,128,129,130]})"},
       "\nonPMaxGetConfigBtnClick:"},
      {"pMaxHistoryBtn", "orderHistory",
       {R"({"id":0,"type":null,"statue":null,"config_id":0,"all":1})"},
       "\nonPMaxHistoryBtnClick:"},
      {"pMaxCreateGCASHBtn", "pMaxCreate", {127, "9171234567", "Santos"},
       "\nonPMaxCreateGCASHBtnClick:"},
      {"awsCreateBtn", "stuffCreate", {135, "demo.payout@example.com"}, "\nonAwsCreateBtnClick:"},
      {"btnInit", nullptr, {}, ""},
  };
  for (const auto& c : cases) {
    // Calls are counted per button, so those of the round before must go.
    g.platform.bridge.ClearCalls();
    size_t mark = Log().size();
    Tap(c.button);
    EXPECT_EQ(Since(mark), c.line) << c.button;
    if (!c.method) {
      // A button without a method must not reach the plugin at all.
      EXPECT_TRUE(g.platform.bridge.calls().empty()) << c.button;
      continue;
    }
    // This checks the named method alone; the total after it rules out any other plugin call made
    // by the same tap.
    EXPECT_EQ(ArgsOf(c.method), std::vector<Args>{c.args}) << c.button;
    EXPECT_EQ(g.platform.bridge.calls().size(), 1u) << c.button;
  }
}

TEST_F(SDKDemoUITest, StuffEventsGoOutInOrder) {
  g.platform.bridge.ClearCalls();
  Tap("onAdjustPrivateEventBtn");
  // One tap sends seven events: the four plain names first, then the three that end in _free.
  EXPECT_EQ(ArgsOf("logEvent"),
            (std::vector<Args>{{"stuff_homepage", true},
                               {"stuff_impression", true},
                               {"stuff_click", true},
                               {"stuff_get_success", true},
                               {"stuff_impression_free", true},
                               {"stuff_click_free", true},
                               {"stuff_get_success_free", true}}));
  // Only the first four names, joined by commas, are looked for; the text around them is left
  // open.
  EXPECT_NE(Log().find("stuff_homepage,stuff_impression,stuff_click,stuff_get_success"),
            std::string::npos);
}

TEST_F(SDKDemoUITest, ClearingResetsTheBoxAndEachLineAddsItsHeight) {
  g.Message("onInviteCode", "x");
  Tap("btnClearLog");
  EXPECT_EQ(Log(), "");
  // Clearing returns the box to its base height of 100, not to 0. The height sums in the other
  // tests start from this number.
  EXPECT_FLOAT_EQ(LogHeight(), 100);
  Tap("btnShowBanner");
  // A usual line adds 24, so 100 becomes 124. The second argument of LogPrint below takes the
  // place of that height: 124 + 50 = 174.
  EXPECT_FLOAT_EQ(LogHeight(), 124);
  ui->LogPrint("tall", 50);
  EXPECT_FLOAT_EQ(LogHeight(), 174);
  EXPECT_EQ(Log(), "\nshow banner\ntall");
  // This button clears the box before it writes, so only its own line is left and the height is
  // 100 + 24 again.
  Tap("pMaxCustomTestBtn");
  EXPECT_EQ(Log(), "\ncustom test:");
  EXPECT_FLOAT_EQ(LogHeight(), 124);
}

TEST_F(SDKDemoUITest, BillingListsShowCountAndJsonSizedToTheList) {
  Tap("btnClearLog");
  g.Message("onBillingIapItemDetails",
            R"([{"id":"iap_1","type":"inapp","price":"$1","originalPrice":"$2"},{"id":"iap_2"}])");
  // The message gives two entries, the count and then the list as JSON, and both end with a line
  // break of their own. Members that the plugin left out are written as null.
  EXPECT_EQ(Log(),
            "\n[Listener] onBillingIapItemDetails: 2\n"
            "\n[Listener] onBillingIapItemDetails: "
            R"([{"id":"iap_1","type":"inapp","price":"$1","originalPrice":"$2"},)"
            R"({"id":"iap_2","type":null,"price":null,"originalPrice":null}])"
            "\n");
  // The base is 100, the count takes 24 and the JSON 72. The last follows the number of items: 24
  // for each of the two and 24 more.
  EXPECT_FLOAT_EQ(LogHeight(), 100 + 24 + 72);
  Tap("btnClearLog");
  g.Message("onBillingSubscribeItemDetails", "null");  // no items: an empty list
  EXPECT_EQ(Log(),
            "\n[Listener] onBillingSubscribeItemDetails: 0\n"
            "\n[Listener] onBillingSubscribeItemDetails: []\n");
}

TEST_F(SDKDemoUITest, UnconsumedPurchasesAreDeliveredAndConsumedInOrder) {
  Tap("btnClearLog");
  g.platform.bridge.ClearCalls();
  g.Message("onBillingIapUnconsumedItemUpdated",
            R"([{"id":"iap_1","orderId":"o1"},{"id":"iap_1","orderId":"o2","extra":1}])");
  // Showing the list also sets off a consume call for each purchase, in list order. Both share the
  // product id iap_1, so the order id is what tells them apart.
  EXPECT_EQ(ArgsOf("consumeBillingIapPurchase"), (std::vector<Args>{{"o1"}, {"o2"}}));
  // The text says that the goods were delivered and gives the order number.
  EXPECT_NE(Log().find("\n游戏发货成功! 订单号：o1\n\n游戏发货成功! 订单号：o2\n"),
            std::string::npos);
  // 24 for the count, 24 * 2 + 24 = 72 for the JSON of two items and 50 for each of the two
  // delivery lines, which makes 296 with the base.
  EXPECT_FLOAT_EQ(LogHeight(), 100 + 24 + (24 * 2 + 24) + 50 + 50);
}

TEST_F(SDKDemoUITest, SubscriptionCheckWithoutProductsWritesOnlyItsNotFoundLine) {
  Tap("btnClearLog");
  g.platform.bridge.ClearCalls();
  Tap("subsIsSubscribedBtn");
  // The text says that no product open to subscription was found; the one for the second button
  // says that no subscribed product was found.
  EXPECT_EQ(Log(), "\nsubsIsSubscribedBtnClick: 未查询到可订阅商品");
  Tap("btnClearLog");
  Tap("subsExpireTimeBtn");
  EXPECT_EQ(Log(), "\nsubsExpireTimeBtnClick: 未查询到已订阅商品");
  // With nothing to compare, neither button may ask the plugin for the time.
  EXPECT_TRUE(g.Calls("serverTimeMillis").empty());
}

TEST_F(SDKDemoUITest, SubscriptionCheckAsksEachProductAgainstTheServerTime) {
  g.platform.bridge.Respond(kPlugin, "serverTimeMillis", JavaValue(1500.0f));
  // This message supplies the products to ask about and the next one their expiry times. Against
  // the server's 1500, subs_a with 2000 is still valid and subs_b with 1000 is over.
  g.Message("onBillingSubscribeItemDetails", R"([{"id":"subs_a"},{"id":"subs_b"}])");
  g.Message("onBillingSubscribeUpdated",
            R"([{"id":"subs_a","expireTime":2000},{"id":"subs_b","expireTime":1000}])");
  // Both messages have already written lines through the listener, so the box is cleared after
  // them and not before.
  Tap("btnClearLog");
  Tap("subsIsSubscribedBtn");
  EXPECT_EQ(Log(),
            "\nsubsIsSubscribedBtnClick: product: subs_a"
            "\nsubsIsSubscribedBtnClick: 是否订阅且有效True"
            "\nsubsIsSubscribedBtnClick: product: subs_b"
            "\nsubsIsSubscribedBtnClick: 是否订阅且有效False");
}

// Local times are written in the device's zone; the test fixes it to UTC.
class SDKDemoUIUtcTest : public SDKDemoUITest {
 protected:
  void SetUp() override {
    // The value is copied into a string, because the setenv call below may invalidate the pointer
    // that getenv returned.
    if (const char* tz = std::getenv("TZ")) oldTz = tz;
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new zone. It comes before the base SetUp, so the screen runs
    // in UTC from its creation.
    tzset();
    SDKDemoUITest::SetUp();
  }
  void TearDown() override {
    // The environment is shared by the tests of the process, so the old zone is put back. No
    // stored value means that TZ was not set, and then it is removed again.
    if (oldTz) setenv("TZ", oldTz->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> oldTz;
};

TEST_F(SDKDemoUIUtcTest, ExpiryTimesShowTheLatestOfEachProductInFirstSeenOrder) {
  // subs_b is seen first and is therefore listed first, although subs_a runs longer. Of its
  // entries 1000, 2000 and 2000 the latest counts, and the tie does not produce a second block.
  g.Message("onBillingSubscribeUpdated",
            R"([{"id":"subs_b","expireTime":1000},{"id":"subs_a","expireTime":5000},)"
            R"({"id":"subs_b","expireTime":2000},{"id":"subs_b","expireTime":2000}])");
  Tap("btnClearLog");
  Tap("subsExpireTimeBtn");
  // Each product gets its name, the expiry in milliseconds and the same moment as a date: 2000 is
  // two seconds after the epoch, hence 00-00-02.
  EXPECT_EQ(Log(),
            "\nsubsExpireTimeBtnClick: product: subs_b"
            "\nsubsExpireTimeBtnClick: 过期时间2000"
            "\nsubsExpireTimeBtnClick: 过期时间1970-01-01_00-00-02"
            "\nsubsExpireTimeBtnClick: product: subs_a"
            "\nsubsExpireTimeBtnClick: 过期时间5000"
            "\nsubsExpireTimeBtnClick: 过期时间1970-01-01_00-00-05");
  // The three lines of a product take 24 + 24 + 50 = 98, so two products on the base of 100 give
  // 296.
  EXPECT_FLOAT_EQ(LogHeight(), 100 + 2 * (24 + 24 + 50));
}

TEST_F(SDKDemoUIUtcTest, ServerTimeIsWrittenAsMillisAndLocalTime) {
  // The text stops at whole seconds; the remaining 123 milliseconds do not show.
  EXPECT_EQ(SDKDemoUI::LocalTimeText(1700000000123), "2023-11-14_22-13-20");
  // This is one day in milliseconds, so the date line shows midnight of the day after the epoch. A
  // float holds this number exactly, so it is printed without a rounding error.
  g.platform.bridge.Respond(kPlugin, "serverTimeMillis", JavaValue(86400000.0f));
  Tap("btnClearLog");
  Tap("onSeverTimeBtn");
  EXPECT_EQ(Log(), "\nonSeverTimeBtnClick: 86400000\nonSeverTimeBtnClick: 1970-01-02_00-00-00");
  EXPECT_FLOAT_EQ(LogHeight(), 100 + 24 + 50);
}

TEST_F(SDKDemoUITest, PayoutConfigurationsAndHistoryAreListed) {
  Tap("btnClearLog");
  Tap("pMaxAllConfigBtn");
  // With nothing cached the button writes its heading and a line that says: editor mode, no
  // configuration.
  EXPECT_EQ(Log(), "\nonPMaxAllConfigBtnClick:\n编辑器模式-无配置");
  // 125 is sent before 124, but the button lists them by id, with 124 first.
  g.Message("onPMaxConfig",
            R"([{"id":125,"form":[{"field":"phone","name":"Phone"}],"condition":{"video":3,"online_time":60}},)"
            R"({"id":124}])");
  Tap("btnClearLog");
  Tap("pMaxAllConfigBtn");
  EXPECT_EQ(Log(),
            "\nonPMaxAllConfigBtnClick:\n所有配置"
            R"(
{"id":124,"form":null,"condition":null})"
            R"(
{"id":125,"form":[{"field":"phone","name":"Phone","comment":null}],"condition":{"video":3,"online_time":60}})"
            "\n测试一个视频限制\n0");
  Tap("btnClearLog");
  g.Message("onOrderHistory", R"([{"id":1,"amount":2},{"id":2}])");
  // Each order is written as its own entry. Missing numbers appear as 0 or 0.0 and missing texts
  // as null, and a whole amount keeps its decimal: 2 becomes 2.0.
  EXPECT_EQ(Log(),
            "\n[onPMaxHistory]: "
            R"({"id":1,"conf_id":0,"currency":null,"amount":2.0,"create_time":null,"state":null,"type":null,"code":null})"
            "\n[onPMaxHistory]: "
            R"({"id":2,"conf_id":0,"currency":null,"amount":0.0,"create_time":null,"state":null,"type":null,"code":null})");
  // The base of 100 and 200 for the two orders together.
  EXPECT_FLOAT_EQ(LogHeight(), 300);
}

// Uses its own world instead of the fixture, whose SetUp would have built the screen before Use
// could choose the simulation. The choice has to come first because the screen calls init as it is
// created.
TEST(SDKDemoUIEditorTest, RemoteConfigShowsTheDefaultsOfTheSimulation) {
  SdkTestWorld editor;
  QuorvelSDK::Use(editor.world, QuorvelSDK::Implementation::Editor);
  SDKDemoUI* screen = game::QuorvelDemo::BuildSDKDemoScene(editor.world);
  editor.world.Step(kDt);
  // One frame is enough: the simulation answers init itself and needs no message from the plugin.
  EXPECT_NE(screen->logText.Get()->text.find("init success"), std::string::npos);
  // The handlers are called directly and not through taps, so no frame passes and no timer of the
  // simulation can write in between.
  screen->OnBtnClearLogClick();
  screen->onGetEnableFuncBtnClick();
  // Each line shows two settings. The simulation hands back the default passed to it, so these are
  // the screen's own defaults.
  EXPECT_EQ(screen->logText.Get()->text,
            "\ncustom config number: 1 2"
            "\ncustom config boolean: False True"
            "\ncustom config string: def_s1 def_s2");
}

TEST_F(SDKDemoUITest, BuildErrorIsReportedAsAnExceptionAndTheGameGoesOn) {
  // Keeps the provoked error out of the test output. The report to the plugin does not depend on
  // the sink and still goes out.
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  g.platform.bridge.ClearCalls();
  Tap("btnBuildError");
  engine::Log::SetSink(nullptr);
  auto reports = g.Calls("reportError");
  ASSERT_EQ(reports.size(), 1u);
  const std::string* text = reports[0].args.at(0).As<std::string>();
  // A null pointer means that the argument was not a string; it is checked before the text is
  // read.
  ASSERT_NE(text, nullptr);
  // rfind with position 0 tests for a prefix. The message comes first, then on a new line the name
  // of the handler as the stack, then the end mark.
  EXPECT_EQ(text->rfind("EXCEPTION: IndexOutOfRangeException: ", 0), 0u) << *text;
  EXPECT_NE(text->find("\nQuorvelDemo.SDKDemoUI.OnBtnBuildErrorClick|->EndReportError"),
            std::string::npos);
  Tap("btnShowBanner");  // still working
}

TEST_F(SDKDemoUITest, OnceTheScreenIsGoneListenersWriteNothingAndConsumeNothing) {
  g.world.Destroy(ui->gameObject());
  // The frame completes the destruction, and ui must not be used from here until Open sets it
  // again.
  g.world.Step(kDt);
  EXPECT_EQ(SDKDemoUI::INSTANCE(g.world), nullptr);
  // Its listeners are taken back from the SDK.
  auto& manager = game::QuorvelNS::QuorvelCallbackManager::getInstance(g.world);
  // The screen was registered in five roles, and each of them must be empty now.
  EXPECT_FALSE(manager.QuorvelClientListener);
  EXPECT_FALSE(manager.QuorvelBannerAdListener);
  EXPECT_FALSE(manager.QuorvelInterstitialAdListener);
  EXPECT_FALSE(manager.QuorvelRewardedVideoAdListener);
  EXPECT_FALSE(manager.quorvelPMaxListener);
  g.platform.bridge.ClearCalls();
  g.Message("onInviteCode", "x");
  // With a screen up this message leads to a consume call. Without one the purchase has to stay
  // unconsumed, as nobody has delivered it.
  g.Message("onBillingIapUnconsumedItemUpdated", R"([{"id":"iap_1","orderId":"o1"}])");
  g.Message("onOrderHistory", R"([{"id":1}])");
  EXPECT_TRUE(g.Calls("consumeBillingIapPurchase").empty());
  // A new screen takes over the log and registers its own listeners.
  Open();
  // Uses another code than before: x came while no listener was registered, so it may be replayed
  // to the new screen and would prove nothing about new messages.
  g.Message("onInviteCode", "y");
  EXPECT_NE(Log().find("[Listener] onInviteCode-邀请码: y"), std::string::npos);
}

// A listener registered by someone else while the screen was up is left in place when it goes.
TEST_F(SDKDemoUITest, ListenersRegisteredSinceByOthersStayWhenTheScreenGoes) {
  auto other = std::make_shared<RecordingListener>();
  QuorvelSDK::getInstance(g.world).setRewardedVideoAdListener(other);
  g.world.Destroy(ui->gameObject());
  g.world.Step(kDt);
  auto& manager = game::QuorvelNS::QuorvelCallbackManager::getInstance(g.world);
  // The screen gives back only the roles that it still holds: the rewarded video role was taken
  // over and stays, while the client role becomes empty.
  EXPECT_EQ(manager.QuorvelRewardedVideoAdListener, other);
  EXPECT_FALSE(manager.QuorvelClientListener);
}

}  // namespace
