// Cost of opening and closing a dialog by id: the plain show/hide with its parameter, and the
// whole pop-in and pop-out animation played frame by frame.
#include <benchmark/benchmark.h>

#include "core/services/Factory.h"
#include "core/ui/DlgAction.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace {

using game::UIDlgId;

// A game-like UI: two windows, all 14 dialogs with a panel of 20 labelled buttons, 26 tips.
game::UIMgr& BuildUI(engine::World& world) {
  game::UIScreenCatalog catalog;
  catalog.AddWindow(game::UIWindowID::Main, {});
  catalog.AddWindow(game::UIWindowID::Playing, {});
  for (int id = 1; id <= 14; ++id)
    catalog.AddDlg(static_cast<UIDlgId>(id), [](engine::GameObject& root) {
      engine::GameObject* panel = game::UILayout::Element(root, "Panel", {0, 0}, {900, 1200});
      for (int b = 0; b < 20; ++b)
        game::UILayout::Button(*panel, "Btn" + std::to_string(b),
                               {static_cast<float>(b % 4) * 200 - 300, static_cast<float>(b / 4) * 200 - 400},
                               {180, 120}, "Buy");
      root.AddComponent<game::DlgAction>()->target = &panel->transform();
    });
  for (int id = 1; id <= 26; ++id) catalog.AddTip(static_cast<game::UITipId>(id), {});
  engine::GameObject* ui = world.CreateObject("UI");
  ui->SetActive(false);
  ui->AddComponent<engine::Canvas>();
  auto* mgr = ui->AddComponent<game::UIMgr>();
  catalog.BuildInto(ui->transform(), *mgr);
  ui->SetActive(true);
  return *mgr;
}

void BM_ShowAndHideDialog(benchmark::State& state) {
  engine::World world;
  world.Get<engine::TweenManager>();
  game::UIMgr& mgr = BuildUI(world);
  auto param = game::Params::Factory::Create(7);
  for (auto _ : state) {
    mgr.ShowDlg(UIDlgId::ChestDlg, param);
    mgr.HideDlg(UIDlgId::ChestDlg);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowAndHideDialog);

// One open-and-close cycle as a player sees it: show, 0.35 s of pop-in, pop-out until closed.
void BM_DialogPopInAndOut(benchmark::State& state) {
  engine::World world;
  world.Get<engine::TweenManager>();
  game::UIMgr& mgr = BuildUI(world);
  engine::GameObject* dlg = mgr.FindDlg(UIDlgId::ChestDlg)->gameObject();
  auto* action = dlg->GetComponent<game::DlgAction>();
  constexpr double kDt = 1.0 / 40.0;
  for (auto _ : state) {
    mgr.ShowDlg(UIDlgId::ChestDlg);
    for (int i = 0; i < 16; ++i) world.Step(kDt);
    action->Hide();
    for (int i = 0; i < 16 && dlg->activeSelf(); ++i) world.Step(kDt);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DialogPopInAndOut);

}  // namespace
