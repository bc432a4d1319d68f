#include <benchmark/benchmark.h>

#include <vector>

#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

// A template like a hit effect: a root with two children.
engine::GameObject* MakeEffect(engine::World& w) {
  engine::GameObject* t = w.CreateTemplate("HitEffect");
  w.CreateObject("Sparks", &t->transform());
  w.CreateObject("Smoke", &t->transform());
  return t;
}

}  // namespace

// Hand one idle copy out and return it: the steady state of a battle's effects.
static void BM_PoolHandOutAndReturn(benchmark::State& state) {
  engine::World w;
  engine::GameObject* effect = MakeEffect(w);
  engine::GameObject* parent = w.CreateObject("Battle");
  game::PoolManager& pools = game::PoolManager::Instance();
  pools.RecycleObject(pools.GetObject(effect));
  for (auto _ : state) {
    engine::GameObject* go = pools.GetObject(effect, &parent->transform());
    go->SetActive(true);
    pools.RecycleObject(go);
  }
}
BENCHMARK(BM_PoolHandOutAndReturn);

// A burst of sixty copies out and back (a full pool), per iteration.
static void BM_PoolBurstOfSixty(benchmark::State& state) {
  engine::World w;
  engine::GameObject* effect = MakeEffect(w);
  engine::GameObject* parent = w.CreateObject("Battle");
  game::PoolManager& pools = game::PoolManager::Instance();
  std::vector<engine::GameObject*> out;
  out.reserve(60);
  for (int i = 0; i < 60; ++i) out.push_back(pools.GetObject(effect));
  for (auto* go : out) pools.RecycleObject(go);
  for (auto _ : state) {
    out.clear();
    for (int i = 0; i < 60; ++i) {
      engine::GameObject* go = pools.GetObject(effect, &parent->transform());
      go->SetActive(true);
      out.push_back(go);
    }
    for (auto* go : out) pools.RecycleObject(go);
  }
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_PoolBurstOfSixty);
