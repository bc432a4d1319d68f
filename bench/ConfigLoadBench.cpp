// Loading the built-in configuration bundle and building every table's dictionaries, as the
// loading scene does once per start.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/config/ContentBuilder.h"
#include "core/config/ContentChecker.h"
#include "engine/AssetBundle.h"

namespace {

// Measures opening a configuration bundle from memory, reading its tables and indexing them. The
// bundle is built once from the content tables, outside the timed loop, so disk access and packing
// are not counted. A failed table load comes back as an empty byte vector, which the benchmark
// turns into a skip.
std::vector<std::uint8_t> BuiltInConfigBundle() {
  game::ContentChecker checker;
  auto tables = std::filesystem::path(GAME_SOURCE_DIR) / "content" / "tables";
  if (!checker.LoadFolder(tables.string())) return {};
  std::string error;
  return game::ContentBuilder::ConfigBundle(checker.tables(), error);
}

void BM_LoadConfigBundleAndDictionaries(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = BuiltInConfigBundle();
  if (bytes.empty()) {
    state.SkipWithError("the content tables do not load");
    return;
  }
  // Default-constructed once and shared by the iterations, so making it is not timed.
  const game::ConfigTables fallback;
  for (auto _ : state) {
    auto bundle = engine::AssetBundle::OpenMemory(bytes);
    game::ConfigTables tables;
    auto report = tables.ReadFrom(*bundle, fallback);
    // Indexing is part of the measured work, since each iteration starts with fresh tables.
    for (const auto& entry : tables.Entries()) entry.table->initDict();
    benchmark::DoNotOptimize(report);
    // Using a lookup result keeps the optimizer from dropping the work behind it.
    benchmark::DoNotOptimize(tables.levelConfig->GetInfo(1));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadConfigBundleAndDictionaries)->Unit(benchmark::kMicrosecond);

}  // namespace
