/*
 * Splits tab-separated text into a header and data rows, noting the file line of each row. Read
 * loads the bytes and hands them to Parse. Rows and lines grow together, so one index refers to
 * the same record in both.
 */
#include "core/config/TsvFile.h"

#include <fstream>
#include <sstream>

#include "core/config/CellText.h"

namespace game {

namespace {
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  // Running i up to line.size() emits the last cell too, even an empty one after a trailing tab.
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == '\t') {
      cells.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return cells;
}
}  // namespace

TsvFile TsvFile::Parse(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TsvFile file;
  bool haveHeader = false;
  int lineNo = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNo;
    start = end + 1;
    if (CellText::Trim(line).empty()) {
      if (end == text.size()) break;
      continue;
    }
    if (!haveHeader) {
      file.header = SplitTabs(line);
      haveHeader = true;
    } else {
      file.rows.push_back(SplitTabs(line));
      file.lines.push_back(lineNo);
    }
    if (end == text.size()) break;
  }
  return file;
}

std::optional<TsvFile> TsvFile::Read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  // Parse copies the cells into strings, so nothing refers to the temporary buffer afterwards.
  return Parse(buf.str());
}

int TsvFile::LineOf(int row) const {
  return row >= 0 && static_cast<size_t>(row) < lines.size() ? lines[static_cast<size_t>(row)] : 0;
}

std::string TsvFile::ColumnName(int column) const {
  return column >= 0 && static_cast<size_t>(column) < header.size()
             ? header[static_cast<size_t>(column)]
             : std::string();
}

}  // namespace game
