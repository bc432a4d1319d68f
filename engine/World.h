#pragma once
// World: owns every object, the frame clock, the routines, the scenes and the subsystems (engine
// services and game singletons). One world is current at a time; a test builds a fresh one to
// get a fresh game, and destroying it is a full shutdown.
//
// Frame order (Step):
//   1. clock advances (deltaTime = dt * timeScale)
//   2. Early hooks (messages from outside the process)
//   3. Physics hooks (trigger events)
//   4. Start (once) then Update of every enabled component of an active object, creation order;
//      components created during this pass first update next frame
//   5. routines resume
//   6. Tween hooks (tweens, animation, particles, audio)
//   7. LateUpdate of the same components, then LateUpdate hooks
//   8. end of frame: pending destroys, then a pending scene switch, then EndOfFrame hooks
//
// Lifecycle rules:
//   - Awake runs once, the first time an object is active in the hierarchy, and is followed at once
//     by OnEnable (for enabled components). Inactive objects get no call until first shown.
//   - While a scene is being built, Awake/OnEnable wait until the builder returns, so every
//     Awake/OnEnable of the scene runs before any Start.
//   - SetActive(true/false) is synchronous. Deactivation calls OnDisable (children first) and ends,
//     for good, every routine hosted by the subtree's components.
//   - Destroy takes effect at the end of the frame; DestroyImmediate at once.
//   - A scene switch destroys every root object not marked to survive scene loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class SettingsStore;
class WallClock;
class SceneManager;

enum class FramePhase { Early, Physics, Tweens, LateUpdate, EndOfFrame };
using HookId = uint64_t;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Return the current world (the most recently built one still alive).
  static World& Current();
  static World* CurrentOrNull();

  // ---- objects ----
  /// Create an active root object (or a child of parent).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  /// Create a template object: never active, never updated, copied by Instantiate.
  GameObject* CreateTemplate(std::string name);
  /// Deep-copy src (with components and children) under parent. References inside the copied
  /// tree are remapped to the copy. The copy is active when src is active (templates count as
  /// active) and its parent chain is.
  GameObject* Instantiate(const GameObject& src, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& src, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  /// Destroy at the end of the frame (children too).
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  /// Destroy at once.
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);
  /// Keep this root object alive across scene switches.
  void DontDestroyOnLoad(GameObject* go);
  /// Find an active object by name, or by a path "Root/Child" from a root object.
  GameObject* Find(std::string_view nameOrPath) const;
  /// Find an object by name or path, inactive ones included (not templates).
  GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
  /// Find every object at a path "Root/Child/..." (or every root of that name), following every
  /// branch whose names match, in tree order; inactive ones only when asked (not templates).
  std::vector<GameObject*> FindAll(std::string_view path, bool includeInactive = false) const;
  /// Root objects in creation order (not templates).
  std::vector<GameObject*> RootObjects() const;
  /// Every live component of type T on active objects, in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : updateList_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : updateList_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  size_t ObjectCount() const;

  // ---- frame ----
  /// Run one frame with the given unscaled step in seconds.
  void Step(double unscaledDt);
  /// Run frames of dt until seconds of unscaled time have passed.
  void Advance(double seconds, double dt = 1.0 / 32.0);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  /// Register a call made every frame in the given phase; returns an id for RemoveHook.
  HookId AddHook(FramePhase phase, std::function<void()> fn);
  void RemoveHook(HookId id);
  /// True while Step runs.
  bool inFrame() const { return inFrame_; }
  /// True while the world is being torn down (services may skip game callbacks).
  bool isShuttingDown() const { return shuttingDown_; }

  // ---- routines ----
  RoutineId StartRoutine(Component* host, Routine r);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component* host);
  bool IsRoutineRunning(RoutineId id) const;
  size_t RoutineCount() const;

  // ---- scenes ----
  SceneManager& scenes() { return *scenes_; }

  // ---- services ----
  WallClock& clock();
  void SetClock(std::unique_ptr<WallClock> c);
  Random& random() { return random_; }
  SettingsStore& settings();
  void SetSettings(std::unique_ptr<SettingsStore> s);
  AppPaths& paths() { return paths_; }

  // ---- subsystems: engine services and game singletons, one per type ----
  /// Return the subsystem of type T, creating it on first use (from World& when it takes one).
  template <class T>
  T& Get() {
    if (T* t = TryGet<T>()) return *t;
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&>) made = std::make_unique<T>(*this);
    else made = std::make_unique<T>();
    T* raw = made.get();
    AddSubsystem(SubsystemSlot<T>(), raw, std::shared_ptr<void>(std::move(made)));
    return *raw;
  }
  /// Return the subsystem of type T, or nullptr (asked every frame by many components: a slot
  /// per type, no search).
  template <class T>
  T* TryGet() const {
    const size_t slot = SubsystemSlot<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  /// Install (or replace) the subsystem of type T.
  template <class T>
  T& Set(std::unique_ptr<T> s) {
    T* raw = s.get();
    RemoveSubsystem(SubsystemSlot<T>());
    AddSubsystem(SubsystemSlot<T>(), raw, std::shared_ptr<void>(std::move(s)));
    return *raw;
  }

  // ---- used by the scene manager and GameObject ----
  /// Hold Awake/OnEnable of newly active objects until the matching EndDeferActivation.
  void BeginDeferActivation();
  void EndDeferActivation();
  /// Destroy every root object not marked to survive (scene switch).
  void DestroySceneObjects();
  void OnActivated(GameObject* go);     // object became active in hierarchy
  void OnDeactivated(GameObject* go);   // object left the active hierarchy
  void RegisterComponent(Component* c); // a component joined an object
  void ComponentEnabledChanged(Component* c, bool on);
  void OnParentChanged(GameObject* go);  // re-evaluate active-in-hierarchy after a re-parent

 private:
  struct RoutineRecord;
  struct Hook { HookId id; FramePhase phase; std::function<void()> fn; };

  // Every subsystem type gets a small number of its own, the same in every world.
  static size_t NextSubsystemSlot();
  template <class T>
  static size_t SubsystemSlot() {
    static const size_t slot = NextSubsystemSlot();
    return slot;
  }
  void AddSubsystem(size_t slot, void* raw, std::shared_ptr<void> s);
  void RemoveSubsystem(size_t slot);

  // The components one frame walk calls, in creation order. Only components that may have work
  // are listed: the Start/Update walk holds those not yet started or with an Update of their
  // own, the LateUpdate walk started ones with a LateUpdate of their own. A listed component that
  // is found inactive, disabled or without work leaves; activation and enabling list it again.
  struct WalkEntry {
    uint64_t seq;
    Component* c;  // null once it left (compacted at the end of the frame)
  };
  struct PhaseList {
    std::vector<WalkEntry> entries;
    std::vector<WalkEntry> joining;  // listed since the last walk began; merged before the next
    std::vector<WalkEntry> scratch;
    bool holes = false;
    bool walking = false;
    uint64_t cursor = 0;  // seq of the entry being called
    uint64_t limit = 0;   // components made during the walk wait for the next one
  };
  void Schedule(Component* c);
  static void Join(PhaseList& list, Component* c);
  static void Merge(PhaseList& list);
  /// Leave entry i a hole (its component has nothing more to do in this walk's phase).
  static void Vacate(PhaseList& list, size_t i, bool& listed);
  static void Forget(PhaseList& list, Component* c);
  static void CompactPhase(PhaseList& list);
  void Unlist(Component* c);
  void RunHooks(FramePhase phase);
  void RunActivation(GameObject* go);
  void CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly);
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void ProcessPendingDestroys();
  void ResumeRoutines();
  bool ResumeRecord(RoutineRecord& r);
  void EndRoutine(RoutineRecord& r);
  bool WaitReady(const RoutineWait& w) const;
  void CompactLists();
  GameObject* FindImpl(std::string_view nameOrPath, bool includeInactive) const;
  GameObject* CopyTree(const GameObject& src, Transform* parent,
                       std::vector<std::pair<const Object*, Object*>>& map);

  TimeState time_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order, null holes compacted
  std::vector<GameObject*> pendingObjectDestroys_;
  std::vector<Ref<Object>> pendingRefs_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  std::vector<Component*> updateList_;  // every component, creation order, null holes compacted
  PhaseList updates_, lateUpdates_;
  uint64_t nextSeq_ = 0;
  std::vector<GameObject*> deferredActivation_;
  int deferDepth_ = 0;
  bool inFrame_ = false;
  bool shuttingDown_ = false;
  bool needsCompact_ = false;
  size_t holes_ = 0;  // null entries in objects_ and updateList_

  std::vector<std::unique_ptr<RoutineRecord>> routines_;
  RoutineId nextRoutineId_ = 0;

  std::vector<Hook> hooks_;
  HookId nextHookId_ = 0;

  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<SettingsStore> settings_;
  Random random_;
  AppPaths paths_;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> subsystems_;  // creation order
  std::vector<void*> slots_;  // by subsystem slot
};

}  // namespace engine
