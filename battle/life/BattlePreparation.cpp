#include "battle/life/BattlePreparation.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/life/BattleLife.h"
#include "battle/life/BattleScene.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapLibrary.h"
#include "battle/trap/TrapLibrary.h"
#include "battle/trap/TrapLinks.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/special/NewTrapLibrary.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentLayout.h"
#include "core/config/LevelInfo.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/GameManager.h"
#include "core/startup/GameComponents.h"
#include "core/ui/UIMgr.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {

namespace {

bool HasEntry(const VirtualModeListConfig& list, const std::string& name) {
  if (!list.modeList) return false;
  for (const ModeObject& m : *list.modeList)
    if (!m.missing() && m.name() == name) return true;
  return false;
}

bool IsEmpty(const VirtualModeListConfig& list) {
  if (!list.modeList) return true;
  for (const ModeObject& m : *list.modeList)
    if (!m.missing()) return false;
  return true;
}

// The level maps: the downloaded bundle, else the shipped one, else the map sources.
void InstallMaps(engine::World& world, ConfigAssetsMgr& config) {
  const std::filesystem::path resources(world.paths().resources);
  for (const std::filesystem::path& file : {std::filesystem::path(world.paths().persistentData) / ContentLayout::kLevelBundle,
                                            resources / ContentLayout::kLevelBundle}) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) continue;
    std::string error;
    std::optional<engine::AssetBundle> bundle = engine::AssetBundle::OpenFile(file.string(), &error);
    if (!bundle) {
      engine::Log::Error("level maps: " + file.string() + ": " + error);
      continue;
    }
    if (MapLibrary::Install(world, *bundle, config._levelModeListConfig, config._levelModeListConfigPro) > 0) return;
  }
  MapLibrary::InstallFolder(world, (resources / "maps").string(), config._levelModeListConfig,
                            config._levelModeListConfigPro);
}

// The least a battle needs when the authored scene cannot be read: the battle state, the map
// controller, the trap spawners, the end-of-battle steps and the wave choice.
SceneControl& BareScene(engine::World& world) {
  engine::GameObject* scene = world.CreateObject("Battle");
  auto* sc = scene->AddComponent<SceneControl>();
  scene->AddComponent<MapControl>();
  scene->AddComponent<TrapSpawner>();
  if (!BattleLife::Instance(world)) scene->AddComponent<BattleLife>();
  if (!WaveSelectCtrl::Instance(world)) scene->AddComponent<WaveSelectCtrl>();
  NewTrapLibrary::EnsureSpawner(world, *scene);
  return *sc;
}

}  // namespace

SceneControl& BattlePreparation::EnsureBattleScene(engine::World& world) {
  // The trap, enemy and scene templates name components of every subsystem: register them
  // before any is read (registering again is harmless).
  RegisterGameComponents();
  world.Get<engine::PhysicsWorld>();
  ConfigAssetsMgr& config = ConfigAssetsMgr::Instance(world);
  // Traps first: building the maps adds the special levels' prop templates to the trap list,
  // which then no longer reads as empty.
  if (IsEmpty(config._trapModeListConfig)) TrapLibrary::InstallBuiltIn(world);
  if (IsEmpty(config._levelModeListConfig)) InstallMaps(world, config);
  if (IsEmpty(config._enemyModeListConfig)) {
    std::vector<std::string> errors;
    EnemyTemplates::LoadInto(world, config._enemyModeListConfig, &errors);
    for (const std::string& e : errors) engine::Log::Error("EnemyTemplates: " + e);
  }
  if (SceneControl* sc = SceneControl::Instance(world)) return *sc;
  // The authored battle scene. Its objects wake now and start with the next frame: the map
  // controller then builds the current level's map unless a start built one first.
  if (BattleScene::Load(world))
    if (SceneControl* sc = SceneControl::Instance(world)) return *sc;
  engine::Log::Error("battle scene: " + std::string(BattleScene::kFile) +
                     " holds no battle state; a bare battle scene stands in");
  return BareScene(world);
}

std::string BattlePreparation::PrepareNormalLevel(engine::World& world, int level) {
  GameManager& gm = world.Get<GameManager>();
  if (gm.IsPlaying()) return "a battle is running";
  const LevelInfo* row = world.Get<LevelDataMgr>().GetLevelInfo(level);
  if (!row) return "no level " + std::to_string(level) + " in the level table";
  if (row->waveGold.empty()) return "level " + std::to_string(level) + " has no start gold";
  const std::string mapName = row->levelName;
  SceneControl& sc = EnsureBattleScene(world);
  if (!HasEntry(ConfigAssetsMgr::Instance(world)._levelModeListConfig, mapName))
    return "level " + std::to_string(level) + " has no map named " + mapName;
  MapControl* mc = MapControl::Instance(world);
  TrapSpawner* traps = TrapSpawner::Instance(world);
  if (!mc || !traps) return "the battle scene has no map controller or trap spawner";
  PowMgr& pow = world.Get<PowMgr>();
  const int cost = StaminaCost(level);
  if (!pow.expendPow(cost)) return "Not enough stamina";

  // The previous battle's traps and enemies go before the new map comes.
  sc.ClearScene();
  sc.IsSpecialLevel = false;
  sc.IsEndlessLevel = false;
  sc.CurLevel = level;
  sc.firstPassLevel = -1;
  traps->InitTrapListInfo();
  mc->CreateMap(level);
  if (WaveSelectCtrl* waves = WaveSelectCtrl::Instance(world)) waves->ResetList();
  if (BattleLife* life = BattleLife::Instance(world)) life->ResetOutcome();
  // The battle window sets the battle up when it is shown: the level's starting values, the
  // preset traps, the card choice and a new battle id.
  UIMgr* ui = UIMgr::Instance(world);
  const bool wasShown = ui && ui->GetNewUIWindow(UIWindowID::Playing);
  if (ui) ui->ChangeWindow(UIWindowID::Playing);
  // A window that stayed shown is not shown again: it sets the new battle up all the same.
  if (PlayWindow* pw = PlayWindow::Instance(world); wasShown && pw) pw->InitData();
  if (!ui || !ui->GetNewUIWindow(UIWindowID::Playing)) {
    // A world without the battle window: the battle starts from the saved selection at once.
    sc.LoadingData();
    if (MapClip* map = mc->m_MapClip.Get()) map->CreateDefaultTrap(level);
    sc.IsFinishSelect = true;
  }
  return "";
}

}  // namespace game
