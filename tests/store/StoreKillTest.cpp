// The settings store under kills, on the real game: the game executable plays a battle and buys
// in the shop on a fresh data folder, logging each write just before it commits (through a
// pipe, so the test reads along), and is killed with SIGKILL soon after a seeded write. After
// each kill the database must pass SQLite's integrity check, every key must hold the last value
// logged for it (only the write in flight may still hold its value before), never a torn or an
// older one, and the next start must open the file without a repair.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

constexpr const char* kScript = GAME_SOURCE_DIR "/tests/store/battle_and_shop.txt";
constexpr int kKills = 12;
constexpr uint32_t kSeed = 20261230;

// A stored value with its SQLite type: 'I' an integer, 'S' a text.
struct Value {
  char kind;
  std::string text;
  bool operator==(const Value&) const = default;
};
using State = std::map<std::string, Value>;

std::string Unhex(std::string_view h) {
  std::string out;
  for (size_t i = 0; i + 1 < h.size(); i += 2) out += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
  return out;
}

struct LogLine {
  char kind;
  std::string key, value;
};

// Parse the write log's whole lines; cut says whether a cut line followed them.
std::vector<LogLine> ParseLog(const std::string& text, bool& cut) {
  std::vector<LogLine> out;
  std::istringstream in(text);
  std::string line;
  cut = !text.empty() && text.back() != '\n';
  while (std::getline(in, line)) {
    if (in.eof() && cut) break;
    std::istringstream fields(line);
    std::string kind, key, value;
    fields >> kind >> key >> value;
    out.push_back({kind.empty() ? '?' : kind[0], Unhex(key), Unhex(value)});
  }
  return out;
}

void Apply(State& s, const LogLine& l) {
  switch (l.kind) {
    case 'I': case 'S': s[l.key] = {l.kind, l.value}; break;
    case 'D': s.erase(l.key); break;
    case 'A': s.clear(); break;
    default: ADD_FAILURE() << "a log line of unknown kind " << l.kind;
  }
}

// Read the database as left, after its integrity check ("ok" or the check's first line).
std::optional<State> ReadDatabase(const std::string& path, std::string& integrity) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    integrity = sqlite3_errmsg(db);
    sqlite3_close(db);
    return std::nullopt;
  }
  sqlite3_stmt* st = nullptr;
  integrity = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  State s;
  bool read = sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM settings", -1, &st,
                                 nullptr) == SQLITE_OK;
  while (read && sqlite3_step(st) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    std::string text(v ? v : "", sqlite3_column_bytes(st, 1));
    s[key] = {type == "integer" ? 'I' : (type == "text" ? 'S' : '?'), text};
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  if (!read) return std::nullopt;
  return s;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One run of the game on dataDir, its output to outPath; the write log (when given) goes to a
// pipe that the test reads. Killed with SIGKILL once killAfter log lines were read (never when
// negative). Returns the log text and how the game ended.
struct GameRun {
  std::string log;
  bool killed = false;
  int exitCode = -1;
};

GameRun RunGame(const std::vector<std::string>& args, const std::string& fifo,
            const std::string& outPath, long killAfter) {
  GameRun r;
  int fd = -1;
  if (!fifo.empty()) {
    ::unlink(fifo.c_str());
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
      ADD_FAILURE() << "mkfifo failed";
      return r;
    }
    // Held open for writing too, so the game's open never blocks and the pipe keeps what a
    // killed game wrote.
    fd = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (!fifo.empty()) ::setenv("GAME_STORE_WRITE_LOG", fifo.c_str(), 1);
    else ::unsetenv("GAME_STORE_WRITE_LOG");
    std::vector<char*> argv;
    std::string exe = GAME_EXE;
    argv.push_back(exe.data());
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  long lines = 0;
  int status = 0;
  bool done = false;
  char buf[4096];
  while (fd >= 0 && !done) {
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, 200);
    if (ready > 0) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n; ++i) {
        r.log += buf[i];
        // The kill lands within the bytes of this read: somewhere after line killAfter.
        if (buf[i] == '\n' && ++lines == killAfter) {
          ::kill(pid, SIGKILL);
          r.killed = true;
        }
      }
      if (r.killed) break;
    } else if (::waitpid(pid, &status, WNOHANG) == pid) {
      done = true;
    }
  }
  if (!done) ::waitpid(pid, &status, 0);
  if (fd >= 0) {
    // The game is gone: what it wrote is all in the pipe.
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) r.log.append(buf, static_cast<size_t>(n));
    ::close(fd);
  }
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) ADD_FAILURE() << "the game died of signal " << WTERMSIG(status);
  return r;
}

// Lines of a start's output that tell of a repair of the store or of a stored value.
std::vector<std::string> RepairLines(const std::string& output) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find("settings file") != std::string::npos || line.find("settings:") != std::string::npos ||
        line.rfind("[warn] Key_", 0) == 0 || line.rfind("[warn] Pow", 0) == 0)
      out.push_back(line);
  return out;
}

class StoreKillTest : public ::testing::Test {
 protected:
  test_support::TempDir dir;
  std::string content;  // the built-in content as a developer build without the tutorial

  void SetUp() override {
    namespace fs = std::filesystem;
    content = (dir / "content").string();
    std::error_code ec;
    fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << ec.message();
    // The script is a returning player's day, not the first-time lesson.
    const std::string settings = content + "/build_settings.json";
    std::string text = ReadFile(settings);
    const size_t brace = text.rfind('}');
    ASSERT_NE(brace, std::string::npos) << settings;
    text.insert(brace, ",\n  \"isOpenNoviceGuide\": false\n");
    std::ofstream(settings) << text;
  }

  std::vector<std::string> ScriptArgs(const std::string& data) const {
    return {"--data", data, "--content", content, "--script", kScript};
  }
};

TEST_F(StoreKillTest, EveryKillLeavesACommittedStateThatTheNextStartOpensWithoutRepair) {
  // An uninterrupted run: the script passes and its log holds exactly what the file holds.
  const std::string full = (dir / "full").string();
  GameRun whole = RunGame(ScriptArgs(full), (dir / "full.fifo").string(), (dir / "full.out").string(), -1);
  ASSERT_EQ(whole.exitCode, 0) << ReadFile((dir / "full.out").string());
  bool cut = false;
  const std::vector<LogLine> all = ParseLog(whole.log, cut);
  ASSERT_FALSE(cut);
  ASSERT_GT(all.size(), 20u) << "the game logged too few writes";
  State expected;
  for (const auto& l : all) Apply(expected, l);
  std::string integrity;
  auto stored = ReadDatabase(full + "/settings.db", integrity);
  ASSERT_TRUE(stored);
  EXPECT_EQ(integrity, "ok");
  EXPECT_TRUE(*stored == expected) << "the finished run's file differs from its log";
  // The battle and the shop both wrote.
  std::map<std::string, int> writes;
  for (const auto& l : all) ++writes[l.key];
  EXPECT_GT(writes["Key_Wickmere_LevelData"], 0);
  EXPECT_GT(writes["Key_Wickmere_ShopData"], 0);

  std::mt19937 rng(kSeed);
  // Never past the last write but one: a run's count may differ by a write or so with the date.
  std::uniform_int_distribution<long> moment(1, static_cast<long>(all.size()) - 1);
  int killedRuns = 0;
  for (int k = 0; k < kKills; ++k) {
    const long after = moment(rng);
    SCOPED_TRACE("kill " + std::to_string(k) + " after write " + std::to_string(after));
    const std::string data = (dir / ("kill" + std::to_string(k))).string();
    GameRun run = RunGame(ScriptArgs(data), (dir / "kill.fifo").string(), (dir / "kill.out").string(), after);
    killedRuns += run.killed;
    const std::vector<LogLine> lines = ParseLog(run.log, cut);
    ASSERT_GE(lines.size(), static_cast<size_t>(after));
    std::printf("kill %d: asked after write %ld of %zu, the game had logged %zu%s\n", k, after,
                all.size(), lines.size(), cut ? " and a cut line" : "");

    // Committed: every logged write. In flight: the last whole line when no cut line follows.
    State committed, before;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i + 1 == lines.size()) before = committed;
      Apply(committed, lines[i]);
    }
    // Checked on a copy: opening the file here would fold its journal before the next start.
    const std::string copy = data + ".copy";
    std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
    auto db = ReadDatabase(copy + "/settings.db", integrity);
    ASSERT_TRUE(db) << integrity;
    EXPECT_EQ(integrity, "ok");
    const bool asLogged = *db == committed;
    const bool lastInFlight = !cut && *db == before;
    EXPECT_TRUE(asLogged || lastInFlight) << "the file holds a value the game did not commit last";
    if (!asLogged && !lastInFlight) {
      for (const auto& [key, v] : *db) {
        auto it = committed.find(key);
        if (it == committed.end() || !(it->second == v)) ADD_FAILURE() << "key " << key << " = " << v.text;
      }
    }

    // The next start opens the file as it is and its managers load it without a repair (the
    // game scene at once: a kill before the privacy panel was accepted would hold the loading).
    const std::string out = (dir / "next.out").string();
    GameRun next = RunGame({"--data", data, "--content", content, "--scene", "Game", "--frames", "100", "--debug"}, "",
                           out, -1);
    EXPECT_EQ(next.exitCode, 0);
    const std::string output = ReadFile(out);
    EXPECT_TRUE(RepairLines(output).empty()) << output;
    EXPECT_FALSE(std::filesystem::exists(data + "/settings.db.corrupt-1"));
  }
  EXPECT_EQ(killedRuns, kKills) << "some runs ended before their kill";
}

}  // namespace
