#pragma once
// The scenes and front-end commands of the program, in one place.
#include <string>

namespace engine {
class TextFrontEnd;
class World;
}  // namespace engine

namespace game {

/// Register every component type and scene; return the name of the first scene.
std::string RegisterScenes(engine::World& world);
/// Add the game's own commands to the text front end.
void RegisterCommands(engine::TextFrontEnd& frontEnd);

}  // namespace game
