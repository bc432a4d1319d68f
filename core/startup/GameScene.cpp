#include "core/startup/GameScene.h"

#include "core/effects/OverlaySceneBuilder.h"
#include "core/services/CommonParameter.h"
#include "core/services/ShowFpsOnGUI.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/startup/GameScreens.h"
#include "core/startup/Launch.h"
#include "core/startup/ScreenWidgets.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

void BuildGameScene(engine::World& world) {
  engine::GameObject* ui = world.CreateObject("UI");
  ui->SetActive(false);  // the screens are in place before the manager registers them
  ui->AddComponent<engine::Canvas>();
  auto* mgr = ui->AddComponent<UIMgr>();
  auto& catalog = world.Get<UIScreenCatalog>();
  AddGameScreens(catalog);
  catalog.BuildInto(ui->transform(), *mgr);
  ScreenWidgets::Place(ui->transform());

  engine::GameObject* launchGo = world.CreateObject("Launch");
  launchGo->SetActive(false);
  auto* launch = launchGo->AddComponent<Launch>();
  // The program's debug option carries into the log switch the launch component applies.
  launch->isDebug = engine::Log::IsDebug();
  // The shipped game teaches new players; a developer build may switch the tutorial off.
  launch->isOpenNoviceGuide = world.Get<CommonParameter>().OpenNoviceGuide();

  // The sound service and the overlay effects live in the game scene beside the screens.
  SoundSceneBuilder::Build(world, SoundClipTable::LoadFromResources(world));
  OverlaySceneBuilder::Build(world);
  world.CreateObject("ShowFps")->AddComponent<ShowFpsOnGUI>();

  ui->SetActive(true);
  launchGo->SetActive(true);
}

}  // namespace game
