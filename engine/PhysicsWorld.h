#pragma once
// The collision world of one engine::World (a subsystem: world.Get<PhysicsWorld>()). Kinematic
// only: colliders are placed by game code, nothing is pushed apart.
//
// Physics step (once per frame, in FramePhase::Physics, i.e. after the previous frame's
// movement), with the frame's scaled time dt:
//   1. non-kinematic Rigidbodies move by their velocity;
//   2. every collider's world shape is taken from its current pose (the grid is refreshed);
//   3. contacts are found: pairs that overlap (touching is not enough), where at least one is a
//      trigger, on two different objects, whose layers collide in the layer matrix. No body is
//      needed, so a trap volume resting in a ground cell is a contact too: switch such layer
//      pairs off with SetLayerCollision when nobody listens for them;
//   4. events go to every TriggerReceiver component of both objects, in this order:
//      exits (contacts ended by disabling or deactivation since the last step, in that order,
//      then contacts that moved apart, oldest first), stays (oldest contact first, with dt),
//      enters (new contacts, ordered by the registration order of the two colliders).
//      On each contact the trigger's object hears first (the earlier-registered one when both
//      are triggers). Components of an inactive object get no calls; disabled components do.
//      A side that never heard a contact's enter (it was deactivated or destroyed first) does
//      not hear its exit either.
// When game time stands still (dt == 0) the step only refreshes the grid: no movement, no events.
// A collider that is destroyed delivers its pending exits at once, while it still exists, so a
// receiver is never handed a dangling collider. Callbacks may deactivate or destroy anything:
// every delivery checks that both colliders and the receiver still exist first.
//
// Queries test each collider at its current pose. Candidates come from a uniform grid on the
// (x, z) plane refreshed at each step, with every box widened by queryMargin; colliders enabled
// since the last step are always tested. A collider moved further than the margin after the
// step can be missed until the next step; SyncTransforms() refreshes at once. Ray casts and
// overlaps include trigger colliders by default; QueryTriggers::Ignore leaves them out.
// A ray that starts inside a collider (box or sphere) does not hit it.
//
// Layers outside 0..31 take part in nothing. Replace this subsystem (World::Set) only before any
// collider is enabled: registrations do not move to the new one.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Collider.h"
#include "engine/CollisionGrid.h"
#include "engine/ColliderShape.h"
#include "engine/LayerMask.h"
#include "engine/Object.h"
#include "engine/PairIndex.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/World.h"

namespace engine {

class Collider;
class Rigidbody;
class TriggerReceiver;

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class PhysicsWorld {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// Build the collision world of world and hook its step into the frame.
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Register BoxCollider, SphereCollider and Rigidbody with the component registry.
  static void RegisterComponents();

  // ---- settings ----
  /// Set the grid cell size in world units (default 1, one map cell); bad values are ignored.
  void SetCellSize(float size);
  float cellSize() const { return grid_.cellSize(); }
  /// Set how far a collider may move after a step and still be found by queries (default 0.25).
  void SetQueryMargin(float margin);
  float queryMargin() const { return margin_; }
  /// Set the gravity applied to Rigidbodies with useGravity (default (0, -9.81, 0)).
  void SetGravity(Vector3 g) { gravity_ = g; }
  Vector3 gravity() const { return gravity_; }
  /// Let layers a and b make contacts or not (default: every pair does). Bad layers are ignored.
  void SetLayerCollision(int a, int b, bool collide);
  /// True when layers a and b make contacts (false for a layer outside 0..31).
  bool GetLayerCollision(int a, int b) const;

  // ---- queries ----
  /// Return the nearest hit along the ray within maxDistance (ties: earlier-registered first).
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    LayerMask mask = LayerMask::Everything(),
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Return every hit along the ray within maxDistance, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Return the colliders that touch or lie within the sphere, in registration order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                       LayerMask mask = LayerMask::Everything(),
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Return the colliders that touch or lie within the axis-aligned box, in registration order.
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                    LayerMask mask = LayerMask::Everything(),
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Return the colliders in contact with c as of the last step, oldest contact first.
  std::vector<Collider*> TouchingColliders(const Collider* c) const;

  // ---- stepping ----
  /// Run one physics step of dt seconds of game time (the frame hook does this).
  void Step(float dt);
  /// Refresh every collider's place in the grid from its current pose now.
  void SyncTransforms();
  /// Return the number of registered colliders.
  size_t ColliderCount() const { return liveCount_; }

  // ---- used by Collider and Rigidbody ----
  /// Take part in the world (from Collider::OnEnable); a second call is a no-op.
  void Register(Collider* c);
  /// Leave the world (from Collider::OnDisable): its contacts end with exits on the next step.
  void Unregister(Collider* c);
  /// Deliver the collider's pending exits now, while it still exists (from OnDestroy).
  void OnColliderDestroyed(Collider* c);
  /// Add or remove a body that the step integrates.
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);

 private:
  // Grid holds what moved lately, Still what stood still for a few steps (ground, walls, traps at
  // rest): a contact search from a collider that stood still skips the still grid.
  enum class Place : uint8_t { None, Fresh, Grid, Still, Oversized };
  enum class Call : uint8_t { Enter, Stay, Exit };

  // What every candidate test reads first, kept apart in a small array so the walks over grid
  // cells stay in cache: the visit stamp, the layer and flags as of the last refresh, and the
  // snapshot's box widened a hair, so most candidates are turned away without touching their
  // collider.
  struct Hot {
    uint32_t stamp = 0;
    int16_t layer = 0;
    bool used = false;
    bool shapeOk = false;
    bool trigger = false;
    // Shape, layer or trigger flag changed since the last contact search: only pairs with a
    // side that moved are tested again; the others keep what they were.
    bool moved = true;
    bool boxed = false;  // loose holds the snapshot's box (bucketed in a grid)
    Bounds loose;
  };
  // Laid out so what every refresh and query reads sits in the first cache line.
  struct alignas(64) Proxy {
    Collider* raw = nullptr;         // identity only; the collider leaves before it is destroyed
    const GameObject* go = nullptr;  // valid while registered: a collider leaves before it dies
    const Transform* tf = nullptr;   // go's transform
    // What the shape was made from: while the pose stamp and the local fields are the same, the
    // shape and the grid cells are too.
    uint64_t poseStamp = 0;
    Collider::LocalShape local;
    int layer = 0;
    bool used = false;
    bool hasShape = false;
    Place place = Place::None;
    uint8_t stillSteps = 0;          // refreshes in a row without a change
    ColliderShape shape;             // snapshot taken by the step's refresh
    CollisionGrid::CellRange cells;  // where it sits in the grid
    uint64_t reg = 0;                // registration order, unique per registration
    Ref<Collider> ref;
    uint32_t contacts = 0;
    // The object's trigger receivers, found again only when its component list changes.
    uint32_t receiversVersion = 0;
    bool receiversKnown = false;
    std::vector<std::pair<Ref<Component>, TriggerReceiver*>> receivers;
  };
  struct PairKey {
    uint64_t lo, hi;
    bool operator==(const PairKey&) const = default;
  };
  struct Contact {
    uint32_t a, b;  // proxies; a hears first
    PairKey key;
    Ref<Collider> ra, rb;
    bool alive = true;
    bool entered = false;
    bool seen = false;
    uint8_t heard = 0;  // kHeardA | kHeardB: sides that were handed the enter
  };
  struct PendingExit {
    Ref<Collider> a, b;
    uint8_t heard = 0;  // only a side that heard the enter hears the exit
    bool done = false;
  };
  static constexpr uint8_t kHeardA = 1, kHeardB = 2;

  static PairKey KeyOf(uint64_t r1, uint64_t r2) { return r1 < r2 ? PairKey{r1, r2} : PairKey{r2, r1}; }
  bool ProxyOf(const Collider* c, uint32_t& id) const;
  void ResetHot(uint32_t id);
  uint32_t LayerBit(uint32_t id) const;
  void PlaceIn(uint32_t id, Place where, const CollisionGrid::CellRange& cells);
  void Unplace(uint32_t id);
  void Refresh(uint32_t id);
  void RefreshAll();
  void FindContacts();
  // The exact test of a pair whose boxes meet, kept out of the cell walks so they stay small.
  [[gnu::noinline]] void TestPair(uint32_t trigger, uint32_t other);
  void EndContact(uint32_t index, bool queueExit);
  void Dispatch(float dt);
  void DeliverExit(size_t index);
  void DeliverTo(const Ref<Collider>& self, const Ref<Collider>& other, Call call, float dt,
                 uint8_t* heard = nullptr, uint8_t bit = 0);
  void Compact();
  uint32_t NextStamp() const;
  template <class F> void ForEachCandidate(const Bounds& area, F&& fn) const;
  bool Accept(uint32_t id, LayerMask mask, QueryTriggers triggers, ColliderShape& shape) const;
  const std::vector<std::pair<Ref<Component>, TriggerReceiver*>>* ReceiversOf(const Collider* c);

  World& world_;
  HookId hook_ = 0;
  CollisionGrid grid_;
  CollisionGrid stillGrid_;
  float margin_ = 0.25f;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, Layers::kCount> matrix_;
  uint64_t matrixVersion_ = 0, searchedMatrixVersion_ = 0;  // a changed matrix retests every pair

  std::vector<Proxy> proxies_;
  mutable std::vector<Hot> hot_;  // by proxy id, as proxies_
  uint64_t layerEpoch_ = 0;       // the objects' layer epoch at the last refresh
  bool layersSettled_ = false;    // during a refresh: no layer changed since the one before
  std::vector<uint32_t> freeProxies_;
  std::vector<uint32_t> fresh_;      // enabled since the last refresh: not in the grid yet
  std::vector<uint32_t> oversized_;  // too big for the grid: always tested
  size_t liveCount_ = 0;
  uint64_t nextReg_ = 0;
  mutable uint32_t stamp_ = 0;

  std::vector<Contact> contacts_;  // in the order contacts started
  PairIndex contactIndex_;  // contact key -> index in contacts_
  std::vector<PendingExit> exits_;
  size_t deadContacts_ = 0;
  std::vector<Ref<Rigidbody>> bodies_;
  // Scratch lists of one step, kept so a steady frame allocates nothing.
  std::vector<std::pair<uint32_t, uint32_t>> found_;
  std::vector<uint32_t> stays_, enters_;
  bool stepping_ = false;
  int depth_ = 0;  // > 0 while callbacks run: lists are walked by index, so no compaction
};

}  // namespace engine
