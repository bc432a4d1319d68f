// The main road as a new player plays it, through taps and drags only: the game starts on a
// fresh store, the privacy panel is accepted, the level panel's lesson starts level 1, the first
// lesson is followed (the carried cards dragged onto the taught cells, bought and turned on the
// trap panel), the battle is won with more traps bought between the waves, and the result
// dialog's continue button leads back to the main window, where the next lesson greets. The battle window's HUD
// shows the battle's gold, house hit points and waves on the way. Shipped content, real scenes,
// a local download server on 127.0.0.1, seeded random numbers, fixed 1/40 s frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ContentTool.h"
#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/tutorial/NoviceGuideTip.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "engine/Canvas.h"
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
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/LogGuard.h"
#include "tests/support/ScreenDriving.h"
#include "tests/support/TempDir.h"
#include "tools/server/LocalHttpServer.h"

namespace game {
namespace {

constexpr double kDt = 1.0 / 40.0;
constexpr const char* kPlay = "UI/PlayWindow/NormalPanel/";
constexpr const char* kBuy = "UI/PlayWindow/TrapBoxUI/BuyBtn";
using S = GuideStepEnum;

// The shipped folder as the build writes it, with the next version in the server folder.
std::string WriteBuiltinContent(const test_support::TempDir& dir, std::string& error) {
  return test::WriteShippedContent(dir, error, 1001);
}

// One start of the game on a fresh store, as the program does it.
class MainRoad : public test::ScreenDriving<MainRoad> {
 public:
  MainRoad() {
    builtin = WriteBuiltinContent(content, contentError);
    // The download server announces a newer version than the built-in one: a fresh install
    // downloads it.
    server_.ServeFolder((content / "server").string());
    std::string error;
    serverUp = server_.Start(0, &error);
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    world.random().Seed(11);
    world.paths().persistentData = dir.str();
    world.paths().resources = builtin;
    world.paths().streamingAssets = builtin;
    world.SetSettings(engine::MakeSqliteSettingsStore(dir.str() + "/settings.db"));
    platform.emplace(engine::Platform::InstallScripted(world));
    ConfigAssetsMgr::Instance(world).serverUrl = server_.Url("");
    world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, &BuildGameScene);
    world.scenes().LoadScene(SceneNames::kLoading);
  }

  int Gold() { return SceneControl::Instance(world)->CurLevelGold; }

  // The screen point a finger drags to so that the card's aim (a little above the finger)
  // lands on map cell (x, y): a point of the cell's top that no taller neighbour hides.
  std::optional<engine::Vector2> FingerOver(int x, int y) {
    MapControl* mc = MapControl::Instance(world);
    MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
    const engine::Camera* cam = engine::Camera::Main(world);
    GroundUnit* cell = map ? map->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)}) : nullptr;
    if (!cell || !cam) return std::nullopt;
    const engine::Vector3 centre = cell->transform().position();
    for (float dz : {0.0f, 0.3f, -0.3f})
      for (float up : {1.0f, 0.0f, 2.0f}) {
        const engine::Vector3 s = cam->WorldToScreenPoint({centre.x, centre.y + up, centre.z + dz});
        const engine::Vector2 finger = CardDragAim::FingerFor(world, {s.x, s.y});
        const auto hit = CardDragAim::Cast(world, finger, engine::Layers::GroundUnit);
        if (hit && hit->collider && hit->collider->GetComponentInParent<GroundUnit>() == cell) return finger;
      }
    return std::nullopt;
  }
  // Drag the carried card of a slot onto map cell (x, y), then buy the trap on the trap panel.
  std::string PlaceFromSlot(int slot, int x, int y) {
    const auto finger = FingerOver(x, y);
    if (!finger) return "no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // A finger moves a little each frame: the card sees the drag begin before the finger
    // leaves it.
    const std::string drag = Play(input().Drag(std::string(kPlay) + "Slots/Slot" + std::to_string(slot), *finger, 40));
    if (!drag.empty()) return "drag: " + drag;
    if (!Shown("UI/PlayWindow/TrapBoxUI/BuyBtn")) return "the trap panel did not open";
    const std::string buy = Tap("UI/PlayWindow/TrapBoxUI/BuyBtn");
    if (!buy.empty()) return "buy: " + buy;
    Run(0.5);  // the panel shrinks away
    return "";
  }

  // Drag the carried card of a slot onto map cell (x, y) and leave it there (the trap panel opens).
  std::string DragFromSlot(int slot, int x, int y) {
    const auto finger = FingerOver(x, y);
    if (!finger) return "no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return Play(input().Drag(std::string(kPlay) + "Slots/Slot" + std::to_string(slot), *finger, 40));
  }
  // The bought trap of kind id on map cell (x, y), or nullptr.
  TrapBox* PlacedTrap(int id, int x, int y) {
    TrapSpawner* traps = TrapSpawner::Instance(world);
    if (!traps) return nullptr;
    for (const auto& r : traps->trapItemList) {
      TrapBox* t = r.Get();
      const GroundUnit* cell = t ? t->curGroundUnit.Get() : nullptr;
      if (t && t->isBuy && cell && static_cast<int>(t->trapEnum()) == id &&
          cell->mapId == engine::Vector2{static_cast<float>(x), static_cast<float>(y)})
        return t;
    }
    return nullptr;
  }
  NoviceGuideMgr& guide() { return world.Get<NoviceGuideMgr>(); }
  // Run until step's pointer shows (the step is current).
  bool WaitStep(GuideStepEnum step, double seconds = 6) {
    return RunUntil([&] { return guide().CurGuideStep() == step; }, seconds);
  }
  // Tap the tutorial overlay's darkened background once it takes taps.
  std::string TapGuide() {
    auto* tip = static_cast<NoviceGuideTip*>(ui().FindTip(UITipId::NoviceGuideTip));
    if (!tip || !RunUntil([&] { return tip->isPointerDown; }, 5)) return "the overlay takes no taps";
    return Tap("UI/NoviceGuideTip/Bg");
  }

  UIMgr& ui() { return *UIMgr::Instance(world); }
  SceneControl& scene() { return *SceneControl::Instance(world); }

  test_support::TempDir content, dir;
  std::string builtin, contentError;
  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  bool serverUp = false;

 private:
  tools::LocalHttpServer server_;
};

TEST(MainRoad, AStartTapLoadsTheAuthoredBattleSceneWithinItsFrameAndKeepsTheMapItBuilt) {
  MainRoad g;
  ASSERT_TRUE(g.serverUp);
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("Loading/PrivacyPolicy/AcceptBtn"); }, 20));
  ASSERT_EQ(g.Tap("Loading/PrivacyPolicy/AcceptBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/MainWindow"); }, 20));
  g.Run(1.0);
  ASSERT_EQ(SceneControl::Instance(g.world), nullptr) << "no battle scene before the first battle";
  // The first lesson greets the new player and then points at the level panel's start button.
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_StartButton));

  game::test::LogGuard log;
  ASSERT_EQ(g.Tap("UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn"), "");
  ASSERT_NE(SceneControl::Instance(g.world), nullptr);
  const engine::GameObject* level = MapControl::Instance(g.world)->curLevelMode.Get();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/PlayWindow"); }, 5));
  g.Run(1.0);
  EXPECT_EQ(MapControl::Instance(g.world)->curLevelMode.Get(), level) << "the start's map is kept";
  EXPECT_EQ(g.world.FindObjectsOfType<SceneControl>().size(), 1u);
  EXPECT_TRUE(g.Shown("Battle/CameraUI/TurnControls")) << "the turn controls come with the battle window";
  for (const std::string& line : log.Faults())
    EXPECT_EQ(line.find("inside a frame"), std::string::npos) << line;
  EXPECT_TRUE(log.Clean()) << log.Text();
}

TEST(MainRoad, ANewPlayerFollowsTheFirstLessonWinsLevelOneAndReturnsToTheMainWindow) {
  test::LogGuard log;
  MainRoad g;
  ASSERT_TRUE(g.serverUp);
  ASSERT_FALSE(g.builtin.empty()) << g.contentError;

  // Boot: the privacy panel holds the loading until it is accepted.
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("Loading/PrivacyPolicy/AcceptBtn"); }, 20));
  ASSERT_EQ(g.Tap("Loading/PrivacyPolicy/AcceptBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/MainWindow"); }, 20));
  EXPECT_TRUE(g.guide().IsOpenGuide) << "the shipped game teaches a new player";

  // The level panel greets with the lesson's pointer on its start button; that battle is free.
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_StartButton));
  const int pow = g.world.Get<PowMgr>().curPow();
  ASSERT_EQ(g.Tap("UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/PlayWindow"); }, 5));
  EXPECT_EQ(g.world.Get<PowMgr>().curPow(), pow) << "the first battle costs no stamina";
  EXPECT_FALSE(g.scene().IsSpecialLevel);
  EXPECT_TRUE(g.Shown("UI/PlayWindow/NormalPanel"));
  EXPECT_FALSE(g.Shown("UI/PlayWindow/MiniPanel"));

  // The HUD shows the level's starting values.
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Gold/Text"), "300");
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Hp/Text"), "10/10");
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), "1/3");

  // Level 1 chooses the cards by itself after the opening wait, and the lesson explains the
  // window in two taps, then points at the start button.
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_WindowHint, 10));
  EXPECT_TRUE(g.scene().IsFinishSelect);
  EXPECT_FALSE(g.Shown(std::string(kPlay) + "FinishBtn"));
  EXPECT_NE(engine::Camera::Main(g.world), nullptr) << "the drags aim through the battle camera";
  // The hint talks about the counters: they stand above its mask while it shows.
  auto hudOrder = [&](const char* counter) {
    engine::GameObject* go = g.world.Find(std::string(kPlay) + "Hud/" + counter);
    const engine::Canvas* c = go ? go->GetComponent<engine::Canvas>() : nullptr;
    return c ? c->effectiveSortingOrder() : 0;
  };
  for (const char* counter : {"Gold", "Hp", "Wave"}) EXPECT_EQ(hudOrder(counter), UIGuideDriver::kLiftedOrder) << counter;
  ASSERT_EQ(g.TapGuide(), "");
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_MessageShow));
  ASSERT_EQ(g.TapGuide(), "");
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_PlayButton));
  EXPECT_EQ(hudOrder("Gold"), TrapPoolSelectCtrl::kHudCanvasOrder) << "back below the screens";
  bool won = false, over = false;
  g.world.Get<GameManager>().OnGameOver.Add([&](bool w) {
    over = true;
    won = w;
  });
  ASSERT_EQ(g.Tap(std::string(kPlay) + "StartPulse/StartBtn"), "");
  EXPECT_TRUE(g.world.Get<GameManager>().IsPlaying());
  EXPECT_FALSE(g.Shown(std::string(kPlay) + "StartPulse/StartBtn"));

  // The first chicken walks in and the battle holds while the lesson teaches the two thorns on
  // the cells beside its path: drag, buy, drag, turn, buy.
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_GroundThornTeaching, 60));
  EXPECT_TRUE(g.world.Get<GameManager>().IsPause());
  ASSERT_EQ(g.DragFromSlot(0, 3, 3), "");
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_BuyButton));
  ASSERT_EQ(g.Tap(kBuy), "");
  EXPECT_EQ(g.Gold(), 200);
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_WallThornTeaching));
  ASSERT_EQ(g.DragFromSlot(1, 4, 2), "");
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_SelectDirection));
  ASSERT_EQ(g.Tap("UI/PlayWindow/TrapBoxUI/TurnRightBtn"), "");
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_BuyButton_2));
  ASSERT_EQ(g.Tap(kBuy), "");
  ASSERT_TRUE(g.WaitStep(S::FirstLevel_End));
  ASSERT_EQ(g.TapGuide(), "");
  g.Run(0.5);
  EXPECT_EQ(g.world.settings().GetString(kNoviceGuideDataKey), "199,") << "the lesson is recorded";
  EXPECT_FALSE(g.ui().IsShowByTip(UITipId::NoviceGuideTip));
  EXPECT_FALSE(g.world.Get<GameManager>().IsPause()) << "the battle goes on";
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Gold/Text"), "80") << "the HUD follows the purchases";
  TrapBox* wall = g.PlacedTrap(10102, 4, 2);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->direction(), DirectionType::Forward) << "the taught wall thorn faces the path";
  ASSERT_NE(g.PlacedTrap(10101, 3, 3), nullptr);
  EXPECT_NE(g.PlaceFromSlot(0, 4, 3), "") << "80 gold buy no ground thorn";

  // Level 1's chickens walk the lower path (row 3): more wall thorns beside it and ground thorns
  // on it, bought between the waves while the gold lasts.
  struct Buy {
    int slot, price, x, y;
  };
  const Buy plan[] = {{1, 120, 3, 4}, {0, 100, 4, 3}, {1, 120, 3, 2}, {0, 100, 5, 3}, {1, 120, 4, 4},
                      {0, 100, 6, 3}, {1, 120, 5, 2}, {1, 120, 6, 4}, {1, 120, 5, 4}, {1, 120, 6, 2}};
  size_t nextBuy = 0;
  auto placeTraps = [&] {
    for (; nextBuy < std::size(plan) && g.Gold() >= plan[nextBuy].price; ++nextBuy) {
      const Buy& b = plan[nextBuy];
      EXPECT_EQ(g.PlaceFromSlot(b.slot, b.x, b.y), "") << b.x << "," << b.y;
    }
  };
  auto* traps = TrapSpawner::Instance(g.world);
  ASSERT_NE(traps, nullptr);
  auto bought = [&] {
    int n = 0;
    for (const auto& t : traps->trapItemList)
      if (t && t->isBuy) ++n;
    return n;
  };
  EXPECT_EQ(bought(), 2);

  // After each wave the battle pauses and offers the next one, and its gold buys more.
  const std::string next = std::string(kPlay) + "NextWaveBtn";
  for (int wave = 1; wave <= 2; ++wave) {
    ASSERT_TRUE(g.RunUntil([&] { return g.Shown(next) || over; }, 300));
    ASSERT_FALSE(over) << "lost in wave " << wave;
    EXPECT_TRUE(g.world.Get<GameManager>().IsPause());
    EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), std::to_string(wave) + "/3");
    placeTraps();
    ASSERT_EQ(g.Tap(next), "");
    EXPECT_FALSE(g.world.Get<GameManager>().IsPause());
    EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), std::to_string(wave + 1) + "/3");
  }
  ASSERT_TRUE(g.RunUntil([&] { return over; }, 900));
  EXPECT_TRUE(won);
  EXPECT_EQ(g.Text(std::string(kPlay) + "Hud/Wave/Text"), "3/3");
  EXPECT_GE(bought(), 4);

  // The result dialog, then back to the main window with level 1 passed, where the next lesson
  // (the first card upgrade) greets.
  ASSERT_TRUE(g.RunUntil([&] { return g.ui().IsShowByDlg(UIDlgId::ResultDlg); }, 5));
  g.Run(3.0);
  ASSERT_EQ(g.Tap("UI/ResultDlg/ContinueBtn"), "");
  ASSERT_TRUE(g.RunUntil([&] { return g.Shown("UI/MainWindow") && !g.Shown("UI/PlayWindow"); }, 5));
  EXPECT_TRUE(g.world.Get<LevelDataMgr>().IsPassLevel(1));
  if (TrapSpawner* t = TrapSpawner::Instance(g.world)) {
    EXPECT_TRUE(t->trapItemList.empty());
  }
  EXPECT_TRUE(g.WaitStep(S::CardLevelUp_1_CardPanel)) << "the card lesson follows the first win";
  EXPECT_TRUE(log.Clean()) << log.Text();
}

}  // namespace
}  // namespace game
