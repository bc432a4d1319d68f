// The rewarded-ad facade against a scripted SDK plugin: requests, answers, records and the
// events it sends, plus the desktop simulation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "core/services/GameManager.h"
#include "core/startup/Launch.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/QuorvelAgent.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "tests/core/effects/OverlayTestWorld.h"
#include "tests/platform/ads/AdTestWorld.h"

namespace {

using game::AdLocation;
using game::AdType;
using game::SDKControl;
using namespace game::adtest;

// Takes the ad facade from a request to its answer against a scripted plugin, then checks the
// callback, the volume, the counted videos, the attribution tokens and the analytics records. A
// test either calls OfferVideos, whose close message is delivered on a later Step, or calls
// VideoReady and plays the answer by hand through OnAdCallBack. Answers are checked before
// WaitForRecords, because that call steps the world further while it waits for the log endpoint.
// The two tests at the end build worlds of their own, one without a Java side and one with an
// overlay for the tip.
class SDKControlTest : public ::testing::Test {
 protected:
  // Looked up anew on each call. The first lookup in a world makes the object, and later ones
  // return that same object.
  SDKControl& ads() { return SDKControl::Instance(g.world); }
  std::vector<engine::JavaCall> Calls(const char* method) {
    return g.platform.bridge.CallsTo(method);
  }
  // A video is ready at every placement but its close event is left to the test.
  void VideoReady() { g.platform.bridge.Respond(kPlugin, "hasRewardedVideoAd", engine::JavaValue(true)); }
  // The test framework builds a new fixture for each test, so calls, records and settings start
  // out empty and no test depends on another.
  AdTestWorld g;
};

TEST_F(SDKControlTest, VideoClosedAnswersTrueWithSoundBackAndRecordsInOrder) {
  ASSERT_TRUE(g.endpoint.started());
  // Has to come before ShowAd, which asks for a ready video during the call itself. Without a
  // scripted answer the request would be refused at once.
  g.OfferVideos();
  std::vector<bool> answers;
  ads().ShowAd(
      7, AdLocation::WaveSelect_DoubleButton, [&](bool ok) { answers.push_back(ok); },
      AdType::VIDEO);
  // The SDK was started once, with the plugin version, and asked at the enum's name.
  ASSERT_EQ(Calls("init").size(), 1u);
  // This test names no agent or plugin set-up of its own: the request through the facade is enough
  // to get init called.
  EXPECT_EQ(Calls("init")[0].args, std::vector<engine::JavaValue>{"1.0.16"});
  ASSERT_EQ(Calls("showRewardedVideoAd").size(), 1u);
  EXPECT_EQ(Calls("showRewardedVideoAd")[0].className, kPlugin);
  EXPECT_EQ(Calls("showRewardedVideoAd")[0].args,
            std::vector<engine::JavaValue>{"WaveSelect_DoubleButton"});
  // The scripted plugin sends its close message from inside the show call, yet the callback has
  // not run, since messages are queued for a later frame. This leaves a moment in which the muted
  // state can be checked.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(g.Volume(), 0.0f);  // muted while the video plays

  g.Step(2);  // the close message arrives in a later frame
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(g.Volume(), 1.0f);
  EXPECT_FALSE(ads().adCallBack);
  EXPECT_EQ(g.VideosCounted(), 1);
  EXPECT_EQ(g.Attribution(g.Tokens().clickAd), 1u);
  EXPECT_EQ(g.Attribution(g.Tokens().showAd), 1u);

  // Records come back sorted by their number, so index 0 is the one written first: the click, then
  // the success. Both carry ad_id 9 for this placement, but site is the number 0 in the click and
  // the placement name in the success.
  auto records = g.WaitForRecords(2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].eventId, kAdClickEvent);
  EXPECT_EQ(records[0].data["ad_id"], 9);
  EXPECT_EQ(records[0].data["ad_revenue_platform_id"], "0");
  EXPECT_EQ(records[0].data["site"], 0);
  EXPECT_EQ(records[1].eventId, kAdSuccessEvent);
  EXPECT_EQ(records[1].data["ad_id"], 9);
  EXPECT_EQ(records[1].data["site"], "WaveSelect_DoubleButton");
}

// With isResourceTest set the facade answers without asking the plugin. The answer is processed
// before the click is recorded, so the two records come in the reverse of the usual order.
TEST_F(SDKControlTest, ResourceTestAnswersAtOnceAndWritesTheRewardFirst) {
  auto* launch = g.world.CreateObject("Launch")->AddComponent<game::Launch>();
  launch->isResourceTest = true;
  bool answered = false;
  ads().ShowAd(1, AdLocation::Shop_FreeDiamond, [&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);  // before ShowAd returned
  EXPECT_EQ(g.VideosCounted(), 1);
  EXPECT_TRUE(Calls("showRewardedVideoAd").empty());
  EXPECT_TRUE(Calls("hasRewardedVideoAd").empty());
  EXPECT_EQ(g.Attribution(g.Tokens().clickAd), 1u);
  // The click token is sent on this path too, but the show token is not, although the video is
  // counted for the task.
  EXPECT_EQ(g.Attribution(g.Tokens().showAd), 0u);
  auto records = g.WaitForRecords(2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].eventId, kAdSuccessEvent);
  EXPECT_EQ(records[1].eventId, kAdClickEvent);
}

// Nothing is scripted for hasRewardedVideoAd here, so the bridge's default answer counts as no
// video and the show call is never made.
TEST_F(SDKControlTest, NoVideoReadyAnswersFalseAtOnceWithSoundOn) {
  std::vector<bool> answers;
  ads().ShowAd(1, AdLocation::GoldDlg_FreeGold, [&](bool ok) { answers.push_back(ok); });
  ASSERT_EQ(Calls("hasRewardedVideoAd").size(), 1u);
  EXPECT_EQ(Calls("hasRewardedVideoAd")[0].args,
            std::vector<engine::JavaValue>{"GoldDlg_FreeGold"});
  EXPECT_TRUE(Calls("showRewardedVideoAd").empty());
  EXPECT_EQ(answers, std::vector<bool>{false});  // before ShowAd returned
  EXPECT_FALSE(ads().adCallBack);
  EXPECT_EQ(g.Volume(), 1.0f);
  EXPECT_EQ(g.VideosCounted(), 0);
  EXPECT_EQ(g.Attribution(g.Tokens().clickAd), 1u);

  // A late close of the SDK finds nothing waiting: the answer is not given twice.
  g.platform.bridge.SendMessage(kReceiver, "onRewardedVideoAdClosed", "GoldDlg_FreeGold");
  g.Step(2);
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The refusal itself writes no success. The first record is the click and the second comes from
  // the late close, which is recorded even though no request waits for it.
  auto records = g.WaitForRecords(2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].eventId, kAdClickEvent);
  EXPECT_EQ(records[0].data["ad_id"], 11);
}

// One callback is held at a time. A new request first answers the waiting one with false and then
// takes its place, so no caller is left without an answer.
TEST_F(SDKControlTest, SecondRequestAnswersTheFirstWithFalse) {
  g.OfferVideos();
  std::vector<std::string> answered;
  ads().ShowAd(1, AdLocation::Shop_FreeBox,
               [&](bool ok) { answered.push_back(ok ? "first true" : "first false"); });
  ads().ShowAd(1, AdLocation::RecoveryHouse,
               [&](bool ok) { answered.push_back(ok ? "second true" : "second false"); });
  EXPECT_EQ(answered, std::vector<std::string>{"first false"});
  g.Step(3);  // both close events arrive; only the second request still waits
  EXPECT_EQ(answered, (std::vector<std::string>{"first false", "second true"}));
  // Four records are two clicks followed by two successes. The first close carries the text
  // Shop_FreeBox, yet its record says RecoveryHouse: the site comes from the location asked for
  // last, not from the message.
  auto records = g.WaitForRecords(4);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2].eventId, kAdSuccessEvent);
  EXPECT_EQ(records[2].data["ad_id"], 20);
  EXPECT_EQ(records[2].data["site"], "RecoveryHouse");
}

// A Java side that throws (no plugin, or an exception in it) while the game is muted: the sound
// comes back, the caller is told no, the click is still recorded and nothing escapes.
TEST_F(SDKControlTest, BridgeFailureAnswersFalseWithSoundOnAndKeepsTheClick) {
  // Each failure gets a fresh world, so that the counts of one pass cannot leak into the next.
  for (const char* failing : {"hasRewardedVideoAd", "showRewardedVideoAd"}) {
    AdTestWorld w;
    w.OfferVideos();
    // Comes after OfferVideos so that it replaces one of its two answers. When the show call is
    // the failing one, hasRewardedVideoAd still says true and the request gets as far as showing.
    w.platform.bridge.Respond(kPlugin, failing, [](const engine::JavaCall&) -> engine::JavaValue {
      throw std::runtime_error("plugin failed");
    });
    std::vector<bool> answers;
    EXPECT_NO_THROW(SDKControl::Instance(w.world).ShowAd(
        1, AdLocation::Shop_FreeCard, [&](bool ok) { answers.push_back(ok); }))
        << failing;
    EXPECT_EQ(answers, std::vector<bool>{false}) << failing;
    EXPECT_FALSE(SDKControl::Instance(w.world).adCallBack) << failing;
    EXPECT_EQ(w.Volume(), 1.0f) << failing;
    EXPECT_EQ(w.Attribution(w.Tokens().clickAd), 1u) << failing;
    auto records = w.WaitForRecords(1);
    ASSERT_EQ(records.size(), 1u) << failing;
    EXPECT_EQ(records[0].eventId, kAdClickEvent) << failing;
    EXPECT_EQ(records[0].data["ad_id"], 3) << failing;
  }
}

TEST_F(SDKControlTest, CloseWithNothingPendingStillCountsAndRecords) {
  VideoReady();
  ads().ShowAd(1, AdLocation::Special_Revive, [](bool) {});
  ads().OnAdCallBack("true");  // answers that one
  // Taken after the first answer, which has counted one video already, so the check below sees the
  // second close alone.
  const int before = g.VideosCounted();
  // Time scale and volume are set to zero by hand, as they would be during a video. Otherwise the
  // volume would be 1 already and the check for its return would prove nothing.
  g.world.Get<game::GameManager>().SetTimeScale(0.0f);
  g.world.Get<engine::AudioSystem>().SetVolume(0.0f);
  ads().OnAdCallBack("true");
  EXPECT_EQ(g.VideosCounted(), before + 1);
  EXPECT_EQ(g.Volume(), 1.0f);
  // One click and two successes. The close without a request still names Special_Revive, because
  // the last location is kept after its answer.
  auto records = g.WaitForRecords(3);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].eventId, kAdSuccessEvent);
  EXPECT_EQ(records[2].data["site"], "Special_Revive");
}

TEST_F(SDKControlTest, AnswerTextIsTrueInAnyLetterCaseOnly) {
  VideoReady();
  struct Case {
    const char* text;
    bool expected;
  };
  for (const Case& c : {Case{"true", true}, Case{"True", true}, Case{"TRUE", true},
                        Case{"false", false}, Case{"", false}, Case{"yes", false}}) {
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that never runs cannot pass by
    // luck.
    bool got = !c.expected;
    ads().ShowAd(1, AdLocation::Shop_FreeCard, [&](bool ok) {
      ++calls;
      got = ok;
    });
    // Answers the request of this pass before the next one begins. Left pending, it would be
    // answered with false by the next ShowAd.
    ads().OnAdCallBack(c.text);
    EXPECT_EQ(calls, 1) << c.text;
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

// No request is made first: the time scale goes from 0 back to 1 on the answer alone, with the
// battle's SceneControl in the world.
TEST_F(SDKControlTest, RestoresTheBattleTimeScale) {
  g.world.CreateObject("SceneControl")->AddComponent<game::SceneControl>();
  auto& gm = g.world.Get<game::GameManager>();
  gm.SetTimeScale(0.0f);
  ads().OnAdCallBack("true");
  EXPECT_FLOAT_EQ(gm.TimeScale(), 1.0f);
}

// A caller that asks for the next video from inside its answer keeps that request pending.
TEST_F(SDKControlTest, RequestMadeInsideTheAnswerStaysPending) {
  VideoReady();
  bool secondAnswered = false;
  // The facade has to let go of its stored callback before running it. If it cleared the field
  // afterwards, it would wipe out the request made in here.
  ads().ShowAd(1, AdLocation::DayTaskDoubleClick, [&](bool) {
    ads().ShowAd(1, AdLocation::DayTaskRefreshClick, [&](bool) { secondAnswered = true; });
  });
  ads().OnAdCallBack("true");
  EXPECT_TRUE(ads().adCallBack);
  EXPECT_FALSE(secondAnswered);
  ads().OnAdCallBack("true");
  EXPECT_TRUE(secondAnswered);
  // The first answer's record names the first location, not the one asked for inside it.
  auto records = g.WaitForRecords(4);
  ASSERT_EQ(records.size(), 4u);
  std::vector<std::string> sites;
  // Clicks are left out because their site is a number, and converting that to a string would
  // throw.
  for (const auto& r : records)
    if (r.eventId == kAdSuccessEvent) sites.push_back(r.data["site"]);
  EXPECT_EQ(sites, (std::vector<std::string>{"DayTaskDoubleClick", "DayTaskRefreshClick"}));
}

TEST_F(SDKControlTest, InstanceIsOneObjectThatSurvivesAndAgentStartsOnce) {
  SDKControl& a = SDKControl::Instance(g.world);
  EXPECT_EQ(&a, &SDKControl::Instance(g.world));
  EXPECT_EQ(a.gameObject()->name(), "SDKControl");
  // A copy placed in a scene is not the instance.
  auto* placed = g.world.CreateObject("Placed")->AddComponent<SDKControl>();
  // Adding a second component to the world must not take over from the object that Instance made.
  EXPECT_NE(&SDKControl::Instance(g.world), placed);
  game::QuorvelAgent& agent = game::QuorvelAgent::Instance(g.world);
  EXPECT_EQ(&agent, &game::QuorvelAgent::Instance(g.world));
  EXPECT_EQ(agent.gameObject()->name(), "QuorvelAgent");
  EXPECT_EQ(Calls("init").size(), 1u);
}

TEST_F(SDKControlTest, InviteCodeReachesTheAnalyticsService) {
  // Asking for the agent sets up the SDK and its receiver object, which must exist for the message
  // to find a target.
  game::QuorvelAgent::Instance(g.world);
  g.platform.bridge.SendMessage(kReceiver, "onInviteCode", "AB12");
  g.Step(2);
  EXPECT_EQ(game::StatisticsControl::Instance(g.world).inviteCode, "AB12");
}

TEST_F(SDKControlTest, PlacementNamesAreTheEnumNames) {
  EXPECT_EQ(game::AdLocationName(AdLocation::Empty), "Empty");
  EXPECT_EQ(game::AdLocationName(AdLocation::WaveSelect_DoubleButton), "WaveSelect_DoubleButton");
  EXPECT_EQ(game::AdLocationName(AdLocation::TempLevelUpCard), "TempLevelUpCard");
  // A value without an enum name falls back to its number as text, here 31 to "31".
  EXPECT_EQ(game::AdLocationName(static_cast<AdLocation>(31)), "31");
}

// On the desktop there is no Java side: the simulation shows every video at once.
TEST(SDKControlDesktopTest, SimulationAnswersTrueAtOnce) {
  // No scripted platform is installed in this world, which is what selects the simulation.
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  world.Set(std::make_unique<game::AnalyticsSettings>());
  bool answered = false;
  SDKControl::Instance(world).ShowAd(1, AdLocation::EndlessRandomLevel,
                                     [&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);
  EXPECT_EQ(world.Get<engine::AudioSystem>().volume(), 1.0f);
}

TEST(SDKControlTipTest, NoVideoShowsTheTipAtTheCentre) {
  game::fxtest::OverlayWorld o;
  // No answer is scripted, so the request is refused, and that refusal raises the tip.
  engine::Platform::InstallScripted(o.world);
  o.world.Set(std::make_unique<game::AnalyticsSettings>());
  SDKControl::Instance(o.world).ShowAd(1, AdLocation::Shop_FreeDiamond, [](bool) {});
  bool found = false;
  // Searches the whole tree under the overlay, so the test does not depend on which child holds
  // the text.
  for (engine::UIText* t : o.fx->GetComponentsInChildren<engine::UIText>())
    if (t->text == "No ads for now") found = true;
  EXPECT_TRUE(found);
}

}  // namespace
