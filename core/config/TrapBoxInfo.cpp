/*
 * Parses trap-box lists in two forms: the text one reports failure as nullopt, and the cell one
 * turns that into a column error and an empty list.
 */
#include "core/config/TrapBoxInfo.h"

#include "core/config/CellText.h"

namespace game {

std::optional<std::vector<TrapBoxInfo>> TrapBoxInfo::ParseList(std::string_view text) {
  std::vector<TrapBoxInfo> out;
  if (CellText::IsNone(text)) return out;
  for (std::string_view item : CellText::Split(text, "/")) {
    auto nums = CellText::ParseIntList(item, ",");
    if (!nums) return std::nullopt;
    // With "10001,2/10002" the second item is dropped and one entry remains.
    if (nums->size() < 2) continue;
    out.push_back({(*nums)[0], (*nums)[1]});
  }
  return out;
}

std::vector<TrapBoxInfo> TrapBoxInfo::ParseList(RowReader& cells, size_t column) {
  const std::string& text = cells.Text(column);
  if (auto list = ParseList(text)) return *list;
  cells.Error(column, "\"" + text + "\" is not a trap-box list (trap id,count/...)");
  return {};
}

}  // namespace game
