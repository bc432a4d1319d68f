// Cost of one tween pass with many live tweens (a busy battle: enemies, coins, UI pulses).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A power of two, so the step is exact in a float and adds no rounding of its own.
constexpr float kDt = 1.0f / 32;

// 5,000 endless transform tweens on 5,000 objects.
void BM_StepTransformTweens(benchmark::State& state) {
  World w;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* go = w.CreateObject("t");
    // Durations run from 0.5 s to about 5.5 s in steps of a millisecond, which spreads the turning
    // points over many updates instead of having all tweens turn in one.
    Tweens::DoLocalMove(go->transform(), {1.0f * i, 2, 3}, 0.5f + 0.001f * i)
        ->SetLoops(-1, LoopType::Yoyo);
  }
  TweenManager& m = w.Get<TweenManager>();
  for (auto _ : state) m.Update(kDt, kDt);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepTransformTweens)->Arg(5000);

// 5,000 endless getter/setter float tweens (UI fills and alphas).
void BM_StepFieldTweens(benchmark::State& state) {
  World w;
  const int n = static_cast<int>(state.range(0));
  // Sized once and not resized afterwards: the lambdas below keep raw pointers to its elements,
  // which a reallocation would leave dangling.
  std::vector<float> values(static_cast<size_t>(n));
  GameObject* owner = w.CreateObject("ui");
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Tweens::DoFloat(owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.3f)
        ->SetLoops(-1, LoopType::Restart)->SetUpdate(true);
  }
  TweenManager& m = w.Get<TweenManager>();
  for (auto _ : state) m.Update(kDt, kDt);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepFieldTweens)->Arg(5000);

// 1,000 endless sequences of 5 steps each (5,000 tweens driven through sequences).
void BM_StepSequences(benchmark::State& state) {
  World w;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Transform& t = w.CreateObject("s")->transform();
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::DoScale(t, 1.2f, 0.2f))
        ->Append(Tweens::DoScale(t, 0.9f, 0.1f))
        ->Append(Tweens::DoLocalRotateZ(t, 5.0f, 0.05f))
        ->Append(Tweens::DoLocalRotateZ(t, 0.0f, 0.05f))
        ->Append(Tweens::DoScale(t, 1.0f, 0.05f));
    // The loop is set on the sequence and not on its steps, so the whole chain repeats. One round
    // lasts 0.45 s, about 14 updates, and ends at scale 1 and angle 0.
    seq->SetLoops(-1);
  }
  TweenManager& m = w.Get<TweenManager>();
  for (auto _ : state) m.Update(kDt, kDt);
  // Counts all five steps of a sequence as items, although appended steps run one after another.
  state.SetItemsProcessed(state.iterations() * n * 5);
}
BENCHMARK(BM_StepSequences)->Arg(1000);

}  // namespace
