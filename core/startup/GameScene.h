#pragma once
// Builds the game scene: the UI root "UI" (a canvas with the UI manager and every screen of the
// screen catalog, the main window open) and the launch component "Launch".
namespace engine {
class World;
}

namespace game {

/// Build the game scene's objects in world.
void BuildGameScene(engine::World& world);

}  // namespace game
