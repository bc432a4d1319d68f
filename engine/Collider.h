#pragma once
// Base of the collision shapes. A collider takes part in the collision world while it is enabled
// on an active object: it registers with the world's PhysicsWorld in OnEnable and leaves it in
// OnDisable, so deactivating an object ends its contacts (with exit events) and re-activating it
// inside a volume enters again on the next physics step. The object's layer filters queries and
// contacts; its tag is left to game code.
#include <cstdint>

#include "engine/Bounds.h"
#include "engine/ColliderShape.h"
#include "engine/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider() = default;
  /// Copying takes the fields; the copy is not registered anywhere.
  Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center) {}

  /// Trigger volumes report enter/stay/exit instead of blocking anything.
  bool isTrigger = false;
  /// Centre of the shape in the object's local space.
  Vector3 center{};

  /// The fields a shape is made of, in local units: the world shape is a function of these and
  /// the pose, so the collision world recomputes it only when one of them changed.
  struct LocalShape {
    Vector3 center{};
    Vector3 size{};  // box: the full size; sphere: (radius, 0, 0)
    bool operator==(const LocalShape&) const = default;
  };

  /// Return the world-space shape from the current pose and fields.
  virtual ColliderShape WorldShape() const = 0;
  /// Return the local fields the world shape is made of.
  virtual LocalShape localShape() const = 0;
  /// Return the world box around the shape.
  Bounds bounds() const { return WorldShape().bounds(); }
  /// Return the nearest Rigidbody on this object or its parents, or nullptr.
  Rigidbody* attachedRigidbody() const;
  /// True while the collider takes part in the collision world.
  bool isRegistered() const { return proxy_ != kNoProxy; }

  /// List isTrigger and center.
  void VisitFields(FieldVisitor& v) override;

 protected:
  // Registration is wired here for every shape; shapes have nothing to add.
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;
  static constexpr uint32_t kNoProxy = 0xFFFFFFFFu;
  uint32_t proxy_ = kNoProxy;  // slot in the PhysicsWorld while registered
};

}  // namespace engine
