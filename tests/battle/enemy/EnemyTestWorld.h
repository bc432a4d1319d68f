#pragma once
// The hand-made battle world for the enemy tests: a built 10 x 10 map with water, a hole and a
// wall, a running battle, and a test chicken template (100 hit points, speed 1, the clips the
// actor plays).
#include <string_view>

#include "engine/PhysicsWorld.h"
#include "tests/support/BattleWorld.h"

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

class EnemyWorld : public BattleWorld {
 public:
  explicit EnemyWorld(std::string_view chicken = kTestChicken) {
    BuildMap(kEnemyMap);
    mc->m_hurtLevel = {{HurtLevel::Level::Normal, 1.0f},
                       {HurtLevel::Level::Medium, 2.0f},
                       {HurtLevel::Level::ULtra, 3.0f}};
    sc->m_TotalLevelHp = sc->CurLevelHp = 10;
    sc->CurLevelGold = 0;
    chickenTemplate = LoadTemplate(world, chicken);
    world.Get<engine::PhysicsWorld>();
    gm().StartGame();
  }

  /// Return the walking position over a cell.
  static engine::Vector3 At(float x, float y) { return {x, 0.5f, y}; }

  /// Spawn an enemy (the test chicken unless templ) at a position and set it up.
  EnemyBase* Spawn(engine::Vector3 pos, const EnemyInfo& info = Row(), int wayId = 0,
                   int pointId = 0, bool isNormal = true, float speedUp = 1.0f, float hpUp = 1.0f,
                   engine::GameObject* templ = nullptr) {
    return SpawnEnemy(templ ? templ : chickenTemplate, pos, info, wayId, pointId, isNormal, speedUp, hpUp);
  }

  /// Spawn at the start of path 0 and let the appearance end.
  EnemyBase* Walker(const EnemyInfo& info = Row()) {
    EnemyBase* e = Spawn(At(0, 1), info);
    e->FinishAppenceBehaviour();
    return e;
  }

  engine::GameObject* chickenTemplate = nullptr;
};

}  // namespace game::test
