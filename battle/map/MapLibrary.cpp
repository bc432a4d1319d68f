/*
 * Packs level maps into a bundle and turns maps into level templates. Install reads a bundle and
 * InstallFolder a directory; both pass their maps through Add, which picks the normal or the
 * special vector, and then hand the two vectors to Fill. BuildEntry makes a single template and
 * leaves the lists alone.
 */
#include "battle/map/MapLibrary.h"

#include "battle/map/MapBuilder.h"
#include "battle/map/MapChecker.h"
#include "battle/map/MapFile.h"
#include "core/config/ModeListConfigs.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleWriter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

// maps[i] and texts[i] must describe the same map: the entry name comes from one and the stored
// text from the other, and only the counts are compared.
std::optional<std::vector<std::uint8_t>> MapLibrary::BundleBytes(const std::vector<MapFile>& maps,
                                                                 const std::vector<std::string>& texts,
                                                                 std::string& error) {
  if (maps.size() != texts.size()) {
    error = "level maps and their texts differ in number";
    return std::nullopt;
  }
  engine::AssetBundleWriter writer;
  for (size_t i = 0; i < maps.size(); ++i)
    if (!writer.AddText(maps[i].name, texts[i])) {
      error = "cannot add level map " + maps[i].name + " to the bundle";
      return std::nullopt;
    }
  return writer.Build(&error);
}

engine::GameObject* MapLibrary::BuildEntry(engine::World& world, const engine::AssetBundle& bundle,
                                           const std::string& name) {
  std::string error;
  auto text = bundle.ReadText(name, &error);
  if (!text) {
    engine::Log::Error("level map " + name + ": " + error);
    return nullptr;
  }
  auto map = MapFile::Parse(*text, error);
  if (!map) {
    engine::Log::Error("level map " + name + ": " + error);
    return nullptr;
  }
  // A text filed under another map's name still parses, so the names are compared to avoid
  // building the wrong level.
  if (map->name != name) {
    engine::Log::Error("level map " + name + ": the entry holds map " + map->name);
    return nullptr;
  }
  return MapBuilder::Build(world, *map);
}

void MapLibrary::Add(engine::World& world, const MapFile& map, std::vector<engine::GameObject*>& normal,
                     std::vector<engine::GameObject*>& special) {
  (map.special ? special : normal).push_back(MapBuilder::Build(world, map));
}

// Runs for an empty vector too, so a list is reset even when no map of its kind was found.
void MapLibrary::Fill(const std::vector<engine::GameObject*>& objects, LevelModeListConfig& list) {
  std::vector<ModeObject> entries;
  for (engine::GameObject* go : objects) entries.push_back(ModeObject::Of(go));
  list.Reset(entries, true);
}

int MapLibrary::Install(engine::World& world, const engine::AssetBundle& bundle, LevelModeListConfig& normal,
                        LevelModeListConfig& special) {
  std::vector<engine::GameObject*> n, s;
  for (const std::string& name : bundle.Names()) {
    std::string error;
    auto text = bundle.ReadText(name, &error);
    // When the read fails Parse is skipped, so error still holds the message of the read for the
    // log below.
    auto map = text ? MapFile::Parse(*text, error) : std::nullopt;
    if (!map) {
      engine::Log::Error("level map " + name + ": " + error);
      continue;
    }
    Add(world, *map, n, s);
  }
  Fill(n, normal);
  Fill(s, special);
  // Skipped entries are not counted: five entries, one unreadable and one special, give 3 + 1 = 4.
  return static_cast<int>(n.size() + s.size());
}

int MapLibrary::InstallFolder(engine::World& world, const std::string& mapsDir, LevelModeListConfig& normal,
                              LevelModeListConfig& special) {
  MapChecker reader;
  reader.LoadFolder(mapsDir);
  // Issues are logged but do not stop the install; the maps the checker does hold are still built.
  for (const ContentIssue& issue : reader.issues()) engine::Log::Error(issue.ToString());
  std::vector<engine::GameObject*> n, s;
  for (const MapFile& map : reader.maps()) Add(world, map, n, s);
  Fill(n, normal);
  Fill(s, special);
  return static_cast<int>(n.size() + s.size());
}

}  // namespace game
