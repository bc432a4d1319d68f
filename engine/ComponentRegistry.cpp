/*
 * Keeps two tables behind one mutex: name to factory for building components, and type to name for
 * the reverse lookup. Add fills both under one lock, so readers see them in step.
 */
#include "engine/ComponentRegistry.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Entry {
  std::type_index type;
  ComponentRegistry::Factory factory;
};
// Type tables only (no game state): shared by every world of the process.
struct Tables {
  std::mutex mu;
  std::map<std::string, Entry> byName;
  std::map<std::type_index, std::string> byType;
};
Tables& T() {
  static Tables t;
  return t;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory f) {
  auto& t = T();
  std::lock_guard lock(t.mu);
  // A repeated name replaces its entry. A type added under two names can be built by either, but
  // NameOf reports the later one.
  t.byName.insert_or_assign(name, Entry{type, std::move(f)});
  t.byType.insert_or_assign(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
  auto& t = T();
  Factory f;
  {
    std::lock_guard lock(t.mu);
    auto it = t.byName.find(name);
    if (it == t.byName.end()) return nullptr;
    // Copied out so the factory runs after the lock is released; a constructor that used the
    // registry would otherwise deadlock.
    f = it->second.factory;
  }
  return f();
}

bool ComponentRegistry::Has(const std::string& name) {
  auto& t = T();
  std::lock_guard lock(t.mu);
  return t.byName.count(name) != 0;
}

const std::string* ComponentRegistry::NameOf(const std::type_info& ti) {
  auto& t = T();
  std::lock_guard lock(t.mu);
  auto it = t.byType.find(std::type_index(ti));
  // The address stays good after unlocking, since map nodes do not move and nothing here erases
  // them.
  return it == t.byType.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  auto& t = T();
  std::lock_guard lock(t.mu);
  std::vector<std::string> out;
  for (auto& [k, v] : t.byName) out.push_back(k);
  return out;
}

}  // namespace engine
