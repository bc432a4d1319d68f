/*
 * Holds the wave-choice rows and answers lookups on them, down to which boosts may be offered
 * next. A successful load fills _list and drops the dictionaries; the next query rebuilds them
 * through D(), so callers need no set-up step. The dictionaries store pointers into _list, so its
 * rows must not be added, removed or moved without resetting them.
 */
#include "core/config/WaveSelectConfig.h"

#include <algorithm>

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";

bool Contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

ImportResult WaveSelectConfig::reset(const TableData& data) {
  _dicts.Reset();
  return TableRows<WaveSelectInfo>::Import(data, _list);
}

void WaveSelectConfig::initDict() const {
  Dicts d;
  for (const WaveSelectInfo& row : _list) {
    d.byId.Add(row.index, &row);
    d.byClass.Add(row.buffClassId, &row);
  }
  // Queries take back() as the top level and the following element as the next one, so each chain
  // must ascend whatever the table order is.
  d.byClass.SortEach([](const WaveSelectInfo& w) { return w.buffLevel; });
  _dicts.Set(std::move(d));
}

nlohmann::json WaveSelectConfig::ToJson() const {
  return TableRows<WaveSelectInfo>::Write(kList, _list);
}

bool WaveSelectConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<WaveSelectInfo>::Read(asset, kList, _list, error)) return false;
  _dicts.Reset();
  return true;
}

const WaveSelectConfig::Dicts& WaveSelectConfig::D() const {
  if (!_dicts.built()) initDict();
  return _dicts.get();
}

const WaveSelectInfo* WaveSelectConfig::GetInfo(int index) const { return D().byId.Find(index); }

const WaveSelectInfo* WaveSelectConfig::GetInfo(AdditionType type, int additionId) const {
  for (const WaveSelectInfo* w : D().byId.rows())
    if (w->type == type && w->additionId == additionId) return w;
  return nullptr;
}

const WaveSelectInfo* WaveSelectConfig::GetInfo(AdditionType type, int additionId,
                                                UpType upType) const {
  for (const WaveSelectInfo* w : D().byId.rows())
    if (w->type == type && w->additionId == additionId && w->upType == upType) return w;
  return nullptr;
}

std::vector<const WaveSelectInfo*> WaveSelectConfig::GetInfoList() const { return D().byId.rows(); }

std::vector<const WaveSelectInfo*> WaveSelectConfig::GetInfoList(AdditionQuality quality,
                                                                 AdditionType type) const {
  std::vector<const WaveSelectInfo*> out;
  for (const WaveSelectInfo* w : D().byId.rows())
    if (w->quality == quality && w->type == type) out.push_back(w);
  return out;
}

// Say ids 11, 12 and 13 are levels 1 to 3 of one class and quality, with a limitNum other than 0.
// With nothing used, 11 is offered; with {11} used, 12; with {11, 12} used, 13; with all three
// used, none.
std::vector<const WaveSelectInfo*> WaveSelectConfig::GetInfoList(
    AdditionQuality quality, const std::vector<int>& usedIdList) const {
  const Dicts& d = D();
  std::vector<int> next = GetNextLevelIndexList(usedIdList);
  std::vector<const WaveSelectInfo*> out;
  for (const WaveSelectInfo* w : d.byId.rows()) {
    if (w->quality != quality) continue;
    if (w->limitNum == 0) {
      out.push_back(w);
      continue;
    }
    bool classUsed = std::any_of(usedIdList.begin(), usedIdList.end(), [&](int id) {
      // Used ids without a row mark no class as used.
      const WaveSelectInfo* used = d.byId.Find(id);
      return used && used->buffClassId == w->buffClassId;
    });
    if (classUsed ? Contains(next, w->index) : w->buffLevel == 1) out.push_back(w);
  }
  return out;
}

bool WaveSelectConfig::IsFullLevelUp(int index) const {
  const Dicts& d = D();
  const WaveSelectInfo* w = d.byId.Find(index);
  if (!w) return false;
  const auto* chain = d.byClass.Find(w->buffClassId);
  if (!chain || chain->empty()) return false;
  return w->buffLevel < chain->back()->buffLevel;
}

int WaveSelectConfig::GetNextLevelIndex(int index) const {
  const Dicts& d = D();
  const WaveSelectInfo* w = d.byId.Find(index);
  if (!w) return index;
  const auto* chain = d.byClass.Find(w->buffClassId);
  if (!chain) return index;
  // Steps by position, not by level + 1, so a chain with levels 1 and 3 goes from 1 to 3. Testing
  // i + 1 < size() keeps an empty chain out of the loop without an unsigned wrap.
  for (size_t i = 0; i + 1 < chain->size(); ++i)
    if ((*chain)[i]->buffLevel == w->buffLevel) return (*chain)[i + 1]->index;
  return index;
}

std::vector<int> WaveSelectConfig::GetNextLevelIndexList(const std::vector<int>& list) const {
  std::vector<int> out;
  for (int id : list) {
    int next = GetNextLevelIndex(id);
    // At the top GetNextLevelIndex returns id itself, which list holds, so a finished boost adds
    // nothing.
    if (!Contains(list, next)) out.push_back(next);
  }
  return out;
}

}  // namespace game
