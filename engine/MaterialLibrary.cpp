/*
 * Maps names to shared materials; the map and the callers share ownership, so replacing or
 * removing an entry doesn't destroy a material still held elsewhere.
 */
#include "engine/MaterialLibrary.h"

#include <utility>

namespace engine {

std::shared_ptr<Material> MaterialLibrary::Add(Material m) {
  if (m.name().empty()) return nullptr;
  auto shared = std::make_shared<Material>(std::move(m));
  // Swaps the stored pointer: holders of the former material keep it. The key is a copy, so a
  // later SetName doesn't move the entry.
  materials_.insert_or_assign(shared->name(), shared);
  return shared;
}

std::shared_ptr<Material> MaterialLibrary::Create(std::string name, std::string shader) {
  return Add(Material(std::move(name), std::move(shader)));
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

bool MaterialLibrary::Remove(std::string_view name) {
  auto it = materials_.find(name);
  if (it == materials_.end()) return false;
  materials_.erase(it);
  return true;
}

}  // namespace engine
