#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/LayerMask.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/TemplateLoader.h"
#include "engine/TriggerReceiver.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr double kDt = 1.0 / 32.0;

GameObject* Box(World& w, const std::string& name, Vector3 pos, Vector3 size, int layer,
                bool trigger = false, float yaw = 0.0f) {
  GameObject* go = w.CreateObject(name);
  go->SetLayer(layer);
  go->transform().SetPosition(pos);
  go->transform().SetRotation(Quaternion::Yaw(yaw));
  auto* c = go->AddComponent<BoxCollider>();
  c->size = size;
  c->isTrigger = trigger;
  return go;
}

GameObject* Ball(World& w, const std::string& name, Vector3 pos, float radius, int layer,
                 bool trigger = false) {
  GameObject* go = w.CreateObject(name);
  go->SetLayer(layer);
  go->transform().SetPosition(pos);
  auto* c = go->AddComponent<SphereCollider>();
  c->radius = radius;
  c->isTrigger = trigger;
  return go;
}

std::string NameOf(const Collider* c) { return c ? c->gameObject()->name() : "-"; }

std::vector<std::string> Names(const std::vector<Collider*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(NameOf(c));
  return out;
}

// Writes "self:Call(other)" for every trigger call; optional hooks act from inside a call.
struct Journal {
  std::vector<std::string> lines;
  std::string Take() {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
    lines.clear();
    return out;
  }
};

class Listener : public Behaviour<Listener>, public TriggerReceiver {
 public:
  Journal* j = nullptr;
  // Held outside the listener, so a hook may destroy the listener's own object.
  const std::function<void(Listener&, Collider*)>* onEnter = nullptr;
  float lastStay = -1.0f;

  void OnTriggerEnter(Collider* o) override {
    Write("Enter", o);
    if (onEnter) (*onEnter)(*this, o);  // nothing may touch this afterwards
  }
  void OnTriggerStay(Collider* o, float dt) override {
    Write("Stay", o);
    lastStay = dt;
  }
  void OnTriggerExit(Collider* o) override { Write("Exit", o); }

 private:
  void Write(const char* what, Collider* o) {
    if (j) j->lines.push_back(gameObject()->name() + ":" + what + "(" + NameOf(o) + ")");
  }
};

Listener* Listen(GameObject* go, Journal& j) {
  auto* l = go->AddComponent<Listener>();
  l->j = &j;
  return l;
}

}  // namespace

// ---------------------------------------------------------------- layers

TEST(PhysicsLayers, NamesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  for (const char* n : {"UI", "Enemy", "GroundUnit", "TrapBox", "ShootCannon", "EnemyHouse"}) {
    int layer = Layers::NameToLayer(n);
    ASSERT_TRUE(Layers::IsValid(layer)) << n;
    EXPECT_EQ(Layers::LayerToName(layer), n);
  }
  EXPECT_EQ(Layers::NameToLayer("enemy"), -1);  // names are case-sensitive
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::LayerToName(32), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");

  LayerMask m = LayerMask::GetMask({"Enemy", "TrapBox", "NoSuchLayer"});
  EXPECT_TRUE(m.Contains(Layers::Enemy));
  EXPECT_TRUE(m.Contains(Layers::TrapBox));
  EXPECT_FALSE(m.Contains(Layers::Default));
  EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), LayerMask::Nothing());
  // Out-of-range layers are in no mask, not even Everything (no shift past 31).
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
  EXPECT_FALSE(LayerMask::Everything().Contains(-1));
  EXPECT_EQ(LayerMask::FromLayer(40), LayerMask::Nothing());
  EXPECT_TRUE(LayerMask::FromLayer(31).Contains(31));
}

// ---------------------------------------------------------------- ray casts

namespace {
struct RayCase {
  const char* label;
  Vector3 origin, dir;
  float maxDistance;
  LayerMask mask;
  QueryTriggers triggers;
  const char* expect;  // object name, or "" for no hit
  float distance;
  Vector3 normal;
};

// A small map: ground cell, enemy ball, trap trigger, wall, and a wall piece turned 90 degrees.
void BuildRayScene(World& w) {
  Box(w, "Ground", {0, 0, 0}, {1, 0.2f, 1}, Layers::GroundUnit);
  Ball(w, "Enemy", {3, 0.5f, 0}, 0.5f, Layers::Enemy);
  Box(w, "Trap", {0, 0.5f, 3}, {1, 1, 1}, Layers::TrapBox, /*trigger=*/true);
  Box(w, "Wall", {6, 0.5f, 0}, {1, 1, 1}, Layers::Default);
  // 3 long on local x; a quarter turn makes it 3 long on world z (x from -0.5 to 0.5).
  Box(w, "Turned", {0, 0.5f, -5}, {3, 1, 1}, Layers::Default, false, 90.0f);
  // 88 degrees rounds to a quarter turn as well.
  Box(w, "Nearly", {10, 0.5f, -5}, {3, 1, 1}, Layers::Default, false, 88.0f);
}
}  // namespace

TEST(PhysicsRaycast, Table) {
  const LayerMask all = LayerMask::Everything();
  const LayerMask enemy = LayerMask::FromLayer(Layers::Enemy);
  const LayerMask ground = LayerMask::GetMask("GroundUnit");
  const LayerMask walls = LayerMask::FromLayer(Layers::Default);
  const auto inf = PhysicsWorld::kInfinity;
  const auto C = QueryTriggers::Collide;
  const RayCase cases[] = {
      {"ground from above", {0, 2, 0}, {0, -1, 0}, 3, ground, C, "Ground", 1.9f, {0, 1, 0}},
      {"miss beside the map", {20, 2, 20}, {0, -1, 0}, 3, all, C, "", 0, {}},
      {"too short for the ground", {0, 2, 0}, {0, -1, 0}, 1.5f, ground, C, "", 0, {}},
      {"nearest is the enemy", {-2, 0.5f, 0}, {1, 0, 0}, inf, all, C, "Enemy", 4.5f, {-1, 0, 0}},
      {"mask skips the enemy", {-2, 0.5f, 0}, {1, 0, 0}, inf, walls, C, "Wall", 7.5f, {-1, 0, 0}},
      {"mask keeps only the enemy", {10, 0.5f, 0}, {-1, 0, 0}, inf, enemy, C, "Enemy", 6.5f, {1, 0, 0}},
      {"max distance is inclusive", {-2, 0.5f, 0}, {1, 0, 0}, 4.5f, enemy, C, "Enemy", 4.5f, {-1, 0, 0}},
      {"max distance stops short", {-2, 0.5f, 0}, {1, 0, 0}, 4.4f, enemy, C, "", 0, {}},
      {"starts inside the wall", {6, 0.5f, 0}, {1, 0, 0}, inf, walls, C, "", 0, {}},
      {"starts inside the ball", {3, 0.5f, 0}, {1, 0, 0}, inf, enemy, C, "", 0, {}},
      {"inside one box, hits the next", {3, 0.5f, 0}, {1, 0, 0}, inf, all, C, "Wall", 2.5f, {-1, 0, 0}},
      {"triggers hit by default", {0, 0.5f, 1}, {0, 0, 1}, inf, all, C, "Trap", 1.5f, {0, 0, -1}},
      {"triggers ignored on request", {0, 0.5f, 1}, {0, 0, 1}, inf, all, QueryTriggers::Ignore, "", 0, {}},
      {"turned box is thin on x", {-3, 0.5f, -5}, {1, 0, 0}, inf, walls, C, "Turned", 2.5f, {-1, 0, 0}},
      {"turned box is long on z", {0, 0.5f, -9}, {0, 0, 1}, inf, walls, C, "Turned", 2.5f, {0, 0, -1}},
      {"88 degrees rounds to 90", {10, 0.5f, -9}, {0, 0, 1}, inf, walls, C, "Nearly", 2.5f, {0, 0, -1}},
      {"direction need not be unit", {0, 2, 0}, {0, -7, 0}, 3, ground, C, "Ground", 1.9f, {0, 1, 0}},
      {"zero direction hits nothing", {0, 2, 0}, {0, 0, 0}, 3, all, C, "", 0, {}},
      {"negative max distance", {0, 2, 0}, {0, -1, 0}, -1, all, C, "", 0, {}},
      {"NaN origin", {std::nanf(""), 2, 0}, {0, -1, 0}, 3, all, C, "", 0, {}},
  };
  World w;
  BuildRayScene(w);
  auto& physics = w.Get<PhysicsWorld>();
  for (int pass = 0; pass < 2; ++pass) {  // before the first step (fresh) and from the grid
    for (const RayCase& c : cases) {
      Ray ray;
      ray.origin = c.origin;
      ray.direction = c.dir;  // unnormalised on purpose: the cast normalises
      auto hit = physics.Raycast(ray, c.maxDistance, c.mask, c.triggers);
      SCOPED_TRACE(std::string(c.label) + (pass ? " (grid)" : " (fresh)"));
      if (!*c.expect) {
        EXPECT_FALSE(hit.has_value()) << "hit " << NameOf(hit ? hit->collider : nullptr);
        continue;
      }
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->gameObject->name(), c.expect);
      EXPECT_EQ(hit->collider->gameObject(), hit->gameObject);
      EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
      EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
      EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
      EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
      Vector3 expectPoint = c.origin + c.dir.Normalized() * c.distance;
      EXPECT_NEAR(Vector3::Distance(hit->point, expectPoint), 0.0f, 1e-4f);
    }
    w.Step(kDt);
  }
}

TEST(PhysicsRaycast, AllHitsSortedByDistanceThenRegistration) {
  World w;
  // Created far to near, so registration order is the reverse of distance order.
  Box(w, "C", {9, 0, 0}, {1, 1, 1}, Layers::Default);
  Box(w, "B", {6, 0, 0}, {1, 1, 1}, Layers::TrapBox, true);
  Box(w, "A2", {3, 0, 0.25f}, {1, 1, 0.5f}, Layers::Default);
  Box(w, "A1", {3, 0, -0.25f}, {1, 1, 0.5f}, Layers::Default);  // same face distance as A2
  Box(w, "Behind", {-3, 0, 0}, {1, 1, 1}, Layers::Default);
  w.Step(kDt);
  auto& physics = w.Get<PhysicsWorld>();
  Ray ray({0, 0, 0}, {1, 0, 0});
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject->name());
    return out;
  };
  // The ray runs along the seam of A1 and A2: both are hit at 2.5, earlier-registered first.
  auto hits = physics.RaycastAll(ray);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"A2", "A1", "B", "C"}));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_FLOAT_EQ(hits[0].distance, 2.5f);
  EXPECT_FLOAT_EQ(hits[3].distance, 8.5f);
  EXPECT_EQ(physics.Raycast(ray)->gameObject->name(), "A2");
  EXPECT_EQ(names(physics.RaycastAll(ray, 6.0f)), (std::vector<std::string>{"A2", "A1", "B"}));
  EXPECT_EQ(names(physics.RaycastAll(ray, PhysicsWorld::kInfinity, LayerMask::Everything(),
                                     QueryTriggers::Ignore)),
            (std::vector<std::string>{"A2", "A1", "C"}));
  EXPECT_EQ(names(physics.RaycastAll(ray, PhysicsWorld::kInfinity, LayerMask::GetMask("TrapBox"))),
            (std::vector<std::string>{"B"}));
}

TEST(PhysicsRaycast, SameAnswersWhateverTheCellSize) {
  World w;
  auto& physics = w.Get<PhysicsWorld>();
  // A diagonal row of cells and a long slanted ray that crosses many grid cells.
  for (int i = 0; i < 12; ++i) Box(w, "Cell" + std::to_string(i), {float(i), 0, float(i)}, {1, 0.2f, 1}, Layers::GroundUnit);
  Ray ray({-2.0f, 0.0f, -1.7f}, {1.0f, 0.0f, 1.0f});
  std::vector<std::string> reference;
  for (float size : {1.0f, 0.25f, 3.0f, 50.0f}) {
    physics.SetCellSize(size);
    w.Step(kDt);
    std::vector<std::string> got;
    for (auto& h : physics.RaycastAll(ray)) got.push_back(h.gameObject->name());
    if (reference.empty()) reference = got;
    EXPECT_EQ(got, reference) << "cell size " << size;
  }
  EXPECT_EQ(reference.size(), 12u);
}

TEST(PhysicsRaycast, QueriesSeeWhereCollidersAreNow) {
  World w;
  auto& physics = w.Get<PhysicsWorld>();
  Ray down({5, 2, 5}, {0, -1, 0});
  // Built at the origin, then placed: found at once, before any step.
  GameObject* cell = Box(w, "Cell", {0, 0, 0}, {1, 0.2f, 1}, Layers::GroundUnit);
  cell->transform().SetPosition({5, 0, 5});
  ASSERT_TRUE(physics.Raycast(down, 3).has_value());
  // After a step, a move within the query margin is seen without a refresh.
  w.Step(kDt);
  ASSERT_GE(physics.queryMargin(), 0.2f);
  cell->transform().SetPosition({5.2f, 0, 5});
  auto hit = physics.Raycast(Ray({5.65f, 2, 5}, {0, -1, 0}), 3);
  ASSERT_TRUE(hit.has_value());
  // A far jump is seen once the grid is refreshed.
  cell->transform().SetPosition({40, 0, 40});
  physics.SyncTransforms();
  EXPECT_TRUE(physics.Raycast(Ray({40, 2, 40}, {0, -1, 0}), 3).has_value());
  EXPECT_FALSE(physics.Raycast(down, 3).has_value());
  // Deactivated colliders are gone from queries, re-activated ones come back.
  cell->SetActive(false);
  EXPECT_FALSE(physics.Raycast(Ray({40, 2, 40}, {0, -1, 0}), 3).has_value());
  cell->SetActive(true);
  EXPECT_TRUE(physics.Raycast(Ray({40, 2, 40}, {0, -1, 0}), 3).has_value());
}

TEST(PhysicsRaycast, BadAndHugeShapesAreSafe) {
  Journal j;  // outlives the world: its teardown still reports exits
  World w;
  auto& physics = w.Get<PhysicsWorld>();
  // A non-finite pose never collides and never breaks the grid.
  Box(w, "Lost", {std::numeric_limits<float>::infinity(), 0, 0}, {1, 1, 1}, Layers::Default);
  Ball(w, "NaN", {0, std::nanf(""), 0}, 1, Layers::Default, true);
  // Far bigger than the grid is meant for: tested as a whole instead of bucketed.
  Box(w, "Floor", {0, -1, 0}, {1e6f, 1, 1e6f}, Layers::GroundUnit);
  Ball(w, "Walker", {300, 0.5f, -200}, 0.5f, Layers::Enemy);
  Box(w, "Zone", {300, 0.5f, -200}, {1, 1, 1}, Layers::TrapBox, true);
  Listen(w.Find("Zone"), j);
  w.Step(kDt);
  w.Step(kDt);
  EXPECT_EQ(j.Take(), "Zone:Enter(Walker) Zone:Stay(Walker)");
  auto hit = physics.Raycast(Ray({12345, 3, -777}, {0, -1, 0}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), "Floor");
  EXPECT_FLOAT_EQ(hit->distance, 3.5f);
  EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 2)), (std::vector<std::string>{"Floor"}));
  // An area whose corners overflow floats still covers the whole grid.
  EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, {3e38f, 3e38f, 3e38f}, LayerMask::GetMask("Enemy"))),
            (std::vector<std::string>{"Walker"}));
}

// ---------------------------------------------------------------- overlaps

TEST(PhysicsRaycast, LayerChangesAreSeenAtOnceAndAfterTheStep) {
  World w;
  auto& physics = w.Get<PhysicsWorld>();
  GameObject* root = Box(w, "Root", {0, 0, 0}, {1, 0.2f, 1}, Layers::GroundUnit);
  GameObject* child = Box(w, "Child", {4, 0, 0}, {1, 0.2f, 1}, Layers::GroundUnit);
  child->transform().SetParent(&root->transform());
  for (int i = 0; i < 4; ++i) w.Step(kDt);  // both stand still by now
  const LayerMask ground = LayerMask::FromLayer(Layers::GroundUnit), enemy = LayerMask::FromLayer(Layers::Enemy);
  const Ray overChild({4, 2, 0}, Vector3::down());
  ASSERT_TRUE(physics.Raycast(overChild, 3, ground));
  // Through the recursive setter, before and after the next step.
  root->SetLayerRecursively(Layers::Enemy);
  EXPECT_FALSE(physics.Raycast(overChild, 3, ground));
  EXPECT_TRUE(physics.Raycast(overChild, 3, enemy));
  w.Step(kDt);
  EXPECT_FALSE(physics.Raycast(overChild, 3, ground));
  EXPECT_TRUE(physics.Raycast(overChild, 3, enemy));
  // Back, and left standing long enough to settle again.
  root->SetLayerRecursively(Layers::GroundUnit);
  for (int i = 0; i < 4; ++i) w.Step(kDt);
  EXPECT_TRUE(physics.Raycast(overChild, 3, ground));
  EXPECT_FALSE(physics.Raycast(overChild, 3, enemy));
  // A layer past 31 is in no mask, whatever its low bits (65536 is 0 in 16 bits).
  child->SetLayer(65536);
  w.Step(kDt);
  EXPECT_FALSE(physics.Raycast(overChild, 3, LayerMask::FromLayer(0)));
  EXPECT_FALSE(physics.Raycast(overChild, 3));
}

TEST(PhysicsOverlap, SphereAndBox) {
  World w;
  auto& physics = w.Get<PhysicsWorld>();
  Ball(w, "Far", {5, 0, 0}, 0.5f, Layers::Enemy);
  Ball(w, "Touching", {0, 0, 2.5f}, 0.5f, Layers::Enemy);  // surface exactly at distance 2
  Ball(w, "Near", {1, 0, 0}, 0.5f, Layers::Enemy);
  Box(w, "Trap", {-2.4f, 0, 0}, {1, 1, 1}, Layers::TrapBox);   // face at 1.9
  Box(w, "Sensor", {0, 0, -1}, {1, 1, 1}, Layers::TrapBox, true);
  w.Step(kDt);
  const Vector3 o{0, 0, 0};
  EXPECT_EQ(Names(physics.OverlapSphere(o, 2)),
            (std::vector<std::string>{"Touching", "Near", "Trap", "Sensor"}));  // registration order
  EXPECT_EQ(Names(physics.OverlapSphere(o, 2, LayerMask::GetMask("Enemy"))),
            (std::vector<std::string>{"Touching", "Near"}));
  EXPECT_EQ(Names(physics.OverlapSphere(o, 2, LayerMask::GetMask("TrapBox"), QueryTriggers::Ignore)),
            (std::vector<std::string>{"Trap"}));
  EXPECT_EQ(Names(physics.OverlapSphere(o, 1.8f)), (std::vector<std::string>{"Near", "Sensor"}));
  EXPECT_TRUE(physics.OverlapSphere(o, -1).empty());
  EXPECT_TRUE(physics.OverlapSphere(o, std::nanf("")).empty());
  EXPECT_EQ(Names(physics.OverlapBox({5, 0, 0}, {0.1f, 0.1f, 0.1f})), (std::vector<std::string>{"Far"}));
  EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, {-1.0f, 1.0f, 1.0f})),  // negative halves count as positive
            (std::vector<std::string>{"Near", "Sensor"}));
}

// ---------------------------------------------------------------- triggers

namespace {
// A trigger trap T at the origin and an enemy ball E parked away from it; both listen.
struct TriggerScene {
  Journal j;  // outlives the world: its teardown may still report
  World w;
  GameObject* T = nullptr;
  GameObject* E = nullptr;
  TriggerScene() {
    T = Box(w, "T", {0, 0, 0}, {1, 1, 1}, Layers::TrapBox, true);
    E = Ball(w, "E", {5, 0, 0}, 0.25f, Layers::Enemy);
    Listen(T, j);
    Listen(E, j);
  }
  void Step() { w.Step(kDt); }
};
}  // namespace

TEST(PhysicsTrigger, EnterStayExitWhenMovedBothSidesHear) {
  TriggerScene s;
  s.Step();
  EXPECT_EQ(s.j.Take(), "");
  s.E->transform().SetPosition({0.4f, 0, 0});
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Enter(E) E:Enter(T)");
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Stay(E) E:Stay(T)");
  EXPECT_FLOAT_EQ(s.T->GetComponent<Listener>()->lastStay, float(kDt));
  EXPECT_EQ(Names(s.w.Get<PhysicsWorld>().TouchingColliders(s.T->GetComponent<Collider>())),
            (std::vector<std::string>{"E"}));
  // Touching surfaces are not a contact: the ball's edge exactly on the box face.
  s.E->transform().SetPosition({0.75f, 0, 0});
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Exit(E) E:Exit(T)");
  s.Step();
  EXPECT_EQ(s.j.Take(), "");
}

TEST(PhysicsTrigger, DeactivatedInsideLeavesAndEntersAgainWhenShown) {
  TriggerScene s;
  s.E->transform().SetPosition({0, 0, 0});
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Enter(E) E:Enter(T)");
  s.E->SetActive(false);
  EXPECT_EQ(s.j.Take(), "");  // delivered on the next step, not inside SetActive
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Exit(E)");  // the inactive side hears nothing
  s.Step();
  EXPECT_EQ(s.j.Take(), "");
  s.E->SetActive(true);
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Enter(E) E:Enter(T)");
  // Disabling just the collider works the same way, and so does the trap's own side.
  s.T->GetComponent<Collider>()->SetEnabled(false);
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Exit(E) E:Exit(T)");  // T's object is still active
  s.T->GetComponent<Collider>()->SetEnabled(true);
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Enter(E) E:Enter(T)");
  // Off and on again between two steps: the old contact ends, a new one starts.
  s.E->SetActive(false);
  s.E->SetActive(true);
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Exit(E) E:Exit(T) T:Enter(E) E:Enter(T)");
}

TEST(PhysicsTrigger, DestroyedInsideGivesExitWhileItStillExists) {
  TriggerScene s;
  s.E->transform().SetPosition({0, 0, 0});
  s.Step();
  s.j.Take();
  // Destroy takes effect at the end of the next frame, after that frame's stays.
  s.w.Destroy(s.E);
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Stay(E) E:Stay(T) T:Exit(E)");
  s.Step();
  EXPECT_EQ(s.j.Take(), "");
  EXPECT_TRUE(s.w.Get<PhysicsWorld>().TouchingColliders(s.T->GetComponent<Collider>()).empty());

  // Destroying just the collider keeps its object, which hears its own exit.
  GameObject* e2 = Ball(s.w, "E2", {0, 0, 0}, 0.25f, Layers::Enemy);
  Listen(e2, s.j);
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Enter(E2) E2:Enter(T)");
  s.w.DestroyImmediate(e2->GetComponent<Collider>());
  EXPECT_EQ(s.j.Take(), "T:Exit(E2) E2:Exit(T)");
  // And the trigger itself going away tells whoever was inside.
  e2->AddComponent<SphereCollider>()->radius = 0.25f;
  s.Step();
  s.j.Take();
  s.w.DestroyImmediate(s.T);
  EXPECT_EQ(s.j.Take(), "E2:Exit(T)");
  s.Step();
  EXPECT_EQ(s.j.Take(), "");
}

TEST(PhysicsTrigger, EnterOrderFollowsContactStartThenRegistration) {
  Journal j;
  World w;
  GameObject* t = Box(w, "T", {0, 0, 0}, {3, 1, 1}, Layers::TrapBox, true);
  Listen(t, j);
  // Registered A, B, C; placed so that grid order and registration order disagree.
  GameObject* a = Ball(w, "A", {9, 0, 0}, 0.2f, Layers::Enemy);
  GameObject* b = Ball(w, "B", {9, 0, 3}, 0.2f, Layers::Enemy);
  GameObject* c = Ball(w, "C", {9, 0, 6}, 0.2f, Layers::Enemy);
  w.Step(kDt);
  b->transform().SetPosition({-1, 0, 0});
  w.Step(kDt);
  EXPECT_EQ(j.Take(), "T:Enter(B)");
  c->transform().SetPosition({-1.2f, 0, 0});
  a->transform().SetPosition({1.2f, 0, 0});
  w.Step(kDt);
  EXPECT_EQ(j.Take(), "T:Stay(B) T:Enter(A) T:Enter(C)");
  auto& physics = w.Get<PhysicsWorld>();
  EXPECT_EQ(Names(physics.TouchingColliders(t->GetComponent<Collider>())),
            (std::vector<std::string>{"B", "A", "C"}));
  // B leaves and comes back: it is now the newest contact.
  b->transform().SetPosition({9, 0, 3});
  w.Step(kDt);
  b->transform().SetPosition({0, 0, 0});
  w.Step(kDt);
  EXPECT_EQ(Names(physics.TouchingColliders(t->GetComponent<Collider>())),
            (std::vector<std::string>{"A", "C", "B"}));
}

TEST(PhysicsTrigger, FilteredByLayerMatrixAndObject) {
  Journal j;
  World w;
  auto& physics = w.Get<PhysicsWorld>();
  physics.SetLayerCollision(Layers::Enemy, Layers::UI, false);
  EXPECT_FALSE(physics.GetLayerCollision(Layers::UI, Layers::Enemy));  // symmetric
  EXPECT_TRUE(physics.GetLayerCollision(Layers::Enemy, Layers::TrapBox));
  EXPECT_FALSE(physics.GetLayerCollision(Layers::Enemy, 99));
  GameObject* t = Box(w, "T", {0, 0, 0}, {1, 1, 1}, Layers::TrapBox, true);
  t->AddComponent<SphereCollider>()->radius = 0.3f;  // a second shape on the same object
  Listen(t, j);
  Box(w, "Ui", {0, 0, 0}, {1, 1, 1}, Layers::UI, true);
  Listen(Ball(w, "E", {0, 0, 0}, 0.2f, Layers::Enemy), j);
  Ball(w, "Odd", {0, 0, 0}, 0.2f, 77);  // out-of-range layer: takes part in nothing
  w.Step(kDt);
  // T's box and ball never pair (same object) and neither do two non-triggers (E and T's ball);
  // Enemy-UI is off and layer 77 meets nothing. Left: box-Ui, box-E, and Ui-ball (T hears it).
  EXPECT_EQ(j.Take(), "T:Enter(Ui) T:Enter(E) E:Enter(T) T:Enter(Ui)");
}

TEST(PhysicsTrigger, CallbacksMayDeactivateOrDestroyAnything) {
  Journal j;
  World w;
  GameObject* t = Box(w, "T", {0, 0, 0}, {2, 1, 2}, Layers::TrapBox, true);
  Listener* trap = Listen(t, j);
  Listener* second = Listen(t, j);  // a second receiver on the trap
  std::vector<GameObject*> enemies;
  for (const char* n : {"A", "B", "C", "D"}) {
    enemies.push_back(Ball(w, n, {0, 0, 0}, 0.2f, Layers::Enemy));
    Listen(enemies.back(), j);
  }
  // The trap swallows A (deactivates it), destroys B at once, and destroys itself on C.
  const std::function<void(Listener&, Collider*)> hook = [&](Listener& self, Collider* other) {
    std::string n = other->gameObject()->name();
    if (n == "A") other->gameObject()->SetActive(false);
    if (n == "B") w.DestroyImmediate(other->gameObject());
    if (n == "C") w.DestroyImmediate(self.gameObject());
  };
  trap->onEnter = &hook;
  (void)second;
  w.Step(kDt);
  // A: inactive from inside the first receiver: the second still hears the enter, A does not.
  // B: destroyed inside the call: the trap's side hears the exit at once, while B still exists
  //    (the second receiver too, though B went before its enter); B's side is gone.
  // C: the trap is gone before C heard its enter, so C hears neither; D never meets the trap.
  EXPECT_EQ(j.Take(),
            "T:Enter(A) T:Enter(A) "
            "T:Enter(B) T:Exit(B) T:Exit(B) "
            "T:Enter(C)");
  w.Step(kDt);
  EXPECT_EQ(j.Take(), "");  // A's exit went to nobody: both sides were inactive or gone
  EXPECT_EQ(w.Get<PhysicsWorld>().ColliderCount(), 2u);  // C and D; A is inactive, B and T gone
}

TEST(PhysicsTrigger, NoEventsWhileGameTimeStands) {
  TriggerScene s;
  s.w.time().timeScale = 0.0f;
  s.E->transform().SetPosition({0, 0, 0});
  s.Step();
  s.Step();
  EXPECT_EQ(s.j.Take(), "");
  // Queries still see the world while paused.
  EXPECT_EQ(Names(s.w.Get<PhysicsWorld>().OverlapSphere({0, 0, 0}, 0.1f)),
            (std::vector<std::string>{"T", "E"}));
  s.w.time().timeScale = 0.5f;
  s.Step();
  s.Step();
  EXPECT_EQ(s.j.Take(), "T:Enter(E) E:Enter(T) T:Stay(E) E:Stay(T)");
  EXPECT_FLOAT_EQ(s.E->GetComponent<Listener>()->lastStay, float(kDt * 0.5));
}

TEST(PhysicsTrigger, InstantiatedCopiesTakePartTemplatesDoNot) {
  Journal j;
  World w;
  GameObject* tpl = w.CreateTemplate("Spikes");
  tpl->SetLayer(Layers::TrapBox);
  auto* box = tpl->AddComponent<BoxCollider>();
  box->size = {1, 2, 1};
  box->isTrigger = true;
  box->center = {0, 1, 0};
  tpl->AddComponent<Listener>()->j = &j;
  GameObject* e = Ball(w, "E", {3, 1.5f, 0}, 0.2f, Layers::Enemy);
  w.Step(kDt);
  auto& physics = w.Get<PhysicsWorld>();
  EXPECT_EQ(physics.ColliderCount(), 1u);
  GameObject* copy = w.Instantiate(*tpl, {3, 0, 0}, Quaternion::identity());
  auto* c = copy->GetComponent<BoxCollider>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isTrigger);
  EXPECT_EQ(c->size, (Vector3{1, 2, 1}));
  EXPECT_TRUE(c->isRegistered());
  EXPECT_FALSE(box->isRegistered());
  w.Step(kDt);
  EXPECT_EQ(j.Take(), "Spikes:Enter(E)");
  (void)e;
}

TEST(PhysicsTrigger, CollidersLoadFromTemplateData) {
  PhysicsWorld::RegisterComponents();
  World w;
  TemplateLoadOptions opts;
  opts.layerByName = [](std::string_view n) { return Layers::NameToLayer(n); };
  std::string err;
  GameObject* tpl = TemplateLoader::LoadText(w, R"({"name": "Thorn", "layer": "TrapBox",
      "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 0.5, 0], "size": [1, 1, 2]},
                     {"type": "SphereCollider", "radius": 0.25},
                     {"type": "Rigidbody", "isKinematic": true}]})", &err, opts);
  ASSERT_NE(tpl, nullptr) << err;
  EXPECT_EQ(tpl->layer(), Layers::TrapBox);
  auto* box = tpl->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->center, (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(box->size, (Vector3{1, 1, 2}));
  EXPECT_FLOAT_EQ(tpl->GetComponent<SphereCollider>()->radius, 0.25f);
  EXPECT_TRUE(tpl->GetComponent<Rigidbody>()->isKinematic);
}

// ---------------------------------------------------------------- shapes and bodies

TEST(PhysicsShape, ScaleAndQuarterTurns) {
  World w;
  GameObject* parent = w.CreateObject("P");
  parent->transform().SetLocalScale({2, 1, 2});
  parent->transform().SetRotation(Quaternion::Yaw(-90));
  GameObject* child = w.CreateObject("C", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  auto* box = child->AddComponent<BoxCollider>();
  box->size = {1, 1, 0.5f};
  Bounds b = box->bounds();
  // World x of the child: parent turned -90 so local +x points to world +z; scaled by 2.
  EXPECT_NEAR(b.center().x, 0, 1e-5f);
  EXPECT_NEAR(b.center().z, 2, 1e-5f);
  EXPECT_NEAR(b.extents().x, 0.5f, 1e-5f);  // z size 0.5*2 swapped onto x
  EXPECT_NEAR(b.extents().z, 1.0f, 1e-5f);
  auto* ball = child->AddComponent<SphereCollider>();
  ball->radius = 0.5f;
  child->transform().SetLocalScale({1, 3, -0.5f});
  EXPECT_NEAR(ball->WorldShape().radius, 1.5f, 1e-5f);  // largest axis of the lossy scale
  EXPECT_EQ(BoxCollider::YawQuarterTurns(Quaternion::Yaw(-135.1f)), 2);
  EXPECT_EQ(BoxCollider::YawQuarterTurns(Quaternion::Yaw(270)), 3);
  EXPECT_EQ(BoxCollider::YawQuarterTurns(Quaternion::Euler(90, 90, 0)), 1);  // pitched straight down
}

TEST(PhysicsBody, IntegratesOnlyNonKinematicBodies) {
  World w;
  GameObject* free = w.CreateObject("Free");
  auto* rb = free->AddComponent<Rigidbody>();
  rb->velocity = {2, 0, 0};
  GameObject* held = w.CreateObject("Held");
  auto* kin = held->AddComponent<Rigidbody>();
  kin->isKinematic = true;
  kin->velocity = {2, 0, 0};
  GameObject* falling = w.CreateObject("Falling");
  auto* fall = falling->AddComponent<Rigidbody>();
  fall->useGravity = true;
  w.Get<PhysicsWorld>().SetGravity({0, -8, 0});
  w.Advance(1.0, kDt);
  EXPECT_NEAR(free->transform().position().x, 2.0f, 1e-4f);
  EXPECT_EQ(held->transform().position(), (Vector3{}));
  EXPECT_NEAR(fall->velocity.y, -8.0f, 1e-4f);
  EXPECT_LT(falling->transform().position().y, -3.9f);

  // Torque is recorded; an acceleration torque of pi/2 rad/s^2 for 1/32 s spins the body.
  rb->velocity = {};
  rb->AddTorque({0, 32 * Mathf::PI / 2, 0}, ForceMode::Acceleration);
  EXPECT_EQ(rb->torqueCount(), 1);
  EXPECT_EQ(rb->lastTorqueMode(), ForceMode::Acceleration);
  w.Step(kDt);
  EXPECT_NEAR(rb->angularVelocity.y, Mathf::PI / 2, 1e-4f);
  w.Advance(1.0 - kDt, kDt);  // a further 31 steps at pi/2 rad/s, plus the first step's turn
  EXPECT_NEAR(free->transform().eulerAngles().y, 90.0f, 0.01f);
  rb->AddTorque({std::nanf(""), 0, 0}, ForceMode::Impulse);  // recorded, not applied
  w.Step(kDt);
  EXPECT_EQ(rb->torqueCount(), 2);
  EXPECT_TRUE(std::isfinite(free->transform().rotation().w));
}
