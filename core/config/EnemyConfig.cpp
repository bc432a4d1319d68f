/*
 * Keeps the enemy rows in _list with an index by row id that points into it, built at the first
 * lookup and dropped whenever reset or FromJson replaces the rows.
 */
#include "core/config/EnemyConfig.h"

#include "core/config/TableRows.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
}

ImportResult EnemyConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<EnemyInfo>::Import(data, _list);
}

void EnemyConfig::initDict() const {
  IdDict<int, EnemyInfo> dic;
  for (const EnemyInfo& row : _list)
    if (!dic.Add(row.index, &row))
      engine::Log::Error("EnemyConfig: duplicate row id " + std::to_string(row.index));
  _dic.Set(std::move(dic));
}

nlohmann::json EnemyConfig::ToJson() const { return TableRows<EnemyInfo>::Write(kList, _list); }

bool EnemyConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<EnemyInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const IdDict<int, EnemyInfo>& EnemyConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

// The index is keyed by row id, not by mode and enemy id, so this walks its rows in order; a row
// whose row id repeats an earlier one is not among them.
const EnemyInfo* EnemyConfig::GetInfo(int difficulty, int enemyId) const {
  for (const EnemyInfo* e : Dic().rows())
    if (e->modeDifficultyId == difficulty && e->enemyId == enemyId) return e;
  return nullptr;
}

}  // namespace game
