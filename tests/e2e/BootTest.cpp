// The game starts as a player sees it: a fresh store shows the privacy panel during loading;
// accepting it reaches the main window with one scene switch, the analytics start and login
// records and the attribution launch and login events in order. A second start on the same
// store skips the panel. Real configuration manager, real HTTP on 127.0.0.1, a real SQLite store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle_ui/NoviceGuideMgr.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentLayout.h"
#include "core/startup/GameScene.h"
#include "core/startup/Launch.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "core/ui/UIMgr.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "platform/AnalyticsSettings.h"
#include "platform/AttributionTokens.h"
#include "screens/MainWindow.h"
#include "tests/support/ShippedGame.h"
#include "tools/server/LocalHttpServer.h"

namespace {

using Json = nlohmann::json;
using game::SceneNames;

constexpr double kDt = 1.0 / 32.0;
// The network is real: loops run until something happens; this bound only stops a hang.
constexpr int kMaxFrames = 3000;
constexpr const char* kLogStore = "/logstores/boot-test/track";

// The download server and the log service in one: the version file, and what the log receives.
class Servers {
 public:
  Servers() {
    server_.SetContent(std::string("/") + game::ContentLayout::kVersionFile, "1000", "text/plain");
    server_.SetRoute(kLogStore, [this](const tools::HttpRequestInfo& req) {
      for (const auto& [k, v] : req.params)
        if (k == "data") {
          std::lock_guard<std::mutex> lock(mutex_);
          Json record = Json::parse(v, nullptr, false);
          if (record.is_object()) records_.push_back(std::move(record));
        }
      return tools::HttpReply{200, "", "text/plain", {}};
    });
    std::string error;
    started_ = server_.Start(0, &error);
  }
  bool started() const { return started_; }
  std::string root() const { return server_.Url(""); }
  // Return how many records of a system id arrived.
  size_t count(int systemId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [systemId](const Json& r) {
      return r.value("system_id", -1) == systemId;
    }));
  }
  // (system id, event id) of every record, in the order of the record counter.
  std::vector<std::pair<int, int>> events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto sorted = records_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Json& a, const Json& b) { return a.value("no", 0) < b.value("no", 0); });
    std::vector<std::pair<int, int>> out;
    for (const auto& r : sorted) out.emplace_back(r.value("system_id", -1), r.value("event_id", -1));
    return out;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
  }

 private:
  tools::LocalHttpServer server_;
  mutable std::mutex mutex_;
  std::vector<Json> records_;
  bool started_ = false;
};

// One start of the game: a fresh world on the store in dir.
class Boot {
 public:
  Boot(const std::string& dir, const std::string& shipped, Servers& servers) {
    world.paths().persistentData = dir;
    world.paths().resources = shipped;
    world.paths().streamingAssets = shipped;
    world.SetSettings(engine::MakeSqliteSettingsStore(dir + "/settings.db"));
    platform.emplace(engine::Platform::InstallScripted(world));
    auto analytics = std::make_unique<game::AnalyticsSettings>();
    analytics->host = servers.root();
    analytics->testLogstore = "boot-test";
    analytics->formalLogstore = "boot-live";
    world.Set(std::move(analytics));
    game::ConfigAssetsMgr::Instance(world).serverUrl = servers.root();
    world.scenes().Register(SceneNames::kLoading, &game::BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, &game::BuildGameScene);
    world.scenes().LoadScene(SceneNames::kLoading);
  }
  void Frame() {
    world.Step(kDt);
    world.Get<engine::WebClient>().WaitForActivity(2);
    if (Shown("Loading/PrivacyPolicy")) panelSeen = true;
  }
  // Run frames until pred holds; false when it did not within the bound.
  template <class Pred>
  bool RunUntil(Pred pred) {
    for (int i = 0; i < kMaxFrames && !pred(); ++i) Frame();
    return pred();
  }
  bool Shown(const char* path) {
    auto* go = world.FindIncludingInactive(path);
    return go && go->activeInHierarchy();
  }
  bool InGame() { return world.scenes().activeScene() == SceneNames::kGame; }
  std::vector<std::string> tokens() const {
    std::vector<std::string> out;
    for (auto& e : platform->attribution.events) out.push_back(e.token);
    return out;
  }

  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  bool panelSeen = false;
};

using Events = std::vector<std::pair<int, int>>;
// The start record (system 10) and the login record (system 102) come first, once each; the
// player-data managers may report later (a new day's allowances).
const Events kStartThenLogin{{10, 1}, {102, 1}};
Events StartAndLogin(const Events& all) {
  Events out(all.begin(), all.begin() + static_cast<long>(std::min<size_t>(2, all.size())));
  for (size_t i = 2; i < all.size(); ++i)
    if (all[i].first == 10 || all[i].first == 102) out.push_back(all[i]);
  return out;
}

class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("boot_e2e_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(servers.started());
    std::string error;
    shipped = game::test::WriteShippedContent(content, error);
    ASSERT_FALSE(shipped.empty()) << error;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  test_support::TempDir content;
  std::string shipped;  // the built-in folder with the scenes
  Servers servers;
};

TEST_F(BootTest, AFreshStoreShowsThePrivacyPanelOnceAndReachesTheMainWindow) {
  const game::AttributionTokens tokens;
  {
    Boot boot(dir.string(), shipped, servers);
    const int switches = boot.world.scenes().switchCount();
    ASSERT_TRUE(boot.RunUntil([&] { return boot.Shown("Loading/PrivacyPolicy"); }));
    auto* progress = boot.world.Find("Loading/Progress")->GetComponent<engine::UIText>();
    EXPECT_TRUE(progress->text == "50 %" || progress->text == "51 %") << progress->text;
    // Held there: more frames change nothing.
    for (int i = 0; i < 64; ++i) boot.Frame();
    EXPECT_TRUE(boot.Shown("Loading/PrivacyPolicy"));
    EXPECT_FALSE(boot.InGame());

    auto& input = boot.world.Get<engine::UIEventSystem>();
    auto tap = input.TapPath("Loading/PrivacyPolicy/AcceptBtn");
    ASSERT_TRUE(input.RunUntilIdle(kDt));
    EXPECT_TRUE(tap->problem.empty()) << tap->problem;

    ASSERT_TRUE(boot.RunUntil([&] { return boot.InGame(); }));
    for (int i = 0; i < 64; ++i) boot.Frame();
    EXPECT_EQ(boot.world.scenes().switchCount(), switches + 1);

    game::UIMgr* ui = game::UIMgr::Instance(boot.world);
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->GetNewUIWindow(game::UIWindowID::Main), nullptr);
    EXPECT_EQ(ui->GetNewUIWindow(game::UIWindowID::Playing), nullptr);
    // A fresh install meets the tutorial: the level panel greets with the first lesson.
    EXPECT_TRUE(ui->IsShowByTip(game::UITipId::NoviceGuideTip));
    EXPECT_TRUE(boot.RunUntil([&] {
      return boot.world.Get<game::NoviceGuideMgr>().CurGuideStep() == game::GuideStepEnum::FirstLevel_StartButton;
    }));
    auto* title = boot.world.Find("UI/MainWindow/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::UIText>()->text, game::MainWindow::kTitle);
    ASSERT_NE(game::Launch::Instance(boot.world), nullptr);
    EXPECT_TRUE(game::Launch::Instance(boot.world)->started());
    EXPECT_TRUE(boot.platform->keepAwake.on);

    EXPECT_EQ(boot.tokens(), (std::vector<std::string>{tokens.appLaunch, tokens.appLogin}));
    ASSERT_TRUE(boot.RunUntil([&] { return servers.count(10) >= 1 && servers.count(102) >= 1; }));
    EXPECT_EQ(StartAndLogin(servers.events()), kStartThenLogin);
  }

  servers.Clear();
  {
    Boot again(dir.string(), shipped, servers);
    const int switches = again.world.scenes().switchCount();
    ASSERT_TRUE(again.RunUntil([&] { return again.InGame(); }));
    EXPECT_FALSE(again.panelSeen);
    EXPECT_EQ(again.world.scenes().switchCount(), switches + 1);
    EXPECT_NE(game::UIMgr::Instance(again.world)->GetNewUIWindow(game::UIWindowID::Main), nullptr);
    ASSERT_TRUE(again.RunUntil([&] { return servers.count(10) >= 1 && servers.count(102) >= 1; }));
    EXPECT_EQ(StartAndLogin(servers.events()), kStartThenLogin);
  }
}

}  // namespace
