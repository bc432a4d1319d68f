/*
 * Stores local values and derives world ones through the parent chain. Setters of world values
 * convert them into the parent's space, store the local result and call Touch for a new stamp.
 * position() and rotation() reuse their cached result while PoseStamp, the largest stamp on the
 * chain, stays the same. A local value changed without Touch would therefore leave stale poses
 * here and in the descendants.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Transform::RemoveChild(Transform* c) {
  auto it = std::find(children_.begin(), children_.end(), c);
  if (it != children_.end()) children_.erase(it);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && IsAncestorOf(parent)) return;  // would make a cycle
  // Read the world pose while the old parent is still linked; after the switch these calls would
  // answer for the new chain.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Touch();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // A zero parent scale cannot be divided out, so the world scale is stored as it is. Otherwise
    // a world scale of 6 under a parent of 2 stores 3.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    Touch();
  }
  go_->world().OnParentChanged(go_);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // The upper bound is the size after removal: for the first of three children, index 3 becomes 2
  // and puts it last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" finds the same as "A/B".
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first child with the name wins; a later sibling of the same name is not tried if the
    // rest of the path fails.
    for (Transform* c : cur->children_)
      if (c->go_->name() == part) { next = c; break; }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsAncestorOf(const Transform* other) const {
  for (const Transform* t = other; t; t = t->parent_)
    if (t == this) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

std::string Transform::Path() const {
  std::string p = go_->name();
  for (const Transform* t = parent_; t; t = t->parent_) p = t->go_->name() + "/" + p;
  return p;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  const uint64_t stamp = PoseStamp();
  if (stamp != positionStamp_) {
    cachedPosition_ = parent_->TransformPoint(localPosition_);
    positionStamp_ = stamp;
  }
  return cachedPosition_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  const uint64_t stamp = PoseStamp();
  if (stamp != rotationStamp_) {
    cachedRotation_ = parent_->rotation() * localRotation_;
    rotationStamp_ = stamp;
  }
  return cachedRotation_;
}

void Transform::SetRotation(Quaternion q) {
  localRotation_ = (parent_ ? parent_->rotation().Inverse() * q : q).Normalized();
  Touch();
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then moves, one level at a time up the chain. Unrotated at x = 5 with scale 2,
// local x = 1 gives 1 * 2 + 5 = 7.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 d = localRotation_.Inverse() * (p - localPosition_);
  // A zero scale has no inverse; that coordinate comes back as 0.
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(d.x, localScale_.x), div(d.y, localScale_.y), div(d.z, localScale_.z)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace) SetRotation(q * rotation());
  else {
    localRotation_ = (localRotation_ * q).Normalized();
    Touch();
  }
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 d = target - position();
  // A target almost at this position gives no direction to face, so the rotation is kept.
  if (d.SqrMagnitude() > Mathf::Epsilon) SetRotation(Quaternion::LookRotation(d, up));
}

}  // namespace engine
