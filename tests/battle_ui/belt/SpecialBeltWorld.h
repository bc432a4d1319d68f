#pragma once
// The shipped battle world, preparing special levels as the special-level dialog does and showing
// the battle window's conveyor belt.
#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/life/BattleLife.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapProp.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_FlyBoom.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/ui/UIMgr.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/UIRect.h"
#include "tests/support/BattleWorld.h"

namespace game::test {

class SpecialBeltWorld : public BattleWorld {
 public:
  SpecialBeltWorld() : BattleWorld(BattleSetup::Shipped()) {}

  /// Prepare special level id and show the battle window; true when the belt was set up.
  bool PrepareSpecial(int id) {
    SceneControl& scene = BattlePreparation::EnsureBattleScene(world);
    MapControl* mc = MapControl::Instance(world);
    TrapSpawner* traps = TrapSpawner::Instance(world);
    if (!mc || !traps) return false;
    scene.ClearScene();
    scene.IsSpecialLevel = true;
    scene.IsEndlessLevel = false;
    traps->InitTrapListInfo();
    scene.CurLevelPro = id;
    mc->CreateMapPro(id);
    if (WaveSelectCtrl* waves = WaveSelectCtrl::Instance(world)) waves->ResetList();
    if (BattleLife* life = BattleLife::Instance(world)) life->ResetOutcome();
    const bool wasShown = ui().GetNewUIWindow(UIWindowID::Playing) != nullptr;
    ui().ChangeWindow(UIWindowID::Playing);
    if (PlayWindow* pw = PlayWindow::Instance(world); wasShown && pw) pw->InitData();
    return belt() != nullptr && mc->m_MapClip;
  }

  /// Give the world a main camera looking down on the map, as the device's screen would: the
  /// battle scene made here has none, and a finger's drag aims through it.
  void EnsureCamera() {
    if (engine::Camera::Main(world)) return;
    engine::GameObject* cam = world.CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetPosition({0, 20, -11});
    cam->transform().SetEulerAngles({60, 0, 0});
  }

  /// A prepared chapter-1 level: the shipped content has armed the map's cannons; add the
  /// camera a drag aims through and return the number of cannons.
  int ArmChapterOne() {
    EnsureCamera();
    return static_cast<int>(world.FindObjectsOfType<NewTrap_ShootCannon>().size());
  }

  TrapBeltControl* belt() { return TrapBeltControl::Instance(world); }
  /// Return the belt cards' x positions, left to right.
  std::vector<float> Xs() {
    std::vector<float> xs;
    for (const auto& r : belt()->trapList)
      if (const engine::GameObject* go = r.Get()) xs.push_back(go->GetComponent<engine::UIRect>()->anchoredPosition().x);
    return xs;
  }
};

}  // namespace game::test
