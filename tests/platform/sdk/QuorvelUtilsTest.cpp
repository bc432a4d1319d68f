// The SDK utilities: subscription answers from the cached lists, payout configurations with
// their re-request, the JSON texts of history queries and state updates, the stuff events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/QuorvelBillingUtils.h"
#include "platform/sdk/QuorvelPMaxUtils.h"
#include "platform/sdk/QuorvelSDKUtils.h"
#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using engine::JavaValue;
using game::QuorvelNS::QuorvelBillingUtils;
using game::QuorvelNS::QuorvelPMaxUtils;
using namespace game::sdktest;
using Args = std::vector<JavaValue>;

// Exercises the helper classes that sit on top of the SDK. Plugin messages fill the cached lists,
// which are read back through the billing and payout helpers, and outgoing calls are compared with
// the exact arguments recorded at the bridge. SetUp creates the SDK first and clears the recorded
// calls after it, so a test counts just what its own lines send.
class QuorvelUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.sdk();
    g.platform.bridge.ClearCalls();
  }
  QuorvelBillingUtils& billing() { return QuorvelBillingUtils::getInstance(g.world); }
  QuorvelPMaxUtils& pmax() { return QuorvelPMaxUtils::getInstance(g.world); }
  SdkTestWorld g;
};

TEST_F(QuorvelUtilsTest, SubscriptionThatExpiresLastWinsTheFirstOfEqualOnes) {
  g.Message("onBillingSubscribeUpdated",
            R"([{"id":"vip","expireTime":1000},{"id":"gold","expireTime":9000},)"
            R"({"id":"vip","expireTime":2000}])");
  // The latest time among entries with the same id wins: 1000 and 2000 give 2000, and the 9000 of
  // gold does not count. An id without an entry gives -1.
  EXPECT_EQ(billing().subsExpireTime("vip"), 2000);
  EXPECT_EQ(billing().subsExpireTime("none"), -1);
  g.Message("onBillingSubscribeUpdated",
            R"([{"id":"vip","expireTime":7,"x":"first"},{"id":"vip","expireTime":7}])");
  g.Message("onBillingSubscribeUpdated",
            R"([{"id":"vip","expireTime":7},{"id":"vip","expireTime":7}])");
  EXPECT_EQ(billing().subsExpireTime("vip"), 7);
}

TEST_F(QuorvelUtilsTest, SubscribedComparesTheServerTimeOnlyWhenThereIsOne) {
  EXPECT_FALSE(billing().subsIsSubscribed("vip"));
  // With no cached entry the answer is false before the server time is needed, which saves a call
  // to the plugin.
  EXPECT_TRUE(g.Calls("serverTimeMillis").empty());
  g.Message("onBillingSubscribeUpdated", R"([{"id":"vip","expireTime":2000}])");
  // The comparison is strict: an expiry of 2000 is still valid at 1999 and over at exactly 2000.
  g.platform.bridge.Respond(kPlugin, "serverTimeMillis", JavaValue(1999.0f));
  EXPECT_TRUE(billing().subsIsSubscribed("vip"));
  g.platform.bridge.Respond(kPlugin, "serverTimeMillis", JavaValue(2000.0f));
  EXPECT_FALSE(billing().subsIsSubscribed("vip"));
}

TEST_F(QuorvelUtilsTest, MissingConfigurationAnswersZeroAndAsksAgain) {
  EXPECT_EQ(pmax().getPMaxConditionVideo(124), 0);
  EXPECT_TRUE(g.Calls("pMaxGetConfig").empty());  // nothing requested yet
  pmax().init({124, 125});
  EXPECT_EQ(pmax().cashConfigIds, (std::vector<int>{124, 125}));
  // This miss sends a request too, now that init has stored the ids. It asks for all of them and
  // not just for 124; together with the request made by init that makes two.
  EXPECT_EQ(pmax().getPMaxConditionVideo(124), 0);
  auto asked = g.Calls("pMaxGetConfig");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].args, Args{"{\"conf_ids\":[124,125]}"});
  g.Message("onPMaxConfig", R"([{"id":124,"condition":{"video":3}},{"id":125}])");
  EXPECT_EQ(pmax().getPMaxConditionVideo(124), 3);
  // The configuration for 125 has arrived but has no condition. That gives 0 without another
  // request, so the count stays at two.
  EXPECT_EQ(pmax().getPMaxConditionVideo(125), 0);  // no condition
  EXPECT_EQ(g.Calls("pMaxGetConfig").size(), 2u);
}

TEST_F(QuorvelUtilsTest, HistoryQueriesAndStateUpdatesAreCompactJson) {
  pmax().getPMaxHistory();
  pmax().getPMaxHistoryByType("cash");
  auto history = g.Calls("orderHistory");
  ASSERT_EQ(history.size(), 2u);
  // The texts are compared character by character, so member order, null for absent texts and the
  // spelling "statue" are all fixed here. The member all is 1 without a type and 0 with one.
  EXPECT_EQ(history[0].args, Args{R"({"id":0,"type":null,"statue":null,"config_id":0,"all":1})"});
  EXPECT_EQ(history[1].args, Args{R"({"id":0,"type":"cash","statue":null,"config_id":0,"all":0})"});
  // An empty list must not reach the plugin at all.
  pmax().updateOrderListState({});
  EXPECT_TRUE(g.Calls("updateOrderState").empty());
  pmax().updateOrderState(77, "cash");
  auto update = g.Calls("updateOrderState");
  ASSERT_EQ(update.size(), 1u);
  // A single update goes out as an array of one element.
  EXPECT_EQ(update[0].args, Args{R"([{"id":77,"type":"cash","state":null}])"});
}

TEST_F(QuorvelUtilsTest, StuffEventsAreImportant) {
  auto& utils = game::QuorvelNS::QuorvelSDKUtils::getInstance(g.world);
  utils.stuffHomePageImpression();
  utils.stuffRewardPageRewardSuccessFree();
  auto events = g.Calls("logEvent");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].args, (Args{"stuff_homepage", true}));
  EXPECT_EQ(events[1].args, (Args{"stuff_get_success_free", true}));
}

TEST_F(QuorvelUtilsTest, PurchasesGoToThePlugin) {
  billing().launchBillingFlow("gem_100");
  billing().consumeBillingIapPurchase("GPA.1");
  EXPECT_EQ(g.Calls("launchBillingFlow")[0].args, Args{"gem_100"});
  EXPECT_EQ(g.Calls("consumeBillingIapPurchase")[0].args, Args{"GPA.1"});
}

}  // namespace
