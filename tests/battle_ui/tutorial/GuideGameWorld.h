#pragma once
// The whole game for the tutorial tests: the shipped content built into a temporary folder, the
// real loading and game scenes with every screen, a local download server on 127.0.0.1, a
// settings store in a file that outlives one start (so a restart reads the saved tutorial record),
// seeded random numbers and fixed 1/40 s frames. The tutorial is switched on as the game scene is
// built. Every step the tutorial enters is logged in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ContentTool.h"
#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/tutorial/NoviceGuideTip.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentLayout.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/Launch.h"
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
#include "engine/WebClient.h"
#include "engine/World.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/ScreenDriving.h"
#include "tests/support/TempDir.h"
#include "tools/server/LocalHttpServer.h"

namespace game::guidetest {

constexpr double kDt = 1.0 / 40.0;
constexpr const char* kPlay = "UI/PlayWindow/NormalPanel/";
constexpr const char* kGuideBg = "UI/NoviceGuideTip/Bg";

/// The shipped content as the build writes it, in dir/builtin, and the download server's folder
/// of the next version in dir/server; "" and error on failure.
inline std::string WriteBuiltinContent(const test_support::TempDir& dir, std::string& error) {
  return test::WriteShippedContent(dir, error, 1001);
}

/// One start of the game on the store in folder store (fresh when the folder is new).
class GuideGame : public test::ScreenDriving<GuideGame> {
 public:
  /// openGuide false: a developer build without the tutorial (for tests of other screens).
  GuideGame(const std::string& builtin, const std::string& store,
            const std::function<void(engine::World&)>& beforeScenes = {}, bool openGuide = true) {
    // The download server beside the built-in folder announces a newer version: a fresh store
    // downloads it.
    server_.ServeFolder((std::filesystem::path(builtin).parent_path() / "server").string());
    std::string error;
    serverUp = server_.Start(0, &error);
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    world.random().Seed(11);
    world.paths().persistentData = store;
    world.paths().resources = builtin;
    world.paths().streamingAssets = builtin;
    world.SetSettings(engine::MakeSqliteSettingsStore(store + "/settings.db"));
    platform.emplace(engine::Platform::InstallScripted(world));
    ConfigAssetsMgr::Instance(world).serverUrl = server_.Url("");
    if (beforeScenes) beforeScenes(world);
    world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
    world.scenes().Register(SceneNames::kGame, [this, openGuide](engine::World& w) {
      BuildGameScene(w);
      // The launch object switches the tutorial on; the level panel greets a frame later.
      // (The scene may still be held inactive, so the launch object is found by its name.)
      if (engine::GameObject* go = w.FindIncludingInactive("Launch"))
        if (Launch* launch = go->GetComponent<Launch>()) launch->isOpenNoviceGuide = openGuide;
      NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
      guide.IsOpenGuide = openGuide;
      guide.OnGruideStepEnterAction.Add([this](GuideStepEnum s) {
        if (s != GuideStepEnum::Empty && (steps.empty() || steps.back() != static_cast<int>(s)))
          steps.push_back(static_cast<int>(s));
      });
    });
    world.scenes().LoadScene(SceneNames::kLoading);
  }

  /// Boot to the main window (accepting the privacy panel when it shows).
  bool Boot() {
    if (!RunUntil([&] { return Shown("Loading/PrivacyPolicy/AcceptBtn") || Shown("UI/MainWindow"); }, 20)) return false;
    if (Shown("Loading/PrivacyPolicy/AcceptBtn") && !Tap("Loading/PrivacyPolicy/AcceptBtn").empty()) return false;
    return RunUntil([&] { return Shown("UI/MainWindow"); }, 20);
  }

  NoviceGuideMgr& guide() { return world.Get<NoviceGuideMgr>(); }
  UIMgr& ui() { return *UIMgr::Instance(world); }
  /// Wait until step's pointer shows (the step is current).
  bool WaitStep(GuideStepEnum step, double seconds = 6) {
    return RunUntil([&] { return guide().CurGuideStep() == step; }, seconds);
  }
  /// The saved tutorial record.
  std::string Record() { return world.settings().GetString(kNoviceGuideDataKey); }

  /// Tap the tutorial overlay's darkened background.
  std::string TapGuide() { return Tap(kGuideBg); }

  /// The screen point a finger drags to so that the card's aim lands on map cell (x, y).
  std::optional<engine::Vector2> FingerOver(int x, int y) {
    MapControl* mc = MapControl::Instance(world);
    MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
    const engine::Camera* cam = engine::Camera::Main(world);
    GroundUnit* cell = map ? map->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)}) : nullptr;
    if (!cell || !cam) return std::nullopt;
    const engine::Vector3 s = cam->WorldToScreenPoint(cell->transform().position());
    return CardDragAim::FingerFor(world, {s.x, s.y});
  }
  /// Drag the carried card of slot onto map cell (x, y), the finger moving about 30 pixels a
  /// frame (a drag has begun before the finger leaves the card, as with a real finger).
  std::string DragSlot(int slot, int x, int y) {
    const auto finger = FingerOver(x, y);
    if (!finger) return "no cell";
    const std::string path = std::string(kPlay) + "Slots/Slot" + std::to_string(slot);
    engine::GameObject* card = world.Find(path);
    engine::Vector2 from{};
    if (!card || !input().ScreenPointOf(*card, from)) return "no card";
    const float dx = finger->x - from.x, dy = finger->y - from.y;
    const int steps = std::max(10, static_cast<int>(std::sqrt(dx * dx + dy * dy) / 30.0f));
    return Play(input().Drag(path, *finger, steps));
  }


  /// A player who has passed levels 1..passed (each with the house unhurt), owns cards and has
  /// finished the tutorial groups of closed (their closing steps, recorded in this order); the
  /// level panel is shown again with the next level current and no greeting due.
  void Progress(int passed, const std::vector<int>& cards, const std::vector<int>& closed) {
    LevelDataMgr& levels = world.Get<LevelDataMgr>();
    for (int i = 1; i <= passed; ++i) {
      levels.SelectLevel(i, true);
      levels.AddLevel(1000);
    }
    levels.SelectLevel(passed + 1, true);
    for (int id : cards) world.Get<CardDataMgr>().UnlockCard(id);
    for (int s : closed) guide().AddGuideStep(static_cast<GuideStepEnum>(s));
    SceneControl& sc = BattlePreparation::EnsureBattleScene(world);
    sc.CurLevel = passed + 1;
    sc.isPassLevelStatue = 0;
    guide().ResetGuideStep();
    ui().HideTip(UITipId::NoviceGuideTip);
    if (engine::GameObject* panel = world.Find("UI/MainWindow/Pages/LevelPanel")) {
      panel->SetActive(false);
      panel->SetActive(true);
    }
    Run(0.5);
    steps.clear();
  }
  /// The carried-card slot that holds trap kind id (-1 when none does).
  int SlotOf(int id) {
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* go = world.FindIncludingInactive(std::string(kPlay) + "Slots/Slot" + std::to_string(i));
      const UITrapCheckedItem* slot = go ? go->GetComponent<UITrapCheckedItem>() : nullptr;
      if (slot && slot->trapId == id) return i;
    }
    return -1;
  }
  /// The placed (bought) trap of kind id on map cell (x, y), or nullptr.
  TrapBox* PlacedTrap(int id, int x, int y) {
    TrapSpawner* traps = TrapSpawner::Instance(world);
    if (!traps) return nullptr;
    for (const auto& r : traps->trapItemList) {
      TrapBox* t = r.Get();
      const GroundUnit* cell = t ? t->curGroundUnit.Get() : nullptr;
      if (cell && static_cast<int>(t->trapEnum()) == id && cell->mapId == engine::Vector2{static_cast<float>(x), static_cast<float>(y)})
        return t;
    }
    return nullptr;
  }

  /// The steps the tutorial entered (pointer shown), in order, repeats of one step once (kept
  /// before the world, which may still broadcast while it is torn down).
  std::vector<int> steps;
  engine::World world;
  std::optional<engine::ScriptedPlatform> platform;
  bool serverUp = false;

 private:
  tools::LocalHttpServer server_;
};

}  // namespace game::guidetest
