#pragma once
// Base of everything that lives in the world (game objects and components) and the weak handle
// game code keeps across frames.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared cell that a handle reads; cleared when its object is destroyed.
struct ObjectSlot {
  Object* ptr = nullptr;
};

class Object {
 public:
  Object();
  /// A copy is a new object with its own identity (used by Instantiate).
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Return a process-wide unique id, never reused.
  uint64_t InstanceId() const { return id_; }
  const std::shared_ptr<ObjectSlot>& Slot() const { return slot_; }

 protected:
  /// Make every handle to this object read empty (done by the world on destruction).
  void DetachHandles() { slot_->ptr = nullptr; }
  friend class World;

 private:
  std::shared_ptr<ObjectSlot> slot_;
  uint64_t id_;
};

/// Weak handle to an Object. Reads empty once the object is destroyed. Cheap to copy.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) : slot_(obj ? obj->Slot() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : slot_(other.RawSlot()) {}

  /// Return the object, or nullptr once it is gone.
  T* Get() const { return slot_ && slot_->ptr ? static_cast<T*>(slot_->ptr) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { slot_.reset(); }

  /// True when both name the same object (two empty handles are equal).
  template <class U>
  bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  const std::shared_ptr<ObjectSlot>& RawSlot() const { return slot_; }
  /// Rebind from a raw slot (used by reference remapping).
  static Ref FromSlot(std::shared_ptr<ObjectSlot> s) { Ref r; r.slot_ = std::move(s); return r; }

 private:
  std::shared_ptr<ObjectSlot> slot_;
};

class Transform;
/// The transform of the game object in slot (nullptr when gone); defined with GameObject.
Transform* TransformOfSlot(const ObjectSlot* slot);
/// The cell of the game object that owns t.
std::shared_ptr<ObjectSlot> SlotOfTransform(Transform* t);

/// A handle to a Transform holds its GameObject's cell: it reads empty once the object is gone,
/// and Instantiate remaps it like a GameObject reference.
template <>
class Ref<Transform> {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(Transform* t) : slot_(t ? SlotOfTransform(t) : nullptr) {}
  Transform* Get() const { return TransformOfSlot(slot_.get()); }
  Transform* operator->() const { return Get(); }
  Transform& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { slot_.reset(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const Transform* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  const std::shared_ptr<ObjectSlot>& RawSlot() const { return slot_; }
  static Ref FromSlot(std::shared_ptr<ObjectSlot> s) { Ref r; r.slot_ = std::move(s); return r; }

 private:
  std::shared_ptr<ObjectSlot> slot_;
};

}  // namespace engine
