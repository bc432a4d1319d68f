/*
 * Holds the batch rows in a vector and finds them by id through a dictionary built on first use.
 * The dictionary keeps pointers into the vector, so refilling the rows and resetting the
 * dictionary belong together.
 */
#include "core/config/BatchConfig.h"

#include <algorithm>

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
}

ImportResult BatchConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<BatchInfo>::Import(data, _list);
}

void BatchConfig::initDict() const {
  IdDict<int, BatchInfo> dic;
  for (const BatchInfo& row : _list) dic.Add(row.index, &row);
  _dic.Set(std::move(dic));
}

nlohmann::json BatchConfig::ToJson() const { return TableRows<BatchInfo>::Write(kList, _list); }

bool BatchConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<BatchInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const IdDict<int, BatchInfo>& BatchConfig::Dic() const {
  // The build waits for the first lookup after a reset, so loading a table that nobody queries
  // costs no index.
  if (!_dic.built()) initDict();
  return _dic.get();
}

const BatchInfo* BatchConfig::GetInfo(int index) const { return Dic().Find(index); }

std::vector<int> BatchConfig::GetEnemyIdList(int index) const {
  std::vector<int> out;
  const BatchInfo* b = GetInfo(index);
  if (!b) return out;
  // A plain search of the output keeps the order: enemy ids 3, 5, 3 give 3, 5.
  for (const BatchItemInfo& item : b->itemInfoList)
    if (std::find(out.begin(), out.end(), item.enemyId) == out.end()) out.push_back(item.enemyId);
  return out;
}

}  // namespace game
