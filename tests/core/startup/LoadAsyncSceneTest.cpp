// The loading scene: the bar, its two holds (configuration, privacy panel), the analytics and
// attribution calls, and exactly one switch to the game scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "../ui/UITestSupport.h"
#include "core/startup/LoadAsyncScene.h"
#include "core/startup/LoadingScene.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"
#include "platform/AttributionTokens.h"
#include "platform/StatisticsControl.h"

namespace {

using game::LoadAsyncScene;

constexpr double kDt = 1.0 / 32.0;

class LoadAsyncSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetSettings(engine::MakeMemorySettingsStore());
    platform.emplace(engine::Platform::InstallScripted(world));
    world.scenes().Register("Loading", &game::BuildLoadingScene);
    world.scenes().Register("Game", [this](engine::World& w) {
      ++gameBuilds;
      w.CreateObject("GameRoot");
    });
  }
  // Load the loading scene; its configuration load goes to loader (default: kept for the test).
  void Boot(std::function<void(LoadAsyncScene::LoadCallback)> loader = {}) {
    world.scenes().LoadScene("Loading");
    ctrl = world.Find("Loading")->GetComponent<LoadAsyncScene>();
    // Read the label late in every frame, after the bar logic and before a switch lands.
    world.AddHook(engine::FramePhase::LateUpdate, [this] {
      if (auto* p = ctrl.Get(); p && p->progress) lastLabel = p->progress->text;
    });
    ctrl->configLoader = loader ? loader : [this](LoadAsyncScene::LoadCallback cb) {
      configCb = std::move(cb);
    };
  }
  bool InLoading() { return world.scenes().activeScene() == "Loading"; }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9 && InLoading(); t += kDt) Step();
  }
  // Step until the switch lands (bounded); return whether it did.
  bool RunToSwitch(double maxSeconds = 20) {
    for (double t = 0; t < maxSeconds && InLoading(); t += kDt) Step();
    return !InLoading();
  }
  void Step() { world.Step(kDt); }
  void Tap(const std::string& path) {
    auto& ui = world.Get<engine::UIEventSystem>();
    auto r = ui.TapPath(path);
    ASSERT_TRUE(ui.RunUntilIdle(kDt));
    ASSERT_TRUE(r->problem.empty()) << path << ": " << r->problem;
  }
  bool Shown(const char* path) const {
    auto* go = world.FindIncludingInactive(path);
    return go && go->activeInHierarchy();
  }
  int Percent() const { return std::stoi(ctrl->progress->text); }
  int Records() { return game::StatisticsControl::Instance(world).statisticsId() - 1; }

  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  engine::Ref<LoadAsyncScene> ctrl;
  LoadAsyncScene::LoadCallback configCb;
  int gameBuilds = 0;
  std::string lastLabel;
};

TEST_F(LoadAsyncSceneTest, StartSendsTheLaunchEventAndHoldsTheBarUntilTheConfigurationIsLoaded) {
  Boot();
  Run(3.0);
  ASSERT_EQ(platform->attribution.events.size(), 1u);
  EXPECT_EQ(platform->attribution.events[0].token, game::AttributionTokens().appLaunch);
  EXPECT_GE(ctrl->tempWaitTime, 0.85f);
  EXPECT_LE(ctrl->tempWaitTime, 0.95f);
  EXPECT_GT(ctrl->curWaitTime, ctrl->tempWaitTime);
  EXPECT_LE(ctrl->curWaitTime, ctrl->tempWaitTime + kDt + 1e-6);
  EXPECT_GE(Percent(), 28);
  EXPECT_LE(Percent(), 32);
  ASSERT_TRUE(configCb);
  ASSERT_TRUE(ctrl->async);
  EXPECT_FALSE(ctrl->async->allowSceneActivation);
  EXPECT_TRUE(ctrl->fillAnimation->IsPlaying(LoadAsyncScene::kBarClip));
  EXPECT_FLOAT_EQ(ctrl->fillAnimation->GetState(LoadAsyncScene::kBarClip)->speed(), 0.25f);

  configCb("Update resources", false);
  Run(1.0);
  EXPECT_EQ(ctrl->logText->text, "Update resources");
  EXPECT_LE(ctrl->curWaitTime, ctrl->tempWaitTime + kDt + 1e-6);
  EXPECT_EQ(Records(), 0);

  // The final message: the analytics start and login records go out, the bar moves on.
  configCb("Unable to connect to the network", true);
  EXPECT_EQ(Records(), 2);
  EXPECT_EQ(game::StatisticsControl::Instance(world).regionId(), 100);
  float before = ctrl->curWaitTime;
  Run(0.25);
  EXPECT_GT(ctrl->curWaitTime, before);
  EXPECT_EQ(ctrl->logText->text, "Unable to connect to the network");
}

TEST_F(LoadAsyncSceneTest, AFirstStartHoldsAtHalfWithThePrivacyPanelUntilAccepted) {
  Boot();
  Run(1.0);
  configCb("", true);
  Run(10.0);
  ASSERT_TRUE(InLoading());
  EXPECT_TRUE(Shown("Loading/PrivacyPolicy"));
  EXPECT_FALSE(ctrl->isProgressBar);
  EXPECT_GE(ctrl->curWaitTime, 1.5f);
  EXPECT_LT(ctrl->curWaitTime, 1.5f + 2 * kDt);

  Tap("Loading/PrivacyPolicy/AcceptBtn");
  EXPECT_FALSE(Shown("Loading/PrivacyPolicy"));
  EXPECT_EQ(world.settings().GetInt(LoadAsyncScene::Key_Wickmere_PrivacyPolicy), 1);
  EXPECT_EQ(ctrl->privacyPolicyTimes, 1);
  int switchesBefore = world.scenes().switchCount();
  ASSERT_TRUE(RunToSwitch());
  EXPECT_EQ(world.scenes().activeScene(), "Game");
  EXPECT_EQ(world.scenes().switchCount(), switchesBefore + 1);
  EXPECT_EQ(gameBuilds, 1);
  // The label never reads 100, not even in the last frame before the switch.
  EXPECT_EQ(lastLabel, "99 %");
}

TEST_F(LoadAsyncSceneTest, AnAcceptedPolicyNeverShowsThePanelAndALoadedConfigurationNeverHolds) {
  world.settings().SetInt(LoadAsyncScene::Key_Wickmere_PrivacyPolicy, 1);
  // The configuration is done the moment it is asked, before the bar reaches its hold point.
  Boot([](LoadAsyncScene::LoadCallback cb) { cb("", true); });
  float last = -1.0f;
  bool everShown = false;
  int frames = 0;
  while (InLoading() && frames < 1000) {
    Step();
    ++frames;
    if (!InLoading()) break;
    everShown = everShown || Shown("Loading/PrivacyPolicy");
    EXPECT_GT(ctrl->curWaitTime, last) << "the bar stopped at frame " << frames;
    last = ctrl->curWaitTime;
  }
  EXPECT_FALSE(everShown);
  EXPECT_EQ(world.scenes().activeScene(), "Game");
  // 3 s of bar time, one frame for the scene to switch.
  EXPECT_NEAR(frames * kDt, 3.0, 2 * kDt);
}

TEST_F(LoadAsyncSceneTest, ALaterUnfinishedMessageStopsTheBarAgain) {
  world.settings().SetInt(LoadAsyncScene::Key_Wickmere_PrivacyPolicy, 1);
  Boot();
  Run(0.6);
  configCb("", true);
  configCb("", false);
  Run(3.0);
  ASSERT_TRUE(InLoading());
  EXPECT_LE(ctrl->curWaitTime, ctrl->tempWaitTime + kDt + 1e-6);
  configCb("", true);
  EXPECT_TRUE(RunToSwitch());
}

// Regression: the bar logic keeps running while the released load finishes. The activation is
// released once and the game scene is loaded once, however many frames that takes.
TEST_F(LoadAsyncSceneTest, TheGameSceneIsLoadedOnceWhileTheSwitchTakesFrames) {
  world.settings().SetInt(LoadAsyncScene::Key_Wickmere_PrivacyPolicy, 1);
  world.scenes().SetLoadFrames(200);  // ready only long after the bar is full
  Boot([](LoadAsyncScene::LoadCallback cb) { cb("", true); });
  int switches = world.scenes().switchCount();
  Run(4.0);
  ASSERT_TRUE(InLoading());
  EXPECT_TRUE(ctrl->activationReleased());
  EXPECT_TRUE(ctrl->async->allowSceneActivation);
  EXPECT_EQ(ctrl->progress->text, "99 %");
  ASSERT_TRUE(RunToSwitch());
  Run(1.0);
  EXPECT_EQ(world.scenes().switchCount(), switches + 1);
  EXPECT_EQ(gameBuilds, 1);
}

// The advertising-identifier panel's next button switches at once, once, whenever it is pressed.
TEST_F(LoadAsyncSceneTest, TheNextButtonSwitchesOnceAndStoresItsKey) {
  struct Case {
    const char* name;
    double pressAt;  // seconds after start
  };
  for (Case c : {Case{"before the background load", 0.25}, Case{"while the privacy panel shows", 2.0}}) {
    SCOPED_TRACE(c.name);
    engine::World fresh;
    fresh.SetSettings(engine::MakeMemorySettingsStore());
    engine::Platform::InstallScripted(fresh);
    int builds = 0;
    fresh.scenes().Register("Loading", &game::BuildLoadingScene);
    fresh.scenes().Register("Game", [&builds](engine::World&) { ++builds; });
    fresh.scenes().LoadScene("Loading");
    engine::Ref<LoadAsyncScene> c2 = fresh.Find("Loading")->GetComponent<LoadAsyncScene>();
    c2->configLoader = [](LoadAsyncScene::LoadCallback cb) { cb("", true); };
    fresh.Advance(c.pressAt, kDt);
    c2->Btn_OnNextClick();
    // Pressed outside a frame before the load began, the switch is immediate.
    if (LoadAsyncScene* again = c2.Get()) again->Btn_OnNextClick();
    fresh.Advance(5.0, kDt);
    EXPECT_EQ(fresh.scenes().activeScene(), "Game");
    EXPECT_EQ(fresh.scenes().switchCount(), 2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(fresh.settings().GetInt(LoadAsyncScene::Key_Wickmere_IDFAData), 1);
  }
}

TEST_F(LoadAsyncSceneTest, ThePanelButtonsOpenTheLinksAndTheAgeTip) {
  ui_test::TempDir dir;
  world.paths().resources = dir.str();
  std::filesystem::copy("content/scenes", dir.str() + "/scenes");  // the shipped loading scene
  std::ofstream(dir.str() + "/build_settings.json")
      << R"({"PrivacyURL_Android": "https://example.test/privacy",
             "UserAgreementURL": "https://example.test/agreement"})";
  Boot();
  Run(0.1);
  EXPECT_FALSE(Shown("Loading/AgeTip"));
  Tap("Loading/AgeTipBtn");
  EXPECT_TRUE(Shown("Loading/AgeTip"));
  Tap("Loading/AgeTip/CloseBtn");
  EXPECT_FALSE(Shown("Loading/AgeTip"));

  Run(1.0);
  configCb("", true);
  Run(2.0);
  ASSERT_TRUE(Shown("Loading/PrivacyPolicy"));
  Tap("Loading/PrivacyPolicy/PrivacyBtn");
  Tap("Loading/PrivacyPolicy/UserAgreementBtn");
  EXPECT_EQ(platform->links.opened,
            (std::vector<std::string>{"https://example.test/privacy", "https://example.test/agreement"}));
  // The panel blocks the rest of the screen until it is accepted.
  auto r = world.Get<engine::UIEventSystem>().TapPath("Loading/AgeTipBtn");
  world.Get<engine::UIEventSystem>().RunUntilIdle(kDt);
  EXPECT_FALSE(r->problem.empty());
  EXPECT_FALSE(Shown("Loading/AgeTip"));
}

TEST(LoadAsyncSceneText, TheLabelShowsTheTruncatedPercentAtMost99) {
  struct Case {
    float fill;
    const char* text;
  };
  for (Case c : {Case{0.0f, "0 %"}, Case{0.574f, "57 %"}, Case{0.5f, "50 %"}, Case{0.999f, "99 %"},
                 Case{1.0f, "99 %"}, Case{2.0f, "99 %"}, Case{-1.0f, "0 %"},
                 Case{std::nanf(""), "0 %"}}) {
    EXPECT_EQ(LoadAsyncScene::ProgressText(c.fill), c.text) << c.fill;
  }
}

}  // namespace
