// The plugin's messages through the receiver object into the callback manager: listeners,
// the replay of cached values, the billing and payout texts and how bad texts are dropped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using game::QuorvelNS::QuorvelCallbackManager;
using namespace game::sdktest;

// Each test sends plugin messages by name and text through g.Message and then looks at three
// places: the cache in the manager's clientData, the calls a RecordingListener wrote down, and the
// engine log lines. The sink installed in SetUp copies those lines into the fixture's log vector.
// Order matters throughout: a message that comes while a listener is registered is delivered
// directly, while one that comes earlier is either replayed from the cache on registration or
// lost, depending on its kind.
class QuorvelCallbackManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetDebug(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { log.emplace_back(m); });
    g.sdk();  // makes the receiver object
  }
  void TearDown() override {
    // The sink holds a pointer to the fixture. It has to go before the members are destroyed: log
    // dies before g, so a line written while the world is torn down would otherwise go into a dead
    // vector.
    engine::Log::SetSink({});
    engine::Log::SetDebug(false);
  }
  // Matches a whole line exactly, including the two spaces after the manager's tag.
  bool Logged(const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  SdkTestWorld g;
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  std::vector<std::string> log;
};

TEST_F(QuorvelCallbackManagerTest, InviteCodeBeforeTheListenerIsReplayedOnEachRegistration) {
  g.Message("onInviteCode", "XY7");
  // With no listener the code is cached and flagged for replay. One registration does not use the
  // replay up: the second listener below gets XY7 as well.
  EXPECT_TRUE(g.manager().clientData.needCallInviteCode);
  g.sdk().setClientListener(listener);
  EXPECT_EQ(listener->calls, std::vector<std::string>{"invite XY7"});
  auto second = std::make_shared<RecordingListener>();
  g.sdk().setClientListener(second);
  EXPECT_EQ(second->calls, std::vector<std::string>{"invite XY7"});
  // A new code while a listener listens clears the flag.
  g.Message("onInviteCode", "Z");
  EXPECT_FALSE(g.manager().clientData.needCallInviteCode);
  EXPECT_EQ(second->calls.back(), "invite Z");
}

TEST_F(QuorvelCallbackManagerTest, StuffSwitchIsOnForTrueInAnyCaseAndAlwaysReported) {
  struct Case {
    const char* text;
    bool on;
    bool withListener;
  };
  for (const Case& c : {Case{"TRUE", true, false}, Case{"tRuE", true, true},
                        Case{"false", false, true}, Case{"1", false, false}}) {
    // Registering can itself replay a cached value: the first round leaves the flag set, so the
    // second round's registration already reports the switch. That is why the calls are cleared
    // after this line and before the message.
    g.sdk().setClientListener(c.withListener ? listener : nullptr);
    listener->calls.clear();
    g.platform.bridge.ClearCalls();
    g.Message("onStuffTurnChanged", c.text);
    // Only the word true, in whatever letter case, turns the switch on. The text "1" reads as off,
    // although the status event below writes an on switch as "1".
    EXPECT_EQ(g.manager().clientData.stuffTurn, c.on) << c.text;
    EXPECT_EQ(g.manager().clientData.needCallStuffTurn, !c.withListener) << c.text;
    if (c.withListener) {
      EXPECT_EQ(listener->calls,
                std::vector<std::string>{std::string("stuff ") + (c.on ? "1" : "0")});
    }
    // The status goes to the plugin once for each message, also in the rounds without a listener.
    auto status = g.Calls("logEventStatus");
    ASSERT_EQ(status.size(), 1u) << c.text;
    EXPECT_EQ(status[0].args,
              (std::vector<engine::JavaValue>{"stuff_turn_on", c.on ? "1" : "0", true}));
  }
}

TEST_F(QuorvelCallbackManagerTest, ReplayFollowsTheFixedOrder) {
  g.Message("onBillingSubscribeUpdated", R"([{"id":"vip","expireTime":5}])");
  g.Message("onInviteCode", "C");
  g.Message("onStuffTurnChanged", "true");
  g.Message("onBillingIapItemDetails", "[]");
  g.sdk().setClientListener(listener);
  // The messages arrived as subs, invite, stuff, iap, so the order here comes from the
  // registration and not from the arrival. "iap 0" shows that an empty list counts as received and
  // is replayed too.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"stuff 1", "invite C", "iap 0", "subs 1"}));
}

TEST_F(QuorvelCallbackManagerTest, BillingTextsAreReadByExactMemberNames) {
  g.sdk().setClientListener(listener);
  // The unknown member extra, here an array, is skipped and does not spoil the item.
  g.Message("onBillingIapUnconsumedItemUpdated", R"([{"id":"gem","orderId":"o-1","extra":[1,2]}])");
  ASSERT_TRUE(listener->unconsumed && listener->unconsumed->size() == 1);
  EXPECT_EQ((*listener->unconsumed)[0].id, std::optional<std::string>("gem"));
  EXPECT_EQ((*listener->unconsumed)[0].orderId, std::optional<std::string>("o-1"));
  // Letter case counts: "ID" is not "id".
  g.Message("onBillingIapUnconsumedItemUpdated", R"([{"ID":"gem"}])");
  // The item is still stored, with its id absent, so the message as a whole was accepted.
  EXPECT_EQ((*listener->unconsumed)[0].id, std::nullopt);
  // 64-bit expiry times.
  g.Message("onBillingSubscribeUpdated", R"([{"id":"vip","expireTime":1893456000000}])");
  // The value is far above 2147483647, so a 32-bit field could not hold it.
  EXPECT_EQ((*listener->subscriptions)[0].expireTime, 1893456000000);
  // Compared by address: the getter must hand out the cached list itself, not a copy.
  EXPECT_EQ(&g.manager().getSubscriptionOrderList(), &g.manager().clientData.subSubscriptionItems);
}

TEST_F(QuorvelCallbackManagerTest, UnreadableBillingTextKeepsTheCacheAndIsLogged) {
  g.Message("onBillingSubscribeUpdated", R"([{"id":"vip","expireTime":5}])");
  // Each text fails for one reason: no JSON at all, a number for a string, a string for a number,
  // a fraction for an integer, an object in place of the array, a boolean for a string. The list
  // of one item stored above must survive them all.
  for (const char* bad : {"not json", R"([{"id":5}])", R"([{"expireTime":"5"}])",
                          R"([{"expireTime":1.5}])", R"({"id":"vip"})", R"([{"id":true}])"}) {
    // Without this a line from an earlier round would satisfy the search below.
    log.clear();
    g.Message("onBillingSubscribeUpdated", bad);
    ASSERT_TRUE(g.manager().clientData.subSubscriptionItems) << bad;
    EXPECT_EQ(g.manager().clientData.subSubscriptionItems->size(), 1u) << bad;
    bool found = false;
    // Only the start of a line is compared, so what follows the prefix may differ from text to
    // text.
    for (const auto& l : log)
      if (l.rfind("[QuorvelCallbackManager]  onBillingSubscribeUpdated Deserialize error ", 0) == 0)
        found = true;
    EXPECT_TRUE(found) << bad;
  }
  // The good message came without a listener and asked for a replay; the bad ones after it must
  // not cancel that.
  EXPECT_TRUE(g.manager().clientData.subSubscriptionItemsNeedInitCall);
}

// A billing text that is just null carries no items: every list is stored empty (never absent)
// and reaches the listener empty.
TEST_F(QuorvelCallbackManagerTest, NullBillingTextStoresAnEmptyList) {
  g.sdk().setClientListener(listener);
  auto& data = g.manager().clientData;
  struct Case {
    const char* message;
    const char* call;
    // Reads the cache through a reference when it is called, so it sees the state after the
    // message. It tests for presence first, because an absent list would also carry no items.
    std::function<bool()> storedEmpty;
  } cases[] = {
      {"onBillingIapItemDetails", "iap 0", [&] { return data.iapItemDetailsList && data.iapItemDetailsList->empty(); }},
      {"onBillingIapUnconsumedItemUpdated", "unconsumed 0",
       [&] { return data.iapUnconsumedIapItems && data.iapUnconsumedIapItems->empty(); }},
      {"onBillingSubscribeItemDetails", "subItems 0",
       [&] { return data.subItemDetailsList && data.subItemDetailsList->empty(); }},
      {"onBillingSubscribeUpdated", "subs 0",
       [&] { return data.subSubscriptionItems && data.subSubscriptionItems->empty(); }},
  };
  for (const Case& c : cases) {
    listener->calls.clear();
    g.Message(c.message, "null");
    EXPECT_TRUE(c.storedEmpty()) << c.message;
    EXPECT_EQ(listener->calls, std::vector<std::string>{c.call}) << c.message;
  }
}

TEST_F(QuorvelCallbackManagerTest, ConfigurationsAreKeptByIdAndTheLaterWins) {
  // Two entries share the id 124. The second replaces the first as a whole and is not merged into
  // it: video becomes 9 and the form of the first is gone.
  g.Message("onPMaxConfig",
            R"([{"id":124,"form":[{"field":"acc","name":"Account","comment":""}],)"
            R"("condition":{"video":3,"online_time":60000}},{"id":124,"condition":{"video":9}}])");
  // A further message adds to the stored map instead of replacing it. Its null entry is skipped,
  // so 124 and 125 make two.
  g.Message("onPMaxConfig", R"([null,{"id":125,"condition":null}])");
  // Held by reference, so the last check sees the map after the later message. Numeric ids become
  // text keys: 124 is found under "124".
  auto& configs = g.manager().getPMaxConfig();
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_EQ(configs.at("124").condition->video, 9);
  EXPECT_FALSE(configs.at("124").form.has_value());
  EXPECT_FALSE(configs.at("125").condition.has_value());
  g.Message("onPMaxConfig", R"([{"id":"126"}])");  // unreadable: dropped
  EXPECT_EQ(configs.size(), 2u);
}

TEST_F(QuorvelCallbackManagerTest, PayoutMessagesReachTheListenerOrAreDroppedQuietly) {
  // The next check compares the whole log, so anything written during SetUp must go first.
  log.clear();
  g.Message("onOrderPush", R"({"id":1,"conf_id":2,"amount":1.5})");
  EXPECT_EQ(log, std::vector<std::string>{"[QuorvelCallbackManager]  onOrderPush..."});
  g.sdk().setPMaxListener(listener);
  g.Message("onOrderPush", R"({"id":1,"conf_id":2,"currency":"USD","amount":1.5,"state":"done"})");
  // The push sent before the listener was registered is not replayed, unlike the cached values;
  // only the second one counts.
  ASSERT_EQ(listener->pushes.size(), 1u);
  EXPECT_FLOAT_EQ(listener->pushes[0].amount, 1.5f);
  EXPECT_EQ(listener->pushes[0].state, std::optional<std::string>("done"));
  g.Message("onOrderCreateStatus", R"({"status":1,"type":"pay","conf_id":124,"err":null})");
  ASSERT_EQ(listener->statuses.size(), 1u);
  EXPECT_EQ(listener->statuses[0].conf_id, 124);
  EXPECT_EQ(listener->statuses[0].err, std::nullopt);
  g.Message("onOrderHistory", R"([{"id":1},{"id":2}])");
  EXPECT_EQ(listener->historySize, 2u);
  log.clear();
  g.Message("onOrderPush", "{bad");
  // The id is above 2147483647, the largest signed 32-bit value. The whole push is dropped rather
  // than delivered with a wrapped id.
  g.Message("onOrderPush", R"({"id":3000000000})");  // beyond 32 bits
  EXPECT_EQ(listener->pushes.size(), 1u);
  EXPECT_EQ(log.size(), 2u);  // only the two first lines
}

TEST_F(QuorvelCallbackManagerTest, AdEventsReachTheirListenersWithThePlacement) {
  g.Message("onRewardedVideoAdClosed", "Shop_FreeDiamond");  // no listener: nothing
  g.sdk().setRewardedVideoAdListener(listener);
  g.sdk().setBannerAdListener(listener);
  g.sdk().setInterstitialAdListener(listener);
  g.Message("onRewardedVideoAdClosed", "Shop_FreeDiamond");
  g.Message("onReward", "r");
  g.Message("onBannerShow", "b");
  g.Message("onInterstitialAdClose", "i");
  // One object is registered in three roles, so the calls land in a single list in order of
  // arrival. The first closed event is missing from it, as ad events are not replayed.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"closed Shop_FreeDiamond", "reward r",
                                                       "bannerShow b", "iClose i"}));
  EXPECT_TRUE(Logged("[QuorvelCallbackManager]  onReward...r"));
}

}  // namespace
