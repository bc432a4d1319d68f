#pragma once
// The special levels' templates as the game ships them: one JSON template per file in
// content/templates/special (the belt's shot items and the map props), loaded once per world
// from the resources folder. It gives the battle scene its shot-item spawner and turns the
// cannon and home-mine marks of a special map's copy into working cannons and mines.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class NewTrapSpawner;

class NewTrapLibrary {
 public:
  /// The folder of the templates under the resources folder.
  static constexpr const char* kFolder = "templates/special";
  /// The templates of the map props, by the prop kinds that use them.
  static constexpr const char* kCannonTemplate = "Prop_ShootCannon";
  static constexpr const char* kHomeMineTemplate = "Prop_HomeMine";

  /// Return the library of a world, loading the resources folder's templates on first use.
  static NewTrapLibrary& Of(engine::World& world);

  /// Build every *.json template of a folder (in name order) and add it; a file that does not
  /// build is logged and left out. Return the number added.
  int LoadFolder(engine::World& world, const std::string& dir);
  /// Return the template of that name, or nullptr.
  engine::GameObject* Find(std::string_view name) const;
  /// Return the shot-item templates (those carrying a NewTrap_PropBase), in name order.
  std::vector<engine::GameObject*> ItemTemplates() const;

  /// Give host a shot-item spawner holding the item templates, unless the world has one; a
  /// spawner of the world without items takes them.
  static NewTrapSpawner* EnsureSpawner(engine::World& world, engine::GameObject& host);
  /// Give the cannon and home-mine marks under level (a map's copy) their behaviour: a copy of
  /// the kind's template on each mark, a cannon facing the mark's direction and guarding the
  /// nearest path. Marks armed before are left alone. Return the number armed now.
  static int ArmProps(engine::World& world, engine::GameObject& level);
  /// Return the index of the path (of the level's spawner) passing nearest to a cell
  /// position, the first on a tie; 0 without paths.
  static int NearestPath(const engine::GameObject& level, float x, float z);

 private:
  std::vector<engine::Ref<engine::GameObject>> templates_;
  bool loaded_ = false;
};

}  // namespace game
