#pragma once
// Builds a scene from a scene file: one root object description in the template format (see
// TemplateLoader.h) whose children are the scene's root objects, in file order, each as active
// as authored. References are paths from the file's root ("UI/MainWindow"), so objects of one
// root may name objects of another. Templates a scene carries ("template": true) live as long as
// the world. Nothing here throws: errors come back as text, and a failed load leaves nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class World;

struct SceneLoadOptions {
  /// Turns a layer name into its number (see TemplateLoadOptions).
  std::function<int(std::string_view)> layerByName;
  /// Called with the scene's (still inactive) root once its objects are built and before
  /// references are resolved: code adds what the file cannot describe.
  std::function<bool(GameObject& root, std::string& error)> beforeResolve;
  /// Called with the scene's (still inactive) root once references are resolved, before its
  /// objects become root objects and wake.
  std::function<bool(GameObject& root, std::string& error)> afterResolve;
  /// Build only these root objects (by name); references to the rest stay unset. Empty: all.
  std::vector<std::string> only;
};

class SceneLoader {
 public:
  /// Build the scene's root objects into world; false with error set on a bad description.
  static bool Load(World& world, const nlohmann::json& desc, std::string* error,
                   const SceneLoadOptions& opts = {});
  /// Read and build a scene file; false with error set when it cannot be read or is bad.
  static bool LoadFile(World& world, const std::string& path, std::string* error,
                       const SceneLoadOptions& opts = {});
  /// Largest scene file read, in bytes.
  static constexpr std::uintmax_t kMaxBytes = 8u << 20;
};

}  // namespace engine
