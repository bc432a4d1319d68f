#pragma once
// The battle test world. One world with a fixed step of 1/32 s, seeded random numbers and the
// settings in memory, in one of these scenes:
//  - Test: a hand-made scene (the battle state, the map controller, the trap spawner and the
//    camera hub on one object) with level tables the test fills and maps given as map text;
//  - Shipped: the game's battle scene (content/scenes/Battle.json through the scene loader)
//    with the tables, maps and templates of content/ as their sources stand, and the game
//    screens with the battle dialogs;
//  - Built: the same scene from the content as the build ships it (bundles in a temporary
//    folder, read by the configuration manager as the game reads them);
//  - None: the world only, for a kit that builds its own scene from the pieces below.
// Maps, enemies and traps are made with the same calls in every scene.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyComponents.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/life/BattleLife.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapComponents.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/map/MapLibrary.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapComponents.h"
#include "battle/trap/TrapLibrary.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/ResultDlg.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentChecker.h"
#include "core/data/DataTables.h"
#include "core/data/EnemyDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/services/ServiceComponents.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/sound/SoundSys.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScreens.h"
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
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "tests/support/LogGuard.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempDir.h"

namespace game::test {

constexpr double kDt = 1.0 / 32.0;

/// The map most hand-made battles use: 10 x 10 with origin (-4.5, 0, -4.5); walls at (5, 2),
/// (5, 4), (5, 5) and (5, 6); (0, 5) allows no traps; (0, 0) has no piece.
inline constexpr std::string_view kGridMap = R"({
  "name": "Grid",
  "origin": [-4.5, 0, -4.5],
  "rows": [
    "..........",
    "..........",
    "..........",
    ".....#....",
    ",....#....",
    ".....#....",
    "..........",
    ".....#....",
    "..........",
    "-........."
  ],
  "born": [[1, 1], [1, 8]],
  "paths": [[[1, 1], [2, 1], [3, 1]], [[1, 8], [2, 8], [3, 8]]],
  "movingWalls": [{"stops": [[7, 1], [8, 1], [9, 1]], "speed": 1}],
  "house": [9, 5]
})";

/// Parse a map text the test wrote; fails the test when it does not parse.
inline MapFile ParseMap(std::string_view text) {
  std::string error;
  auto map = MapFile::Parse(text, error);
  EXPECT_TRUE(map) << error;
  return map ? *map : MapFile();
}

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

/// The tables of content/tables, read once per test run (for worlds that only read them).
inline const ConfigTables& ShippedTables() {
  static const ConfigTables tables = [] {
    ContentChecker reader;
    EXPECT_TRUE(reader.LoadFolder("content/tables"));
    return reader.tables();
  }();
  return tables;
}

/// The content as the build ships it, written once per test run; "" when it cannot be built.
inline const std::string& BuiltContent() {
  static test_support::TempDir dir;
  static const std::string builtin = [] {
    std::string error;
    std::string out = WriteShippedContent(dir, error);
    EXPECT_FALSE(out.empty()) << error;
    return out;
  }();
  return builtin;
}

struct BattleSetup {
  enum class Scene { Test, Shipped, Built, None };
  Scene scene = Scene::Test;
  unsigned seed = 11;
  /// Collect the log's error and warning lines from before the world exists (see log).
  bool captureLog = false;
  /// Shipped and Built scenes: the game screens with the battle dialogs.
  bool screens = true;

  static BattleSetup Shipped(unsigned seed = 7) { return {Scene::Shipped, seed, false, true}; }
  static BattleSetup Built(unsigned seed = 7) { return {Scene::Built, seed, true, true}; }
};

class BattleWorld {
 public:
  static constexpr double kDt = test::kDt;

  explicit BattleWorld(BattleSetup setup = {}) : log(MaybeLog(setup.captureLog)), setup_(setup) {
    world.random().Seed(setup.seed);
    switch (setup.scene) {
      case BattleSetup::Scene::Test: MakeTestScene(); break;
      case BattleSetup::Scene::Shipped: MakeShippedScene(false); break;
      case BattleSetup::Scene::Built: MakeShippedScene(true); break;
      case BattleSetup::Scene::None: break;
    }
  }
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  // ---- Tables ------------------------------------------------------------------------------

  /// Put tables into the configuration and the data tables, as the game's start does.
  void UseTables(const ConfigTables& t) {
    config = &ConfigAssetsMgr::Instance(world);
    config->_levelConfig = t.levelConfig;
    config->_levelConfigPro = t.levelConfigPro;
    config->_enemyConfig = t.enemyConfig;
    config->_batchConfig = t.batchConfig;
    config->_waveSelectConfig = t.waveSelectConfig;
    config->_trapConfig = t.trapConfig;
    config->_trapConfigPro = t.trapConfigPro;
    config->_deBuffConfig = t.deBuffConfig;
    config->_trapSkillConfig = t.trapSkillConfig;
    config->_chestConfig = t.chestConfig;
    config->_taskConfig = t.taskConfig;
    config->_dayTaskConfig = t.dayTaskConfig;
    config->_signInTaskConfig = t.signInTaskConfig;
    config->_advertiseGiftConfig = t.advertiseGiftConfig;
    config->_specialAwardConfig = t.specialAwardConfig;
    auto& data = world.Get<DataTables>();
    data.SetLevelConfig(t.levelConfig);
    data.SetLevelConfigPro(t.levelConfigPro);
    data.SetTrapConfig(t.trapConfig);
    data.SetDeBuffConfig(t.deBuffConfig);
    data.SetTrapSkillConfig(t.trapSkillConfig);
    data.SetTaskConfig(t.taskConfig);
    data.SetDayTaskConfig(t.dayTaskConfig);
    data.SetSignInTaskConfig(t.signInTaskConfig);
    data.SetAdvertiseGiftConfig(t.advertiseGiftConfig);
  }

  /// Add a level row (normal table, or special table) naming a map (Test scene).
  LevelInfo& AddLevel(int index, const std::string& mapName, bool special = false) {
    auto& list = (special ? levelsPro : levels)->_list;
    LevelInfo row;
    row.index = index;
    row.modelDifficulty = 1;
    row.chapterId = 1;
    row.levelName = mapName;
    row.waveGold = {300, 100};
    row.waveNum = 1;
    row.levelHp = 10;
    row.wayPointNum = {2, 2};
    list.push_back(row);
    (special ? levelsPro : levels)->initDict();  // the dictionary points into the list
    return list.back();
  }

  /// Mark every enemy of the enemy table met: a first meeting pauses the battle for a tip.
  void MeetAllEnemies() {
    if (config && config->_enemyConfig)
      for (const EnemyInfo& row : config->_enemyConfig->_list) world.Get<EnemyDataMgr>().IsEnemyUnLocked(row.enemyId, true);
  }

  // ---- Maps --------------------------------------------------------------------------------

  /// Build a map text into a template and put it in its list of level maps.
  engine::GameObject* AddMap(std::string_view text) {
    MapFile file = ParseMap(text);
    engine::GameObject* t = MapBuilder::Build(world, file);
    (file.special ? config->_levelModeListConfigPro : config->_levelModeListConfig).Reset({ModeObject::Of(t)}, false);
    return t;
  }

  /// Add a map text as level `level` of the test's table and build it as the battle's current
  /// level (Test scene).
  MapClip* BuildMap(std::string_view text, int level = 1) {
    const MapFile file = ParseMap(text);
    AddMap(text);
    AddLevel(level, file.name);
    sc->CurLevel = level;
    mc->CreateMap(level);
    EXPECT_TRUE(map());
    return map();
  }

  /// Add the grid map as level 1 and build it (Test scene); return its map.
  MapClip& BuildGrid() {
    AddMap(kGridMap);
    AddLevel(1, "Grid");
    mc->CreateMap(1);
    EXPECT_TRUE(mc->m_MapClip);
    return *mc->m_MapClip;
  }

  /// Put a map text in the map controller without a level row (any scene, once it has started);
  /// return its map.
  MapClip* PutMap(std::string_view text, int level = 1) {
    const MapFile file = ParseMap(text);
    engine::GameObject* made = world.Instantiate(*MapBuilder::Build(world, file), &mc->transform());
    auto* clip = made->GetComponent<LevelClip>();
    mc->m_MapClip = clip->_mapClip;
    mc->m_EnemySpawner = clip->_enemySpanwer;
    map()->InitData(level);
    spawner()->newWayPointList = spawner()->wayPointList;
    return map();
  }

  /// Prepare a shipped normal level as the level panel does and run until its card choice has
  /// ended (on the tutorial levels it ends by itself); return the preparation's error.
  std::string Prepare(int level) {
    std::string error = BattlePreparation::PrepareNormalLevel(world, level);
    if (error.empty()) StepUntil([this] { return sc->IsFinishSelect; }, 5.0);
    return error;
  }

  /// The current level's map and enemy spawner (the map controller's).
  MapClip* map() const {
    MapControl* c = mc ? mc : MapControl::Instance(const_cast<engine::World&>(world));
    return c ? c->m_MapClip.Get() : nullptr;
  }
  EnemySpawner* spawner() const {
    MapControl* c = mc ? mc : MapControl::Instance(const_cast<engine::World&>(world));
    return c ? c->m_EnemySpawner.Get() : nullptr;
  }
  /// The piece of cell (x, y) of the current map.
  GroundUnit* Cell(float x, float y) const {
    MapClip* m = map();
    return m ? m->GetGroundUnitByMapId({x, y}) : nullptr;
  }

  // ---- Enemies -----------------------------------------------------------------------------

  /// Return an enemy row.
  static EnemyInfo Row(int enemyId = 1, EnemyType type = EnemyType::Normal,
                       EnemyVerticalState state = EnemyVerticalState::Ground) {
    EnemyInfo info;
    info.enemyId = enemyId;
    info.enemyType = type;
    info.normalState = state;
    return info;
  }

  /// Make an enemy of a template at a position, put it on the spawner's live list as the
  /// spawner does and set it up with a row on path wayId from point pointId.
  EnemyBase* SpawnEnemy(engine::GameObject* templ, engine::Vector3 pos, const EnemyInfo& info = Row(),
                        int wayId = 0, int pointId = 0, bool isNormal = true, float speedUp = 1.0f,
                        float hpUp = 1.0f) {
    EnemySpawner* s = spawner();
    engine::GameObject* go = world.Get<PoolManager>().GetObject(templ, s ? &s->transform() : nullptr);
    go->transform().SetPosition(pos);
    go->SetActive(true);
    if (s) s->enemyList.emplace_back(go);
    auto* e = go->GetComponent<EnemyBase>();
    e->InitData(wayId, speedUp, hpUp, info, pointId, isNormal);
    return e;
  }

  /// Make a bare enemy (a box and an actor, no template) standing at a position, hp hit points.
  EnemyBase* AddBareEnemy(engine::Vector3 pos, float hp = 1000.0f,
                          EnemyVerticalState state = EnemyVerticalState::Ground) {
    engine::GameObject* go = world.CreateObject("Chicken_" + std::to_string(++bareEnemies_));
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
    if (EnemySpawner* s = spawner()) s->enemyList.emplace_back(go);
    return e;
  }

  /// True while the enemy is on the spawner's live list.
  bool Live(const EnemyBase* e) const {
    if (EnemySpawner* s = spawner())
      for (const auto& r : s->enemyList)
        if (r.Get() == e->gameObject()) return true;
    return false;
  }

  /// Return an enemy's hit points lost so far.
  static float Lost(const EnemyBase* e) { return e->naturalHp - e->curHp; }

  // ---- Traps -------------------------------------------------------------------------------

  /// Make a trap of a shape (not yet on any cell).
  TrapBox* MakeTrap(TrapType type, DirectionType direction, int range = 1,
                    TrapEnum card = TrapEnum::GroundThorn) {
    engine::GameObject* go = world.CreateObject("Trap");
    TrapBox* t = go->AddComponent<TrapBox>();
    t->m_Struct = {type, direction, range, HurtType::Once};
    t->m_TrapInfo.trapEnum = card;
    return t;
  }

  /// Make a trap and register it on the piece of a cell; the test fails when it does not fit.
  TrapBox* PlaceTrap(MapClip& m, engine::Vector2 cell, TrapType type, DirectionType direction,
                     int range = 1) {
    TrapBox* t = MakeTrap(type, direction, range);
    GroundUnit* g = m.GetGroundUnitByMapId(cell);
    EXPECT_TRUE(g && g->AddTrap(t)) << "no fit at (" << cell.x << ", " << cell.y << ")";
    if (g) t->curGroundUnit = g;
    traps->trapItemList.emplace_back(t);
    return t;
  }

  /// Place and buy a trap of a card through the trap spawner, as a drag would.
  TrapBox* Place(TrapEnum id, int x, int y, DirectionType d) {
    return traps->PlaceTrap(static_cast<int>(id), Cell(static_cast<float>(x), static_cast<float>(y)), d);
  }

  // ---- Scene pieces ------------------------------------------------------------------------

  /// Install the trap templates of content/templates/traps; return how many.
  int InstallShippedTraps() {
    return TrapLibrary::InstallFolder(world, "content/templates/traps", config->_trapModeListConfig);
  }

  /// Build the maps of content/maps into the level map lists; return how many.
  int InstallShippedMaps() {
    return MapLibrary::InstallFolder(world, "content/maps", config->_levelModeListConfig,
                                     config->_levelModeListConfigPro);
  }

  /// Build the shipped enemy templates into the enemy list; return how many (faults fail the test).
  size_t InstallShippedEnemies() {
    std::vector<std::string> errors;
    const size_t n = EnemyTemplates::LoadInto(world, config->_enemyModeListConfig, &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return n;
  }

  /// Build the sound service from the shipped sound table (lengths in real time).
  SoundSys* LoadSounds() {
    ImportResult result;
    std::string error;
    auto table = SoundClipTable::Load("content/tables/SoundClips.tsv", world.Get<engine::AudioClipLibrary>(),
                                      result, error);
    EXPECT_TRUE(table) << error;
    if (table) sound = &SoundSceneBuilder::Build(world, *table);
    return sound;
  }

  /// Return how often the clip of a sound type has started.
  int Starts(SoundType type) {
    for (const AudioClipStruct& row : SoundSys::Instance(world)->normalAudioList)
      if (row.type == type && row.clip) return world.Get<engine::AudioSystem>().CountStarts(row.clip->name());
    ADD_FAILURE() << "no sound row for type " << static_cast<int>(type);
    return 0;
  }

  /// Return the active pooled copies of a template.
  std::vector<engine::GameObject*> PooledCopies(const std::string& name) {
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* pool = world.FindIncludingInactive(std::string("Pool/") + name))
      for (engine::Transform* t : pool->transform().children())
        if (t->gameObject()->activeSelf() && !t->gameObject()->isDestroying()) out.push_back(t->gameObject());
    return out;
  }

  /// Return the first component of a type in the world, or nullptr.
  template <class T>
  T* Find() {
    auto all = world.FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }

  // ---- Time --------------------------------------------------------------------------------

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  /// Step frames for seconds of game time (rounded to whole frames).
  void Seconds(double s) { Step(static_cast<int>(s * 32.0 + 0.5)); }
  /// Step frames for seconds of real time.
  void Run(double seconds) { world.Advance(seconds, kDt); }
  /// Step until done() or the limit of game seconds; return whether done() held.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kDt); ++i) {
      if (done()) return true;
      world.Step(kDt);
    }
    return done();
  }

  GameManager& gm() { return world.Get<GameManager>(); }
  UIMgr& ui() { return *UIMgr::Instance(world); }
  BattleLife& life() { return *BattleLife::Instance(world); }
  const BattleSetup& setup() const { return setup_; }

  /// The log's error and warning lines since before the world (when the setup asked for them).
  std::optional<LogGuard> log;  // first, so it outlives the world
  engine::World world;
  ConfigAssetsMgr* config = nullptr;
  /// The Test scene's level tables.
  std::shared_ptr<LevelConfig> levels = std::make_shared<LevelConfig>();
  std::shared_ptr<LevelConfig> levelsPro = std::make_shared<LevelConfig>();
  /// The shipped tables as read for this world (Shipped scene).
  ContentChecker tables;
  /// The scene's root object (the one holding the battle state).
  engine::GameObject* scene = nullptr;
  SceneControl* sc = nullptr;
  MapControl* mc = nullptr;
  TrapSpawner* traps = nullptr;
  WholeBuffControl* skill = nullptr;
  InputTouch* touch = nullptr;
  SoundSys* sound = nullptr;
  /// Shipped and Built scenes: how the battle ended (0 running, 1 won, 2 lost), when, and the
  /// battle gold and the gold received at that moment.
  int outcome = 0;
  double endTime = -1.0;
  int goldAtEnd = 0, addAtEnd = 0;

 private:
  static std::optional<LogGuard> MaybeLog(bool on) {
    if (on) return std::optional<LogGuard>(std::in_place);
    return std::nullopt;
  }

  void MakeTestScene() {
    // Rows are looked up by pointer; reserving keeps them in place while a test adds more.
    levels->_list.reserve(64);
    levelsPro->_list.reserve(64);
    config = &ConfigAssetsMgr::Instance(world);
    config->_waveSelectConfig = std::make_shared<WaveSelectConfig>();
    config->_trapConfig = std::make_shared<TrapConfig>();
    auto& data = world.Get<DataTables>();
    data.SetLevelConfig(levels);
    data.SetLevelConfigPro(levelsPro);
    scene = world.CreateObject("Battle");
    sc = scene->AddComponent<SceneControl>();
    mc = scene->AddComponent<MapControl>();
    traps = scene->AddComponent<TrapSpawner>();
    touch = world.CreateObject("MainCamera")->AddComponent<InputTouch>();
    // The controller builds the current level's map when the scene starts; let that pass.
    world.Step(kDt);
  }

  void MakeShippedScene(bool built) {
    RegisterGameComponents();  // the game does it at start; templates name these types
    if (built) {
      world.paths().resources = BuiltContent();
      world.paths().streamingAssets = BuiltContent();
      config = &ConfigAssetsMgr::Instance(world);  // reads the built-in tables and maps
      ConfigTables t;
      t.levelConfig = config->_levelConfig;
      t.levelConfigPro = config->_levelConfigPro;
      t.enemyConfig = config->_enemyConfig;
      t.batchConfig = config->_batchConfig;
      t.waveSelectConfig = config->_waveSelectConfig;
      t.trapConfig = config->_trapConfig;
      t.trapConfigPro = config->_trapConfigPro;
      t.deBuffConfig = config->_deBuffConfig;
      t.trapSkillConfig = config->_trapSkillConfig;
      t.chestConfig = config->_chestConfig;
      t.taskConfig = config->_taskConfig;
      t.dayTaskConfig = config->_dayTaskConfig;
      t.signInTaskConfig = config->_signInTaskConfig;
      t.advertiseGiftConfig = config->_advertiseGiftConfig;
      t.specialAwardConfig = config->_specialAwardConfig;
      UseTables(t);
    } else {
      world.paths().resources = "content";
      EXPECT_TRUE(tables.LoadFolder("content/tables"));
      UseTables(tables.tables());
    }
    MeetAllEnemies();  // meetings would pause for a tip; not what these battles look at
    if (setup_.screens) BuildScreens();
    sc = &BattlePreparation::EnsureBattleScene(world);
    scene = sc->gameObject();
    mc = MapControl::Instance(world);
    traps = TrapSpawner::Instance(world);
    skill = WholeBuffControl::Instance(world);
    touch = InputTouch::Instance(world);
    gm().OnGameOver.Add([this](bool won) {
      outcome = won ? 1 : 2;
      endTime = world.time().time;
      goldAtEnd = sc->CurLevelGold;
      addAtEnd = sc->chickenTotalAddNum;
    });
  }

  void BuildScreens() {
    engine::GameObject* root = world.CreateObject("UI");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    auto* mgr = root->AddComponent<UIMgr>();
    auto& catalog = world.Get<UIScreenCatalog>();
    AddGameScreens(catalog);
    catalog.AddDlg<ResultDlg>(UIDlgId::ResultDlg);
    catalog.AddDlg<SpecialResultDlg>(UIDlgId::SpecialResultDlg);
    catalog.AddDlg<ReviveDlg>(UIDlgId::ReviveDlg);
    catalog.BuildInto(root->transform(), *mgr);
    root->SetActive(true);
  }

  BattleSetup setup_;
  int bareEnemies_ = 0;
};

}  // namespace game::test
