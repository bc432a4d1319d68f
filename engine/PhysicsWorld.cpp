#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/TriggerReceiver.h"

namespace engine {

namespace {
// A collider covering more cells than this is tested by every query instead of being bucketed,
// so one huge floor or a bad scale cannot make a refresh walk millions of cells.
constexpr uint64_t kMaxCellsPerCollider = 1024;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  matrix_.fill(0xFFFFFFFFu);
  hook_ = world_.AddHook(FramePhase::Physics, [this] { Step(world_.time().deltaTime); });
}

PhysicsWorld::~PhysicsWorld() { world_.RemoveHook(hook_); }

void PhysicsWorld::RegisterComponents() {
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<SphereCollider>("SphereCollider");
  ComponentRegistry::Register<Rigidbody>("Rigidbody");
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::SetCellSize(float size) {
  if (!std::isfinite(size) || size <= 0.0f || size == grid_.cellSize()) return;
  grid_ = CollisionGrid(size);
  for (auto& p : proxies_)
    if (p.used && p.place == Place::Grid) p.place = Place::None;  // the old buckets are gone
  RefreshAll();
}

void PhysicsWorld::SetQueryMargin(float margin) {
  if (std::isfinite(margin) && margin >= 0.0f) margin_ = margin;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!Layers::IsValid(a) || !Layers::IsValid(b)) return;
  uint32_t ba = 1u << static_cast<unsigned>(a), bb = 1u << static_cast<unsigned>(b);
  if (collide) {
    matrix_[static_cast<size_t>(a)] |= bb;
    matrix_[static_cast<size_t>(b)] |= ba;
  } else {
    matrix_[static_cast<size_t>(a)] &= ~bb;
    matrix_[static_cast<size_t>(b)] &= ~ba;
  }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (!Layers::IsValid(a) || !Layers::IsValid(b)) return false;
  return (matrix_[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) != 0;
}

// ---------------------------------------------------------------- registration

bool PhysicsWorld::ProxyOf(const Collider* c, uint32_t& id) const {
  id = c->proxy_;
  return id < proxies_.size() && proxies_[id].used && proxies_[id].raw == c;
}

void PhysicsWorld::Register(Collider* c) {
  uint32_t id;
  if (!c || ProxyOf(c, id)) return;
  if (!freeProxies_.empty()) {
    id = freeProxies_.back();
    freeProxies_.pop_back();
  } else {
    id = static_cast<uint32_t>(proxies_.size());
    proxies_.emplace_back();
  }
  Proxy& p = proxies_[id];
  p = Proxy{};
  p.ref = Ref<Collider>(c);
  p.raw = c;
  p.reg = ++nextReg_;
  p.used = true;
  PlaceIn(id, Place::Fresh, {});
  c->proxy_ = id;
  ++liveCount_;
}

void PhysicsWorld::Unregister(Collider* c) {
  uint32_t id;
  if (!c || !ProxyOf(c, id)) return;
  if (proxies_[id].contacts > 0)
    for (uint32_t i = 0; i < contacts_.size(); ++i) {
      const Contact& k = contacts_[i];
      if (k.alive && (k.a == id || k.b == id)) EndContact(i, true);
    }
  Unplace(id);
  proxies_[id] = Proxy{};
  freeProxies_.push_back(id);
  c->proxy_ = Collider::kNoProxy;
  --liveCount_;
}

void PhysicsWorld::OnColliderDestroyed(Collider* c) {
  if (!c) return;
  Unregister(c);
  // Hand the exits over now: after this call the collider is gone and could not be named.
  ++depth_;
  for (size_t k = 0; k < exits_.size(); ++k)
    if (!exits_[k].done && (exits_[k].a.Get() == c || exits_[k].b.Get() == c)) DeliverExit(k);
  --depth_;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
  if (!b) return;
  for (auto& r : bodies_)
    if (r.Get() == b) return;
  bodies_.emplace_back(b);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
  std::erase_if(bodies_, [b](const Ref<Rigidbody>& r) { return !r || r.Get() == b; });
}

// ---------------------------------------------------------------- grid upkeep

void PhysicsWorld::PlaceIn(uint32_t id, Place where, const CollisionGrid::CellRange& cells) {
  Proxy& p = proxies_[id];
  p.place = where;
  p.cells = cells;
  switch (where) {
    case Place::Fresh: fresh_.push_back(id); break;
    case Place::Grid: grid_.Insert(id, cells); break;
    case Place::Oversized: oversized_.push_back(id); break;
    case Place::None: break;
  }
}

void PhysicsWorld::Unplace(uint32_t id) {
  Proxy& p = proxies_[id];
  switch (p.place) {
    case Place::Fresh: std::erase(fresh_, id); break;
    case Place::Grid: grid_.Remove(id, p.cells); break;
    case Place::Oversized: std::erase(oversized_, id); break;
    case Place::None: break;
  }
  p.place = Place::None;
  p.cells = {};
}

void PhysicsWorld::Refresh(uint32_t id) {
  Proxy& p = proxies_[id];
  Collider* c = p.ref.Get();
  if (!c || !c->gameObject()) {
    // Cannot happen through the lifecycle (a collider leaves before it dies); never dangle.
    for (uint32_t i = 0; i < contacts_.size(); ++i)
      if (contacts_[i].alive && (contacts_[i].a == id || contacts_[i].b == id)) EndContact(i, false);
    Unplace(id);
    proxies_[id] = Proxy{};
    freeProxies_.push_back(id);
    --liveCount_;
    return;
  }
  p.shape = c->WorldShape();
  p.shapeOk = p.shape.IsFinite();
  p.trigger = c->isTrigger;
  p.go = c->gameObject();
  p.layer = p.go->layer();
  Place where = Place::None;
  CollisionGrid::CellRange cells;
  if (p.shapeOk) {
    // Empty cells here means the widened box overflowed: still a real shape, test it always.
    cells = grid_.RangeOf(p.shape.bounds().Expanded(margin_));
    bool bucket = !cells.empty() && cells.count() <= kMaxCellsPerCollider;
    where = bucket ? Place::Grid : Place::Oversized;
    if (!bucket) cells = {};
  }
  if (where == p.place && (where != Place::Grid || cells == p.cells)) return;
  Unplace(id);
  PlaceIn(id, where, cells);
}

void PhysicsWorld::RefreshAll() {
  // Fresh colliders all move to the grid: drop the list in one go rather than one by one.
  for (uint32_t id : fresh_) proxies_[id].place = Place::None;
  fresh_.clear();
  for (uint32_t id = 0; id < proxies_.size(); ++id)
    if (proxies_[id].used) Refresh(id);
}

void PhysicsWorld::SyncTransforms() { RefreshAll(); }

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
  if (stepping_ || depth_ > 0) return;  // not from inside its own callbacks
  stepping_ = true;
  Compact();
  bool run = std::isfinite(dt) && dt > 0.0f;
  if (run) {
    std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return !r; });
    for (auto& r : bodies_)
      if (Rigidbody* b = r.Get()) b->Integrate(dt, gravity_);
  }
  RefreshAll();
  if (run) {
    std::vector<uint32_t> stays, enters;
    FindContacts(stays, enters);
    Dispatch(dt, stays, enters);
  }
  stepping_ = false;
  Compact();
}

void PhysicsWorld::FindContacts(std::vector<uint32_t>& stays, std::vector<uint32_t>& enters) {
  for (auto& k : contacts_) k.seen = false;
  std::vector<std::pair<uint32_t, uint32_t>> found;
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    const Proxy& p = proxies_[i];
    if (!p.used || !p.shapeOk || !p.trigger) continue;
    uint32_t s = NextStamp();
    p.stamp = s;
    auto consider = [&](uint32_t j) {
      const Proxy& q = proxies_[j];
      if (!q.used || q.stamp == s) return;
      q.stamp = s;
      // A pair of triggers is looked at once, from the earlier-registered one.
      if (!q.shapeOk || (q.trigger && q.reg < p.reg) || q.go == p.go) return;
      if (!GetLayerCollision(p.layer, q.layer) || !ColliderShape::Overlaps(p.shape, q.shape)) return;
      auto it = contactIndex_.find(KeyOf(p.reg, q.reg));
      if (it != contactIndex_.end()) contacts_[it->second].seen = true;
      else found.emplace_back(i, j);
    };
    if (p.place == Place::Oversized) {
      for (uint32_t j = 0; j < proxies_.size(); ++j) consider(j);
    } else {
      for (uint32_t j : oversized_) consider(j);
      grid_.ForEachInRange(grid_.RangeOf(p.shape.bounds()), consider);
    }
  }
  for (uint32_t i = 0; i < contacts_.size(); ++i) {
    if (!contacts_[i].alive) continue;
    if (contacts_[i].seen) stays.push_back(i);
    else EndContact(i, true);
  }
  // New contacts: ties within a step go by the registration order of the two colliders.
  std::sort(found.begin(), found.end(), [this](const auto& x, const auto& y) {
    PairKey kx = KeyOf(proxies_[x.first].reg, proxies_[x.second].reg);
    PairKey ky = KeyOf(proxies_[y.first].reg, proxies_[y.second].reg);
    return kx.lo != ky.lo ? kx.lo < ky.lo : kx.hi < ky.hi;
  });
  for (auto [i, j] : found) {
    // i is a trigger and j is either not one or registered later, so i hears first.
    Contact k;
    k.a = i;
    k.b = j;
    k.key = KeyOf(proxies_[i].reg, proxies_[j].reg);
    k.ra = proxies_[i].ref;
    k.rb = proxies_[j].ref;
    k.seen = true;
    uint32_t index = static_cast<uint32_t>(contacts_.size());
    contacts_.push_back(std::move(k));
    contactIndex_.emplace(contacts_.back().key, index);
    proxies_[i].contacts++;
    proxies_[j].contacts++;
    enters.push_back(index);
  }
}

void PhysicsWorld::EndContact(uint32_t index, bool queueExit) {
  Contact& k = contacts_[index];
  if (!k.alive) return;
  k.alive = false;
  ++deadContacts_;
  contactIndex_.erase(k.key);
  if (k.a < proxies_.size() && proxies_[k.a].contacts > 0) proxies_[k.a].contacts--;
  if (k.b < proxies_.size() && proxies_[k.b].contacts > 0) proxies_[k.b].contacts--;
  // A contact whose enter was never delivered ends silently.
  if (queueExit && k.entered && k.heard) exits_.push_back(PendingExit{k.ra, k.rb, k.heard, false});
}

void PhysicsWorld::Dispatch(float dt, const std::vector<uint32_t>& stays,
                            const std::vector<uint32_t>& enters) {
  // Callbacks can add exits, end contacts or register colliders; walk by index and copy the
  // handles out before each call. Exits added during this pass wait for the next step.
  ++depth_;
  size_t n = exits_.size();
  for (size_t k = 0; k < n; ++k)
    if (!exits_[k].done) DeliverExit(k);
  for (uint32_t i : stays) {
    if (!contacts_[i].alive) continue;
    Ref<Collider> a = contacts_[i].ra, b = contacts_[i].rb;
    DeliverTo(a, b, Call::Stay, dt);
    DeliverTo(b, a, Call::Stay, dt);
  }
  for (uint32_t i : enters) {
    if (!contacts_[i].alive) continue;
    contacts_[i].entered = true;
    Ref<Collider> a = contacts_[i].ra, b = contacts_[i].rb;
    // contacts_ does not grow during dispatch, so the flags byte stays put across callbacks.
    DeliverTo(a, b, Call::Enter, dt, &contacts_[i].heard, kHeardA);
    DeliverTo(b, a, Call::Enter, dt, &contacts_[i].heard, kHeardB);
  }
  --depth_;
}

void PhysicsWorld::DeliverExit(size_t index) {
  PendingExit e = exits_[index];
  exits_[index].done = true;
  ++depth_;
  if (e.heard & kHeardA) DeliverTo(e.a, e.b, Call::Exit, 0.0f);
  if (e.heard & kHeardB) DeliverTo(e.b, e.a, Call::Exit, 0.0f);
  --depth_;
}

void PhysicsWorld::DeliverTo(const Ref<Collider>& self, const Ref<Collider>& other, Call call,
                             float dt, uint8_t* heard, uint8_t bit) {
  Collider* s = self.Get();
  if (!s || !other) return;
  GameObject* go = s->gameObject();
  if (!go || !go->activeInHierarchy()) return;
  // Marked before any receiver runs: a receiver may end the contact, and its exit must reach
  // this side.
  if (heard) *heard |= bit;
  struct Target {
    Ref<Component> owner;
    TriggerReceiver* receiver;
  };
  std::vector<Target> targets;
  for (TriggerReceiver* r : go->GetComponents<TriggerReceiver>())
    if (auto* c = dynamic_cast<Component*>(r)) targets.push_back({Ref<Component>(c), r});
  for (auto& t : targets) {
    if (!t.owner) continue;
    // An earlier receiver may have destroyed or deactivated either side.
    Collider* s2 = self.Get();
    Collider* o2 = other.Get();
    if (!s2 || !o2 || !s2->gameObject()->activeInHierarchy()) return;
    switch (call) {
      case Call::Enter: t.receiver->OnTriggerEnter(o2); break;
      case Call::Stay: t.receiver->OnTriggerStay(o2, dt); break;
      case Call::Exit: t.receiver->OnTriggerExit(o2); break;
    }
  }
}

void PhysicsWorld::Compact() {
  if (depth_ > 0) return;
  std::erase_if(exits_, [](const PendingExit& e) { return e.done; });
  if (deadContacts_ == 0) return;
  std::erase_if(contacts_, [](const Contact& k) { return !k.alive; });
  contactIndex_.clear();
  for (uint32_t i = 0; i < contacts_.size(); ++i) contactIndex_.emplace(contacts_[i].key, i);
  deadContacts_ = 0;
}

// ---------------------------------------------------------------- queries

uint32_t PhysicsWorld::NextStamp() const {
  if (++stamp_ == 0) {
    for (auto& p : proxies_) p.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

template <class F>
void PhysicsWorld::ForEachCandidate(const Bounds& area, F&& fn) const {
  uint32_t s = NextStamp();
  auto visit = [&](uint32_t id) {
    const Proxy& p = proxies_[id];
    if (!p.used || p.stamp == s) return;
    p.stamp = s;
    fn(id);
  };
  for (uint32_t id : fresh_) visit(id);
  for (uint32_t id : oversized_) visit(id);
  if (area.IsFinite()) {
    grid_.ForEachInRange(grid_.RangeOf(area), visit);
  } else {
    // An area too large for floats covers everything.
    for (uint32_t id = 0; id < proxies_.size(); ++id) visit(id);
  }
}

bool PhysicsWorld::Accept(uint32_t id, LayerMask mask, QueryTriggers triggers,
                          ColliderShape& shape) const {
  const Collider* c = proxies_[id].ref.Get();
  if (!c || !c->gameObject()) return false;
  if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
  if (!mask.Contains(c->gameObject()->layer())) return false;
  shape = c->WorldShape();
  return shape.IsFinite();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
  Vector3 dir = ray.direction.Normalized();
  if (!Finite(ray.origin) || !Finite(dir) || dir == Vector3{} || !(maxDistance >= 0.0f))
    return std::nullopt;
  std::optional<RaycastHit> best;
  uint64_t bestReg = 0;
  float limit = maxDistance;
  uint32_t s = NextStamp();
  auto test = [&](uint32_t id) {
    const Proxy& p = proxies_[id];
    if (!p.used || p.stamp == s) return;
    p.stamp = s;
    ColliderShape shape;
    float t;
    Vector3 n;
    if (!Accept(id, mask, triggers, shape) || !shape.Raycast(ray.origin, dir, limit, t, n)) return;
    if (best && (t > best->distance || (t == best->distance && p.reg > bestReg))) return;
    Collider* c = p.ref.Get();
    best = RaycastHit{c, c->gameObject(), ray.origin + dir * t, n, t};
    bestReg = p.reg;
    limit = t;
  };
  for (uint32_t id : fresh_) test(id);
  for (uint32_t id : oversized_) test(id);
  grid_.TraceRay(ray.origin, dir, maxDistance, [&](const std::vector<uint32_t>& ids, float tEnter) {
    if (best && tEnter > best->distance) return false;  // every later cell starts further away
    for (uint32_t id : ids) test(id);
    return true;
  });
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
  std::vector<RaycastHit> out;
  Vector3 dir = ray.direction.Normalized();
  if (!Finite(ray.origin) || !Finite(dir) || dir == Vector3{} || !(maxDistance >= 0.0f)) return out;
  std::vector<std::pair<uint64_t, RaycastHit>> hits;
  uint32_t s = NextStamp();
  auto test = [&](uint32_t id) {
    const Proxy& p = proxies_[id];
    if (!p.used || p.stamp == s) return;
    p.stamp = s;
    ColliderShape shape;
    float t;
    Vector3 n;
    if (!Accept(id, mask, triggers, shape) || !shape.Raycast(ray.origin, dir, maxDistance, t, n))
      return;
    Collider* c = p.ref.Get();
    hits.emplace_back(p.reg, RaycastHit{c, c->gameObject(), ray.origin + dir * t, n, t});
  };
  for (uint32_t id : fresh_) test(id);
  for (uint32_t id : oversized_) test(id);
  grid_.TraceRay(ray.origin, dir, maxDistance, [&](const std::vector<uint32_t>& ids, float) {
    for (uint32_t id : ids) test(id);
    return true;
  });
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    return x.second.distance != y.second.distance ? x.second.distance < y.second.distance
                                                  : x.first < y.first;
  });
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
  std::vector<Collider*> out;
  if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) return out;
  std::vector<std::pair<uint64_t, Collider*>> found;
  ForEachCandidate(Bounds::FromCenterExtents(center, {radius, radius, radius}), [&](uint32_t id) {
    ColliderShape shape;
    if (Accept(id, mask, triggers, shape) && shape.TouchesSphere(center, radius))
      found.emplace_back(proxies_[id].reg, proxies_[id].ref.Get());
  });
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& f : found) out.push_back(f.second);
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, LayerMask mask,
                                                QueryTriggers triggers) const {
  std::vector<Collider*> out;
  if (!Finite(center) || !Finite(halfExtents)) return out;
  Vector3 e{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  Bounds box = Bounds::FromCenterExtents(center, e);
  std::vector<std::pair<uint64_t, Collider*>> found;
  ForEachCandidate(box, [&](uint32_t id) {
    ColliderShape shape;
    if (Accept(id, mask, triggers, shape) && shape.TouchesBox(box))
      found.emplace_back(proxies_[id].reg, proxies_[id].ref.Get());
  });
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& f : found) out.push_back(f.second);
  return out;
}

std::vector<Collider*> PhysicsWorld::TouchingColliders(const Collider* c) const {
  std::vector<Collider*> out;
  if (!c) return out;
  for (const auto& k : contacts_) {
    if (!k.alive || !k.entered) continue;
    if (k.ra.Get() == c) {
      if (Collider* o = k.rb.Get()) out.push_back(o);
    } else if (k.rb.Get() == c) {
      if (Collider* o = k.ra.Get()) out.push_back(o);
    }
  }
  return out;
}

}  // namespace engine
