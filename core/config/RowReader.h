#pragma once
// Reads the cells of one table row for a row parser. A missing cell or a bad number is recorded
// as an error naming the column, and the read returns a zero value so parsing can go on and
// report every fault of the row; the caller drops the row when failed() is true.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ImportResult.h"

namespace game {

class RowReader {
 public:
  /// Read row number rowIndex of data; issues go to result.
  RowReader(const TableRow& cells, int rowIndex, ImportResult& result);

  /// Record an error unless the row has at least count cells; return whether it has.
  bool Require(size_t count);
  /// Return the cell text unchanged (empty when the cell is missing).
  const std::string& Text(size_t column);
  /// Return the cell as an integer (0 and an error when it is not one).
  int Int(size_t column);
  /// Return the cell as a number (0 and an error when it is not one).
  float Float(size_t column);
  /// Return the cell as an enumeration, from its integer value.
  template <class E>
  E Enum(size_t column) {
    return static_cast<E>(Int(column));
  }
  /// Return the integers of the cell split at the separators; noneIsEmpty reads "0" as empty.
  std::vector<int> IntList(size_t column, std::string_view separators, bool noneIsEmpty = false);
  /// Return the numbers of the cell split at the separators.
  std::vector<float> FloatList(size_t column, std::string_view separators);

  /// Parse one piece of a list cell as an integer, recording an error for the column.
  int PieceInt(size_t column, std::string_view piece);
  /// Parse one piece of a list cell as a number, recording an error for the column.
  float PieceFloat(size_t column, std::string_view piece);

  /// Record an error for a column.
  void Error(size_t column, std::string message);
  /// Record a tolerated data fault for a column; log it too when log is set.
  void Warn(size_t column, std::string message, bool log = true);

  /// True once an error was recorded for this row.
  bool failed() const { return failed_; }
  int row() const { return row_; }

 private:
  const TableRow& cells_;
  int row_;
  ImportResult& result_;
  bool failed_ = false;
};

}  // namespace game
