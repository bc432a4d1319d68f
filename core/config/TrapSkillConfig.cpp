/*
 * Stores skill-level rows and looks them up by skill id through a lazily built dictionary that
 * points into _list. GetInfo relies on GetInfoList, which falls back to a shared empty vector, so
 * an absent skill needs no separate check. Loading new rows discards the dictionary.
 */
#include "core/config/TrapSkillConfig.h"

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
const std::vector<const TrapSkillInfo*> kNoRows;
}  // namespace

ImportResult TrapSkillConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<TrapSkillInfo>::Import(data, _list);
}

void TrapSkillConfig::initDict() const {
  GroupDict<TrapSkillEnum, TrapSkillInfo> dic;
  for (const TrapSkillInfo& row : _list) dic.Add(row.skillId, &row);
  dic.SortEach([](const TrapSkillInfo& t) { return t.skillLevel; });
  _dic.Set(std::move(dic));
}

nlohmann::json TrapSkillConfig::ToJson() const {
  return TableRows<TrapSkillInfo>::Write(kList, _list);
}

bool TrapSkillConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<TrapSkillInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const GroupDict<TrapSkillEnum, TrapSkillInfo>& TrapSkillConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

const TrapSkillInfo* TrapSkillConfig::GetInfo(TrapSkillEnum skillId, int level) const {
  const auto& rows = GetInfoList(skillId);
  // Level counts positions from 1, whatever skillLevel says: with 3 rows, level 3 is index 2 and
  // level 4 gives nullptr instead of the last row.
  if (level < 1 || static_cast<size_t>(level) > rows.size()) return nullptr;
  return rows[static_cast<size_t>(level) - 1];
}

const std::vector<const TrapSkillInfo*>& TrapSkillConfig::GetInfoList(TrapSkillEnum skillId) const {
  const auto* rows = Dic().Find(skillId);
  return rows ? *rows : kNoRows;
}

std::vector<TrapSkillEnum> TrapSkillConfig::GetAllTrapSkillEnums() const { return Dic().keys(); }

// Quality is taken from the lowest level alone, so a skill whose later levels change quality is
// listed once, under its first.
std::vector<TrapSkillEnum> TrapSkillConfig::GetTrapSkillEnumsByQuality(
    TrapSkillQuality quality) const {
  const auto& dic = Dic();
  std::vector<TrapSkillEnum> out;
  for (TrapSkillEnum id : dic.keys())
    if (dic.Find(id)->front()->skillQuality == quality) out.push_back(id);
  return out;
}

}  // namespace game
