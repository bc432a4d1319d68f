/*
 * Builds a small world whose UI holds a main window and whatever screens the test's callback
 * registers. The root stays inactive while it is filled and is switched on last. Tests then open
 * tips through mgr, let time pass with Run and fetch a tip with Tip, which gives null for another
 * type.
 */
#pragma once
// A UI root with the battle tips of the game's catalogue, stepped at 1/40 s.
#include <functional>
#include <string>

#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "engine/World.h"

namespace game::tips_test {

constexpr double kDt = 1.0 / 40.0;

struct TipsUI {
  explicit TipsUI(const std::function<void(UIScreenCatalog&)>& add) {
    UIScreenCatalog catalog;
    catalog.AddWindow(UIWindowID::Main, {});
    add(catalog);
    engine::GameObject* ui = world.CreateObject("UI");
    ui->SetActive(false);
    ui->AddComponent<engine::Canvas>();
    mgr = ui->AddComponent<UIMgr>();
    catalog.BuildInto(ui->transform(), *mgr);
    ui->SetActive(true);
  }
  // The tiny margin keeps rounding in the summed time from adding a frame: 0.2 s is exactly 8
  // frames.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kDt) world.Step(kDt);
  }
  template <class T>
  T* Tip(UITipId id) { return dynamic_cast<T*>(mgr->FindTip(id)); }

  engine::World world;
  UIMgr* mgr = nullptr;
};

}  // namespace game::tips_test
