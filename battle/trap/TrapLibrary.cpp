/*
 * Turns a folder of JSON files into game object templates and hands them to the configuration's
 * trap list. InstallBuiltIn picks the folder and the list, InstallFolder reads and filters the
 * files, and Build parses one text. A bad file costs only its own entry.
 */
#include "battle/trap/TrapLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "battle/trap/TrapComponents.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ModeListConfigs.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace game {

namespace {

// Template files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxBytes = 1 << 20;

}  // namespace

engine::GameObject* TrapLibrary::Build(engine::World& world, std::string_view text, std::string& error) {
  // The templates name engine and trap components; registering again is harmless. Kinds from
  // other folders register at start-up.
  engine::RegisterEngineComponents();
  RegisterTrapComponents();
  engine::TemplateLoadOptions opts;
  // Templates give layers by name, and this callback turns each into the engine's layer number.
  opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
  return engine::TemplateLoader::LoadText(world, text, &error, opts);
}

int TrapLibrary::InstallFolder(engine::World& world, const std::string& dir, TrapModeListConfig& list) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  // A folder that cannot be opened gives an empty range, not an exception. The run then goes on,
  // leaves the list empty and returns 0.
  if (ec) engine::Log::Error("trap templates: cannot read " + dir + " (" + ec.message() + ")");
  // Directory iteration has no fixed order, so sorting makes the list come out the same on every
  // run.
  std::sort(files.begin(), files.end());
  std::vector<ModeObject> entries;
  for (const auto& path : files) {
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Checked before reading, so an oversized file is never loaded. The limit is 1048576 bytes,
    // and a file of exactly that size still passes.
    if (ec || size > kMaxBytes) {
      engine::Log::Error("trap template " + path.string() + ": unreadable or too large");
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    engine::GameObject* go = in ? Build(world, text.str(), error) : nullptr;
    // Build fills error when parsing fails; an empty error means that the file could not be
    // opened.
    if (!go) {
      engine::Log::Error("trap template " + path.string() + ": " + (error.empty() ? "unreadable" : error));
      continue;
    }
    entries.push_back(ModeObject::Of(go));
  }
  // Replaces the list in one step after the loop, also when nothing was built.
  list.Reset(entries, true);
  return static_cast<int>(entries.size());
}

int TrapLibrary::InstallBuiltIn(engine::World& world) {
  const std::string dir = (std::filesystem::path(world.paths().resources) / kFolder).string();
  return InstallFolder(world, dir, ConfigAssetsMgr::Instance(world)._trapModeListConfig);
}

}  // namespace game
