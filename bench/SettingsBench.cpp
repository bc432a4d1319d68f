// Cost of 10,000 settings writes: the SQLite store (one committed transaction per write) on a
// temporary file, and the memory store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWrites = 10000;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("Key_Bench_" + std::to_string(i));
  return keys;
}

// The key count is even, so the parity of i matches the parity of the key's index and a key keeps
// one value type. Key_Bench_7 gets the integers 7, 207, 407 and so on, and Key_Bench_8 gets only
// strings. One pass writes each of the 200 keys 50 times.
void WriteAll(engine::SettingsStore& s, const std::vector<std::string>& keys) {
  for (int i = 0; i < kWrites; ++i) {
    const std::string& k = keys[static_cast<size_t>(i) % keys.size()];
    if (i % 2)
      s.SetInt(k, i);
    else
      s.SetString(k, "1,2,3;4,5,6;" + std::to_string(i));
  }
}

void BM_SqliteSettings10kWrites(benchmark::State& state) {
  std::string tmpl = (fs::temp_directory_path() / "settings-bench-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so tmpl must be a writable buffer, and the
  // database path can only be built from it after this call.
  if (!mkdtemp(tmpl.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const auto keys = Keys();
  const std::string path = tmpl + "/settings.db";
  engine::SqliteSettingsStore store(path);
  for (auto _ : state) WriteAll(store, keys);
  state.SetItemsProcessed(state.iterations() * kWrites);
  std::error_code ec;
  // The error_code overload keeps a failed clean-up from throwing out of the benchmark.
  fs::remove_all(tmpl, ec);
}
BENCHMARK(BM_SqliteSettings10kWrites)->Unit(benchmark::kMillisecond);

void BM_MemorySettings10kWrites(benchmark::State& state) {
  const auto keys = Keys();
  engine::MemorySettingsStore store;
  for (auto _ : state) WriteAll(store, keys);
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_MemorySettings10kWrites)->Unit(benchmark::kMillisecond);

}  // namespace
