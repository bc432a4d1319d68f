#pragma once
// The battle world of the trap tests: the shipped tables, trap templates and sound table, a
// small map with a path put in a hand-made scene (the battle state with the whole-battle skill,
// the map controller and the trap spawner on objects of their own); the battle runs
// (IsPlaying). Enemies are bare actors standing where they are put.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapLinks.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "tests/support/BattleWorld.h"

namespace game::traptest {

using test::kDt;
using test::ShippedTables;

/// A 9 x 5 map with cell (x, y) at world (x, 0, y): walls around, a hole at (4, 2) and water at
/// (5, 2); one path along row 3 from (1, 3) to (7, 3).
inline const char* kTestMap = R"({
  "format": 1, "name": "TrapTest", "origin": [0, 0, 0],
  "rows": ["#########",
           "#.......#",
           "#...o~..#",
           "#.......#",
           "#########"],
  "born": [[1, 3]],
  "paths": [[[1, 3], [2, 3], [3, 3], [4, 3], [5, 3], [6, 3], [7, 3]]]
})";

class TrapWorld : public test::BattleWorld {
 public:
  /// Build the world; setup runs once the tables are in, before any manager reads them.
  explicit TrapWorld(const char* mapText = kTestMap, const std::function<void(TrapWorld&)>& setup = {})
      : BattleWorld({test::BattleSetup::Scene::None, 0x5eed}) {
    engine::RegisterEngineComponents();
    RegisterMapComponents();
    RegisterTrapComponents();
    UseTables(ShippedTables());
    if (setup) setup(*this);
    EXPECT_GE(InstallShippedTraps(), 5);
    LoadSounds();
    gm().StartGame();
    scene = world.CreateObject("SceneControl");
    sc = scene->AddComponent<SceneControl>();
    skill = sc->gameObject()->AddComponent<WholeBuffControl>();
    mc = world.CreateObject("MapControl")->AddComponent<MapControl>();
    // The controller builds the progress's current level when the scene starts; let that pass
    // and put the test's map in.
    world.Step(kDt);
    PutMap(mapText);
    traps = world.CreateObject("TrapSpawner")->AddComponent<TrapSpawner>();
    traps->InitTrapListInfo();
    sc->CurLevelGold = 10000;
    world.Get<engine::PhysicsWorld>().SyncTransforms();
  }

  /// Make a bare enemy standing at cell (x, y) at walking height, with hp hit points.
  EnemyBase* AddEnemy(int x, int y, float hp = 1000.0f,
                      EnemyVerticalState state = EnemyVerticalState::Ground) {
    return AddBareEnemy({static_cast<float>(x), 0.5f, static_cast<float>(y)}, hp, state);
  }

  TrapLinks& links() { return world.Get<TrapLinks>(); }
  NoviceGuideMgr& guide() { return world.Get<NoviceGuideMgr>(); }
  /// Give the world a UI manager with a plain guide tip and return the steps it is opened with,
  /// in order (for the tutorial tests).
  std::vector<int>& GuideTips() {
    if (!guideUi_) {
      UIScreenCatalog catalog;
      catalog.AddWindow(UIWindowID::Main, {});
      catalog.AddTip(UITipId::NoviceGuideTip, {});
      engine::GameObject* ui = world.CreateObject("UI");
      ui->SetActive(false);
      ui->AddComponent<engine::Canvas>();
      guideUi_ = ui->AddComponent<UIMgr>();
      catalog.BuildInto(ui->transform(), *guideUi_);
      ui->SetActive(true);
      guideUi_->FindTip(UITipId::NoviceGuideTip)->onParamChange.Add([this](ParamsPtr p) {
        if (p && p->kind() == Params::ParamKind::Int) guideTips_.push_back(p->GetInt());
      });
    }
    return guideTips_;
  }
  /// The battle's wave choice (made on the battle state's object on first use).
  WaveSelectCtrl& waveSelect() {
    if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world)) return *ctrl;
    return *sc->gameObject()->AddComponent<WaveSelectCtrl>();
  }
  engine::AudioSystem& audio() { return world.Get<engine::AudioSystem>(); }

 private:
  UIMgr* guideUi_ = nullptr;
  std::vector<int> guideTips_;
};

}  // namespace game::traptest
