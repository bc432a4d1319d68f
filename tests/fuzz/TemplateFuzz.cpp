// A JSON template through the template loader and the component registry (every component the
// game registers, layers by name as the game loads them): a bad description comes back as an
// error; a good one instantiates and lives through a few frames.
#include <cstdint>
#include <string>

#include "app/RegisterScenes.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::SilenceLog();
    engine::World w;
    game::RegisterScenes(w);
    return true;
  }();
  (void)ready;
  engine::World world;
  engine::TemplateLoadOptions opts;
  opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
  std::string error;
  engine::GameObject* t = engine::TemplateLoader::LoadText(
      world, std::string_view(reinterpret_cast<const char*>(data), size), &error, opts);
  if (!t) {
    if (error.empty()) fuzz::Fail("a refused template gave no reason");
    fuzz::Note("refused: " + error);
    return 0;
  }
  world.Instantiate(*t);
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 40.0);
  return 0;
}
