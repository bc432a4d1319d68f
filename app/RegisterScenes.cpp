#include "app/RegisterScenes.h"

#include "battle/frontend/BattleCommands.h"
#include "battle/map/MapCommand.h"
#include "core/startup/GameComponents.h"
#include "core/startup/GameScene.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#if GAME_DEV_SCREENS
#include "platform/sdk/SDKDemoScene.h"
#endif

namespace game {

std::string RegisterScenes(engine::World& world) {
  RegisterGameComponents();
  world.scenes().Register(SceneNames::kLoading, &BuildLoadingScene);
  world.scenes().Register(SceneNames::kGame, &BuildGameScene);
#if GAME_DEV_SCREENS
  // A developer screen of the ads SDK; nothing in the game opens it (game --scene SDKDemo).
  // Developer builds only: a shipped game must not reach it.
  world.scenes().Register("SDKDemo", [](engine::World& w) { QuorvelDemo::BuildSDKDemoScene(w); });
#endif
  return SceneNames::kLoading;
}

void RegisterCommands(engine::TextFrontEnd& frontEnd) {
  MapCommand::Register(frontEnd);
  BattleCommands::Register(frontEnd);
}

}  // namespace game
