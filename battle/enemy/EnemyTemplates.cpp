/*
 * Reads a folder of JSON files into template objects and feeds them to a model list. LoadInto
 * builds the folder path from the world's resources root, calls LoadFolder and wraps each
 * resulting object in a ModeObject. Failures go to the optional errors list, and loading carries
 * on with the next file.
 */
#include "battle/enemy/EnemyTemplates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "battle/enemy/EnemyComponents.h"
#include "battle/kinds/KindComponents.h"
#include "core/config/ModeListConfigs.h"
#include "core/services/ServiceComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Layers.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace game {

std::vector<engine::GameObject*> EnemyTemplates::LoadFolder(engine::World& world,
                                                            const std::string& folder,
                                                            std::vector<std::string>* errors) {
  engine::RegisterEngineComponents();
  RegisterServiceComponents();
  RegisterEnemyComponents();
  // The kinds (boss, exploder, flyer, ...) sit beside the actor on the same templates.
  RegisterKindComponents();
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code overloads keep a missing folder from throwing; files found before an error are
  // still loaded.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  if (ec && errors) errors->push_back(folder + ": " + ec.message());
  // Directory iteration order is unspecified, so sorting makes the load order repeatable.
  std::sort(files.begin(), files.end());

  engine::TemplateLoadOptions opts;
  opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
  std::vector<engine::GameObject*> out;
  for (const fs::path& p : files) {
    // A successful call clears ec, so one bad file does not affect the next; a file of exactly
    // 1048576 bytes still passes.
    const auto size = fs::file_size(p, ec);
    if (ec || size > kMaxBytes) {
      if (errors) errors->push_back(p.filename().string() + ": unreadable or too large");
      continue;
    }
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    engine::GameObject* t = engine::TemplateLoader::LoadText(world, text.str(), &error, opts);
    if (!t) {
      if (errors) errors->push_back(p.filename().string() + ": " + error);
      continue;
    }
    out.push_back(t);
  }
  return out;
}

size_t EnemyTemplates::LoadInto(engine::World& world, EnemyModeListConfig& list,
                                std::vector<std::string>* errors) {
  const std::string folder = (std::filesystem::path(world.paths().resources) / kFolder).string();
  std::vector<ModeObject> entries;
  for (engine::GameObject* t : LoadFolder(world, folder, errors)) entries.push_back(ModeObject::Of(t));
  list.Reset(entries, false);
  // Counts the templates loaded by this call, not the list's total.
  return entries.size();
}

}  // namespace game
