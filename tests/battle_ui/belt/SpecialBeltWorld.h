#pragma once
// A sample battle world that prepares special levels as the special-level dialog does and shows
// the battle window's conveyor belt.
#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/life/BattleLife.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapProp.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/traps2/NewTrapSpawner.h"
#include "battle/traps2/NewTrap_FlyBoom.h"
#include "battle/traps2/NewTrap_ShootCannon.h"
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
#include "tests/battle/life/SampleBattleWorld.h"

namespace game::test {

class SpecialBeltWorld : public SampleBattleWorld {
 public:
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

  /// Give a prepared chapter-1 level what its scene would carry: a shot-item spawner with a
  /// flying bomb of each kind (its volume reaches the lane beside the cannon's row), the map's
  /// cannon props armed as cannons, and a camera looking down on the map. Return the cannons.
  int ArmChapterOne() {
    auto* items = world.CreateObject("NewTrapSpawner")->AddComponent<NewTrapSpawner>();
    for (NewTrapEnum kind : {NewTrapEnum::SmallBoom, NewTrapEnum::BigBoom, NewTrapEnum::RollingStone,
                             NewTrapEnum::IceBoom}) {
      engine::GameObject* t = world.CreateTemplate("Bomb" + std::to_string(static_cast<int>(kind)));
      t->SetLayer(engine::Layers::TrapBox);
      auto* bomb = t->AddComponent<NewTrap_FlyBoom>();
      bomb->m_TrapEnum = kind;
      bomb->damage = 1000.0f;
      bomb->moveSpeed = 6.0f;
      engine::GameObject* vol = world.CreateObject("Volume", &t->transform());
      vol->SetLayer(engine::Layers::TrapBox);
      auto* box = vol->AddComponent<engine::BoxCollider>();
      box->isTrigger = true;
      box->size = {0.8f, 3.0f, 3.0f};
      bomb->trigger_rayCast = bomb->trigger_hurt = vol->AddComponent<TrapTrigger>();
      items->newTrapTemplateList.emplace_back(t);
    }
    int cannons = 0;
    for (MapProp* prop : world.FindObjectsOfType<MapProp>()) {
      if (prop->kind != "Cannon") continue;
      prop->gameObject()->SetLayer(engine::Layers::ShootCannon);
      prop->gameObject()->AddComponent<engine::BoxCollider>();
      prop->gameObject()->AddComponent<NewTrap_ShootCannon>()->shootDirection =
          static_cast<DirectionType>(prop->direction);
      ++cannons;
    }
    if (!engine::Camera::Main(world)) {
      engine::GameObject* cam = world.CreateObject("Camera");
      cam->SetTag("MainCamera");
      cam->AddComponent<engine::Camera>();
      cam->transform().SetPosition({0, 20, -11});
      cam->transform().SetEulerAngles({60, 0, 0});
    }
    return cannons;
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
