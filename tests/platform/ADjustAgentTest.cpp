// Attribution events through the scriptable attribution SDK.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/AttributionTokens.h"

namespace {

using engine::AttributionEvent;
using game::ADjustAgent;

// Calls the attribution agent's milestone methods and compares the events that reach a scripted
// SDK with expected tokens and callback parameters. Each test has its own World with a freshly
// installed platform, so `sdk.events` holds the events of that test alone, in call order. The
// agent is reached through Instance() or through the world, and both ways feed the same list.
class ADjustAgentTest : public ::testing::Test {
 protected:
  engine::World world;
  // Must stay below `world`: the initializer installs the scripted platform into that world and
  // keeps a reference to its attribution part.
  engine::ScriptedAttributionSdk& sdk = engine::Platform::InstallScripted(world).attribution;
};

TEST_F(ADjustAgentTest, EachMilestoneSendsItsTokenAndParameters) {
  struct Case {
    std::function<void(ADjustAgent&)> send;
    AttributionEvent expected;
  };
  const std::vector<Case> cases = {
      {[](ADjustAgent& a) { a.AppLaunch(); }, AttributionEvent("qe7mzu")},
      {[](ADjustAgent& a) { a.AppLogin(); }, AttributionEvent("tn4bkw")},
      {[](ADjustAgent& a) { a.App_BeginGame("7"); },
       AttributionEvent("pd2hvr").AddCallbackParameter("levelId", "7")},
      {[](ADjustAgent& a) { a.App_CompletedTutorial("199"); },
       AttributionEvent("xa9ufj").AddCallbackParameter("guideId", "199")},
      {[](ADjustAgent& a) { a.App_LevelAchieved("12"); },
       AttributionEvent("gk5wcm").AddCallbackParameter("levelId", "12")},
      {[](ADjustAgent& a) { a.App_ClickAD(); },
       AttributionEvent("rb8tlo").AddCallbackParameter("AD_TYPE", "video")},
      {[](ADjustAgent& a) { a.App_ShowAD(); },
       AttributionEvent("vm3qis").AddCallbackParameter("AD_TYPE", "video")},
  };
  for (const auto& c : cases) c.send(ADjustAgent::Instance());
  // Fatal on purpose, because the loop below indexes the events by case number and a shorter list
  // would be read past its end.
  ASSERT_EQ(sdk.events.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(sdk.events[i], cases[i].expected) << i;
}

TEST_F(ADjustAgentTest, RepeatedWinsSendOneEventEach) {
  world.Get<ADjustAgent>().App_LevelAchieved("12");
  world.Get<ADjustAgent>().App_LevelAchieved("12");
  EXPECT_EQ(sdk.CountOf("gk5wcm"), 2u);
  // The second event has one pair, not two: parameters do not pile up from one event to the next.
  EXPECT_EQ(sdk.events[1].callbackParameters,
            (std::vector<std::pair<std::string, std::string>>{{"levelId", "12"}}));
}

TEST_F(ADjustAgentTest, TokensComeFromTheAccountSettings) {
  world.Set(std::make_unique<game::AttributionTokens>(game::AttributionTokens::FromSettings(
      {{"attribution.appLaunch", "abc123"}, {"attribution.showAd", ""}})));
  world.Get<ADjustAgent>().AppLaunch();
  world.Get<ADjustAgent>().App_ShowAD();
  ASSERT_EQ(sdk.events.size(), 2u);
  EXPECT_EQ(sdk.events[0].token, "abc123");
  EXPECT_EQ(sdk.events[1].token, "vm3qis");  // an empty setting keeps the default
}

}  // namespace
