#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::VisitFields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger);
  v.Field("center", center);
}

void Collider::OnEnable() { world().Get<PhysicsWorld>().Register(this); }

void Collider::OnDisable() {
  // TryGet: leaving must never create the collision world (e.g. while the world shuts down).
  if (auto* p = world().TryGet<PhysicsWorld>()) p->Unregister(this);
}

void Collider::OnDestroy() {
  if (auto* p = world().TryGet<PhysicsWorld>()) p->OnColliderDestroyed(this);
}

}  // namespace engine
