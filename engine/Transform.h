#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the ordered children.
// World values are derived from the parent chain on demand.
#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : go_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return go_; }
  Transform* parent() const { return parent_; }
  /// Re-parent; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  /// Return child i, or nullptr when i is out of range.
  Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }
  /// Find a descendant by a "/"-separated path of child names (inactive ones included).
  Transform* Find(std::string_view path) const;
  /// Return true when this is ancestor or equal to other.
  bool IsAncestorOf(const Transform* other) const;
  Transform* root();
  /// Return the path from the root object, "A/B/C".
  std::string Path() const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Touch(); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); Touch(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; Touch(); }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); Touch(); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  /// Scale in world space (product of the chain's scales; skew ignored).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

  /// Move by delta, in world space or along the local axes.
  void Translate(Vector3 delta, bool worldSpace = false);
  /// Rotate by Euler degrees about the local axes (or world axes).
  void Rotate(Vector3 euler, bool worldSpace = false);
  /// Turn so forward points at target.
  void LookAt(Vector3 target, Vector3 up = Vector3::up());

  /// Return a number that changes whenever the world pose of this transform may have changed
  /// (its own or a parent's local values, or its parent). Caches of world values compare it.
  uint64_t PoseStamp() const {
    uint64_t s = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) s = t->stamp_ > s ? t->stamp_ : s;
    return s;
  }

 private:
  friend class GameObject;
  friend class World;
  void RemoveChild(Transform* c);
  // Every change takes a new number from one counter, so the largest number along the parent
  // chain moves whenever anything on the chain changes.
  void Touch() { stamp_ = stampCounter_.fetch_add(1, std::memory_order_relaxed) + 1; }
  inline static std::atomic<uint64_t> stampCounter_{0};
  uint64_t stamp_ = 0;
  Transform* parent_ = nullptr;  // next to the stamp: a pose check reads both
  // World position and rotation as last computed, with the pose stamp they were computed at:
  // static objects (map pieces, walls) are asked every frame and answer from here.
  mutable uint64_t positionStamp_ = UINT64_MAX, rotationStamp_ = UINT64_MAX;
  mutable Vector3 cachedPosition_{};
  mutable Quaternion cachedRotation_{};

  GameObject* go_;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
