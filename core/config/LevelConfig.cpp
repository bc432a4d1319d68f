/*
 * Serves level lookups from the row list through an id dictionary that is built on the first
 * lookup and holds pointers into that list. Loading new rows, from cells or from JSON, drops the
 * dictionary, and the next lookup builds it again. The two row counts read the list itself, while
 * the other lookups go through the dictionary and so see one row per id. Returned row pointers
 * also point into the list and stay valid only as long as its elements do not move.
 */
#include "core/config/LevelConfig.h"

#include <algorithm>

#include "core/config/TableRows.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
}

ImportResult LevelConfig::reset(const TableData& data) {
  // The dictionary goes before the import touches the rows, so it cannot outlive the elements it
  // points to, even if the import fails.
  _dic.Reset();
  return TableRows<LevelInfo>::Import(data, _list);
}

void LevelConfig::initDict() const {
  IdDict<int, LevelInfo> dic;
  // Rows are taken by reference because the dictionary stores their addresses; a copy would leave
  // it with dangling pointers. For a repeated id the first row stays and later ones are only
  // logged.
  for (const LevelInfo& row : _list)
    if (!dic.Add(row.index, &row))
      engine::Log::Error("LevelConfig: duplicate level id " + std::to_string(row.index));
  _dic.Set(std::move(dic));
}

nlohmann::json LevelConfig::ToJson() const { return TableRows<LevelInfo>::Write(kList, _list); }

bool LevelConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<LevelInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const IdDict<int, LevelInfo>& LevelConfig::Dic() const {
  // Building inside a const method works because LazyDict keeps its value mutable.
  if (!_dic.built()) initDict();
  return _dic.get();
}

const LevelInfo* LevelConfig::GetInfo(int index) const { return Dic().Find(index); }

int LevelConfig::GetLevelCount() const { return static_cast<int>(_list.size()); }

int LevelConfig::GetLevelCountByDifficulty(int difficulty) const {
  // This counts raw rows, so two rows sharing an id count twice here but appear once in
  // GetInfoList.
  return static_cast<int>(std::count_if(_list.begin(), _list.end(), [&](const LevelInfo& l) {
    return l.modelDifficulty == difficulty;
  }));
}

const LevelInfo* LevelConfig::GetInfo(int difficulty, int index) const {
  for (const LevelInfo* l : Dic().rows())
    if (l->modelDifficulty == difficulty && l->modelId == index) return l;
  return nullptr;
}

const LevelInfo* LevelConfig::GetInfo(int difficulty, int chapter, int checkPoint) const {
  for (const LevelInfo* l : Dic().rows())
    if (l->modelDifficulty == difficulty && l->chapterId == chapter &&
        l->checkpointId == checkPoint)
      return l;
  return nullptr;
}

const IdDict<int, LevelInfo>& LevelConfig::GetInfoDic() const { return Dic(); }

std::vector<const LevelInfo*> LevelConfig::GetInfoList(int difficulty) const {
  std::vector<const LevelInfo*> out;
  for (const LevelInfo* l : Dic().rows())
    if (l->modelDifficulty == difficulty) out.push_back(l);
  // The stable sort leaves rows with equal level numbers in table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const LevelInfo* a, const LevelInfo* b) { return a->modelId < b->modelId; });
  return out;
}

std::vector<const LevelInfo*> LevelConfig::GetInfoList(int difficulty, int chapterId) const {
  std::vector<const LevelInfo*> out;
  for (const LevelInfo* l : Dic().rows())
    if (l->modelDifficulty == difficulty && l->chapterId == chapterId) out.push_back(l);
  std::stable_sort(out.begin(), out.end(), [](const LevelInfo* a, const LevelInfo* b) {
    return a->checkpointId < b->checkpointId;
  });
  return out;
}

std::vector<const LevelInfo*> LevelConfig::GetInfoListWithChest(int difficulty,
                                                                int chapterId) const {
  std::vector<const LevelInfo*> out;
  for (const LevelInfo* l : GetInfoList(difficulty, chapterId))
    if (!l->awardTrapBoxList.empty()) out.push_back(l);
  return out;
}

std::vector<int> LevelConfig::GetLevelBatchIdList(int level) const {
  std::vector<int> out;
  const LevelInfo* l = GetInfo(level);
  if (!l) return out;
  for (const WaveInfo& w : l->waveInfoList)
    for (int id : w.batchList)
      if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  return out;
}

int LevelConfig::GetMaxSceneNum(int difficulty) const {
  int best = 1;
  for (const LevelInfo* l : Dic().rows())
    if (l->modelDifficulty == difficulty) best = std::max(best, l->chapterId);
  return best;
}

std::vector<TrapEnum> LevelConfig::GetUnLockedTrapList(int level) const {
  std::vector<TrapEnum> out;
  const LevelInfo* l = GetInfo(level);
  if (!l) return out;
  // The id is first resolved to its row because the comparison is by level number. For a level
  // with modelId 4, rows from 5 upward contribute, and its own row does not.
  for (const LevelInfo* row : Dic().rows())
    if (row->modelId > l->modelId)
      out.insert(out.end(), row->lockTrapList.begin(), row->lockTrapList.end());
  return out;
}

}  // namespace game
