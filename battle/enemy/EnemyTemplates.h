#pragma once
// Loads the enemy templates (content/templates/enemies/*.json) into template objects, through the
// component registry, and hands them to the enemy model list the spawner reads by an enemy row's
// enemyName. Nothing here throws: a file that does not load is reported and skipped.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class EnemyModeListConfig;

class EnemyTemplates {
 public:
  /// The folder of the enemy templates under the resources folder.
  static constexpr const char* kFolder = "templates/enemies";
  /// Largest template file read, in bytes.
  static constexpr size_t kMaxBytes = 1 << 20;

  /// Load every ".json" file of folder (file-name order) as a template; errors get one line per
  /// file that failed ("file: message"). Registers the engine, service, enemy and kind components.
  static std::vector<engine::GameObject*> LoadFolder(engine::World& world, const std::string& folder,
                                                     std::vector<std::string>* errors);
  /// Load the templates of the world's resources folder into list (added to what it holds).
  static size_t LoadInto(engine::World& world, EnemyModeListConfig& list,
                         std::vector<std::string>* errors);
};

}  // namespace game
