// The SDK simulation: ads that always succeed, start-up timers on the game clock, defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/GameManager.h"
#include "platform/sdk/QuorvelEditor.h"
#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using game::QuorvelNS::QuorvelSDK;
using namespace game::sdktest;

// Runs the Editor implementation of the SDK and checks it through its return values and what a
// RecordingListener saw. SetUp chooses the implementation before a test first calls g.sdk(). Game
// time moves only when Run steps the world, so the timer checks can bracket a moment closely.
class QuorvelEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { QuorvelSDK::Use(g.world, QuorvelSDK::Implementation::Editor); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient that falls just below a whole
    // number does not lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) g.world.Step(kDt);
  }
  SdkTestWorld g;
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(QuorvelEditorTest, RewardedVideoTellsTheListenerWhatARealOneWould) {
  g.sdk().showRewardedVideoAd("p");  // no listener: only logged
  g.sdk().setRewardedVideoAdListener(listener);
  EXPECT_TRUE(g.sdk().hasRewardedVideoAd("p"));
  g.sdk().showRewardedVideoAd("Shop_FreeBox");
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"start Shop_FreeBox", "clicked Shop_FreeBox",
                                      "reward Shop_FreeBox", "closed Shop_FreeBox"}));
}

TEST_F(QuorvelEditorTest, InitSucceedsAtOnceAndTimersRunOnGameTime) {
  g.sdk().setClientListener(listener);
  int ok = 0;
  g.sdk().init([&](const auto&) { ++ok; }, nullptr);
  // No frame is stepped in between: the success callback has run by the time init returns.
  EXPECT_EQ(ok, 1);
  // Frames still run at time scale 0, but the timers do not advance with them.
  g.world.Get<game::GameManager>().SetTimeScale(0.0f);
  Run(3.0);
  EXPECT_TRUE(listener->calls.empty());  // paused
  g.world.Get<game::GameManager>().SetTimeScale(1.0f);
  // The first timer fires between 1.45 and 1.55 seconds of game time; the 3 paused seconds do not
  // count towards it.
  Run(1.45);
  EXPECT_TRUE(listener->calls.empty());
  Run(0.1);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"stuff 0", "invite test_inviteCode"}));
  Run(6.5);
  EXPECT_EQ(listener->calls.back(), "stuff 1");
  EXPECT_TRUE(g.platform.bridge.calls().empty());
}

TEST_F(QuorvelEditorTest, AnswersDefaults) {
  auto& sdk = g.sdk();
  EXPECT_FLOAT_EQ(sdk.getNumberValue("x", 2.5f), 2.5f);
  EXPECT_EQ(sdk.getStringValue("x", "d"), std::optional<std::string>("d"));
  EXPECT_TRUE(sdk.getBooleanValue("x", true));
  EXPECT_FALSE(sdk.getEnableFunc("f"));
  EXPECT_TRUE(sdk.isBillingInitSuccess());
  EXPECT_EQ(sdk.countryCode(), std::optional<std::string>(""));
  // The value is in milliseconds; a clock read in seconds would be about a thousand times too
  // small.
  EXPECT_GT(sdk.serverTimeMillis(), 1600000000000);
  sdk.setBannerAdListener(listener);
  sdk.showBannerAd(game::QuorvelNS::BannerADPosition::bottomCenter);
  sdk.dismissBannerAd();
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"bannerShow editor", "bannerClicked editor",
                                                       "bannerClose editor"}));
}

}  // namespace
