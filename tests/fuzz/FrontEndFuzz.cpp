// Front-end command lines on a running game (the game scene on a fresh store, the game's own
// commands added): every line, well formed or not, either runs or prints an error; nothing
// crashes. Lines asking for long waits are cut down so one input stays quick.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/RegisterScenes.h"
#include "core/startup/SceneNames.h"
#include "engine/EngineComponents.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/TextFrontEnd.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// The most game seconds one number in a line may ask for.
constexpr double kMaxSeconds = 4;
constexpr size_t kMaxLines = 24;

// A line that asks for at most a few game seconds (waits, holds, long drags are cut).
bool Affordable(std::string_view line) {
  engine::TextFrontEnd::Args args;
  std::string error;
  if (!engine::TextFrontEnd::Tokenize(line, args, error) || args.empty()) return true;
  auto small = [&](size_t i, double most) {
    double v;
    return i >= args.size() || !engine::TextFrontEnd::ParseNumber(args[i], v) || v <= most;
  };
  const std::string& c = args[0];
  if (c == "wait") return small(1, kMaxSeconds);
  if (c == "hold") return small(2, kMaxSeconds);
  if (c == "waitend") return args.size() >= 2 && small(1, kMaxSeconds);
  if (c == "drag") return small(4, kMaxSeconds * 40);
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::SilenceLog();
    engine::RegisterEngineComponents();
    return true;
  }();
  (void)ready;
  engine::World world;
  world.paths().persistentData = "/nonexistent-fuzz-data";
  world.paths().streamingAssets = fuzz::BuiltInContentDir();
  world.paths().resources = fuzz::BuiltInContentDir();
  world.SetSettings(engine::MakeMemorySettingsStore());
  game::RegisterScenes(world);
  world.scenes().LoadScene(game::SceneNames::kGame);
  std::ostringstream out;
  engine::TextFrontEnd fe(world, out);
  game::RegisterCommands(fe);
  fe.StepFrames(2);

  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t lines = 0;
  while (!text.empty() && lines++ < kMaxLines && !fe.quitRequested()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    if (Affordable(line)) fe.Execute(line);
  }
  return 0;
}
