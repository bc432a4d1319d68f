/*
 * Resolves reference slots to live objects and keeps a game object's active flag and component
 * list in step with its World. Each change is stored on the object first, and the World is told
 * afterwards.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

Object* AsObject(GameObject* go) { return go; }

// A Transform reference holds its game object's slot, so the pointer is cast to GameObject, not
// Transform.
Transform* TransformOfSlot(const ObjectSlot* slot) {
  return slot && slot->ptr ? &static_cast<GameObject*>(slot->ptr)->transform() : nullptr;
}

std::shared_ptr<ObjectSlot> SlotOfTransform(Transform* t) { return t->gameObject()->Slot(); }

Object* FirstComponentMatching(GameObject* go, bool (*match)(const Object*)) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (!c->destroyed() && match(c.get())) return c.get();
  return nullptr;
}

GameObject::GameObject(World* world, std::string name)
    : world_(world), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);  // through SetLayer, so caches keyed on the layer epoch see the change
  for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  if (isTemplate_ || pendingDestroyNow_) return;
  // Under an inactive parent, switching on just records the choice in activeSelf_.
  bool parentActive = !transform_.parent() || transform_.parent()->gameObject()->activeInHierarchy_;
  if (on && parentActive && !activeInHierarchy_) world_->OnActivated(this);
  else if (!on && activeInHierarchy_) world_->OnDeactivated(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner must be set before registration, which may run Awake at once.
  raw->go_ = this;
  components_.push_back(std::move(c));
  ++componentsVersion_;
  world_->RegisterComponent(raw);
  return raw;
}

}  // namespace engine
