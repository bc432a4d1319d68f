#pragma once
// The scenes of the program, in one place so the game's own scenes can replace the demo.
#include <string>

namespace engine {
class World;
}

namespace game {

/// Register every scene with the world's scene manager; return the name of the first one.
std::string RegisterScenes(engine::World& world);

}  // namespace game
