// A level-map file: parsed without throwing; what parses writes and reads back the same, goes
// through the map checks against the shipped tables, and builds into a map object.
#include <cstdint>
#include <map>
#include <string>

#include "app/RegisterScenes.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapChecker.h"
#include "battle/map/MapFile.h"
#include "core/config/ConfigTables.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    fuzz::SilenceLog();
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto map = game::MapFile::Parse(text, error);
  if (!map) {
    if (error.empty()) fuzz::Fail("a refused map gave no reason");
    fuzz::Note("refused: " + error);
    return 0;
  }
  auto again = game::MapFile::Parse(map->ToJson(), error);
  if (!again) fuzz::Fail("a map does not read its own text: " + error);
  if (again->ToJson() != map->ToJson()) fuzz::Fail("a map's text does not read back the same");

  game::MapChecker checker;
  const std::string file = (map->name.empty() ? std::string("Level_1") : map->name) + ".json";
  checker.LoadTexts({{file, text}});
  (void)checker.Check(&fuzz::ShippedTables());

  engine::World world;
  static bool registered = false;
  if (!registered) {
    game::RegisterScenes(world);
    registered = true;
  }
  (void)game::MapBuilder::Build(world, *map);
  world.Step(1.0 / 40.0);
  return 0;
}
