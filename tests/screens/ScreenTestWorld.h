#pragma once
// The base of the screens' test worlds: a world with in-memory settings, 1/40 s frames, and the
// UI root that holds the UI manager with a catalog's screens.
#include <string>

#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game::test {

class ScreenTestWorld {
 public:
  static constexpr double kDt = 1.0 / 40.0;

  ScreenTestWorld() { world.SetSettings(engine::MakeMemorySettingsStore()); }

  /// Mount the catalog's screens under a new root "UI" with its UI manager; return the manager.
  /// The root is built inactive, as the game scene does: the manager collects its screens on waking.
  static UIMgr* MountUI(engine::World& w, UIScreenCatalog& catalog) {
    engine::GameObject* root = w.CreateObject("UI");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    UIMgr* mgr = root->AddComponent<UIMgr>();
    catalog.BuildInto(root->transform(), *mgr);
    root->SetActive(true);
    return mgr;
  }
  /// Mount the catalog's screens into this world (see above).
  void MountUI(UIScreenCatalog& catalog) { ui = MountUI(world, catalog); }

  /// Step the world for s seconds of 1/40 s frames.
  void Run(double s) {
    for (double t = 0; t < s - 1e-9; t += kDt) world.Step(kDt);
  }

  /// True when the object at path is active in the hierarchy.
  bool Shown(const std::string& path) const {
    engine::GameObject* go = world.Find(path);
    return go && go->activeInHierarchy();
  }

  engine::World world;
  UIMgr* ui = nullptr;
};

}  // namespace game::test
