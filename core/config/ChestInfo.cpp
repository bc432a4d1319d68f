/*
 * Parses a chest row into six reward slots and answers questions about a slot by number. Each slot
 * comes from two neighbouring cells, types and entries, matched by position.
 */
#include "core/config/ChestInfo.h"

#include "core/config/CellText.h"

namespace game {

namespace {
// Slot returns a reference, so an unknown slot number needs an empty list that lives as long as
// the program.
const std::vector<ChestItemStruct> kNoItems;
}

// The numbers repeat the enumerators of PropsType by hand, so a new kind must be added here too.
bool IsKnownPropsType(int v) { return v == 0 || (v >= 100 && v <= 104) || v == 200 || v == 300; }

std::vector<ChestItemStruct> ChestInfo::ParseCommaStringToString(RowReader& cells,
                                                                 size_t typeColumn) {
  const size_t entryColumn = typeColumn + 1;
  std::vector<int> types = cells.IntList(typeColumn, "_");
  auto entries = CellText::Split(cells.Text(entryColumn), ", ");
  std::vector<ChestItemStruct> items;
  if (types.size() != entries.size()) {
    cells.Warn(entryColumn, std::string(kAlignMessage));
    return items;
  }
  for (size_t i = 0; i < types.size(); ++i) {
    ChestItemStruct item;
    item.type = static_cast<ChestItemStruct::PropsType>(types[i]);
    auto parts = CellText::Split(entries[i], "/");
    // Entry "0.5/1_3" gives chance 0.5 and amounts 1 to 3, while "0.5/4" keeps the chance, leaves
    // both amounts 0 and warns. An entry without a slash keeps all three at 0, yet is still added
    // with its type.
    if (parts.size() >= 2) {
      item.probability = cells.PieceFloat(entryColumn, parts[0]);
      auto amounts = CellText::Split(parts[1], "_");
      if (amounts.size() >= 2) {
        item.minNum = cells.PieceInt(entryColumn, amounts[0]);
        item.maxNum = cells.PieceInt(entryColumn, amounts[1]);
      } else {
        cells.Warn(entryColumn, std::string(kAmountMessage));
      }
    }
    items.push_back(item);
  }
  return items;
}

ChestInfo ChestInfo::Parse(RowReader& cells) {
  ChestInfo c;
  if (!cells.Require(kColumns)) return c;
  c.index = cells.Int(0);
  c.id = cells.Int(1);
  c.chestType = cells.Enum<ChestType>(2);
  c.num = cells.Int(3);
  // Type cells sit at even columns 4 to 14 and each call also reads the column after, so the last
  // one ends at 15.
  c.chest1 = ParseCommaStringToString(cells, 4);
  c.chest2 = ParseCommaStringToString(cells, 6);
  c.chest3 = ParseCommaStringToString(cells, 8);
  c.chest4 = ParseCommaStringToString(cells, 10);
  c.chest5 = ParseCommaStringToString(cells, 12);
  c.chest6 = ParseCommaStringToString(cells, 14);
  return c;
}

const std::vector<ChestItemStruct>& ChestInfo::Slot(int s) const {
  switch (s) {
    case 0:
      return chest1;
    case 1:
      return chest2;
    case 2:
      return chest3;
    case 3:
      return chest4;
    case 4:
      return chest5;
    case 5:
      return chest6;
    default:
      return kNoItems;
  }
}

bool ChestInfo::SlotGivesNothing(int s) const {
  const auto& items = Slot(s);
  return items.empty() || items.front().type == ChestItemStruct::PropsType::None;
}

}  // namespace game
