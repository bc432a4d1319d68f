// The main road as a new player plays it, through taps and drags only: the game starts on a
// fresh store, the privacy panel is accepted, the level panel starts level 1, the carried cards
// are dragged onto map cells and bought on the trap panel, the battle is started and won, and
// the result dialog's continue button leads back to the main window. The battle window's HUD
// shows the battle's gold, house hit points and waves on the way. Shipped content, real scenes,
// a local download server on 127.0.0.1, seeded random numbers, fixed 1/40 s frames.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/cards/CardDragAim.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentLayout.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/GameManager.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "core/ui/UIMgr.h"
#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "tests/support/TempDir.h"
#include "tools/server/LocalHttpServer.h"

namespace game {
namespace {

constexpr double kDt = 1.0 / 40.0;
constexpr const char* kPlay = "UI/PlayWindow/NormalPanel/";

// One start of the game on a fresh store, as the program does it.
class MainRoad {
 public:
  MainRoad() {
    server_.SetContent(std::string("/") + ContentLayout::kVersionFile, "1000", "text/plain");
    std::string error;
    serverUp = server_.Start(0, &error);
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    world.random().Seed(11);
    world.paths().persistentData = dir.str();
    world.paths().resources = "content";
    world.paths().streamingAssets = "content";
    world.SetSettings(engine::MakeSqliteSettingsStore(dir.str() + "/settings.db"));
    platform.emplace(engine::Platform::InstallScripted(world));
    ConfigAssetsMgr::Instance(world).serverUrl = server_.Url("");
    world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, &BuildGameScene);
    world.scenes().LoadScene(SceneNames::kLoading);
  }

  void Frame() {
    world.Step(kDt);
    world.Get<engine::WebClient>().WaitForActivity(2);
  }
  // Run frames until done() holds or seconds of game time have passed.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kDt) && !done(); ++i) Frame();
    return done();
  }
  void Run(double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kDt); ++i) Frame();
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = world.FindIncludingInactive(path);
    return go && go->activeInHierarchy();
  }
  std::string Text(const std::string& path) {
    engine::GameObject* go = world.Find(path);
    engine::UIText* t = go ? go->GetComponentInChildren<engine::UIText>() : nullptr;
    return t ? t->text : "<" + path + " not shown>";
  }
  // Play a gesture to its end; return its problem (empty when it did what was asked).
  std::string Play(const std::shared_ptr<engine::UIInputResult>& r) {
    if (!input().RunUntilIdle(kDt)) return "the gesture did not end";
    return r->problem;
  }
  std::string Tap(const std::string& path) { return Play(input().TapPath(path)); }

  // The screen point a finger drags to so that the card's aim (a little above the finger)
  // lands on map cell (x, y).
  std::optional<engine::Vector2> FingerOver(int x, int y) {
    MapControl* mc = MapControl::Instance(world);
    MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
    const engine::Camera* cam = engine::Camera::Main(world);
    GroundUnit* cell = map ? map->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)}) : nullptr;
    if (!cell || !cam) return std::nullopt;
    const engine::Vector3 s = cam->WorldToScreenPoint(cell->transform().position());
    engine::Vector2 target{s.x, s.y};
    engine::Vector2 finger = target;
    for (int i = 0; i < 4; ++i) {
      const engine::Vector2 aim = CardDragAim::AimPoint(world, finger);
      finger = {finger.x + target.x - aim.x, finger.y + target.y - aim.y};
    }
    return finger;
  }
  // Drag the carried card of a slot onto map cell (x, y), then buy the trap on the trap panel.
  std::string PlaceFromSlot(int slot, int x, int y) {
    const auto finger = FingerOver(x, y);
    if (!finger) return "no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    const std::string drag = Play(input().Drag(std::string(kPlay) + "Slots/Slot" + std::to_string(slot), *finger, 10));
    if (!drag.empty()) return "drag: " + drag;
    if (!Shown("UI/PlayWindow/TrapBoxUI/BuyBtn")) return "the trap panel did not open";
    const std::string buy = Tap("UI/PlayWindow/TrapBoxUI/BuyBtn");
    if (!buy.empty()) return "buy: " + buy;
    Run(0.5);  // the panel shrinks away
    return "";
  }

  engine::UIEventSystem& input() { return world.Get<engine::UIEventSystem>(); }
  UIMgr& ui() { return *UIMgr::Instance(world); }
  SceneControl& scene() { return *SceneControl::Instance(world); }

  test_support::TempDir dir;
  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  bool serverUp = false;

 private:
  tools::LocalHttpServer server_;
};

TEST(MainRoad, ANewPlayerWinsLevelOneThroughTheScreensAndReturnsToTheMainWindow) {
  MainRoad g;
  ASSERT_TRUE(g.serverUp);

  // Boot: the privacy panel holds the loading until it is accepted.
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("Loading/PrivacyPolicy/AcceptBtn"); }, 20));
  ASSERT_EQ(g.Tap("Loading/PrivacyPolicy/AcceptBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/MainWindow"); }, 20));
  g.Run(1.0);
  const int pow = g.world.Get<PowMgr>().curPow();

  // The level panel starts level 1 and switches to the battle window.
  ASSERT_EQ(g.Tap(LEVEL_START), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/PlayWindow"); }, 5));
  EXPECT_EQ(g.world.Get<PowMgr>().curPow(), pow - 3) << "level 1 costs 3 stamina";
  EXPECT_FALSE(g.scene().IsSpecialLevel);
  EXPECT_TRUE(g.Shown("UI/PlayWindow/NormalPanel"));
  EXPECT_FALSE(g.Shown("UI/PlayWindow/MiniPanel"));

  // The HUD shows the level's starting values.
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Gold/Text"), "300");
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Hp/Text"), "10/10");
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), "1/3");

  // Level 1 chooses the cards by itself after the opening wait; the start button shows.
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown(std::string(kPlay) + "StartBtn"); }, 6));
  EXPECT_TRUE(g.scene().IsFinishSelect);
  EXPECT_FALSE(g.Shown(std::string(kPlay) + "FinishBtn"));

  // Ground thorns on both paths, wall thorns beside them.
  ASSERT_EQ(g.PlaceFromSlot(0, 2, 7), "");
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Gold/Text"), "200") << "the HUD follows the purchase";
  ASSERT_EQ(g.PlaceFromSlot(0, 3, 3), "");
  ASSERT_EQ(g.PlaceFromSlot(1, 4, 2), "");
  auto* traps = TrapSpawner::Instance(g.world);
  ASSERT_NE(traps, nullptr);
  int bought = 0;
  for (const auto& t : traps->trapItemList)
    if (t && t->isBuy) ++bought;
  EXPECT_EQ(bought, 3);

  // Start; the waves run, the pause between waves starts the next one by its count-down.
  bool won = false, over = false;
  g.world.Get<GameManager>().OnGameOver.Add([&](bool w) {
    over = true;
    won = w;
  });
  ASSERT_EQ(g.Tap(std::string(kPlay) + "StartBtn"), "");
  EXPECT_TRUE(g.world.Get<GameManager>().IsPlaying());
  EXPECT_FALSE(g.Shown(std::string(kPlay) + "StartBtn"));
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown(std::string(kPlay) + "NextWaveBtn"); }, 300));
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), "1/3");
  ASSERT_TRUE(g.RunUntil([&] { return over; }, 900));
  EXPECT_TRUE(won);
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), "3/3");

  // The result dialog, then back to the main window with level 1 passed.
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 5));
  g.Run(3.0);
  ASSERT_EQ(g.Tap(RESULT_CONTINUE), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/MainWindow") && !g.Shown("UI/PlayWindow"); }, 5));
  EXPECT_TRUE(g.world.Get<LevelDataMgr>().IsPassLevel(1));
  EXPECT_TRUE(traps == nullptr || TrapSpawner::Instance(g.world) == nullptr ||
              TrapSpawner::Instance(g.world)->trapItemList.empty());
}

}  // namespace
}  // namespace game
