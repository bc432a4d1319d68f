#include "app/RegisterScenes.h"

#include "app/DemoScene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace game {

std::string RegisterScenes(engine::World& world) {
  world.scenes().Register("Demo", &BuildDemoScene);
  return "Demo";
}

}  // namespace game
