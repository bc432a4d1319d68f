/*
 * Converts the cells of one row and collects what went wrong instead of stopping at the first
 * fault. Int, Float and the list readers go through PieceInt or PieceFloat, so an unreadable
 * number ends in Error, which both marks the row as failed and appends to the shared result. Warn
 * appends without marking the row.
 */
#include "core/config/RowReader.h"

#include "core/config/CellText.h"
#include "engine/Log.h"

namespace game {

namespace {
// Text returns a reference, so a missing cell needs a string that outlives the call.
const std::string kEmpty;
}

RowReader::RowReader(const TableRow& cells, int rowIndex, ImportResult& result)
    : cells_(cells), row_(rowIndex), result_(result) {}

bool RowReader::Require(size_t count) {
  if (cells_.size() >= count) return true;
  // Reported at the first absent column: a row of 4 cells where 6 are needed gives an error at
  // column 4, counted from 0.
  Error(cells_.size(), "the row has " + std::to_string(cells_.size()) + " cells, the table needs " +
                           std::to_string(count));
  return false;
}

const std::string& RowReader::Text(size_t column) {
  if (column >= cells_.size()) {
    Error(column, "missing cell");
    return kEmpty;
  }
  return cells_[column];
}

int RowReader::Int(size_t column) {
  if (column >= cells_.size()) {
    Error(column, "missing cell");
    return 0;
  }
  return PieceInt(column, cells_[column]);
}

float RowReader::Float(size_t column) {
  if (column >= cells_.size()) {
    Error(column, "missing cell");
    return 0.0f;
  }
  return PieceFloat(column, cells_[column]);
}

std::vector<int> RowReader::IntList(size_t column, std::string_view separators, bool noneIsEmpty) {
  const std::string& text = Text(column);
  std::vector<int> out;
  // Tested before splitting, because the "0" that stands for no entries would otherwise go on to
  // be parsed as an item.
  if (noneIsEmpty && CellText::IsNone(text)) return out;
  for (std::string_view piece : CellText::Split(text, separators))
    out.push_back(PieceInt(column, piece));
  return out;
}

std::vector<float> RowReader::FloatList(size_t column, std::string_view separators) {
  std::vector<float> out;
  for (std::string_view piece : CellText::Split(Text(column), separators))
    out.push_back(PieceFloat(column, piece));
  return out;
}

int RowReader::PieceInt(size_t column, std::string_view piece) {
  if (auto v = CellText::ParseInt(piece)) return *v;
  Error(column, "\"" + std::string(piece) + "\" is not an integer");
  return 0;
}

float RowReader::PieceFloat(size_t column, std::string_view piece) {
  if (auto v = CellText::ParseFloat(piece)) return *v;
  Error(column, "\"" + std::string(piece) + "\" is not a number");
  return 0.0f;
}

void RowReader::Error(size_t column, std::string message) {
  failed_ = true;
  result_.errors.push_back({row_, static_cast<int>(column), std::move(message)});
}

void RowReader::Warn(size_t column, std::string message, bool log) {
  if (log) engine::Log::Error(message);
  result_.warnings.push_back({row_, static_cast<int>(column), std::move(message)});
}

}  // namespace game
