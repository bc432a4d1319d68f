// The collision world remembers contacts between steps and tests again only the pairs where
// something changed. These runs check it against the plain rule, recomputed from scratch after
// every step: a contact exists exactly for the pairs of active colliders on different objects,
// one of them a trigger, whose layers collide and whose shapes overlap. Seeded random scenes
// move, resize, re-layer, re-parent, switch off and on, and change the layer matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/PhysicsWorld.h"
#include "engine/SphereCollider.h"
#include "engine/TriggerReceiver.h"
#include "engine/World.h"

using namespace engine;

namespace {

using Pair = std::pair<uint64_t, uint64_t>;  // collider instance ids, smaller first

Pair PairOf(const Collider* a, const Collider* b) {
  uint64_t x = a->InstanceId(), y = b->InstanceId();
  return x < y ? Pair{x, y} : Pair{y, x};
}

// Keeps the contacts as the events tell them.
struct Ledger {
  std::set<Pair> open;
  std::vector<std::string> faults;
};

class Listener : public Behaviour<Listener>, public TriggerReceiver {
 public:
  Ledger* ledger = nullptr;
  void OnTriggerEnter(Collider* other) override {
    Collider* self = gameObject()->GetComponent<Collider>();
    if (ledger && self) ledger->open.insert(PairOf(self, other));
  }
  void OnTriggerExit(Collider* other) override {
    Collider* self = gameObject()->GetComponent<Collider>();
    if (ledger && self) ledger->open.erase(PairOf(self, other));
  }
};

std::set<Pair> Expected(World& w) {
  const auto& physics = w.Get<PhysicsWorld>();
  std::vector<Collider*> all;
  for (Collider* c : w.FindObjectsOfType<Collider>())
    if (c->isRegistered()) all.push_back(c);
  std::set<Pair> out;
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      Collider* a = all[i];
      Collider* b = all[j];
      if (!a->isTrigger && !b->isTrigger) continue;
      if (a->gameObject() == b->gameObject()) continue;
      if (!physics.GetLayerCollision(a->gameObject()->layer(), b->gameObject()->layer())) continue;
      ColliderShape sa = a->WorldShape(), sb = b->WorldShape();
      if (!sa.IsFinite() || !sb.IsFinite() || !ColliderShape::Overlaps(sa, sb)) continue;
      out.insert(PairOf(a, b));
    }
  return out;
}

struct Scene {
  Ledger ledger;  // outlives the world, whose teardown still reports exits
  World w;
  std::vector<GameObject*> objects;
  std::vector<GameObject*> parents;
  std::mt19937 rng;

  explicit Scene(unsigned seed) : rng(seed) {
    std::uniform_real_distribution<float> pos(0.0f, 6.0f);
    for (int i = 0; i < 3; ++i) {
      GameObject* p = w.CreateObject("Parent");
      p->transform().SetPosition({pos(rng), 0.0f, pos(rng)});
      parents.push_back(p);
    }
    for (int i = 0; i < 48; ++i) {
      GameObject* go = w.CreateObject("C" + std::to_string(i));
      go->SetLayer(int(rng() % 3));
      go->transform().SetPosition({pos(rng), 0.5f, pos(rng)});
      if (i % 3 == 0) {
        auto* b = go->AddComponent<BoxCollider>();
        b->size = {0.8f, 0.6f, 0.8f};
        b->isTrigger = rng() % 2 == 0;
      } else {
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = 0.3f;
        s->isTrigger = rng() % 4 == 0;
      }
      go->AddComponent<Listener>()->ledger = &ledger;
      if (i % 8 == 0) go->transform().SetParent(&parents[size_t(i / 8) % parents.size()]->transform());
      objects.push_back(go);
    }
  }

  // One random change; most objects stand still most of the time.
  void Disturb() {
    std::uniform_real_distribution<float> step(-0.4f, 0.4f);
    GameObject* go = objects[rng() % objects.size()];
    Collider* c = go->GetComponent<Collider>();
    switch (rng() % 10) {
      case 0:
      case 1:
      case 2: go->transform().Translate({step(rng), 0.0f, step(rng)}, true); break;
      case 3: parents[rng() % parents.size()]->transform().Translate({step(rng), 0.0f, step(rng)}, true); break;
      case 4: c->isTrigger = !c->isTrigger; break;
      case 5: go->SetLayer(int(rng() % 3)); break;
      case 6: go->SetActive(!go->activeSelf()); break;
      case 7:
        if (auto* b = dynamic_cast<BoxCollider*>(c)) b->size.x = b->size.x > 1.0f ? 0.8f : 1.6f;
        else if (auto* s = dynamic_cast<SphereCollider*>(c)) s->radius = s->radius > 0.4f ? 0.3f : 0.7f;
        break;
      case 8: w.Get<PhysicsWorld>().SetLayerCollision(int(rng() % 3), int(rng() % 3), rng() % 2 == 0); break;
      case 9: go->transform().SetParent(rng() % 2 ? &parents[rng() % parents.size()]->transform() : nullptr); break;
    }
  }
};

TEST(PhysicsContactModel, ContactsMatchTheRuleRecomputedFromScratchAfterEveryStep) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    Scene s(seed);
    for (int frame = 0; frame < 300; ++frame) {
      const int changes = int(s.rng() % 4);
      for (int k = 0; k < changes; ++k) s.Disturb();
      // Now and then a frame in which game time stands still: it must not lose a change.
      s.w.Step(frame % 17 == 5 ? 0.0 : 1.0 / 40.0);
      if (frame % 17 == 5) continue;
      ASSERT_EQ(s.ledger.open, Expected(s.w)) << "seed " << seed << " frame " << frame;
    }
  }
}

TEST(PhysicsContactModel, QueriesSeeAMoveMadeAfterTheStep) {
  World w;
  GameObject* ground = w.CreateObject("Ground");
  ground->AddComponent<BoxCollider>()->size = {1.0f, 0.2f, 1.0f};
  for (int i = 0; i < 4; ++i) w.Step(1.0 / 40.0);  // long enough to count as standing still
  auto& physics = w.Get<PhysicsWorld>();
  ASSERT_TRUE(physics.Raycast(Ray({0.0f, 2.0f, 0.0f}, Vector3::down()), 3.0f));
  // Moved within the query margin and raised: the ray meets it at its new height.
  ground->transform().SetPosition({0.1f, 0.5f, 0.0f});
  auto hit = physics.Raycast(Ray({0.0f, 2.0f, 0.0f}, Vector3::down()), 3.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0.6f, 1e-5f);
  // A layer changed after the step is seen at once.
  ground->SetLayer(5);
  EXPECT_FALSE(physics.Raycast(Ray({0.0f, 2.0f, 0.0f}, Vector3::down()), 3.0f, LayerMask(1u << 0)));
  EXPECT_TRUE(physics.Raycast(Ray({0.0f, 2.0f, 0.0f}, Vector3::down()), 3.0f, LayerMask(1u << 5)));
}

}  // namespace
