#pragma once
// Small helpers for the table tests: rows from tab-separated text, rows with defaults, the
// checked-in content folder, and a log capture.
#include "tests/support/TempDir.h"
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ImportResult.h"
#include "engine/Log.h"

namespace game::cfgtest {

/// Split one tab-separated line into cells.
inline TableRow Cells(std::string_view line) {
  TableRow cells;
  size_t start = 0;
  for (size_t i = 0; i <= line.size(); ++i)
    if (i == line.size() || line[i] == '\t') {
      cells.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  return cells;
}

/// Rows from tab-separated lines.
inline TableData Rows(std::initializer_list<std::string_view> lines) {
  TableData data;
  for (auto l : lines) data.push_back(Cells(l));
  return data;
}

/// A row of `count` cells "0" with some cells set.
inline TableRow RowOf(size_t count, const std::map<size_t, std::string>& set) {
  TableRow cells(count, "0");
  for (const auto& [col, text] : set) cells[col] = text;
  return cells;
}

/// The checked-in table folder.
inline std::filesystem::path ContentTables() {
  return std::filesystem::path(GAME_SOURCE_DIR) / "content" / "tables";
}

/// A fresh temporary folder, removed with its contents at the end of the test.
using TempDir = test_support::TempDir;

/// Collect log lines for the life of the object (the debug switch on, so error lines show).
class LogCapture {
 public:
  LogCapture() : wasDebug_(engine::Log::IsDebug()) {
    engine::Log::SetDebug(true);
    engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view msg) { lines.emplace_back(msg); });
  }
  ~LogCapture() {
    engine::Log::SetSink({});
    engine::Log::SetDebug(wasDebug_);
  }
  /// True when some line starts with prefix.
  bool Has(std::string_view prefix) const {
    for (const auto& l : lines)
      if (std::string_view(l).starts_with(prefix)) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  bool wasDebug_;
};

}  // namespace game::cfgtest
