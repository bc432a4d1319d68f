#pragma once
// Object trees that take in other template files: a child description naming a file,
//   {"name": "Icicle", "include": "templates/effects/Icicle.json", "active": false}
// is replaced by that file's tree, with the referring description's own members ("name",
// "active", "position", ...) laid over the file's root, and the root marked "included": FILE so
// that TemplateLoader resolves the reference paths written in that file from the file's own
// root. Included files may include others, to a fixed depth (a file that includes itself is
// refused); an include names a relative path that stays inside the folder. Nothing here throws.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class TemplateIncludes {
 public:
  /// How deep includes may nest.
  static constexpr int kMaxDepth = 8;
  /// The largest file the folder reader reads.
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  /// Reads a file named by an include; nullopt (with error set) when it cannot be read or parsed.
  using Reader = std::function<std::optional<nlohmann::json>(const std::string& file, std::string& error)>;

  /// Replace every include in desc by its file's tree; false with error naming the object path
  /// and file at the first include that fails.
  static bool Expand(nlohmann::json& desc, const Reader& read, std::string* error);
  /// Return a reader of JSON files relative to a folder.
  static Reader FolderReader(const std::string& folder);
};

}  // namespace engine
