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

// A box grown by more than any rounding in the shape tests, so a test against it never turns
// away a pair or a ray that the exact test would accept.
Bounds Loose(const Bounds& b) {
  const float big = std::max({std::fabs(b.min.x), std::fabs(b.min.y), std::fabs(b.min.z),
                              std::fabs(b.max.x), std::fabs(b.max.y), std::fabs(b.max.z)});
  return b.Expanded(1e-3f + big * 1e-5f);
}

// Layers outside 0..31 take part in nothing: kept as -1, which no mask contains.
int16_t HotLayer(int layer) { return Layers::IsValid(layer) ? static_cast<int16_t>(layer) : -1; }

// True when the ray's first maxDistance units, seen from above, come within margin of the box.
// A vertical ray (the ground probes, most rays cast) is a point from above: no clipping needed.
bool PassesOver(Vector3 o, Vector3 d, bool vertical, float maxDistance, const Bounds& b, float margin) {
  if (vertical)
    return o.x >= b.min.x - margin && o.x <= b.max.x + margin && o.z >= b.min.z - margin &&
           o.z <= b.max.z + margin;
  float t0 = 0.0f, t1 = maxDistance;
  return CollisionGrid::ClipXZ(o, d, b.min.x - margin, b.min.z - margin, b.max.x + margin,
                               b.max.z + margin, t0, t1);
}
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
  stillGrid_ = CollisionGrid(size);
  for (auto& p : proxies_)
    if (p.used && (p.place == Place::Grid || p.place == Place::Still)) p.place = Place::None;  // the old buckets are gone
  RefreshAll();
}

void PhysicsWorld::SetQueryMargin(float margin) {
  if (!std::isfinite(margin) || margin < 0.0f || margin == margin_) return;
  margin_ = margin;
  // The widened boxes change size: every bucketed collider is placed again at the next refresh.
  for (uint32_t id = 0; id < proxies_.size(); ++id)
    if (proxies_[id].used && (proxies_[id].place == Place::Grid || proxies_[id].place == Place::Still)) Unplace(id);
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
  ++matrixVersion_;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (!Layers::IsValid(a) || !Layers::IsValid(b)) return false;
  return (matrix_[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) != 0;
}

// ---------------------------------------------------------------- registration

uint32_t PhysicsWorld::LayerBit(uint32_t id) const {
  const int16_t layer = hot_[id].layer;
  return layer >= 0 ? 1u << static_cast<unsigned>(layer) : 0u;
}

void PhysicsWorld::ResetHot(uint32_t id) {
  const uint32_t stamp = hot_[id].stamp;  // stamps only grow: an old one must not come back
  hot_[id] = Hot{};
  hot_[id].stamp = stamp;
}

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
    hot_.emplace_back();
  }
  Proxy& p = proxies_[id];
  p = Proxy{};
  p.ref = Ref<Collider>(c);
  p.raw = c;
  p.go = c->gameObject();
  p.tf = p.go ? &p.go->transform() : nullptr;
  p.reg = ++nextReg_;
  p.used = true;
  p.layer = p.go ? p.go->layer() : 0;
  Hot h;
  h.stamp = hot_[id].stamp;
  h.layer = HotLayer(p.layer);
  h.used = true;
  hot_[id] = h;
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
  ResetHot(id);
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
    case Place::Grid: grid_.Insert(id, cells, LayerBit(id)); break;
    case Place::Still: stillGrid_.Insert(id, cells, LayerBit(id)); break;
    case Place::Oversized: oversized_.push_back(id); break;
    case Place::None: break;
  }
}

void PhysicsWorld::Unplace(uint32_t id) {
  Proxy& p = proxies_[id];
  switch (p.place) {
    case Place::Fresh: std::erase(fresh_, id); break;
    case Place::Grid: grid_.Remove(id, p.cells); break;
    case Place::Still: stillGrid_.Remove(id, p.cells); break;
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
    ResetHot(id);
    freeProxies_.push_back(id);
    --liveCount_;
    return;
  }
  const GameObject* go = c->gameObject();
  const bool sameObject = go == p.go;
  if (!sameObject) {
    p.go = go;
    p.tf = &go->transform();
    p.hasShape = false;
  }
  const uint64_t stamp = p.tf->PoseStamp();
  const Collider::LocalShape local = c->localShape();
  const bool same = p.hasShape && stamp == p.poseStamp && local == p.local;
  // No layer changed anywhere since the last refresh: the one kept serves (spares a read).
  const int layer = layersSettled_ && sameObject ? p.layer : go->layer();
  Hot& h = hot_[id];
  const bool layerChanged = layer != p.layer;
  if (!same || c->isTrigger != h.trigger || layerChanged) h.moved = true;
  h.trigger = c->isTrigger;
  p.layer = layer;
  h.layer = HotLayer(layer);
  // Same pose and fields: same shape, and a bucketed collider stays in its cells. After a few
  // such steps it moves to the still grid; anything that changes leaves it at once, so the still
  // grid never holds a collider that moved since the last contact search.
  constexpr uint8_t kStillAfter = 2;
  if (same && (p.place == Place::Grid || p.place == Place::Still)) {
    if (h.moved) {
      p.stillSteps = 0;
      if (p.place == Place::Still) {
        stillGrid_.Remove(id, p.cells);
        p.place = Place::Grid;
        grid_.Insert(id, p.cells, LayerBit(id));
      } else if (layerChanged) {
        grid_.Relayer(id, p.cells, LayerBit(id));
      }
    } else if (p.place == Place::Grid && ++p.stillSteps >= kStillAfter) {
      grid_.Remove(id, p.cells);
      p.place = Place::Still;
      stillGrid_.Insert(id, p.cells, LayerBit(id));
    }
    return;
  }
  p.stillSteps = 0;
  if (!same) {
    p.shape = c->WorldShape();
    h.shapeOk = p.shape.IsFinite();
    h.loose = h.shapeOk ? Loose(p.shape.bounds()) : Bounds{};
    p.poseStamp = stamp;
    p.local = local;
    p.hasShape = true;
  }
  Place where = Place::None;
  CollisionGrid::CellRange cells;
  if (h.shapeOk) {
    // Empty cells here means the widened box overflowed: still a real shape, test it always.
    cells = grid_.RangeOf(p.shape.bounds().Expanded(margin_));
    bool bucket = !cells.empty() && cells.count() <= kMaxCellsPerCollider;
    where = bucket ? Place::Grid : Place::Oversized;
    if (!bucket) cells = {};
  }
  h.boxed = where == Place::Grid;
  if (where == p.place && (where != Place::Grid || cells == p.cells)) {
    if (layerChanged && where == Place::Grid) grid_.Relayer(id, cells, LayerBit(id));
    return;
  }
  Unplace(id);
  PlaceIn(id, where, cells);
}

void PhysicsWorld::RefreshAll() {
  // Fresh colliders all move to the grid: drop the list in one go rather than one by one.
  for (uint32_t id : fresh_) proxies_[id].place = Place::None;
  fresh_.clear();
  const uint64_t epoch = GameObject::LayerEpoch();
  layersSettled_ = epoch == layerEpoch_;
  layerEpoch_ = epoch;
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
    FindContacts();
    Dispatch(dt);
  }
  stepping_ = false;
  Compact();
}

void PhysicsWorld::FindContacts() {
  std::vector<uint32_t>& stays = stays_;
  std::vector<uint32_t>& enters = enters_;
  std::vector<std::pair<uint32_t, uint32_t>>& found = found_;
  stays.clear();
  enters.clear();
  found.clear();
  // A pair where neither side moved overlaps as it did: its contact (or its absence) stands, and
  // only pairs with a moved side are tested. A changed layer matrix retests everything.
  const bool all = matrixVersion_ != searchedMatrixVersion_;
  searchedMatrixVersion_ = matrixVersion_;
  for (auto& k : contacts_)
    k.seen = k.alive && !all && !hot_[k.a].moved && !hot_[k.b].moved;
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    const Hot& ph = hot_[i];
    if (!ph.used || !ph.shapeOk || !ph.trigger) continue;
    const Proxy& p = proxies_[i];
    const bool pMoved = all || ph.moved;
    const uint32_t mask = Layers::IsValid(p.layer) ? matrix_[static_cast<size_t>(p.layer)] : 0u;
    const Bounds pBox = ph.loose;
    uint32_t s = NextStamp();
    hot_[i].stamp = s;
    auto consider = [&](uint32_t j) {
      Hot& h = hot_[j];
      if (!h.used || h.stamp == s) return;
      h.stamp = s;
      if (!pMoved && !h.moved) return;
      if (!h.shapeOk || h.layer < 0 || !(mask >> h.layer & 1u)) return;
      if (!pBox.SharesVolume(h.loose)) return;
      TestPair(i, j);
    };
    if (p.place == Place::Oversized) {
      for (uint32_t j = 0; j < proxies_.size(); ++j) consider(j);
    } else {
      for (uint32_t j : oversized_) consider(j);
      const CollisionGrid::CellRange range = grid_.RangeOf(p.shape.bounds());
      grid_.ForEachInRange(range, consider);
      if (pMoved) stillGrid_.ForEachInRange(range, consider);  // still against still: unchanged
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
    contactIndex_.Set(contacts_.back().key.lo, contacts_.back().key.hi, index);
    proxies_[i].contacts++;
    proxies_[j].contacts++;
    enters.push_back(index);
  }
  for (auto& h : hot_) h.moved = false;
}

void PhysicsWorld::TestPair(uint32_t i, uint32_t j) {
  const Proxy& p = proxies_[i];
  const Proxy& q = proxies_[j];
  // A pair of triggers is looked at once, from the earlier-registered one.
  if ((hot_[j].trigger && q.reg < p.reg) || q.go == p.go) return;
  if (!ColliderShape::Overlaps(p.shape, q.shape)) return;
  const PairKey key = KeyOf(p.reg, q.reg);
  const uint32_t known = contactIndex_.Find(key.lo, key.hi);
  if (known != PairIndex::kNone) contacts_[known].seen = true;
  else found_.emplace_back(i, j);
}

void PhysicsWorld::EndContact(uint32_t index, bool queueExit) {
  Contact& k = contacts_[index];
  if (!k.alive) return;
  k.alive = false;
  ++deadContacts_;
  contactIndex_.Erase(k.key.lo, k.key.hi);
  if (k.a < proxies_.size() && proxies_[k.a].contacts > 0) proxies_[k.a].contacts--;
  if (k.b < proxies_.size() && proxies_[k.b].contacts > 0) proxies_[k.b].contacts--;
  // A contact whose enter was never delivered ends silently.
  if (queueExit && k.entered && k.heard) exits_.push_back(PendingExit{k.ra, k.rb, k.heard, false});
}

void PhysicsWorld::Dispatch(float dt) {
  // Nothing below starts a new search, so the step's lists stay put while callbacks run.
  const std::vector<uint32_t>& stays = stays_;
  const std::vector<uint32_t>& enters = enters_;
  // Callbacks can add exits, end contacts or register colliders; walk by index and copy the
  // handles out before each call. Exits added during this pass wait for the next step.
  ++depth_;
  size_t n = exits_.size();
  for (size_t k = 0; k < n; ++k)
    if (!exits_[k].done) DeliverExit(k);
  // contacts_ neither grows nor moves during dispatch and an ended contact keeps its handles, so
  // they and the flags byte are used in place across callbacks.
  for (uint32_t i : stays) {
    const Contact& k = contacts_[i];
    if (!k.alive) continue;
    DeliverTo(k.ra, k.rb, Call::Stay, dt);
    DeliverTo(k.rb, k.ra, Call::Stay, dt);
  }
  for (uint32_t i : enters) {
    Contact& k = contacts_[i];
    if (!k.alive) continue;
    k.entered = true;
    DeliverTo(k.ra, k.rb, Call::Enter, dt, &k.heard, kHeardA);
    DeliverTo(k.rb, k.ra, Call::Enter, dt, &k.heard, kHeardB);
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
  auto call1 = [&](TriggerReceiver* r, Collider* o) {
    switch (call) {
      case Call::Enter: r->OnTriggerEnter(o); break;
      case Call::Stay: r->OnTriggerStay(o, dt); break;
      case Call::Exit: r->OnTriggerExit(o); break;
    }
  };
  const auto* cached = ReceiversOf(s);
  if (cached && cached->size() <= 1) {
    // The common case, one receiver or none: nothing runs between the look-up and the call.
    if (cached->empty() || !cached->front().first) return;
    call1(cached->front().second, other.Get());
    return;
  }
  // The receivers are taken before any runs: one may add or remove components. Most objects
  // have one or two, so a small list on the stack serves.
  struct Target {
    Ref<Component> owner;
    TriggerReceiver* receiver = nullptr;
  };
  constexpr size_t kInline = 4;
  std::array<Target, kInline> inlineTargets;
  std::vector<Target> moreTargets;
  size_t count = 0;
  auto add = [&](Ref<Component> owner, TriggerReceiver* r) {
    if (count < kInline) inlineTargets[count] = {std::move(owner), r};
    else moreTargets.push_back({std::move(owner), r});
    ++count;
  };
  if (cached) {
    for (const auto& [owner, r] : *cached) add(owner, r);
  } else {
    for (TriggerReceiver* r : go->GetComponents<TriggerReceiver>())
      if (auto* c = dynamic_cast<Component*>(r)) add(Ref<Component>(c), r);
  }
  for (size_t k = 0; k < count; ++k) {
    Target& t = k < kInline ? inlineTargets[k] : moreTargets[k - kInline];
    if (!t.owner) continue;
    // An earlier receiver may have destroyed or deactivated either side.
    Collider* s2 = self.Get();
    Collider* o2 = other.Get();
    if (!s2 || !o2 || !s2->gameObject()->activeInHierarchy()) return;
    call1(t.receiver, o2);
  }
}

const std::vector<std::pair<Ref<Component>, TriggerReceiver*>>* PhysicsWorld::ReceiversOf(const Collider* c) {
  uint32_t id;
  if (!c || !ProxyOf(c, id)) return nullptr;  // left the world: looked up the slow way
  Proxy& p = proxies_[id];
  const GameObject* go = c->gameObject();
  if (!p.receiversKnown || p.receiversVersion != go->componentsVersion()) {
    p.receivers.clear();
    for (TriggerReceiver* r : go->GetComponents<TriggerReceiver>())
      if (auto* owner = dynamic_cast<Component*>(r)) p.receivers.emplace_back(Ref<Component>(owner), r);
    p.receiversVersion = go->componentsVersion();
    p.receiversKnown = true;
  }
  return &p.receivers;
}

void PhysicsWorld::Compact() {
  if (depth_ > 0) return;
  std::erase_if(exits_, [](const PendingExit& e) { return e.done; });
  // Dead contacts are skipped where the list is walked; squeeze them out once they are many, so
  // a steady frame does not re-index every contact.
  if (deadContacts_ == 0 || deadContacts_ * 2 < contacts_.size()) return;
  std::erase_if(contacts_, [](const Contact& k) { return !k.alive; });
  // Dead contacts left the index when they ended; the living ones only shift down.
  for (uint32_t i = 0; i < contacts_.size(); ++i) {
    contactIndex_.Set(contacts_[i].key.lo, contacts_[i].key.hi, i);
  }
  deadContacts_ = 0;
}

// ---------------------------------------------------------------- queries

uint32_t PhysicsWorld::NextStamp() const {
  if (++stamp_ == 0) {
    for (auto& h : hot_) h.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

template <class F>
void PhysicsWorld::ForEachCandidate(const Bounds& area, F&& fn) const {
  uint32_t s = NextStamp();
  auto visit = [&](uint32_t id) {
    Hot& h = hot_[id];
    if (!h.used || h.stamp == s) return;
    h.stamp = s;
    fn(id);
  };
  for (uint32_t id : fresh_) visit(id);
  for (uint32_t id : oversized_) visit(id);
  if (area.IsFinite()) {
    const CollisionGrid::CellRange range = grid_.RangeOf(area);
    grid_.ForEachInRange(range, visit);
    stillGrid_.ForEachInRange(range, visit);
  } else {
    // An area too large for floats covers everything.
    for (uint32_t id = 0; id < proxies_.size(); ++id) visit(id);
  }
}

bool PhysicsWorld::Accept(uint32_t id, LayerMask mask, QueryTriggers triggers,
                          ColliderShape& shape) const {
  // A registered collider and its object are alive (they leave before they die), so the raw
  // pointers serve; the layer and trigger flag are read as they are now.
  // The layer of the last refresh serves while no object's layer changed since.
  const bool layersKnown = layerEpoch_ == GameObject::LayerEpoch();
  if (layersKnown && !mask.Contains(hot_[id].layer)) return false;
  const Proxy& p = proxies_[id];
  const Collider* c = p.raw;
  if (!c || !p.go) return false;
  if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
  if (!layersKnown && !mask.Contains(p.go->layer())) return false;
  // Queries see the current pose: the step's shape serves while nothing it was made of changed.
  if (p.hasShape && p.tf->PoseStamp() == p.poseStamp && c->localShape() == p.local) {
    shape = p.shape;
    return hot_[id].shapeOk;
  }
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
  // A ray straight up or down meets one cell of each grid, and the lists it reads (fresh,
  // oversized, the two grids) share no collider: nothing comes twice, so no visit stamps.
  const bool vertical = CollisionGrid::IsVertical(dir);
  const bool layersKnown = layerEpoch_ == GameObject::LayerEpoch();
  auto test = [&](uint32_t id) {
    Hot& h = hot_[id];
    if (!h.used) return;
    if (!vertical) {
      if (h.stamp == s) return;
      h.stamp = s;
    }
    if (layersKnown && !mask.Contains(h.layer)) return;
    // Bucketed colliders are found from the box of the last refresh, widened by the margin: the
    // same promise the grid makes, checked before the collider itself is read.
    if (h.boxed && !PassesOver(ray.origin, dir, vertical, limit, h.loose, margin_)) return;
    const Proxy& p = proxies_[id];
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
  auto trace = [&](const CollisionGrid::CellIds& ids, float tEnter) {
    if (best && tEnter > best->distance) return false;  // every later cell starts further away
    ids.ForEach(test);
    return true;
  };
  // Cells holding none of the mask's layers are passed over, while the refresh's layers hold.
  const uint32_t cellMask = layerEpoch_ == GameObject::LayerEpoch() ? mask.value : ~0u;
  grid_.TraceRay(ray.origin, dir, maxDistance, trace, cellMask);
  stillGrid_.TraceRay(ray.origin, dir, maxDistance, trace, cellMask);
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
    Hot& h = hot_[id];
    if (!h.used || h.stamp == s) return;
    h.stamp = s;
    const Proxy& p = proxies_[id];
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
  auto trace = [&](const CollisionGrid::CellIds& ids, float) {
    ids.ForEach(test);
    return true;
  };
  grid_.TraceRay(ray.origin, dir, maxDistance, trace);
  stillGrid_.TraceRay(ray.origin, dir, maxDistance, trace);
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
