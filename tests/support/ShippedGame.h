#pragma once
// The shipped game as a player starts it: the shipped content built by the content tool into a
// temporary folder (bundles, build settings, sound list, templates, scenes), the real loading and
// game scenes, a local download server on 127.0.0.1 serving the same content as the next
// version (so a first start downloads it, as after an update), a settings
// store in a temporary folder, seeded random numbers, a standing wall clock and fixed 1/40 s
// frames. A LogGuard collects every error and warning line from before the world exists to after
// it is gone, so a test can ask for a clean log. Tests drive it like a player: taps and drags on
// object paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ContentTool.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentLayout.h"
#include "core/services/CommonParameter.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "core/ui/UIMgr.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "tests/support/LogGuard.h"
#include "tests/support/ScreenDriving.h"
#include "tests/support/TempDir.h"
#include "tools/server/LocalHttpServer.h"

#include <nlohmann/json.hpp>

namespace game::test {

/// Write the shipped folder as the build writes it into dir/builtin: the bundles and scenes the
/// content tool makes from content/, with the build settings, the sound list and the templates
/// beside them; and a download-server folder dir/server with the same content under
/// serverVersion. Return the built-in folder, or "" with error set.
inline std::string WriteShippedContent(const test_support::TempDir& dir, std::string& error,
                                       int serverVersion = ContentLayout::kBuiltInVersion) {
  namespace fs = std::filesystem;
  const std::string builtin = (dir / "builtin").string();
  std::string out;
  const std::vector<std::string> args{"build", "--tables", "content/tables", "--maps", "content/maps",
                                      "--builtin-out", builtin, "--server-out", (dir / "server").string(),
                                      "--version", std::to_string(serverVersion)};
  if (ContentTool::Run(args, out, error) != 0) return "";
  std::error_code ec;
  fs::create_directories(builtin + "/tables", ec);
  if (!ec)
    fs::copy_file("content/build_settings.json", builtin + "/build_settings.json", fs::copy_options::overwrite_existing, ec);
  if (!ec)
    fs::copy_file("content/tables/SoundClips.tsv", builtin + "/tables/SoundClips.tsv", fs::copy_options::overwrite_existing, ec);
  if (!ec)
    fs::copy("content/templates", builtin + "/templates", fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) error = ec.message();
  return ec ? "" : builtin;
}

/// Make the written built-in folder a developer build's without the tutorial (for games that are
/// a returning player's, not the first-time experience); false when the settings cannot be read.
inline bool SwitchTutorialOff(const std::string& builtin) {
  nlohmann::json settings = nlohmann::json::object();
  if (std::ifstream in(builtin + "/build_settings.json"); in) settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object()) return false;
  settings[CommonParameter::kNoviceGuideKey] = false;
  std::ofstream(builtin + "/build_settings.json") << settings.dump(2);
  return true;
}

class ShippedGame : public ScreenDriving<ShippedGame> {
 public:
  static constexpr double kDt = 1.0 / 40.0;
  /// Seed of the game's random numbers.
  static constexpr unsigned kSeed = 11;
  /// Version the download server announces.
  static constexpr int kServerVersion = ContentLayout::kBuiltInVersion + 1;

  /// Build the content and start the loading scene; beforeScenes may prepare the world (a save,
  /// an SDK) before any scene exists.
  /// tutorial = false plays a developer build without the tutorial.
  explicit ShippedGame(const std::function<void(engine::World&)>& beforeScenes = {}, bool tutorial = true) {
    log.AllowUnreachableServer();  // the analytics endpoint is not served here
    builtin = WriteShippedContent(content, contentError, kServerVersion);
    if (!builtin.empty() && !tutorial && !SwitchTutorialOff(builtin)) contentError = "build settings unreadable";
    server_.ServeFolder((content / "server").string());
    std::string error;
    serverUp = server_.Start(0, &error);
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    world.random().Seed(kSeed);
    world.SetClock(std::make_unique<engine::ManualClock>());
    world.paths().persistentData = dir.str();
    world.paths().resources = builtin;
    world.paths().streamingAssets = builtin;
    world.SetSettings(engine::MakeSqliteSettingsStore(dir.str() + "/settings.db"));
    platform.emplace(engine::Platform::InstallScripted(world));
    ConfigAssetsMgr::Instance(world).serverUrl = server_.Url("");
    if (beforeScenes) beforeScenes(world);
    world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, &BuildGameScene);
    world.scenes().LoadScene(SceneNames::kLoading);
  }

  /// Run the loading (accepting the privacy panel when it shows) to the main window and let it
  /// settle; false when the main window did not come.
  bool Boot() {
    if (!serverUp || builtin.empty()) return false;
    const char* accept = "Loading/PrivacyPolicy/AcceptBtn";
    if (!RunUntil([&] { return Shown(accept) || Shown("UI/MainWindow"); }, 20)) return false;
    if (Shown(accept) && !Tap(accept).empty()) return false;
    if (!RunUntil([&] { return Shown("UI/MainWindow"); }, 20)) return false;
    Run(1.0);  // the window's show routine and the pages' refresh
    return true;
  }

  UIMgr& ui() { return *UIMgr::Instance(world); }

  LogGuard log;  // first, so it outlives the world
  test_support::TempDir content, dir;
  std::string builtin, contentError;
  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  bool serverUp = false;

 private:
  tools::LocalHttpServer server_;
};

}  // namespace game::test
