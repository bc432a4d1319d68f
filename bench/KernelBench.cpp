#include <benchmark/benchmark.h>

#include "engine/World.h"

using namespace engine;

namespace {

class Spinner : public Behaviour<Spinner> {
 public:
  float angle = 0.0f;

 protected:
  void Start() override { StartRoutine(Tick(this)); }
  void Update() override {
    angle += 90.0f * Time::deltaTime();
    transform().SetLocalRotation(Quaternion::Yaw(angle));
  }

 private:
  static Routine Tick(Spinner* self) {
    for (;;) {
      co_await WaitSeconds(0.1);
      self->angle = Mathf::WrapAngle(self->angle);
    }
  }
};

}  // namespace

// One frame of a scene with 1,000 objects, each with an updating component and a running routine.
static void BM_FrameWith1000Objects(benchmark::State& state) {
  World w;
  for (int i = 0; i < 1000; ++i) w.CreateObject("o" + std::to_string(i))->AddComponent<Spinner>();
  w.Step(1.0 / 40);
  for (auto _ : state) w.Step(1.0 / 40);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWith1000Objects);

// Instantiating and destroying a small template tree (the pool's worst case).
static void BM_InstantiateDestroy(benchmark::State& state) {
  World w;
  GameObject* t = w.CreateTemplate("t");
  for (int i = 0; i < 4; ++i) w.CreateObject("c", &t->transform())->AddComponent<Spinner>();
  for (auto _ : state) {
    GameObject* g = w.Instantiate(*t);
    w.Destroy(g);
    w.Step(1.0 / 40);
  }
}
BENCHMARK(BM_InstantiateDestroy);
