/*
 * Holds the chest rows and looks them up by id through a dictionary of pointers into listInfo. The
 * dictionary is built on the first lookup and dropped whenever reset or FromJson refills the rows.
 */
#include "core/config/ChestConfig.h"

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "listInfo";
}

ImportResult ChestConfig::reset(const TableData& data) {
  _dict.Reset();
  return TableRows<ChestInfo>::Import(data, listInfo);
}

void ChestConfig::initDict() const {
  IdDict<int, ChestInfo> dict;
  // Replace makes the last row win: with id 7 in rows 2 and 5, GetInfo(7) returns row 5.
  for (const ChestInfo& row : listInfo)
    dict.Add(row.id, &row, IdDict<int, ChestInfo>::Duplicates::Replace);
  _dict.Set(std::move(dict));
}

nlohmann::json ChestConfig::ToJson() const { return TableRows<ChestInfo>::Write(kList, listInfo); }

bool ChestConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<ChestInfo>::Read(asset, kList, listInfo, error)) return false;
  _dict.Reset();
  return true;
}

const IdDict<int, ChestInfo>& ChestConfig::Dict() const {
  if (!_dict.built()) initDict();
  return _dict.get();
}

const ChestInfo* ChestConfig::GetInfo(int index) const { return Dict().Find(index); }

}  // namespace game
