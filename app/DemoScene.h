#pragma once
// The demo scene shown until the real game's scenes are registered: "Demo" with a title, a
// hello button (Demo/Panel/HelloBtn), an egg bar and a full-screen blocker to toggle.
namespace engine {
class World;
}

namespace game {

/// Build the demo scene's objects in world.
void BuildDemoScene(engine::World& world);

}  // namespace game
