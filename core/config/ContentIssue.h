#pragma once
// One fault the authoring checks found, named by file, line and column.
#include <string>

namespace game {

struct ContentIssue {
  std::string file;        // table file name, e.g. "LevelConfig.tsv"
  int line = 0;            // 1-based line in the file; 0 for the file as a whole
  int column = -1;         // 0-based column; -1 for the row as a whole
  std::string columnName;  // header name of the column
  std::string message;

  /// Return "file:line: column N (name): message" (column numbers 1-based, as a spreadsheet).
  std::string ToString() const {
    std::string s = file;
    if (line > 0) s += ":" + std::to_string(line);
    s += ": ";
    if (column >= 0) {
      s += "column " + std::to_string(column + 1);
      if (!columnName.empty()) s += " (" + columnName + ")";
      s += ": ";
    }
    return s + message;
  }
};

}  // namespace game
