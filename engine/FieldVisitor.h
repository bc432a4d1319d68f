#pragma once
// Each component lists its tunable fields once, in VisitFields; the same list serves data
// templates (JSON), reference remapping on Instantiate, and inspection in tests.
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

/// Finds the object a reference field should point at, given the object a path named.
using RefResolver = Object* (*)(GameObject*);

/// Return go as an Object (defined where GameObject is complete).
Object* AsObject(GameObject* go);
/// Return go's first live component for which match holds, or nullptr.
Object* FirstComponentMatching(GameObject* go, bool (*match)(const Object*));

template <class T>
Object* ResolveRefTo(GameObject* go) {
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return AsObject(go);
  } else {
    return FirstComponentMatching(go, [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
  }
}

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(std::string_view name, bool& v) {}
  virtual void Field(std::string_view name, int& v) {}
  virtual void Field(std::string_view name, float& v) {}
  virtual void Field(std::string_view name, double& v) {}
  virtual void Field(std::string_view name, std::string& v) {}
  virtual void Field(std::string_view name, Vector2& v) {}
  virtual void Field(std::string_view name, Vector3& v) {}
  virtual void Field(std::string_view name, Color& v) {}
  virtual void Field(std::string_view name, std::vector<int>& v) {}
  virtual void Field(std::string_view name, std::vector<float>& v) {}
  virtual void Field(std::string_view name, std::vector<std::string>& v) {}
  virtual void Field(std::string_view name, std::vector<Vector3>& v) {}
  /// A reference field: slot is the handle's cell, resolver picks the target from an object.
  virtual void RefField(std::string_view name, std::shared_ptr<ObjectSlot>& slot,
                        RefResolver resolver) {}
  /// A list of references.
  virtual void RefListField(std::string_view name, std::vector<std::shared_ptr<ObjectSlot>>& slots,
                            RefResolver resolver) {}
  /// The length of a list of plain records: a reader may change count (the list is resized to
  /// it before its records are visited). See Records.
  virtual void RecordCount(std::string_view name, size_t& count) {}

  /// A list of plain records: the visitor may resize it, then the fields of record i are
  /// visited as "name.i.field" (fields(prefix, record) lists them with prefix + field name).
  template <class R, class F>
  void Records(std::string_view name, std::vector<R>& list, F&& fields) {
    size_t n = list.size();
    RecordCount(name, n);
    if (n != list.size()) list.resize(n);
    for (size_t i = 0; i < list.size(); ++i) fields(std::string(name) + "." + std::to_string(i) + ".", list[i]);
  }

  template <class T>
  void Field(std::string_view name, Ref<T>& r) {
    auto s = r.RawSlot();
    RefField(name, s, &ResolveRefTo<T>);
    r = Ref<T>::FromSlot(std::move(s));
  }
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& list) {
    std::vector<std::shared_ptr<ObjectSlot>> slots;
    slots.reserve(list.size());
    for (auto& r : list) slots.push_back(r.RawSlot());
    RefListField(name, slots, &ResolveRefTo<T>);
    list.clear();
    for (auto& s : slots) list.push_back(Ref<T>::FromSlot(s));
  }
  /// An enumeration field, carried as its integer value.
  template <class E>
    requires std::is_enum_v<E>
  void Field(std::string_view name, E& e) {
    int v = static_cast<int>(e);
    Field(name, v);
    e = static_cast<E>(v);
  }
};

}  // namespace engine
