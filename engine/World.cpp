/*
 * Owns the objects, routines, hooks and subsystems of one world and drives them frame by frame.
 * Step runs early and physics hooks, Start and Update, routines, tweens, LateUpdate, and last the
 * queued destroys and clean-up. Callbacks may create, disable or destroy things in the middle of a
 * walk, so entries of the frame lists turn into holes that are squeezed out later, and objects are
 * followed through Ref handles that read empty once the target is gone. Components are called in
 * the order of seq_, which is handed out at registration. OnActivated wakes a subtree and
 * OnDeactivated puts it to sleep.
 */
#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"

namespace engine {

namespace {
World* g_current = nullptr;
// Worlds in order of construction, so back() is the newest. The list is a function-local static,
// built on first use, so it is ready even for a world constructed during static initialisation.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> live;
  return live;
}
}

// One started routine. The record owns the coroutine frame through root; an empty root marks a
// routine that has ended, and CompactLists drops the record later. While running is set the frame
// may not be destroyed, so a stop request only sets dead.
struct World::RoutineRecord {
  RoutineId id = 0;
  Ref<Component> host;
  Component* hostRaw = nullptr;  // for matching while the host is being torn down
  Routine::Handle root;
  bool running = false;
  bool dead = false;
};

World::World() : scenes_(std::make_unique<SceneManager>(*this)) {
  LiveWorlds().push_back(this);
  g_current = this;
}

World::~World() {
  // Tear down objects first (their OnDisable/OnDestroy may still use subsystems), templates too.
  g_current = this;
  shuttingDown_ = true;
  // Teardown code may create or destroy objects: walk a snapshot, then anything made meanwhile.
  for (int round = 0; round < 4; ++round) {
    std::vector<Ref<Object>> roots;
    for (auto& o : objects_)
      if (o && !o->transform_.parent() && !o->pendingDestroyNow_) roots.emplace_back(o.get());
    // Normally the second round finds nothing and stops here. The cap of four rounds keeps
    // teardown code that creates a new object each time from looping forever.
    if (roots.empty()) break;
    for (auto& r : roots)
      if (auto* go = static_cast<GameObject*>(r.Get()); go && !go->pendingDestroyNow_) DestroyObjectNow(go);
  }
  // Frames that are still suspended are destroyed while the subsystems exist, because the
  // destructors of their locals may use them.
  for (auto& r : routines_)
    if (r->root) r->root.destroy();
  routines_.clear();
  hooks_.clear();
  // Subsystems go in reverse order of creation.
  while (!subsystems_.empty()) {
    // The entry is moved out and popped before the subsystem dies, so the list is consistent if
    // its destructor looks up or removes another one.
    auto [slot, s] = std::move(subsystems_.back());
    subsystems_.pop_back();
    slots_[slot] = nullptr;  // gone for lookups while its destructor runs
    s.reset();
  }
  objects_.clear();
  scenes_.reset();
  // The newest world still alive becomes current (worlds may die in any order).
  std::erase(LiveWorlds(), this);
  // With A built before B, destroying A leaves B current, and destroying B leaves A current.
  g_current = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// Aborts rather than returning null; code that can run without a world should ask CurrentOrNull.
World& World::Current() {
  if (!g_current) {
    Log::Always("no world is current: build an engine::World first");
    std::abort();
  }
  return *g_current;
}
World* World::CurrentOrNull() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto go = std::make_unique<GameObject>(this, std::move(name));
  GameObject* raw = go.get();
  // The object's position in objects_, which lets DestroyObjectNow find the owning pointer without
  // a search. CompactLists rewrites it whenever entries move.
  raw->objectIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    raw->transform_.Touch();
  }
  bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
  // Under an inactive parent the object stays asleep until an ancestor is activated. Under a
  // template it is not activated at all and becomes part of the template on the next line.
  if (parentActive && !(parent && parent->gameObject()->isTemplate_)) OnActivated(raw);
  if (parent && parent->gameObject()->isTemplate_) raw->isTemplate_ = true;
  return raw;
}

// A template is stored with the other objects but is not activated. The find methods and
// DestroySceneObjects pass over it, and RegisterComponent keeps its components out of the frame
// walks.
GameObject* World::CreateTemplate(std::string name) {
  auto go = std::make_unique<GameObject>(this, std::move(name));
  GameObject* raw = go.get();
  raw->isTemplate_ = true;
  raw->objectIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  return raw;
}

// Copies depth first and appends a (source, copy) pair for each object and component, parents
// before children. It does not call OnActivated; Instantiate does that once references are
// remapped.
GameObject* World::CopyTree(const GameObject& src, Transform* parent,
                            std::vector<std::pair<const Object*, Object*>>& map) {
  auto go = std::make_unique<GameObject>(this, src.name_);
  GameObject* raw = go.get();
  raw->objectIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  raw->layer_ = src.layer_;
  raw->tag_ = src.tag_;
  raw->activeSelf_ = src.activeSelf_;
  raw->transform_.localPosition_ = src.transform_.localPosition_;
  raw->transform_.localRotation_ = src.transform_.localRotation_;
  raw->transform_.localScale_ = src.transform_.localScale_;
  raw->transform_.Touch();
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  }
  map.emplace_back(&src, raw);
  for (auto& c : src.components_) {
    // A component already torn down may still sit in the list while its object is dying, and it
    // must not come back to life in the copy.
    if (c->destroyed_) continue;
    Component* copy = raw->AttachComponent(c->Clone());
    map.emplace_back(c.get(), copy);
  }
  for (Transform* ch : src.transform_.children_) CopyTree(*ch->go_, &raw->transform_, map);
  return raw;
}

namespace {
// Points reference fields that name something inside the copied tree at the copy.
class RemapVisitor final : public FieldVisitor {
 public:
  // Keeps a reference to the map, so the map must outlive the visitor.
  explicit RemapVisitor(const std::map<const Object*, Object*>& m) : map_(m) {}
  void RefField(std::string_view, std::shared_ptr<ObjectSlot>& slot, RefResolver) override {
    Remap(slot);
  }
  void RefListField(std::string_view, std::vector<std::shared_ptr<ObjectSlot>>& slots,
                    RefResolver) override {
    for (auto& s : slots) Remap(s);
  }

 private:
  // If a component on A refers to A's child B, the copy's field is pointed at the copy of B. A
  // reference to something outside the copied tree is not in the map and stays as it was, and
  // empty references stay empty.
  void Remap(std::shared_ptr<ObjectSlot>& slot) {
    if (!slot || !slot->ptr) return;
    auto it = map_.find(slot->ptr);
    if (it != map_.end()) slot = it->second->Slot();
  }
  const std::map<const Object*, Object*>& map_;
};
}  // namespace

GameObject* World::Instantiate(const GameObject& src, Transform* parent) {
  std::vector<std::pair<const Object*, Object*>> pairs;
  // Copied without a parent and attached further down, so a tree can be instantiated beneath one
  // of its own nodes without the copy walking into itself.
  GameObject* root = CopyTree(src, nullptr, pairs);
  std::map<const Object*, Object*> map(pairs.begin(), pairs.end());
  RemapVisitor remap(map);
  // All fields are remapped before anything wakes; otherwise an Awake could change the source's
  // objects through a reference that was not yet redirected.
  for (auto& [from, to] : pairs)
    if (auto* c = dynamic_cast<Component*>(to)) c->VisitFields(remap);
  if (parent) {
    root->transform_.parent_ = parent;
    parent->children_.push_back(&root->transform_);
    root->transform_.Touch();
    if (parent->gameObject()->isTemplate_) {
      // The parent is a template, so every copied object becomes one as well, and the return skips
      // activation.
      for (auto& [from, to] : pairs)
        if (auto* g = dynamic_cast<GameObject*>(to)) g->isTemplate_ = true;
      return root;
    }
  }
  bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
  if (root->activeSelf_ && parentActive) OnActivated(root);
  return root;
}

GameObject* World::Instantiate(const GameObject& src, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  // Place before activation so Awake sees the final pose.
  std::vector<std::pair<const Object*, Object*>> pairs;
  bool wasActive = src.activeSelf_;
  // The copy takes over activeSelf_ from the source, so switching the source off for a moment
  // makes the inner Instantiate return a sleeping copy that can still be placed. The source gets
  // its flag back before the copy can wake.
  const_cast<GameObject&>(src).activeSelf_ = false;
  GameObject* go = Instantiate(src, parent);
  const_cast<GameObject&>(src).activeSelf_ = wasActive;
  go->transform_.SetPosition(position);
  go->transform_.SetRotation(rotation);
  go->SetActive(wasActive);
  return go;
}

// Only queues the object, which stays alive and usable until ProcessPendingDestroys runs at the
// end of the frame. The flag makes repeated calls harmless. The raw list merely shows that work is
// waiting; the handles in pendingRefs_ are what gets followed, so an object destroyed in the
// meantime is skipped.
void World::Destroy(GameObject* go) {
  if (!go || go->pendingDestroy_ || go->pendingDestroyNow_) return;
  go->pendingDestroy_ = true;
  pendingObjectDestroys_.push_back(go);
  pendingRefs_.push_back(Ref<Object>(go));
}

void World::Destroy(Component* c) {
  if (!c || c->pendingDestroy_ || c->destroyed_) return;
  c->pendingDestroy_ = true;
  pendingComponentDestroys_.push_back(Ref<Component>(c));
}

// Also works on an object already queued by Destroy, whose queued handle then reads empty. A call
// from the object's own OnDestroy returns here because pendingDestroyNow_ is already set.
void World::DestroyImmediate(GameObject* go) {
  if (!go || go->pendingDestroyNow_) return;
  DestroyObjectNow(go);
}

void World::DestroyImmediate(Component* c) {
  if (!c || c->destroyed_) return;
  DestroyComponentNow(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The mark goes on the root because DestroySceneObjects looks at roots only, so the whole tree
  // around go survives.
  go->transform_.root()->gameObject()->surviveSceneLoad_ = true;
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly) {
  // The root is always taken (it may have just been switched off); children only when they
  // are active themselves if activeOnly.
  out.push_back(go);
  for (Transform* c : go->transform_.children_)
    if (!activeOnly || c->go_->activeSelf_) CollectSubtree(c->go_, out, activeOnly);
}

// Runs OnDisable over the active part of the subtree, marks everything as dying, calls OnDestroy,
// unlinks the top from its parent and finally frees the objects. Callbacks therefore run while the
// whole subtree still exists in memory.
void World::DestroyObjectNow(GameObject* go) {
  if (go->activeInHierarchy_) OnDeactivated(go);
  std::vector<GameObject*> tree;
  CollectSubtree(go, tree, false);
  for (GameObject* g : tree) g->pendingDestroyNow_ = true;
  // An object destroyed while a scene is being built must not wake when the build ends.
  if (!deferredActivation_.empty())
    std::erase_if(deferredActivation_, [](GameObject* g) { return g->pendingDestroyNow_; });
  // CollectSubtree lists parents before their children, so walking backwards gives children their
  // OnDestroy first.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* g = *it;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      ++g->componentsVersion_;
      // OnDestroy is paired with Awake: a component whose object was never active gets neither.
      if (c->awoken_) c->OnDestroy();
      if (c->routineCount_ > 0) StopRoutines(c);
      // Leaves a hole instead of erasing, so the updateIndex_ of the other components stays right.
      if (c->updateIndex_ < updateList_.size()) updateList_[c->updateIndex_] = nullptr;
      Unlist(c);
      needsCompact_ = true;
      ++holes_;
    }
  }
  if (go->transform_.parent_) {
    go->transform_.parent_->RemoveChild(&go->transform_);
    go->transform_.parent_ = nullptr;
  }
  for (GameObject* g : tree) {
    size_t idx = g->objectIndex_;
    // Checks that the slot still holds this object before taking ownership out of it.
    if (idx < objects_.size() && objects_[idx].get() == g) {
      // Release before reset so handles read empty while the destructor runs.
      std::unique_ptr<GameObject> dying = std::move(objects_[idx]);
      dying->DetachHandles();
      for (auto& c : dying->components_) c->DetachHandles();
      dying.reset();
      ++holes_;
    }
  }
  needsCompact_ = true;
}

// Same order as for a whole object: OnDisable, then OnDestroy, then the routines and list entries
// go. destroyed_ is set before OnDestroy, so destroying the component again from inside that
// callback does nothing.
void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->go_;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  ++go->componentsVersion_;
  if (c->awoken_) c->OnDestroy();
  if (c->routineCount_ > 0) StopRoutines(c);
  if (c->updateIndex_ < updateList_.size()) updateList_[c->updateIndex_] = nullptr;
  Unlist(c);
  needsCompact_ = true;
  ++holes_;
  auto& comps = go->components_;
  // Searched by pointer only now, since the callbacks above may have added or removed components
  // and shifted positions.
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) {
    std::unique_ptr<Component> dying = std::move(*it);
    comps.erase(it);
    dying->DetachHandles();
  }
}

void World::ProcessPendingDestroys() {
  // Destroys requested during this pass wait for the next loop round (same end of frame).
  while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    // Components go before objects. Moving the queue out lets callbacks add to the member list
    // without disturbing this loop.
    auto comps = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (auto& r : comps)
      if (Component* c = r.Get(); c && !c->destroyed_) DestroyComponentNow(c);
    auto objs = std::move(pendingRefs_);
    pendingRefs_.clear();
    pendingObjectDestroys_.clear();
    for (auto& r : objs)
      if (auto* go = static_cast<GameObject*>(r.Get()); go && !go->pendingDestroyNow_) DestroyObjectNow(go);
  }
}

void World::DestroySceneObjects() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o && !o->transform_.parent_ && !o->surviveSceneLoad_ && !o->isTemplate_) roots.push_back(o.get());
  // The roots are held as handles because one root's OnDestroy may destroy another before its
  // turn.
  std::vector<Ref<Object>> refs(roots.begin(), roots.end());
  for (auto& r : refs)
    if (auto* go = static_cast<GameObject*>(r.Get()); go && !go->pendingDestroyNow_) DestroyObjectNow(go);
}

// With a slash, the first part must name a root and the rest is looked up below it:
// "Menu/Panel/Title" asks root Menu for "Panel/Title". If several roots share the name, later ones
// are tried when an earlier one has no match. Without a slash, the name matches an object at any
// depth, and the first in objects_ wins.
GameObject* World::FindImpl(std::string_view path, bool includeInactive) const {
  size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = path.substr(0, slash);
    for (auto& o : objects_) {
      if (!o || o->transform_.parent_ || o->isTemplate_ || o->name_ != rootName) continue;
      if (GameObject* g = o->FindChild(path.substr(slash + 1)))
        if (includeInactive || g->activeInHierarchy_) return g;
    }
    return nullptr;
  }
  for (auto& o : objects_)
    if (o && !o->isTemplate_ && !o->pendingDestroyNow_ && o->name_ == path &&
        (includeInactive || o->activeInHierarchy_))
      return o.get();
  return nullptr;
}

GameObject* World::Find(std::string_view p) const { return FindImpl(p, false); }

// Unlike Find, a single name matches roots only. The search goes level by level and keeps every
// match, so "A/B" with two roots A that have two children B each returns four objects. Empty parts
// are dropped: "/A//B" equals "A/B".
std::vector<GameObject*> World::FindAll(std::string_view path, bool includeInactive) const {
  std::vector<std::string_view> parts;
  for (size_t at = 0; at <= path.size();) {
    size_t slash = path.find('/', at);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > at) parts.push_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  std::vector<GameObject*> level;
  if (parts.empty()) return level;
  for (auto& o : objects_)
    if (o && !o->transform_.parent_ && !o->isTemplate_ && !o->pendingDestroyNow_ && o->name_ == parts[0])
      level.push_back(o.get());
  for (size_t i = 1; i < parts.size() && !level.empty(); ++i) {
    std::vector<GameObject*> next;
    for (GameObject* g : level)
      for (Transform* c : g->transform_.children())
        if (c->gameObject()->name_ == parts[i]) next.push_back(c->gameObject());
    level = std::move(next);
  }
  // Filtered last, which is enough because activeInHierarchy_ already takes the ancestors into
  // account.
  if (!includeInactive)
    std::erase_if(level, [](GameObject* g) { return !g->activeInHierarchy_; });
  return level;
}
GameObject* World::FindIncludingInactive(std::string_view p) const { return FindImpl(p, true); }

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->transform_.parent_ && !o->isTemplate_) out.push_back(o.get());
  return out;
}

// Skips the holes that destroyed objects leave until the next compaction; templates are counted.
size_t World::ObjectCount() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; }));
}

// ---------------------------------------------------------------- activation

void World::RegisterComponent(Component* c) {
  GameObject* go = c->go_;
  if (!go->isTemplate_) {
    c->updateIndex_ = updateList_.size();
    updateList_.push_back(c);
    // Starts at 1 and only grows, so it gives the call order in the frame walks. Template
    // components never get one, and Schedule turns away a seq_ of 0.
    c->seq_ = ++nextSeq_;
    Schedule(c);
  }
  // On an active object the new component wakes at once, before this returns. RunActivation goes
  // over all components, but their flags keep those already awake from being called again.
  if (go->activeInHierarchy_) {
    if (deferDepth_ > 0) deferredActivation_.push_back(go);
    else RunActivation(go);
  }
}

void World::OnActivated(GameObject* go) {
  std::vector<GameObject*> tree;
  CollectSubtree(go, tree, true);
  // The whole subtree is flagged before any callback runs, so an Awake already sees the rest of
  // the subtree as active.
  for (GameObject* g : tree) g->activeInHierarchy_ = true;
  for (GameObject* g : tree)
    for (auto& c : g->components_) Schedule(c.get());
  if (deferDepth_ > 0) {
    deferredActivation_.insert(deferredActivation_.end(), tree.begin(), tree.end());
    return;
  }
  std::vector<Ref<Object>> refs(tree.begin(), tree.end());
  for (auto& r : refs)
    if (auto* g = static_cast<GameObject*>(r.Get())) RunActivation(g);
}

// Calls Awake once per component, even on a disabled one, and OnEnable only for enabled ones. Each
// flag is set before its callback, so a nested activation does not call it twice.
void World::RunActivation(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    // Tested on every turn because an Awake or OnEnable may switch the object off, and the
    // remaining components then wait for the next activation.
    if (!go->activeInHierarchy_) return;
    Component* c = go->components_[i].get();
    if (c->destroyed_) continue;
    Ref<Component> keep(c);
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (!keep) continue;
    }
    if (go->activeInHierarchy_ && c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
      c->enableCalled_ = true;
      c->OnEnable();
    }
  }
}

void World::OnDeactivated(GameObject* go) {
  std::vector<GameObject*> tree;
  CollectSubtree(go, tree, true);
  // Drops objects that were already inactive, so they get no second OnDisable.
  std::erase_if(tree, [](GameObject* g) { return !g->activeInHierarchy_; });
  for (GameObject* g : tree) g->activeInHierarchy_ = false;
  std::vector<Ref<Object>> refs(tree.rbegin(), tree.rend());
  for (auto& r : refs) {
    auto* g = static_cast<GameObject*>(r.Get());
    if (!g) continue;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      // Switching an object off ends its routines for good; switching it on again does not resume
      // them. Disabling just the component leaves them running, as ComponentEnabledChanged does
      // not stop them.
      if (c->routineCount_ > 0) StopRoutines(c);
      // An earlier callback may have switched the object on again, in which case it gets no
      // OnDisable.
      if (c->enableCalled_ && !g->activeInHierarchy_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
    }
  }
}

// Compares what the new parent implies with the current state and acts only on a difference, so a
// move between two active parents triggers no callbacks.
void World::OnParentChanged(GameObject* go) {
  if (go->isTemplate_ || go->pendingDestroyNow_) return;
  Transform* p = go->transform_.parent_;
  bool should = go->activeSelf_ && (!p || p->go_->activeInHierarchy_);
  if (should && !go->activeInHierarchy_) OnActivated(go);
  else if (!should && go->activeInHierarchy_) OnDeactivated(go);
}

void World::ComponentEnabledChanged(Component* c, bool on) {
  // Only joining is done here. A disabled component is dropped by Step when its walk next reaches
  // the entry.
  if (on) Schedule(c);
  // Before Awake there is nothing to call; RunActivation reads enabled_ when the object wakes.
  if (!c->go_->activeInHierarchy_ || !c->awoken_) return;
  if (on && !c->enableCalled_) {
    c->enableCalled_ = true;
    c->OnEnable();
  } else if (!on && c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
}

void World::BeginDeferActivation() { ++deferDepth_; }

void World::EndDeferActivation() {
  // Calls nest, and only the outermost end wakes the objects. An end without a begin is ignored.
  if (deferDepth_ == 0 || --deferDepth_ > 0) return;
  auto pending = std::move(deferredActivation_);
  deferredActivation_.clear();
  std::vector<Ref<Object>> refs(pending.begin(), pending.end());
  // An object may be queued several times, once for each component added. The repeats are harmless
  // because RunActivation checks its flags.
  for (auto& r : refs)
    if (auto* g = static_cast<GameObject*>(r.Get()); g && g->activeInHierarchy_) RunActivation(g);
}

// ---------------------------------------------------------------- frame

HookId World::AddHook(FramePhase phase, std::function<void()> fn) {
  // Ids start at 1, so 0 can stand for no hook.
  hooks_.push_back(Hook{++nextHookId_, phase, std::move(fn)});
  return nextHookId_;
}

// Only empties the function, because RunHooks may be walking the list right now; CompactLists
// removes the entry at the end of the frame.
void World::RemoveHook(HookId id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
  // The count is fixed up front, so a hook added during this pass is not called in it.
  size_t n = hooks_.size();
  for (size_t i = 0; i < n && i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // the hook may remove itself or add others
    fn();
  }
}

void World::Step(double unscaledDt) {
  if (inFrame_) {
    Log::Always("World::Step called from inside a frame; ignored");
    return;
  }
  inFrame_ = true;
  // Makes this world current for the callbacks and puts the previous one back at the end, so
  // several worlds can be stepped in turn.
  World* prev = g_current;
  g_current = this;
  if (unscaledDt < 0) unscaledDt = 0;
  if (time_.timeScale < 0) time_.timeScale = 0;
  time_.unscaledDeltaTime = static_cast<float>(unscaledDt);
  // Game time is real time multiplied by timeScale: a step of 0.1 at scale 0.5 advances it by
  // 0.05, and scale 0 pauses it while unscaled time runs on.
  time_.deltaTime = static_cast<float>(unscaledDt * time_.timeScale);
  time_.unscaledTime += unscaledDt;
  time_.time += unscaledDt * time_.timeScale;
  time_.frameCount++;

  RunHooks(FramePhase::Early);
  RunHooks(FramePhase::Physics);

  // Start (once) and Update. Entries stay put during the walk (leaving only clears one), so
  // index i keeps naming the component being called; a component listed during the walk that
  // comes after the current one in creation order is inserted ahead and called this frame.
  Merge(updates_);
  updates_.walking = true;
  // Components made during the walk wait for the next frame: with nextSeq_ at 10 the limit is 11,
  // and the next component gets 11, which is not below it.
  updates_.limit = nextSeq_ + 1;
  for (size_t i = 0; i < updates_.entries.size(); ++i) {
    Component* c = updates_.entries[i].c;
    if (!c) continue;
    updates_.cursor = updates_.entries[i].seq;
    if (!c->isActiveAndEnabled()) {
      Vacate(updates_, i, c->inUpdates_);
      continue;
    }
    if (!c->started_) {
      c->started_ = true;
      Ref<Component> keep(c);
      c->Start();
      // Start may have destroyed the component, after which c must not be touched.
      if (!keep) continue;
      Schedule(c);  // now for the LateUpdate walk
      if (!c->isActiveAndEnabled()) continue;
    }
    c->Update();
    // Still listed means still alive (destroying a component takes it out of the list).
    if (updates_.entries[i].c == c && c->noUpdate_) {
      Vacate(updates_, i, c->inUpdates_);
    }
  }
  updates_.walking = false;

  // Routines run after every Update and before LateUpdate, so LateUpdate sees what they changed in
  // the same frame.
  ResumeRoutines();
  RunHooks(FramePhase::Tweens);

  Merge(lateUpdates_);
  lateUpdates_.walking = true;
  lateUpdates_.limit = nextSeq_ + 1;
  for (size_t i = 0; i < lateUpdates_.entries.size(); ++i) {
    Component* c = lateUpdates_.entries[i].c;
    if (!c) continue;
    lateUpdates_.cursor = lateUpdates_.entries[i].seq;
    if (!c->started_ || !c->isActiveAndEnabled()) {
      Vacate(lateUpdates_, i, c->inLateUpdates_);
      continue;
    }
    c->LateUpdate();
    if (lateUpdates_.entries[i].c == c && c->noLateUpdate_) {
      Vacate(lateUpdates_, i, c->inLateUpdates_);
    }
  }
  lateUpdates_.walking = false;
  RunHooks(FramePhase::LateUpdate);

  ProcessPendingDestroys();
  scenes_->EndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  // A second pass for destroys requested by the scene manager or the end-of-frame hooks, so they
  // don't linger into the next frame.
  ProcessPendingDestroys();
  CompactLists();
  inFrame_ = false;
  g_current = prev ? prev : this;
}

// Needs a dt above zero, or the clock would never reach the end. The small tolerance absorbs
// rounding: ten steps of 0.1 add up to slightly less than 1, which would otherwise cost an
// eleventh step.
void World::Advance(double seconds, double dt) {
  double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end) Step(dt);
}

void World::CompactLists() {
  // Every walk over these lists skips holes, so they are squeezed out only once they are many:
  // a frame that destroys one bullet does not re-index every object.
  if (needsCompact_ && (holes_ * 2 > objects_.size() + updateList_.size() || holes_ > 4096)) {
    needsCompact_ = false;
    holes_ = 0;
    // Erasing keeps the order but moves entries, so each stored index is rewritten straight away;
    // DestroyObjectNow relies on them.
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateIndex_ = i;
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectIndex_ = i;
  }
  CompactPhase(updates_);
  CompactPhase(lateUpdates_);
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
  std::erase_if(routines_, [](const auto& r) { return !r->root; });
}

// ---------------------------------------------------------------- frame walks

void World::Schedule(Component* c) {
  if (c->seq_ == 0 || !c->isActiveAndEnabled()) return;
  // A component that has not started joins even with noUpdate_ set, because this walk is also what
  // calls Start. The in-list flags prevent double entries.
  if (!c->inUpdates_ && (!c->started_ || !c->noUpdate_)) {
    c->inUpdates_ = true;
    Join(updates_, c);
  }
  // LateUpdate waits for Start, which is why Step calls Schedule again right after it.
  if (!c->inLateUpdates_ && c->started_ && !c->noLateUpdate_) {
    c->inLateUpdates_ = true;
    Join(lateUpdates_, c);
  }
}

// With the cursor at 5 and the limit at 11, seq 8 is inserted ahead and called this frame, while
// seq 3 goes to joining and waits for the next Merge. An insertion always lands behind the current
// entry, so the walk's index stays right.
void World::Join(PhaseList& list, Component* c) {
  const uint64_t seq = c->seq_;
  if (list.walking && seq > list.cursor && seq < list.limit) {
    // Still ahead of the walk: as in a walk over every component, it is called this frame.
    auto at = std::lower_bound(list.entries.begin(), list.entries.end(), seq,
                               [](const WalkEntry& e, uint64_t s) { return e.seq < s; });
    list.entries.insert(at, WalkEntry{seq, c});
    return;
  }
  list.joining.push_back(WalkEntry{seq, c});
}

// Called only before a walk, as it moves entries. Entries 1, 4, 9 and joining 3, 12 become 1, 3,
// 4, 9, 12. Holes keep their seq, so the list stays sorted for the merge and for binary searches.
void World::Merge(PhaseList& list) {
  if (list.joining.empty()) return;
  auto bySeq = [](const WalkEntry& a, const WalkEntry& b) { return a.seq < b.seq; };
  std::sort(list.joining.begin(), list.joining.end(), bySeq);
  if (list.entries.empty() || list.entries.back().seq < list.joining.front().seq) {
    // The usual case: components made since the last walk come last.
    list.entries.insert(list.entries.end(), list.joining.begin(), list.joining.end());
  } else {
    list.scratch.clear();
    list.scratch.reserve(list.entries.size() + list.joining.size());
    std::merge(list.entries.begin(), list.entries.end(), list.joining.begin(), list.joining.end(),
               std::back_inserter(list.scratch), bySeq);
    list.entries.swap(list.scratch);
  }
  list.joining.clear();
}

// Empties the entry but leaves it in place, so the walk's index holds. Clearing the flag lets
// Schedule list the component again.
void World::Vacate(PhaseList& list, size_t i, bool& listed) {
  list.entries[i].c = nullptr;
  list.holes = true;
  listed = false;
}

void World::Forget(PhaseList& list, Component* c) {
  // The entry that left earlier in this frame may still sit there as a hole of the same seq.
  auto at = std::lower_bound(list.entries.begin(), list.entries.end(), c->seq_,
                             [](const WalkEntry& e, uint64_t s) { return e.seq < s; });
  for (; at != list.entries.end() && at->seq == c->seq_; ++at)
    if (at->c == c) {
      at->c = nullptr;
      list.holes = true;
      return;
    }
  // Not among the entries, so it is still waiting in joining, which is unsorted and searched in
  // full.
  std::erase_if(list.joining, [c](const WalkEntry& e) { return e.c == c; });
}

void World::Unlist(Component* c) {
  if (c->inUpdates_) Forget(updates_, c);
  if (c->inLateUpdates_) Forget(lateUpdates_, c);
  c->inUpdates_ = c->inLateUpdates_ = false;
}

void World::CompactPhase(PhaseList& list) {
  // Erasing during a walk would shift the entries under its index, so the holes wait.
  if (!list.holes || list.walking) return;
  std::erase_if(list.entries, [](const WalkEntry& e) { return e.c == nullptr; });
  list.holes = false;
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Component* host, Routine r) {
  if (!r.Valid()) return 0;
  if (!host || host->destroyed_ || !host->go_ || !host->go_->activeInHierarchy_) {
    Log::Error("a routine can't start on an inactive or destroyed object");
    return 0;
  }
  auto rec = std::make_unique<RoutineRecord>();
  rec->id = ++nextRoutineId_;
  rec->host = Ref<Component>(host);
  rec->hostRaw = host;
  rec->root = r.Release();
  // Counted before the first resume, since a routine that finishes immediately is counted down
  // again in EndRoutine.
  host->routineCount_++;
  // The record lives on the heap, so this reference survives routines_ growing when the routine
  // starts others.
  RoutineRecord& ref = *rec;
  routines_.push_back(std::move(rec));
  RoutineId id = ref.id;
  ResumeRecord(ref);
  return id;
}

bool World::WaitReady(const RoutineWait& w) const {
  // A wait never ends in the frame it was recorded in: one from frame 7 is ready in frame 8 at the
  // earliest.
  if (time_.frameCount <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return time_.time + 1e-9 >= w.until;
    // Measured on unscaled time, so it still ends when timeScale is 0, unlike a GameTime wait.
    case RoutineWait::Kind::RealTime: return time_.unscaledTime + 1e-9 >= w.until;
    case RoutineWait::Kind::Until: return !w.pred || w.pred();
  }
  return true;
}

// Resumes the innermost unfinished child: if A awaits B and B awaits C, C runs. Afterwards it ends
// the routine if it finished or was stopped from within its own slice.
bool World::ResumeRecord(RoutineRecord& r) {
  Routine::Handle h = r.root;
  while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
  r.running = true;
  h.resume();
  r.running = false;
  if (r.dead || r.root.done()) {
    EndRoutine(r);
    return false;
  }
  return true;
}

void World::ResumeRoutines() {
  // Routines started during this pass have already run their first slice and are left for the next
  // frame. Records are not erased here, so the indices hold.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRecord& r = *routines_[i];
    if (!r.root || r.dead) continue;
    Routine::Handle h = r.root;
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    if (!WaitReady(h.promise().wait)) continue;
    ResumeRecord(r);
  }
}

void World::EndRoutine(RoutineRecord& r) {
  if (!r.root) return;
  // Destroying a coroutine that is executing is undefined behaviour, so the request is noted and
  // ResumeRecord carries it out.
  if (r.running) {
    r.dead = true;  // destroyed when its current slice returns
    return;
  }
  Routine::Handle h = r.root;
  // Cleared before the frame is destroyed, so a local's destructor that stops this routine again
  // finds nothing to do.
  r.root = {};
  // The handle tells whether the host still exists; hostRaw is followed only in that case.
  if (r.host) r.hostRaw->routineCount_--;
  h.destroy();
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id && r->root) { EndRoutine(*r); return; }
}

void World::StopRoutines(Component* host) {
  // Walked by index because destroying a frame may run code that starts a routine and makes the
  // vector grow.
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto& r = *routines_[i];
    if (r.root && r.hostRaw == host) EndRoutine(r);
  }
}

bool World::IsRoutineRunning(RoutineId id) const {
  for (auto& r : routines_)
    if (r->id == id) return r->root && !r->dead;
  return false;
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](auto& r) { return r->root && !r->dead; }));
}

// ---------------------------------------------------------------- services

WallClock& World::clock() {
  // Built on first use if none was set. SetClock frees the old clock, so a reference returned here
  // must not be kept across that call; setting null brings back the default.
  if (!clock_) clock_ = std::make_unique<SystemClock>();
  return *clock_;
}
void World::SetClock(std::unique_ptr<WallClock> c) { clock_ = std::move(c); }

SettingsStore& World::settings() {
  if (!settings_) settings_ = MakeMemorySettingsStore();
  return *settings_;
}
void World::SetSettings(std::unique_ptr<SettingsStore> s) { settings_ = std::move(s); }

// The counter is shared by all worlds, so slot numbers are unique in the process and one world's
// slots_ may have gaps, which AddSubsystem fills with null.
size_t World::NextSubsystemSlot() {
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void World::AddSubsystem(size_t slot, void* raw, std::shared_ptr<void> s) {
  if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
  slots_[slot] = raw;
  // This list holds the ownership, in creation order for the world's destructor, while slots_
  // holds plain pointers for quick lookup.
  subsystems_.emplace_back(slot, std::move(s));
}

void World::RemoveSubsystem(size_t slot) {
  for (auto it = subsystems_.begin(); it != subsystems_.end(); ++it)
    if (it->first == slot) {
      // Moved out so that the client's share is let go only on return, after the list entry and
      // the slot are cleared.
      auto s = std::move(it->second);
      subsystems_.erase(it);
      slots_[slot] = nullptr;
      return;
    }
}

}  // namespace engine
