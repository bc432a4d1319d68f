#pragma once
// The level maps as the game ships and downloads them: the level-map bundle (one JSON entry per
// map, named after it) and its turning into level templates for the two map lists of the
// configuration (special-level maps in the special list).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class GameObject;
class World;
}  // namespace engine

namespace game {

class LevelModeListConfig;
class MapFile;

class MapLibrary {
 public:
  /// Return the bytes of a level-map bundle holding each text under its map's name.
  static std::optional<std::vector<std::uint8_t>> BundleBytes(const std::vector<MapFile>& maps,
                                                              const std::vector<std::string>& texts,
                                                              std::string& error);
  /// Build the template of one bundle entry; nullptr (logged) when it is not a readable map.
  static engine::GameObject* BuildEntry(engine::World& world, const engine::AssetBundle& bundle,
                                        const std::string& name);
  /// Build every map of a bundle and fill the lists; return the number of maps built.
  static int Install(engine::World& world, const engine::AssetBundle& bundle, LevelModeListConfig& normal,
                     LevelModeListConfig& special);
  /// Build every map file of a folder and fill the lists; return the number of maps built.
  static int InstallFolder(engine::World& world, const std::string& mapsDir, LevelModeListConfig& normal,
                           LevelModeListConfig& special);

 private:
  static void Add(engine::World& world, const MapFile& map, std::vector<engine::GameObject*>& normal,
                  std::vector<engine::GameObject*>& special);
  static void Fill(const std::vector<engine::GameObject*>& objects, LevelModeListConfig& list);
};

}  // namespace game
