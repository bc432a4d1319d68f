/*
 * Turns a scene name into the path of a JSON file and hands it to the engine's loader, once the
 * component types are registered and a layer lookup is set.
 */
#include "core/startup/SceneFile.h"

#include <filesystem>

#include "core/startup/GameComponents.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

std::string SceneFile::PathOf(engine::World& world, const std::string& sceneName) {
  return (std::filesystem::path(world.paths().resources) / kFolder / (sceneName + ".json")).string();
}

bool SceneFile::Load(engine::World& world, const std::string& sceneName,
                     engine::SceneLoadOptions opts) {
  RegisterGameComponents();
  // A lookup supplied by the caller is kept; the default fills in only when none is set.
  if (!opts.layerByName)
    opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
  std::string error;
  if (engine::SceneLoader::LoadFile(world, PathOf(world, sceneName), &error, opts)) return true;
  engine::Log::Error("SceneFile: the scene " + sceneName + " cannot be built: " + error);
  return false;
}

}  // namespace game
