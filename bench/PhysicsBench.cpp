// Collision world cost on a battle-sized map: 20x20 ground cells, 200 trigger traps and 300
// moving chickens (spheres). One iteration is one full frame of the world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Layers.h"
#include "engine/LayerMask.h"
#include "engine/PhysicsWorld.h"
#include "engine/SphereCollider.h"
#include "engine/TriggerReceiver.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr int kMap = 20;
constexpr int kTraps = 200;
constexpr int kChickens = 300;

// Walks a circle around its own centre, so chickens keep crossing cells and traps.
class Walker : public Behaviour<Walker> {
 public:
  Vector3 centre{};
  float phase = 0.0f, speed = 1.0f, reach = 1.5f;

 protected:
  void Update() override {
    phase += speed * world().time().deltaTime;
    transform().SetPosition(centre + Vector3{std::cos(phase), 0.0f, std::sin(phase)} * reach);
  }
};

class Counter : public Behaviour<Counter>, public TriggerReceiver {
 public:
  int events = 0;
  void OnTriggerEnter(Collider*) override { ++events; }
  void OnTriggerStay(Collider*, float) override { ++events; }
  void OnTriggerExit(Collider*) override { ++events; }
};

std::unique_ptr<World> BuildBattle() {
  auto w = std::make_unique<World>();
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int x = 0; x < kMap; ++x)
    for (int z = 0; z < kMap; ++z) {
      GameObject* cell = w->CreateObject("Cell");
      cell->SetLayer(Layers::GroundUnit);
      cell->transform().SetPosition({float(x), 0.0f, float(z)});
      cell->AddComponent<BoxCollider>()->size = {1.0f, 0.2f, 1.0f};
    }
  // Traps on 200 distinct cells, their volumes standing on the ground (touching is no contact).
  std::vector<int> cells(kMap * kMap);
  for (int i = 0; i < kMap * kMap; ++i) cells[size_t(i)] = i;
  std::shuffle(cells.begin(), cells.end(), rng);
  for (int i = 0; i < kTraps; ++i) {
    GameObject* trap = w->CreateObject("Trap");
    trap->SetLayer(Layers::TrapBox);
    int cell = cells[size_t(i)];
    trap->transform().SetPosition({float(cell % kMap), 0.6f, float(cell / kMap)});
    auto* box = trap->AddComponent<BoxCollider>();
    box->size = {1.0f, 1.0f, 1.0f};
    box->isTrigger = true;
    trap->AddComponent<Counter>();
  }
  for (int i = 0; i < kChickens; ++i) {
    GameObject* chicken = w->CreateObject("Chicken");
    chicken->SetLayer(Layers::Enemy);
    chicken->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* walk = chicken->AddComponent<Walker>();
    walk->centre = {unit(rng) * (kMap - 1), 0.5f, unit(rng) * (kMap - 1)};
    walk->phase = unit(rng) * 6.28f;
    walk->speed = 0.5f + unit(rng) * 2.0f;
  }
  w->Step(1.0 / 40.0);
  return w;
}

void BM_PhysicsBattleFrame(benchmark::State& state) {
  auto w = BuildBattle();
  for (auto _ : state) w->Step(1.0 / 40.0);
  int events = 0;
  for (auto* c : w->FindObjectsOfType<Counter>()) events += c->events;
  state.counters["trigger_events_per_frame"] =
      benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsBattleFrame)->Unit(benchmark::kMicrosecond);

// Every chicken probes the cell under it once per frame, as the enemies do.
void BM_PhysicsGroundProbes(benchmark::State& state) {
  auto w = BuildBattle();
  auto& physics = w->Get<PhysicsWorld>();
  const LayerMask ground = LayerMask::GetMask("GroundUnit");
  auto walkers = w->FindObjectsOfType<Walker>();
  int hits = 0;
  for (auto _ : state) {
    for (Walker* c : walkers) {
      Vector3 p = c->transform().position();
      if (physics.Raycast(Ray({p.x, 2.0f, p.z}, Vector3::down()), 3.0f, ground)) ++hits;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(walkers.size()));
}
BENCHMARK(BM_PhysicsGroundProbes)->Unit(benchmark::kMicrosecond);

// The whole collision workload of a busy battle frame in one: the world's step with its trigger
// events, then every chicken's ground probe.
void BM_CollisionWorkload(benchmark::State& state) {
  auto w = BuildBattle();
  auto& physics = w->Get<PhysicsWorld>();
  const LayerMask ground = LayerMask::GetMask("GroundUnit");
  auto walkers = w->FindObjectsOfType<Walker>();
  auto counters = w->FindObjectsOfType<Counter>();
  auto events = [&] {
    long n = 0;
    for (auto* c : counters) n += c->events;
    return n;
  };
  const long before = events();
  int hits = 0;
  for (auto _ : state) {
    w->Step(1.0 / 40.0);
    for (Walker* c : walkers) {
      Vector3 p = c->transform().position();
      if (physics.Raycast(Ray({p.x, 2.0f, p.z}, Vector3::down()), 3.0f, ground)) ++hits;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["events_per_frame"] =
      benchmark::Counter(double(events() - before), benchmark::Counter::kAvgIterations);
  state.counters["ground_hits_per_frame"] =
      benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CollisionWorkload)->Unit(benchmark::kMicrosecond);

}  // namespace
