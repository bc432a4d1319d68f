#pragma once
// Builds template object trees from JSON, through the component registry:
//   {"name": "Chicken", "layer": "Enemy" | 9, "tag": "...", "active": true,
//    "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//    "components": [{"type": "EnemyBase", "hp": 10, "target": "Body/Head"}],
//    "children": [ ...same shape... ]}
// Component fields are matched by the names each component lists in VisitFields. A reference
// field holds a path of child names from the template root ("" or "." is the root itself); paths
// are resolved after the whole tree is built; below an object marked "included" (a tree taken
// in from another file, engine/TemplateIncludes) they start at that object. An object marked
// "template": true below the root is kept as a template of its own (never active, copied by
// Instantiate) that references still name by its path. A list of plain records is a list of
// JSON objects ("m_hurtLevel": [{"m_level": 1, "m_power": 2}]), read through
// FieldVisitor::Records. Nothing here throws: errors come back as text.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class World;

struct TemplateLoadOptions {
  /// Turns a layer name into its number; unknown names are errors. Null: names are errors.
  std::function<int(std::string_view)> layerByName;
  /// Build the root as an inactive scene object instead of a template (scenes are loaded so).
  bool sceneObject = false;
  /// Called once the tree is built and before references are resolved, so code can add objects
  /// that references name; false (with error set) fails the load.
  std::function<bool(GameObject& root, std::string& error)> beforeResolve;
  /// Called once references are resolved; false (with error set) fails the load.
  std::function<bool(GameObject& root, std::string& error)> afterResolve;
  /// True for a reference path that may stay unset when nothing answers it (a part of a scene
  /// loaded alone names objects of the rest). Null: every reference must resolve.
  std::function<bool(std::string_view path)> mayStayUnset;
};

class TemplateLoader {
 public:
  /// Build a template from parsed JSON; nullptr with error set when the description is bad.
  static GameObject* Load(World& world, const nlohmann::json& desc, std::string* error,
                          const TemplateLoadOptions& opts = {});
  /// Parse text and build; nullptr with error set on bad JSON or a bad description.
  static GameObject* LoadText(World& world, std::string_view text, std::string* error,
                              const TemplateLoadOptions& opts = {});
};

}  // namespace engine
