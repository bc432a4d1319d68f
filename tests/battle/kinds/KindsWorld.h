#pragma once
// The hand-made battle world on a wide map for the enemy kinds' tests: 24 x 10 cells from
// origin (0, 0, 0), so cell (x, y) lies at world (x, 0, y). Path 0 runs through every cell of
// row 1 from (0, 1) to (23, 1); path 1 likewise along row 8. Water at (2, 4) and (2, 6), a hole at (3, 4), walls at
// (5, 2) and (8, 5). Enemy rows and the test chicken template are registered with the
// configuration, so the spawner can make enemies by id (ids 1, 7, 10, 11 and the boss 20).
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/kinds/EnemyMotion.h"
#include "battle/kinds/KindComponents.h"
#include "engine/BoxCollider.h"
#include "core/config/EnemyConfig.h"
#include "core/data/EnemyDataMgr.h"
#include "engine/PhysicsWorld.h"
#include "tests/support/BattleWorld.h"

namespace game::test {

inline constexpr std::string_view kKindsMap = R"({
  "name": "KindsGrid",
  "origin": [0, 0, 0],
  "rows": [
    "........................",
    "........................",
    "........................",
    "..~.....................",
    "........#...............",
    "..~o....................",
    "........................",
    ".....#..................",
    "........................",
    "........................"
  ],
  "born": [[0, 1], [0, 8]],
  "paths": [[[0, 1], [1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1], [8, 1], [9, 1], [10, 1], [11, 1], [12, 1], [13, 1], [14, 1], [15, 1], [16, 1], [17, 1], [18, 1], [19, 1], [20, 1], [21, 1], [22, 1], [23, 1]],
            [[0, 8], [1, 8], [2, 8], [3, 8], [4, 8], [5, 8], [6, 8], [7, 8], [8, 8], [9, 8], [10, 8], [11, 8], [12, 8], [13, 8], [14, 8], [15, 8], [16, 8], [17, 8], [18, 8], [19, 8], [20, 8], [21, 8], [22, 8], [23, 8]]],
  "house": [23, 5]
})";

/// The test chicken with a motion component.
inline constexpr std::string_view kMotionChicken = R"({
  "name": "MotionChicken", "layer": "Enemy",
  "components": [
    {"type": "EnemyBase", "totalHp": 100, "moveSpeed": 1, "m_anim": "Model", "m_Mode": "Model"},
    {"type": "EnemyMotion"},
    {"type": "SphereCollider", "radius": 0.3, "center": [0, 0, 0]}
  ],
  "children": [
    {"name": "Model",
     "components": [{"type": "Animation", "playAutomatically": false,
                     "clips": ["Appearance", "Walk", "Pain", "Jump", "Jumping", "Drop", "Skill",
                               "Idle", "Summon"],
                     "clipLengths": [1, 0.8, 0.5, 0.6, 0.5, 0.5, 1, 1, 1],
                     "clipWrapModes": [0, 1, 0, 1, 0, 0, 0, 1, 0]}]}
  ]
})";

class KindsWorld : public BattleWorld {
 public:
  explicit KindsWorld(std::string_view chicken = kMotionChicken) {
    RegisterKindComponents();
    AddMap(kKindsMap);
    LevelInfo& row = AddLevel(1, "KindsGrid");
    row.goldPercent = 1.5f;
    sc->CurLevel = 1;
    mc->CreateMap(1);
    EXPECT_TRUE(map() && spawner());
    mc->m_hurtLevel = {{HurtLevel::Level::Normal, 1.0f}};
    sc->m_TotalLevelHp = sc->CurLevelHp = 10;
    chickenTemplate = LoadTemplate(world, chicken);
    world.Get<engine::PhysicsWorld>();
    // Enemies by id for the spawner's InitEnemy (summons, totems, the chicken car).
    auto enemies = std::make_shared<EnemyConfig>();
    for (auto [id, type] : {std::pair{1, EnemyType::Normal}, std::pair{7, EnemyType::Normal},
                            std::pair{10, EnemyType::Special}, std::pair{11, EnemyType::Special},
                            std::pair{20, EnemyType::Boss}}) {
      EnemyInfo info = Row(id, type);
      info.index = id;
      info.modeDifficultyId = 1;
      info.enemyName = std::string(chickenTemplate->name());
      enemies->_list.push_back(info);
      world.Get<EnemyDataMgr>().AddEnemy(id);
    }
    enemies->initDict();
    config->_enemyConfig = enemies;
    config->_enemyModeListConfig.Reset({ModeObject::Of(chickenTemplate)}, false);
    spawner()->InitConfig();
    // Walls stand two units high, so probes at height 1 meet them squarely.
    for (const auto& r : map()->wallList)
      if (auto* box = r ? r->GetComponent<engine::BoxCollider>() : nullptr) {
        box->size = {1.0f, 2.0f, 1.0f};
        box->center = {0.0f, 1.0f, 0.0f};
      }
    gm().StartGame();
    Step();
  }

  /// Spawn an enemy on a cell centre (walking height), counted in the wave, appearance ended.
  EnemyBase* Spawn(float x, float y, EnemyType type = EnemyType::Normal,
                   engine::GameObject* templ = nullptr, int wayId = 0) {
    EnemySpawner* s = spawner();
    engine::GameObject* go = world.Get<PoolManager>().GetObject(templ ? templ : chickenTemplate, &s->transform());
    go->transform().SetPosition({x, 0.5f, y});
    go->SetActive(true);
    s->enemyList.emplace_back(go);
    ++s->totalEnemyNumber;
    ++s->curAllWaveEnemyN;
    auto* e = go->GetComponent<EnemyBase>();
    e->InitData(wayId, 1.0f, 1.0f, Row(1, type), 0, false);
    e->FinishAppenceBehaviour();
    return e;
  }

  /// Make a trap of a card facing a direction on a cell (put on its piece without a fit check).
  TrapBox* Trap(TrapEnum card, float x, float y, DirectionType dir, float displacement = 0.0f,
                float damage = 0.0f) {
    engine::GameObject* go = world.CreateObject("Trap");
    go->transform().SetPosition({x, 0.5f, y});
    TrapBox* t = go->AddComponent<TrapBox>();
    t->m_Struct = {TrapType::Ground_1, dir, 1, HurtType::Once};
    t->m_TrapInfo.trapEnum = card;
    t->m_TrapInfo.displacement = displacement;
    t->m_TrapInfo.damage = damage;
    if (GroundUnit* g = Cell(x, y)) {
      g->trapList.emplace_back(t);
      t->curGroundUnit = g;
    }
    return t;
  }

  engine::GameObject* chickenTemplate = nullptr;
};

}  // namespace game::test
