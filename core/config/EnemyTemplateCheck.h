#pragma once
// The authoring check of the enemy rows against their templates (templates/enemies/NAME.json):
// every enemy id has a kill price, every row names a template that carries the enemy actor and the components of its kind, the
// row's type and height state fit that kind (a boss carries EnemyBoss, a totem stands as
// Special, every other enemy walks as Normal, only a flyer starts in the sky), the clips and
// pieces the kinds play and throw are on the template, and the enemy ids the kinds release
// (summoned chicks, the car's chickens, the boss's totems 10 and 11) have rows of the right kind.
// The templates are read as JSON, without the component registry; nothing here throws.
#include <string>
#include <vector>

namespace game {

class EnemyConfig;

class EnemyTemplateCheck {
 public:
  /// The folder of the enemy templates under the content folder.
  static constexpr const char* kFolder = "templates/enemies";
  /// Largest template file read, in bytes.
  static constexpr size_t kMaxBytes = 1 << 20;
  /// The enemy ids a calling boss draws its totems from.
  static constexpr int kTotemIds[] = {10, 11};

  /// One fault: of a table row (row index into the table's rows and its column), or of a
  /// template file (row -1; file is "templates/enemies/NAME.json" and message names the
  /// component and member).
  struct Fault {
    int row = -1;
    int column = -1;
    std::string file;
    std::string message;
  };

  /// Check every row of enemies against the templates in folder; return the faults, each
  /// template fault once.
  static std::vector<Fault> Check(const EnemyConfig& enemies, const std::string& folder);
};

}  // namespace game
