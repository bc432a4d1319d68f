#pragma once
// The shipped game played through the text front end, in-process (the fixture for scripts and
// commands; ShippedGame drives the same game by code): the built-in folder written
// from content/ by the content tool (once per test program), a data folder of its own (a save
// kept on disk, so a second start on the same folder continues it), a download server on
// 127.0.0.1 announcing the built-in version, scripted platform services, seeded random numbers,
// a clock that starts at a fixed time and moves with the frames, and the battle commands.
// Run() executes front-end lines and returns what they printed.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/ContentTool.h"
#include "battle/frontend/BattleCommands.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentBuilder.h"
#include "core/config/ContentLayout.h"
#include "core/services/CommonParameter.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "engine/DateTime.h"
#include "engine/EngineComponents.h"
#include "engine/FrameClock.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/TextFrontEnd.h"
#include "engine/World.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempDir.h"
#include "tools/server/LocalHttpServer.h"

namespace game::test {

class ShippedFrontEnd {
 public:
  /// Return the built-in folder written from content/ (empty with error when the tool failed):
  /// the shipped one with the tutorial on, or a developer build's with it switched off.
  static const std::string& Builtin(bool tutorial, std::string* error = nullptr) {
    struct Made {
      test_support::TempDir dir;
      std::string builtin, failure;
      explicit Made(bool withTutorial) {
        builtin = WriteShippedContent(dir, failure);
        if (builtin.empty() || withTutorial) return;
        nlohmann::json settings = nlohmann::json::object();
        if (std::ifstream in("content/build_settings.json"); in) settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object()) {
          failure = "content/build_settings.json is not a JSON object";
          builtin.clear();
          return;
        }
        settings[CommonParameter::kNoviceGuideKey] = false;
        std::ofstream(builtin + "/build_settings.json") << settings.dump(2);
      }
    };
    static Made on(true), off(false);
    const Made& m = tutorial ? on : off;
    if (error) *error = m.failure;
    return m.builtin;
  }

  /// Start the game on dataDir (a fresh folder when empty). Most tests play as a returning player
  /// on a developer build without the tutorial; tutorial = true is the shipped first-time game.
  explicit ShippedFrontEnd(const std::string& dataDir = "", unsigned seed = 11, bool tutorial = false) {
    const std::string data = dataDir.empty() ? own_.str() : dataDir;
    server_.SetContent(std::string("/") + ContentLayout::kVersionFile,
                       ContentBuilder::VersionFile(ContentLayout::kBuiltInVersion), "text/plain");
    serverUp = server_.Start(0, &error);
    const std::string& builtin = Builtin(tutorial, &error);
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    world.random().Seed(seed);
    world.SetClock(std::make_unique<engine::FrameClock>(world, engine::DateTime{2026, 3, 2, 9, 30, 0}));
    world.paths().persistentData = data;
    world.paths().resources = builtin;
    world.paths().streamingAssets = builtin;
    world.SetSettings(engine::MakeSqliteSettingsStore(data + "/settings.db"));
    platform.emplace(engine::Platform::InstallScripted(world));
    ConfigAssetsMgr::Instance(world).serverUrl = server_.Url("");
    world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, &BuildGameScene);
    world.scenes().LoadScene(SceneNames::kLoading);
    BattleCommands::Register(fe);
  }


  /// Run front-end lines; return what they printed.
  std::string Run(const std::string& lines) {
    const std::string before = out.str();
    std::istringstream in(lines);
    fe.RunScript(in);
    return out.str().substr(before.size());
  }
  /// Boot to the main window, accepting the privacy panel when it shows; false if it did not.
  bool Boot() {
    Run("wait 3\n");
    if (fe.ShownAt("Loading/PrivacyPolicy/AcceptBtn").size() == 1) Run("tap Loading/PrivacyPolicy/AcceptBtn\n");
    Run("wait 2\n");
    return fe.ShownAt("UI/MainWindow").size() == 1;
  }

  bool serverUp = false;
  std::string error;

 private:
  test_support::TempDir own_;  // first made, last removed: the world's store lives in it

 public:
  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  std::ostringstream out;
  engine::TextFrontEnd fe{world, out};

 private:
  tools::LocalHttpServer server_;
};

}  // namespace game::test
