#pragma once
// Builds the game scene from its scene file (scenes/Game.json): the UI root "UI" (a canvas with
// the UI manager; its screens come from the screen catalog and the file lists them), the launch
// component "Launch", the sound service "SoundSys" with its music source and "VibrateSys", the
// overlay "UIDynamicEffect" with its templates, the frame-rate component and the Java helper
// "PlatformSendMessage". The builder adds the screens, the sound tables and the program's log
// switch; everything else is the file's.
namespace engine {
class World;
}

namespace game {

/// Build the game scene's objects in world.
void BuildGameScene(engine::World& world);

}  // namespace game
