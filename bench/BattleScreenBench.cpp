// One frame of a whole battle as the player sees it: the shipped level 1 with the game scene's
// screens (battle window, trap pool, HUD counters, dialogs), played by the bot. Measures what the
// battle interface adds per frame on top of the battle world. Run from the project folder (it
// reads content/).
#include <benchmark/benchmark.h>

#include <string>

#include "battle/SceneControl.h"
#include "battle/bot/BattleBot.h"
#include "battle/life/BattlePreparation.h"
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
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

constexpr double kDt = 1.0 / 40.0;

struct ScreenBattle {
  ScreenBattle() {
    game::RegisterGameComponents();
    world.random().Seed(7);
    world.paths().resources = "content";
    ok = tables.LoadFolder("content/tables");
    auto& config = game::ConfigAssetsMgr::Instance(world);
    const game::ConfigTables& t = tables.tables();
    config._enemyConfig = t.enemyConfig;
    config._batchConfig = t.batchConfig;
    config._waveSelectConfig = t.waveSelectConfig;
    config._trapConfig = t.trapConfig;
    config._trapConfigPro = t.trapConfigPro;
    config._deBuffConfig = t.deBuffConfig;
    auto& data = world.Get<game::DataTables>();
    data.SetLevelConfig(t.levelConfig);
    data.SetLevelConfigPro(t.levelConfigPro);
    data.SetTrapConfig(t.trapConfig);
    data.SetDeBuffConfig(t.deBuffConfig);
    data.SetTrapSkillConfig(t.trapSkillConfig);
    for (const game::EnemyInfo& row : t.enemyConfig->_list)
      world.Get<game::EnemyDataMgr>().IsEnemyUnLocked(row.enemyId, true);
    engine::GameObject* root = world.CreateObject("UI");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    auto* mgr = root->AddComponent<game::UIMgr>();
    auto& catalog = world.Get<game::UIScreenCatalog>();
    game::AddGameScreens(catalog);
    catalog.BuildInto(root->transform(), *mgr);
    root->SetActive(true);
    game::BattlePreparation::EnsureBattleScene(world);
    ok = ok && game::BattlePreparation::PrepareNormalLevel(world, 1).empty();
    world.CreateObject("Bot")->AddComponent<game::BattleBot>();
    // Into the battle: past the card choice, the first traps stand and the first wave walks.
    for (int i = 0; i < 40 * 30 && !world.Get<game::GameManager>().IsPlaying(); ++i) world.Step(kDt);
    for (int i = 0; i < 40 * 2; ++i) world.Step(kDt);
    ok = ok && world.Get<game::GameManager>().IsPlaying();
  }

  engine::World world;
  game::ContentChecker tables;
  bool ok = false;
};

void BM_BattleFrameWithScreens(benchmark::State& state) {
  ScreenBattle b;
  if (!b.ok) {
    state.SkipWithError("level 1 did not start (run from the project folder)");
    return;
  }
  for (auto _ : state) {
    // A battle that ended is not what is measured: stop before the result.
    if (!b.world.Get<game::GameManager>().IsPlaying()) {
      state.SkipWithError("the battle ended during the run");
      break;
    }
    b.world.Step(kDt);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleFrameWithScreens)->Iterations(400)->Unit(benchmark::kMicrosecond);

// A whole level as the headless game plays it: the world with its screens built, level 1
// prepared and played by the bot to its end. Reports how many times faster than real time the
// level runs (game seconds over wall seconds).
void BM_WholeLevelOneByTheBot(benchmark::State& state) {
  double gameSeconds = 0.0;
  int won = 0;
  for (auto _ : state) {
    ScreenBattle b;
    if (!b.ok) {
      state.SkipWithError("level 1 did not start (run from the project folder)");
      return;
    }
    auto& gm = b.world.Get<game::GameManager>();
    bool over = false, win = false;
    gm.OnGameOver.Add([&](bool w) {
      over = true;
      win = w;
    });
    for (int i = 0; i < 40 * 900 && !over; ++i) b.world.Step(kDt);
    gameSeconds += b.world.time().time;
    won += win ? 1 : 0;
  }
  state.counters["game_s_per_level"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["won"] = benchmark::Counter(double(won), benchmark::Counter::kAvgIterations);
  // Game seconds per wall second: the rate divides by the measured time.
  state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevelOneByTheBot)->Unit(benchmark::kMillisecond);

}  // namespace
