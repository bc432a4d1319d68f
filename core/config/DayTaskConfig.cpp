/*
 * Keeps the day task rows in _list and answers lookups through a dictionary of pointers into that
 * list, built at the first lookup. reset and FromJson replace the rows and drop the dictionary, so
 * the next lookup builds it anew.
 */
#include "core/config/DayTaskConfig.h"

#include "core/config/TableRows.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
}

ImportResult DayTaskConfig::reset(const TableData& data) {
  // Dropped along with the old rows, since its pointers would otherwise refer to rows that are
  // gone.
  _dic.Reset();
  return TableRows<DayAwardInfo>::Import(data, _list);
}

void DayTaskConfig::initDict() const {
  IdDict<int, DayAwardInfo> dic;
  for (const DayAwardInfo& row : _list)
    if (!dic.Add(row.index, &row))
      engine::Log::Error("DayTaskConfig: duplicate day task id " + std::to_string(row.index));
  _dic.Set(std::move(dic));
}

nlohmann::json DayTaskConfig::ToJson() const {
  return TableRows<DayAwardInfo>::Write(kList, _list);
}

bool DayTaskConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<DayAwardInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const IdDict<int, DayAwardInfo>& DayTaskConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

const DayAwardInfo* DayTaskConfig::GetInfo(int index) const { return Dic().Find(index); }

std::vector<const DayAwardInfo*> DayTaskConfig::GetInfoList(int star,
                                                            DayAwardType awardType) const {
  // Filters the dictionary's rows, not _list, so a row repeating an earlier id is left out.
  std::vector<const DayAwardInfo*> out;
  for (const DayAwardInfo* d : Dic().rows())
    if (d->star == star && d->awardType == awardType) out.push_back(d);
  return out;
}

}  // namespace game
