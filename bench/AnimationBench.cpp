#include <benchmark/benchmark.h>

#include <string>

#include "engine/Animation.h"
#include "engine/AnimationSystem.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A wave's worth of chickens: each walks a looping clip, now and then plays a one-off hit clip
// with a queued return to walking, and carries a looping particle effect.
void BuildFlock(World& w, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* go = w.CreateObject("Chicken" + std::to_string(i));
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip("Walk", 1.0f, WrapMode::Loop);
    anim->AddClip("Pain", 0.4f, WrapMode::Once);
    anim->AddClip("Appearance", 0.8f, WrapMode::Once);
    anim->Play("Walk");
    anim->onClipEnd.Add([anim](const std::string&) { anim->CrossFadeQueued("Walk", 0.1f); });
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->SetEmissionRate(20.0f);
    fx->SetStartLifetime(0.5f);
  }
}

}  // namespace

// One animation-system step (2,000 animated objects with particles), nothing else in the frame.
static void BM_Step2000AnimatedObjectsWithParticles(benchmark::State& state) {
  World w;
  BuildFlock(w, 2000);
  AnimationSystem& sys = w.Get<AnimationSystem>();
  auto anims = w.FindObjectsOfType<Animation>();
  int frame = 0;
  for (auto _ : state) {
    // Every frame a few chickens get hit: cross-fades and clip ends stay in the measured work.
    for (int k = 0; k < 20; ++k) anims[(frame * 20 + k) % anims.size()]->CrossFade("Pain", 0.1f);
    sys.Step(1.0f / 40.0f, 1.0f / 40.0f);
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Step2000AnimatedObjectsWithParticles);

// A whole world frame with the same 2,000 objects (the hook runs in the tween phase).
static void BM_WorldFrame2000AnimatedObjects(benchmark::State& state) {
  World w;
  BuildFlock(w, 2000);
  w.Step(1.0 / 40);
  for (auto _ : state) w.Step(1.0 / 40);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldFrame2000AnimatedObjects);
