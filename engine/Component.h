#pragma once
// Component: a piece of behaviour attached to one GameObject. The world calls the lifecycle hooks
// (Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy); subclasses override only the
// ones they need and never call the base version. Derive through Behaviour<Derived> so Instantiate
// can copy the component.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  /// Copying takes the fields; lifecycle state starts fresh.
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  ~Component() override;

  GameObject* gameObject() const { return go_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  /// Enable or disable this component: calls OnEnable/OnDisable when the object is active.
  /// Routines it hosts keep running.
  void SetEnabled(bool on);
  /// True when enabled and its object is active in the hierarchy.
  inline bool isActiveAndEnabled() const;
  /// Return the component's place in the world's creation order (smaller: created earlier).
  size_t creationOrder() const { return updateIndex_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// Start a routine hosted by this component; its body runs at once up to its first wait.
  /// Returns 0 (and does not run it) when the component's object is inactive.
  RoutineId StartRoutine(Routine r);
  /// End one routine of this component (no-op if it already ended).
  void StopRoutine(RoutineId id);
  /// End every routine this component hosts.
  void StopAllRoutines();
  /// Call fn once after delay seconds of game time (or real time); ends with the host.
  RoutineId Invoke(std::function<void()> fn, double delay, bool realtime = false);
  /// Call fn every interval seconds after delay, until stopped or the host ends.
  RoutineId InvokeRepeating(std::function<void()> fn, double delay, double interval,
                            bool realtime = false);

  /// Return a copy of this component (fields only), for Instantiate.
  virtual std::unique_ptr<Component> Clone() const = 0;
  /// List the tunable fields (see FieldVisitor). Derived classes call their base's first.
  virtual void VisitFields(FieldVisitor& v) {}
  /// Return the registered type name, or a compiler name when unregistered.
  virtual std::string TypeName() const;

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  /// True once destroyed (it may still sit in its object's list until the end of the frame).
  bool destroyed() const { return destroyed_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The default bodies only note that the class has no per-frame work, so the world stops
  // calling them (a component with nothing to do each frame costs nothing per frame).
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;
  GameObject* go_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  bool noUpdate_ = false;       // Update is the default one (learnt at its first call)
  bool noLateUpdate_ = false;
  bool inUpdates_ = false;      // listed for the world's Start/Update walk
  bool inLateUpdates_ = false;  // listed for the LateUpdate walk
  int routineCount_ = 0;
  size_t updateIndex_ = static_cast<size_t>(-1);
  uint64_t seq_ = 0;  // creation order in the world, never reused (0: a template's)
};

/// CRTP helper that gives a component its Clone. Use: class Foo : public Behaviour<Foo> {...};
/// or class Bar : public Behaviour<Bar, Foo> to derive from another component.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

// The component lookups above are defined with GameObject: bring them in for every user, so a
// lookup is never left without its definition.
#include "engine/GameObject.h"
