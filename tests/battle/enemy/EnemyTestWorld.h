#pragma once
// A battle scene with a map for enemy tests: the battle state, the map controller and a built
// 10 x 10 map with water, a hole and a wall, a running battle, and a test chicken template
// (100 hit points, speed 1, the clips the actor plays). Enemies are spawned straight onto the
// spawner's live list, as the spawner does, and frames are stepped at 1/32 s.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyComponents.h"
#include "battle/enemy/EnemySpawner.h"
#include "core/services/PoolManager.h"
#include "core/services/ServiceComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/TemplateLoader.h"
#include "tests/battle/BattleTestWorld.h"

namespace game::test {

/// Origin (0, 0, 0), so cell (x, y) lies at world (x, 0, y). Path 0 runs along row 1 from (0, 1)
/// to (9, 1); path 1 is (0, 7) -> (9, 7). Water at (2, 4), a hole at (3, 4), a wall at (5, 2).
inline constexpr std::string_view kEnemyMap = R"({
  "name": "EnemyGrid",
  "origin": [0, 0, 0],
  "rows": [
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..~o......",
    "..........",
    ".....#....",
    "..........",
    ".........."
  ],
  "born": [[0, 1], [0, 7]],
  "paths": [[[0, 1], [1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1], [8, 1], [9, 1]],
            [[0, 7], [9, 7]]],
  "house": [9, 5]
})";

/// The test chicken: 100 hit points, speed 1, face variants, feathers, no breakable parts.
inline constexpr std::string_view kTestChicken = R"({
  "name": "TestChicken", "layer": "Enemy",
  "components": [
    {"type": "EnemyBase", "totalHp": 100, "moveSpeed": 1, "m_anim": "Model", "m_Mode": "Model",
     "m_springEffectTf": "Fx", "m_featherEffect": "Effects/Feather",
     "m_continueFeatherEffect": "Effects/FeatherLong", "normalMat": "Normal", "fireMat": "Fire",
     "boomBlackMat": "Black", "animalMat": "Animal", "frozenMat": "Frozen",
     "ghostMaterial": "Ghost", "normalMode": "Model/Face", "otherMode": "Model/Hurt"},
    {"type": "SphereCollider", "radius": 0.3, "center": [0, 0, 0]}
  ],
  "children": [
    {"name": "Model",
     "components": [{"type": "Animation", "playAutomatically": false,
                     "clips": ["Appearance", "Walk", "Pain", "Jump"],
                     "clipLengths": [1, 0.8, 0.5, 0.6], "clipWrapModes": [0, 1, 0, 1]}],
     "children": [{"name": "Body", "components": [{"type": "Renderer", "kind": 1}]},
                  {"name": "Face"}, {"name": "Hurt", "active": false}]},
    {"name": "Fx", "position": [0, 0.5, 0]},
    {"name": "Effects", "active": false,
     "children": [{"name": "Feather", "components": [{"type": "PoolObject", "lifeTime": 0.5}]},
                  {"name": "FeatherLong", "components": [{"type": "PoolObject", "lifeTime": 0.5}]}]}
  ]
})";

/// Build a template from JSON text; fails the test when it does not load.
inline engine::GameObject* LoadTemplate(engine::World& world, std::string_view text) {
  engine::RegisterEngineComponents();
  RegisterServiceComponents();
  RegisterEnemyComponents();
  engine::TemplateLoadOptions opts;
  opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
  std::string error;
  engine::GameObject* t = engine::TemplateLoader::LoadText(world, text, &error, opts);
  EXPECT_TRUE(t) << error;
  return t;
}

class EnemyWorld {
 public:
  explicit EnemyWorld(std::string_view chicken = kTestChicken) {
    b.AddMap(kEnemyMap);
    b.AddLevel(1, "EnemyGrid");
    b.sc->CurLevel = 1;
    b.mc->CreateMap(1);
    map = b.mc->m_MapClip.Get();
    spawner = b.mc->m_EnemySpawner.Get();
    EXPECT_TRUE(map && spawner);
    b.mc->m_hurtLevel = {{HurtLevel::Level::Normal, 1.0f},
                         {HurtLevel::Level::Medium, 2.0f},
                         {HurtLevel::Level::ULtra, 3.0f}};
    b.sc->m_TotalLevelHp = b.sc->CurLevelHp = 10;
    b.sc->CurLevelGold = 0;
    chickenTemplate = LoadTemplate(b.world, chicken);
    b.world.Get<engine::PhysicsWorld>();
    b.gm().StartGame();
  }

  /// Return an enemy row.
  static EnemyInfo Row(int enemyId = 1, EnemyType type = EnemyType::Normal,
                       EnemyVerticalState state = EnemyVerticalState::Ground) {
    EnemyInfo info;
    info.enemyId = enemyId;
    info.enemyType = type;
    info.normalState = state;
    return info;
  }

  /// Return the walking position over a cell.
  static engine::Vector3 At(float x, float y) { return {x, 0.5f, y}; }

  /// Spawn an enemy of a template at a position, put it on the live list and set it up.
  EnemyBase* Spawn(engine::Vector3 pos, const EnemyInfo& info = Row(), int wayId = 0,
                   int pointId = 0, bool isNormal = true, float speedUp = 1.0f, float hpUp = 1.0f,
                   engine::GameObject* templ = nullptr) {
    engine::GameObject* go = b.world.Get<PoolManager>().GetObject(templ ? templ : chickenTemplate,
                                                                  &spawner->transform());
    go->transform().SetPosition(pos);
    go->SetActive(true);
    spawner->enemyList.emplace_back(go);
    auto* e = go->GetComponent<EnemyBase>();
    e->InitData(wayId, speedUp, hpUp, info, pointId, isNormal);
    return e;
  }

  /// Spawn at the start of path 0 and let the appearance end.
  EnemyBase* Walker(const EnemyInfo& info = Row()) {
    EnemyBase* e = Spawn(At(0, 1), info);
    e->FinishAppenceBehaviour();
    return e;
  }

  /// True while the enemy is on the spawner's live list.
  bool Live(const EnemyBase* e) const {
    for (const auto& r : spawner->enemyList)
      if (r.Get() == e->gameObject()) return true;
    return false;
  }

  void Step(int frames = 1) { b.Step(frames); }
  void Seconds(double s) { Step(static_cast<int>(s * 32.0 + 0.5)); }

  BattleWorld b;
  MapClip* map = nullptr;
  EnemySpawner* spawner = nullptr;
  engine::GameObject* chickenTemplate = nullptr;
};

}  // namespace game::test
