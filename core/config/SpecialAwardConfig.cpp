/*
 * Loads the star award rows and answers lookups by chapter through a dictionary built on first
 * use. The dictionary points into _list, so a reset or a successful FromJson drops it and the next
 * lookup rebuilds it.
 */
#include "core/config/SpecialAwardConfig.h"

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
const std::vector<const SpecialAwardInfo*> kNoRows;
}  // namespace

ImportResult SpecialAwardConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<SpecialAwardInfo>::Import(data, _list);
}

void SpecialAwardConfig::initDict() const {
  GroupDict<int, SpecialAwardInfo> dic;
  for (const SpecialAwardInfo& row : _list) dic.Add(row.chapterId, &row);
  dic.SortEach([](const SpecialAwardInfo& s) { return s.targetStarNum; });
  _dic.Set(std::move(dic));
}

nlohmann::json SpecialAwardConfig::ToJson() const {
  return TableRows<SpecialAwardInfo>::Write(kList, _list);
}

bool SpecialAwardConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<SpecialAwardInfo>::Read(asset, kList, _list, error)) return false;
  // Dropped only after a successful read: on failure _list is unchanged, so the pointers in a
  // built dictionary stay valid.
  _dic.Reset();
  return true;
}

const GroupDict<int, SpecialAwardInfo>& SpecialAwardConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

const std::vector<const SpecialAwardInfo*>& SpecialAwardConfig::GetInfoList(int chapterId) const {
  const auto* rows = Dic().Find(chapterId);
  return rows ? *rows : kNoRows;
}

}  // namespace game
