// Cost of hit-testing and printing a busy screen: 20 panels of 25 buttons with labels.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/Canvas.h"
#include "engine/TextFrontEnd.h"
#include "engine/UIButton.h"
#include "engine/UIEventSystem.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace {

using namespace engine;

// Returns the new object so that callers can add further components to it; the UIRect is already
// there.
GameObject* Element(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject* go = parent->world().CreateObject(name, &parent->transform());
  auto* r = go->AddComponent<UIRect>();
  r->SetSize(size);
  r->SetAnchoredPosition(pos);
  return go;
}

void BuildBusyScreen(World& w) {
  GameObject* canvas = w.CreateObject("Main");
  canvas->AddComponent<Canvas>();
  for (int p = 0; p < 20; ++p) {
    // The panels share one position and size, so they lie exactly on top of each other, 20 deep at
    // any point they cover.
    GameObject* panel = Element(canvas, "Panel" + std::to_string(p), {0, 0}, {1000, 1800});
    panel->AddComponent<UIImage>();
    for (int b = 0; b < 25; ++b) {
      // Five columns 200 apart and five rows 300 apart, centred on the panel. Button 7 is column
      // 2, row 1, which gives (0, -300). b / 5 must stay an integer division to yield the row.
      GameObject* btn = Element(panel, "Btn" + std::to_string(b),
                                {static_cast<float>(b % 5) * 200 - 400, static_cast<float>(b / 5) * 300 - 600},
                                {180, 120});
      btn->AddComponent<UIImage>();
      btn->AddComponent<UIButton>();
      Element(btn, "Label", {0, 0}, {160, 80})->AddComponent<UIText>()->text = "Buy";
    }
  }
}

void BM_RaycastBusyScreen(benchmark::State& state) {
  World w;
  BuildBusyScreen(w);
  auto& ui = w.Get<UIEventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast({540, 960}));
}
BENCHMARK(BM_RaycastBusyScreen);

void BM_PrintBusyScreen(benchmark::State& state) {
  World w;
  BuildBusyScreen(w);
  std::ostringstream out;
  TextFrontEnd fe(w, out);
  // The front end gets a string stream, so the speed of a terminal does not enter the timing.
  for (auto _ : state) benchmark::DoNotOptimize(fe.ScreenText());
}
BENCHMARK(BM_PrintBusyScreen);

}  // namespace
