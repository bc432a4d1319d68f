#pragma once
// What a table import reports: errors make the import fail, warnings are data faults the import
// tolerates (and logs) but the authoring checks refuse.
#include <string>
#include <vector>

namespace game {

/// Rows of text cells in column order, as a spreadsheet row reads (no header row).
using TableRow = std::vector<std::string>;
using TableData = std::vector<TableRow>;

/// One reported cell: row and column are 0-based positions in the imported data (-1: none).
struct ImportIssue {
  int row = -1;
  int column = -1;
  std::string message;
};

struct ImportResult {
  std::vector<ImportIssue> errors;
  std::vector<ImportIssue> warnings;
  /// True when the import succeeded (it may still carry warnings).
  bool ok() const { return errors.empty(); }
};

}  // namespace game
