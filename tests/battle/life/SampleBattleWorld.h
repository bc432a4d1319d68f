#pragma once
// A game world for whole battles: the shipped tables, maps and templates (content/), the game
// scene's screens with the battle dialogs, and the battle scene made by the level preparation.
// Frames are stepped at 1/32 s; the random numbers are seeded.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/life/BattleLife.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/MapControl.h"
#include "battle_ui/ResultDlg.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentChecker.h"
#include "core/data/DataTables.h"
#include "core/data/EnemyDataMgr.h"
#include "core/services/GameManager.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScreens.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game::test {

class SampleBattleWorld {
 public:
  static constexpr double kDt = 1.0 / 32.0;

  explicit SampleBattleWorld(unsigned seed = 7) {
    RegisterGameComponents();  // the game does it at start; templates name these types
    world.random().Seed(seed);
    world.paths().resources = "content";
    EXPECT_TRUE(tables.LoadFolder("content/tables"));
    config = &ConfigAssetsMgr::Instance(world);
    const ConfigTables& t = tables.tables();
    config->_enemyConfig = t.enemyConfig;
    config->_batchConfig = t.batchConfig;
    config->_waveSelectConfig = t.waveSelectConfig;
    config->_trapConfig = t.trapConfig;
    config->_trapConfigPro = t.trapConfigPro;
    config->_deBuffConfig = t.deBuffConfig;
    // The result dialog's chest, the tasks and the gifts as the game reads them.
    config->_chestConfig = t.chestConfig;
    config->_taskConfig = t.taskConfig;
    config->_dayTaskConfig = t.dayTaskConfig;
    config->_signInTaskConfig = t.signInTaskConfig;
    config->_advertiseGiftConfig = t.advertiseGiftConfig;
    config->_specialAwardConfig = t.specialAwardConfig;
    config->_trapSkillConfig = t.trapSkillConfig;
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
    // Meetings would pause for a tip; they are not what these battles look at.
    for (const EnemyInfo& row : t.enemyConfig->_list) world.Get<EnemyDataMgr>().IsEnemyUnLocked(row.enemyId, true);
    BuildUI();
    sc = &BattlePreparation::EnsureBattleScene(world);
    gm().OnGameOver.Add([this](bool won) {
      outcome = won ? 1 : 2;
      endTime = world.time().time;
      goldAtEnd = sc->CurLevelGold;
      addAtEnd = sc->chickenTotalAddNum;
    });
  }

  GameManager& gm() { return world.Get<GameManager>(); }
  UIMgr& ui() { return *UIMgr::Instance(world); }
  EnemySpawner* spawner() {
    MapControl* mc = MapControl::Instance(world);
    return mc ? mc->m_EnemySpawner.Get() : nullptr;
  }
  BattleLife& life() { return *BattleLife::Instance(world); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  /// Prepare a normal level as the level panel does and run until its card choice has ended
  /// (on the tutorial levels it ends by itself); return the preparation's error.
  std::string Prepare(int level) {
    std::string error = BattlePreparation::PrepareNormalLevel(world, level);
    if (error.empty()) StepUntil([this] { return sc->IsFinishSelect; }, 5.0);
    return error;
  }
  /// Step until done() or the limit of game seconds; return whether done() held.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kDt); ++i) {
      if (done()) return true;
      world.Step(kDt);
    }
    return done();
  }

  engine::World world;
  ContentChecker tables;
  ConfigAssetsMgr* config = nullptr;
  SceneControl* sc = nullptr;
  int outcome = 0;
  double endTime = -1.0;
  /// The battle gold and the gold received when the battle ended.
  int goldAtEnd = 0, addAtEnd = 0;

 private:
  void BuildUI() {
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
};

}  // namespace game::test
