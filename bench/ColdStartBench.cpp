// Cold start of the whole game process on a fresh data folder: the executable starts, loads the
// built-in bundles, shows the privacy panel, takes the tap on Accept and opens the main window
// (the shipped boot script, fixed 1/40 s frames). Each iteration is one process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

int RunGame(const std::string& dataDir) {
  std::vector<std::string> args = {GAME_EXE, "--data", dataDir, "--script",
                                   std::string(GAME_SOURCE_DIR) + "/content/scripts/boot.txt"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);  // O_WRONLY
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ColdStartToMainWindow(benchmark::State& state) {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / "cold-start-bench";
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path dir = base / std::to_string(n++);
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
    if (RunGame(dir.string()) != 0) {
      state.SkipWithError("the boot script failed");
      break;
    }
  }
  std::filesystem::remove_all(base);
}
BENCHMARK(BM_ColdStartToMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
