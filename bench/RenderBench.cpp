// Drawing whole frames into a 1080x1920 picture (what a capture or a window frame costs): the
// shipped game's main window as a returning player sees it. Run from the project folder (it
// builds the shipped content from content/).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/ContentTool.h"
#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/WayPoint.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/TrapInfo.h"
#include "core/services/GameManager.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/LoadAsyncScene.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "engine/EngineComponents.h"
#include "engine/FrameRenderer.h"
#include "engine/GameObject.h"
#include "engine/Picture.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kDt = 1.0 / 40.0;

// The shipped game started offline with the privacy policy already accepted, run to the main
// window.
struct MainWindowGame {
  MainWindowGame() {
    namespace fs = std::filesystem;
    const std::string builtin = (dir / "builtin").string();
    std::string out, error;
    const std::vector<std::string> args{"build", "--tables", "content/tables", "--maps", "content/maps",
                                        "--builtin-out", builtin, "--server-out", (dir / "server").string()};
    if (game::ContentTool::Run(args, out, error) != 0) return;
    std::error_code ec;
    fs::create_directories(builtin + "/tables", ec);
    fs::copy_file("content/build_settings.json", builtin + "/build_settings.json", fs::copy_options::overwrite_existing, ec);
    fs::copy_file("content/tables/SoundClips.tsv", builtin + "/tables/SoundClips.tsv", fs::copy_options::overwrite_existing, ec);
    fs::copy("content/templates", builtin + "/templates", fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return;
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    world.random().Seed(11);
    world.SetClock(std::make_unique<engine::ManualClock>());
    world.paths().persistentData = (dir / "data").string();
    world.paths().resources = builtin;
    world.paths().streamingAssets = builtin;
    world.SetSettings(engine::MakeMemorySettingsStore());
    world.settings().SetInt(game::LoadAsyncScene::Key_Wickmere_PrivacyPolicy, 1);
    engine::Platform::InstallScripted(world).device.values.networkReachable = false;
    world.scenes().Register(game::SceneNames::kLoading, &game::BuildLoadingScene);
    world.scenes().Register(game::SceneNames::kGame, &game::BuildGameScene);
    world.scenes().LoadScene(game::SceneNames::kLoading);
    for (int i = 0; i < 40 * 30 && !Shown("UI/MainWindow"); ++i) world.Step(kDt);
    for (int i = 0; i < 40; ++i) world.Step(kDt);  // the window's show routine and its pages
    ok = Shown("UI/MainWindow");
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = world.FindIncludingInactive(path);
    return go && go->activeInHierarchy();
  }

  test_support::TempDir dir;
  engine::World world;
  bool ok = false;
};

// Draw the world's frame at the phone's size, once an iteration.
void RenderFrames(benchmark::State& state, engine::World& world) {
  engine::Picture picture(1080, 1920);
  auto& renderer = world.Get<engine::FrameRenderer>();
  for (auto _ : state) {
    renderer.Render(picture);
    benchmark::DoNotOptimize(picture.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_RenderMainWindow(benchmark::State& state) {
  MainWindowGame game;
  if (!game.ok) {
    state.SkipWithError("the main window did not come (run from the project folder)");
    return;
  }
  RenderFrames(state, game.world);
}
BENCHMARK(BM_RenderMainWindow)->Unit(benchmark::kMillisecond);

// The busiest battle frame: the shipped level 1 started from the main window as the level panel
// starts it, 30 traps bought on its floors and walls, 200 chickens of every kind spread over its
// paths (some frozen, burning or slowed), the battle window over it.
struct BusyBattle {
  explicit BusyBattle(MainWindowGame& game) : world(game.world) {
    if (!game.ok || !game::BattlePreparation::PrepareNormalLevel(world, kLevel).empty()) return;
    for (int i = 0; i < 40 * 5; ++i) world.Step(kDt);  // the card choice of the lesson ends by itself
    game::SceneControl* sc = game::SceneControl::Instance(world);
    game::MapControl* mc = game::MapControl::Instance(world);
    game::TrapSpawner* traps = game::TrapSpawner::Instance(world);
    if (!sc || !mc || !traps || !mc->m_MapClip || !mc->m_EnemySpawner) return;
    sc->CurLevelGold = 1 << 30;
    for (int id : traps->CatalogueIds()) traps->SetTempTrapInfoLimitNum(id, 0, 1);
    game::MapClip& map = *mc->m_MapClip;
    // Floor traps on the path cells, then wall traps on the walls beside them, facing the path.
    for (const auto& r : map.groundList) {
      game::GroundUnit* g = r.Get();
      if (placed >= kTraps || !g || g->m_Type != game::GroundType::Ground || !g->isAllowAdditions) continue;
      placed += traps->PlaceTrap(static_cast<int>(game::TrapEnum::GroundThorn), g, game::DirectionType::Forward) != nullptr;
    }
    for (const auto& r : map.groundList) {
      game::GroundUnit* g = r.Get();
      if (placed >= kTraps || !g || g->m_Type != game::GroundType::Wall || !g->isAllowAdditions) continue;
      for (game::DirectionType d : {game::DirectionType::Forward, game::DirectionType::Back}) {
        game::TrapBox* t = traps->PlaceTrap(static_cast<int>(game::TrapEnum::WallThorn), g, d);
        if (t) {
          ++placed;
          break;
        }
      }
    }
    world.Get<game::GameManager>().StartGame();
    game::EnemySpawner& spawner = *mc->m_EnemySpawner;
    std::vector<engine::Vector3> cells;
    for (const auto& way : spawner.wayPointList)
      if (way)
        for (const auto& point : way->pointList)
          if (point) cells.push_back(point->transform().position());
    if (cells.empty()) return;
    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    for (int i = 0; i < kEnemies; ++i) {
      const engine::Vector3 at = cells[static_cast<size_t>(i) % cells.size()] +
                                 engine::Vector3{0.1f * static_cast<float>(i % 5) - 0.2f, 0, 0};
      spawner.SummonEnemy_Car(kinds[i % 10], i % 2, 0, at);
    }
    for (int i = 0; i < 8; ++i) world.Step(kDt);  // appearances begin, traps see their first chickens
    // Those that left at once (a bomber's blast, a car's run) are made up for.
    for (int i = 0; static_cast<int>(spawner.enemyList.size()) < kEnemies && i < kEnemies; ++i)
      spawner.SummonEnemy_Car(1, i % 2, 0, cells[static_cast<size_t>(i) % cells.size()]);
    int n = 0;
    for (const auto& r : spawner.enemyList)
      if (game::EnemyBase* e = r ? r->GetComponent<game::EnemyBase>() : nullptr) {
        e->isFrozenTime = n % 7 == 0;
        e->isBurn = n % 5 == 0;
        e->isIceSlownDown = n % 3 == 0;
        ++n;
      }
    enemies = n;
    ok = n >= kEnemies;
  }

  static constexpr int kLevel = 1, kTraps = 30, kEnemies = 200;
  engine::World& world;
  int placed = 0, enemies = 0;
  bool ok = false;
};

void BM_RenderBattleFrame(benchmark::State& state) {
  MainWindowGame game;
  BusyBattle battle(game);
  if (!battle.ok) {
    state.SkipWithError("the battle did not start (run from the project folder)");
    return;
  }
  RenderFrames(state, game.world);
  state.counters["enemies"] = battle.enemies;
  state.counters["traps"] = battle.placed;
}
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
