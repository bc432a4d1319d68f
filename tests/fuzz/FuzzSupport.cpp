/*
 * Splits and joins inputs, sets up the log, loads checked-in tables and files, and aborts the
 * process on a broken invariant. The sink that SilenceLog installs feeds an atomic counter which
 * TakeErrorCount empties, so errors count only once that sink is in place.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/config/ConfigTables.h"
#include "core/config/ContentChecker.h"
#include "engine/Log.h"

namespace fuzz {

namespace {
std::atomic<int> errorCount{0};
}

std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t n) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  // Makes at most n - 1 cuts, so with n = 4 any separator after the third stays inside the last
  // part.
  while (parts.size() + 1 < n) {
    size_t at = text.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + kPartSeparator.size());
  }
  parts.emplace_back(text);
  // Pads with empty strings, so callers may index all n parts even for empty input.
  parts.resize(n);
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += kPartSeparator;
    out += parts[i];
  }
  return out;
}

void SilenceLog() {
  // FUZZ_LOG=1 keeps the log on stderr, to see what one input does.
  if (const char* keep = std::getenv("FUZZ_LOG"); keep && *keep == '1') {
    engine::Log::SetDebug(true);
    // No counting sink is installed on this path.
    engine::Log::SetSink({});
    return;
  }
  engine::Log::SetDebug(false);
  engine::Log::SetSink([](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) ++errorCount;
  });
}

void Note(std::string_view what) {
  static const bool on = [] {
    const char* keep = std::getenv("FUZZ_LOG");
    return keep && *keep == '1';
  }();
  // The length is passed along because a string_view need not end in a null character.
  if (on) std::fprintf(stderr, "note: %.*s\n", static_cast<int>(what.size()), what.data());
}

// Reads and resets in one step, so an error logged meanwhile is not lost.
int TakeErrorCount() { return errorCount.exchange(0); }

std::string SourceDir() { return GAME_SOURCE_DIR; }
std::string BuiltInContentDir() { return GAME_CONTENT_DIR; }

const game::ConfigTables& ShippedTables() {
  static const game::ConfigTables tables = [] {
    game::ContentChecker checker;
    if (!checker.LoadFolder(SourceDir() + "/content/tables")) Fail("the shipped tables do not load");
    return checker.tables();
  }();
  return tables;
}

std::string ReadSourceFile(const std::string& relative) {
  std::ifstream in(SourceDir() + "/" + relative, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  // abort() need not flush streams, so the message is pushed out first.
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
