#pragma once
// MaterialLibrary: the world's shared materials by name (a subsystem:
// world.Get<MaterialLibrary>()). Renderers that name a material in their data find it here.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Material.h"

namespace engine {

class MaterialLibrary {
 public:
  /// Add a material under its name (replacing one of the same name); nullptr for an empty name.
  std::shared_ptr<Material> Add(Material m);
  /// Make an empty material with this name and shader and add it.
  std::shared_ptr<Material> Create(std::string name, std::string shader = "Standard");
  /// Return the material with this name, or nullptr.
  std::shared_ptr<Material> Find(std::string_view name) const;
  /// Remove a material; renderers that hold it keep it. Returns false when absent.
  bool Remove(std::string_view name);
  /// Return the number of materials.
  size_t Count() const { return materials_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace engine
