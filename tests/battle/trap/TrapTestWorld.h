#pragma once
// A battle world for the trap tests: the shipped tables and trap templates, a small map with a
// path, the map controller, the trap spawner, the battle state and the sound service; the battle
// runs (IsPlaying) and is stepped at 1/32 s. Enemies are bare actors standing where they are put.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapComponents.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapComponents.h"
#include "battle/trap/TrapLibrary.h"
#include "battle/trap/TrapLinks.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentChecker.h"
#include "core/data/DataTables.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/AudioClipLibrary.h"
#include "engine/AudioSystem.h"
#include "engine/BoxCollider.h"
#include "engine/Canvas.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace game::traptest {

constexpr double kDt = 1.0 / 32.0;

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

/// The shipped tables, read once per test run.
inline const ConfigTables& ShippedTables() {
  static const ConfigTables tables = [] {
    ContentChecker reader;
    EXPECT_TRUE(reader.LoadFolder("content/tables"));
    return reader.tables();
  }();
  return tables;
}

class TrapWorld {
 public:
  /// Build the world; setup runs once the tables are in, before any manager reads them.
  explicit TrapWorld(const char* mapText = kTestMap, const std::function<void(TrapWorld&)>& setup = {}) {
    engine::RegisterEngineComponents();
    RegisterMapComponents();
    RegisterTrapComponents();
    // Tables and templates.
    config = &ConfigAssetsMgr::Instance(world);
    const ConfigTables& t = ShippedTables();
    config->_levelConfig = t.levelConfig;
    config->_levelConfigPro = t.levelConfigPro;
    config->_trapConfig = t.trapConfig;
    config->_trapConfigPro = t.trapConfigPro;
    config->_waveSelectConfig = t.waveSelectConfig;
    config->_trapSkillConfig = t.trapSkillConfig;
    config->_deBuffConfig = t.deBuffConfig;
    config->_enemyConfig = t.enemyConfig;
    config->_batchConfig = t.batchConfig;
    auto& data = world.Get<DataTables>();
    data.SetLevelConfig(t.levelConfig);
    data.SetLevelConfigPro(t.levelConfigPro);
    data.SetTrapConfig(t.trapConfig);
    data.SetTrapSkillConfig(t.trapSkillConfig);
    data.SetDeBuffConfig(t.deBuffConfig);
    if (setup) setup(*this);
    EXPECT_GE(TrapLibrary::InstallFolder(world, "content/templates/traps", config->_trapModeListConfig), 5);
    // Sounds (the shipped table, with lengths in real time).
    ImportResult result;
    std::string error;
    auto table = SoundClipTable::Load("content/tables/SoundClips.tsv", world.Get<engine::AudioClipLibrary>(),
                                      result, error);
    EXPECT_TRUE(table) << error;
    if (table) sound = &SoundSceneBuilder::Build(world, *table);
    // The battle scene.
    world.Get<GameManager>().StartGame();
    scene = world.CreateObject("SceneControl")->AddComponent<SceneControl>();
    skill = scene->gameObject()->AddComponent<WholeBuffControl>();
    engine::GameObject* mapRoot = world.CreateObject("MapControl");
    maps = mapRoot->AddComponent<MapControl>();
    // The controller builds the progress's current level when the scene starts; let that pass
    // and put the test's map in.
    world.Step(kDt);
    std::string mapError;
    auto file = MapFile::Parse(mapText, mapError);
    EXPECT_TRUE(file) << mapError;
    engine::GameObject* level = world.Instantiate(*MapBuilder::Build(world, *file), &mapRoot->transform());
    auto* clip = level->GetComponent<LevelClip>();
    maps->m_MapClip = clip->_mapClip;
    maps->m_EnemySpawner = clip->_enemySpanwer;
    map = clip->_mapClip.Get();
    map->InitData(1);
    enemies = clip->_enemySpanwer.Get();
    enemies->newWayPointList = enemies->wayPointList;
    spawner = world.CreateObject("TrapSpawner")->AddComponent<TrapSpawner>();
    spawner->InitTrapListInfo();
    scene->CurLevelGold = 10000;
    world.Get<engine::PhysicsWorld>().SyncTransforms();
  }

  /// Return the piece of cell (x, y).
  GroundUnit* Cell(int x, int y) const {
    return map->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)});
  }

  /// Make a bare enemy standing at cell (x, y) at walking height, with hp hit points.
  EnemyBase* AddEnemy(int x, int y, float hp = 1000.0f,
                      EnemyVerticalState state = EnemyVerticalState::Ground) {
    return AddEnemyAt({static_cast<float>(x), 0.5f, static_cast<float>(y)}, hp, state);
  }
  EnemyBase* AddEnemyAt(engine::Vector3 pos, float hp = 1000.0f,
                        EnemyVerticalState state = EnemyVerticalState::Ground) {
    engine::GameObject* go = world.CreateObject("Chicken_" + std::to_string(++enemyCount_));
    go->SetLayer(engine::Layers::Enemy);
    go->transform().SetPosition(pos);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = {0.4f, 0.6f, 0.4f};
    auto* e = go->AddComponent<EnemyBase>();
    e->naturalHp = e->curHp = hp;
    e->m_BehaviourState = EnemyBehaviourState::Move;
    e->m_VerticalState = e->normalVerticalState = state;
    e->targetPos = pos;
    e->curMapId = {pos.x, pos.z};
    enemies->enemyList.emplace_back(go);
    return e;
  }

  /// Place and buy a trap through the spawner as a drag would.
  TrapBox* Place(TrapEnum id, int x, int y, DirectionType d) {
    return spawner->PlaceTrap(static_cast<int>(id), Cell(x, y), d);
  }

  /// Step whole frames of 1/32 s.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  /// Step frames for seconds of real time.
  void Run(double seconds) { world.Advance(seconds, kDt); }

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
    return *scene->gameObject()->AddComponent<WaveSelectCtrl>();
  }
  engine::AudioSystem& audio() { return world.Get<engine::AudioSystem>(); }
  GameManager& gm() { return world.Get<GameManager>(); }

  engine::World world;
  ConfigAssetsMgr* config = nullptr;
  SoundSys* sound = nullptr;
  SceneControl* scene = nullptr;
  WholeBuffControl* skill = nullptr;
  MapControl* maps = nullptr;
  MapClip* map = nullptr;
  EnemySpawner* enemies = nullptr;
  TrapSpawner* spawner = nullptr;

 private:
  int enemyCount_ = 0;
  UIMgr* guideUi_ = nullptr;
  std::vector<int> guideTips_;
};

}  // namespace game::traptest
