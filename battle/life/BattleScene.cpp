#include "battle/life/BattleScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/special/NewTrapLibrary.h"
#include "core/startup/GameComponents.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/TemplateIncludes.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace game {

std::optional<nlohmann::json> BattleScene::ReadTree(const std::string& resources, std::string* error) {
  const engine::TemplateIncludes::Reader read = engine::TemplateIncludes::FolderReader(resources);
  std::string err;
  std::optional<nlohmann::json> tree = read(kFile, err);
  if (tree && !engine::TemplateIncludes::Expand(*tree, read, &err)) tree.reset();
  if (!tree && error) *error = std::string(kFile) + ": " + err;
  return tree;
}

engine::GameObject* BattleScene::Load(engine::World& world) {
  // The scene names components of every subsystem; registering again is harmless.
  RegisterGameComponents();
  std::string error;
  std::optional<nlohmann::json> tree = ReadTree(world.paths().resources, &error);
  engine::GameObject* tmpl = nullptr;
  if (tree) {
    engine::TemplateLoadOptions opts;
    opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
    tmpl = engine::TemplateLoader::Load(world, *tree, &error, opts);
    if (!tmpl) error = std::string(kFile) + ": " + error;
  }
  if (!tmpl) {
    engine::Log::Error("battle scene: " + error);
    return nullptr;
  }
  // The tree is read as a template and copied into the world once, so every reference inside
  // it points at the live copy.
  engine::GameObject* root = world.Instantiate(*tmpl);
  world.DestroyImmediate(tmpl);
  // The belt's shot items are the special templates' (content/templates/special).
  NewTrapLibrary::EnsureSpawner(world, *root);
  return root;
}

}  // namespace game
