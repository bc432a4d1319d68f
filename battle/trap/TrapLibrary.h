#pragma once
// The trap and prop templates as the game ships them: one JSON template per file in
// content/templates/traps (TemplateLoader format; layers by name), named as the trap rows'
// prefabName. Installing builds them and fills the trap template list of the configuration.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class TrapModeListConfig;

class TrapLibrary {
 public:
  /// The folder of the trap templates under the resources folder.
  static constexpr const char* kFolder = "templates/traps";

  /// Build one template from its JSON text (engine and trap components are registered first;
  /// kinds of other modules must be registered by the caller); nullptr with error set when it
  /// is not one.
  static engine::GameObject* Build(engine::World& world, std::string_view text, std::string& error);
  /// Build every *.json template of a folder (in name order) and fill the list; a file that
  /// does not build is logged and left out. Return the number built.
  static int InstallFolder(engine::World& world, const std::string& dir, TrapModeListConfig& list);
  /// Install the resources folder's trap templates into the configuration's list.
  static int InstallBuiltIn(engine::World& world);
};

}  // namespace game
