#pragma once
// GameObject: a named node with a Transform, a layer, a tag, an active flag and components.
// Objects are owned by their World; game code keeps Ref<GameObject> across frames.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  GameObject(World* world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    layerEpoch_.fetch_add(1, std::memory_order_relaxed);
  }
  /// Return a number that changes whenever any object's layer changes (lets caches of layers
  /// know they are still right).
  static uint64_t LayerEpoch() { return layerEpoch_.load(std::memory_order_relaxed); }
  /// Set the layer of this object and every descendant.
  void SetLayerRecursively(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  /// True when this object and all its parents are active (templates never are).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activate or deactivate synchronously (see World for the lifecycle rules).
  void SetActive(bool on);
  /// True for template objects: never awake, never updated, copied by Instantiate.
  bool isTemplate() const { return isTemplate_; }
  /// True once Destroy was called (the object goes at the end of the frame).
  bool isDestroying() const { return pendingDestroy_; }

  /// Add a component built from args; on an active object its Awake and OnEnable run now.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  /// Attach an already built component (used by templates and Instantiate).
  Component* AttachComponent(std::unique_ptr<Component> c);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Search this object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// Search this object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Return a number that changes whenever a component is added to or leaves this object.
  uint32_t componentsVersion() const { return componentsVersion_; }

  /// Find a descendant object by child-name path ("a/b").
  GameObject* FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? t->gameObject() : nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_.children())
      ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  World* world_;
  std::string name_;
  int layer_ = 0;  // before the transform: the collision world reads both every frame
  Transform transform_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool pendingDestroy_ = false;
  bool surviveSceneLoad_ = false;
  bool pendingDestroyNow_ = false;  // being torn down right now
  size_t objectIndex_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t componentsVersion_ = 0;
  inline static std::atomic<uint64_t> layerEpoch_{0};
};

// Asked for every component every frame: inline.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && go_ && go_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const { return go_ ? go_->GetComponent<T>() : nullptr; }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return go_ ? go_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const { return go_ ? go_->GetComponentInParent<T>() : nullptr; }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return go_ ? go_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}


}  // namespace engine

namespace engine {

template <>
inline Object* ResolveRefTo<Transform>(GameObject* go) { return go; }

}  // namespace engine
