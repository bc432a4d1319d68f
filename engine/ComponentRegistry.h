#pragma once
// Component types by name, so templates can be built from data. Types are registered explicitly
// at start-up (each module has a Register...Components function); registering twice is harmless.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  static void Register(const std::string& name) {
    Add(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
  }
  /// Build a component by registered name; nullptr when unknown.
  static std::unique_ptr<Component> Create(const std::string& name);
  static bool Has(const std::string& name);
  /// Registered name of a type, or nullptr.
  static const std::string* NameOf(const std::type_info& t);
  static std::vector<std::string> Names();

 private:
  static void Add(const std::string& name, std::type_index type, Factory f);
};

}  // namespace engine
