// The start-up download's handling of what the server sends: the version file text, the manifest
// bundle, the configuration bundle and the level-map bundle, served as files to the real
// configuration manager (file addresses, so no network). The load always finishes, the
// persistent folder only ever holds bundles under plain names, and a new version is stored only
// over a configuration bundle that loads.
//
// Input: the four bodies split by fuzz::kPartSeparator, in that order.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/RegisterScenes.h"
#include "core/config/AtomicFile.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentBuilder.h"
#include "core/config/ContentLayout.h"
#include "core/config/ConfigTables.h"
#include "engine/AssetBundle.h"
#include "engine/MemorySettingsStore.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using game::ContentLayout;

struct Folders {
  fs::path root, builtin, server, persistent;
};

// The built-in folder holds the shipped tables only, so the template maps never build and each
// run stays short; a level-map bundle that loads is then installed whole.
const Folders& Setup() {
  static const Folders f = [] {
    Folders out;
    out.root = fs::temp_directory_path() / ("chicken-fuzz-download-" + std::to_string(::getpid()));
    out.builtin = out.root / "builtin";
    out.server = out.root / "server";
    out.persistent = out.root / "persistent";
    fs::remove_all(out.root);
    fs::create_directories(out.builtin);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Setup().root, ec);
    });
    std::string error;
    auto bytes = game::ContentBuilder::ConfigBundle(fuzz::ShippedTables(), error);
    if (bytes.empty() ||
        !game::AtomicFile::Write((out.builtin / ContentLayout::kConfigBundle).string(), bytes, error))
      fuzz::Fail("cannot write the built-in tables: " + error);
    return out;
  }();
  return f;
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::SilenceLog();
    engine::World w;
    game::RegisterScenes(w);
    return true;
  }();
  (void)ready;
  const Folders& f = Setup();
  fs::remove_all(f.server);
  fs::remove_all(f.persistent);
  fs::create_directories(f.persistent);
  auto parts = fuzz::SplitParts(data, size, 4);
  const fs::path folder = f.server / ContentLayout::kBundleFolder;
  WriteFile(f.server / ContentLayout::kVersionFile, parts[0]);
  WriteFile(folder / ContentLayout::kManifestBundle, parts[1]);
  WriteFile(folder / ContentLayout::kConfigBundle, parts[2]);
  WriteFile(folder / ContentLayout::kLevelBundle, parts[3]);

  engine::World world;
  world.SetSettings(std::make_unique<engine::MemorySettingsStore>());
  world.paths().resources = f.builtin.string();
  world.paths().streamingAssets = f.builtin.string();
  world.paths().persistentData = f.persistent.string();
  game::ConfigAssetsMgr& mgr = game::ConfigAssetsMgr::Instance(world);
  mgr.serverUrl = "file://" + f.server.string();
  mgr.recordSink = [](const std::string&, int, int) {};
  mgr.LoadAssets([](const std::string&, bool) {});
  auto& web = world.Get<engine::WebClient>();
  for (int frame = 0; frame < 2000 && !mgr.finished(); ++frame) {
    world.Step(1.0 / 32.0);
    web.WaitForActivity(1);
  }
  if (!mgr.finished()) fuzz::Fail("the load never finished");

  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(f.persistent, ec)) {
    const std::string name = entry.path().filename().string();
    if (!game::ConfigAssetsMgr::IsPlainBundleName(name)) fuzz::Fail("a stored file's name: " + name);
    std::string error;
    if (!engine::AssetBundle::OpenFile(entry.path().string(), &error))
      fuzz::Fail("a stored file is not a bundle: " + name + " (" + error + ")");
  }
  // A stored new version means its configuration bundle loads: the next start relies on it.
  if (world.settings().HasKey(game::ConfigAssetsMgr::Key_Wickmere_VersionId)) {
    std::string error;
    const fs::path config = f.persistent / ContentLayout::kConfigBundle;
    if (fs::exists(config, ec)) {
      auto bundle = engine::AssetBundle::OpenFile(config.string(), &error);
      game::ConfigTables tables;
      if (!bundle || !tables.ReadFrom(*bundle, fuzz::ShippedTables()).ok())
        fuzz::Fail("a version was stored over a configuration bundle that does not load");
    }
  }
  for (int frame = 0; frame < 4; ++frame) world.Step(1.0 / 32.0);
  return 0;
}
