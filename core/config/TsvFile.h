#pragma once
// A UTF-8 tab-separated table file as a designer saves it: a header row of column names, then one
// row per record. Blank lines are skipped; each row remembers its line in the file so a check can
// name it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ImportResult.h"

namespace game {

class TsvFile {
 public:
  /// The column names of the header row.
  std::vector<std::string> header;
  /// The data rows, cells in column order.
  TableData rows;
  /// The 1-based file line of each data row.
  std::vector<int> lines;

  /// Parse text (a UTF-8 byte order mark and CR line ends are accepted).
  static TsvFile Parse(std::string_view text);
  /// Read and parse a file; nullopt with error when it cannot be read.
  static std::optional<TsvFile> Read(const std::string& path, std::string& error);

  /// Return the file line of data row i (0 when out of range).
  int LineOf(int row) const;
  /// Return the header name of a column ("" when out of range).
  std::string ColumnName(int column) const;
};

}  // namespace game
