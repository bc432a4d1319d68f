/*
 * Keeps the trap rows and answers level, quality and card-list queries from a dictionary grouped
 * by trap id. Dict builds it on first use from pointers into listTrapInfo, so code that replaces
 * the rows must also drop it or leave dangling pointers. Levels are addressed by position in the
 * sorted group, which equals the level column only when a trap's levels run 1, 2, 3 without gaps.
 */
#include "core/config/TrapConfig.h"

#include <algorithm>

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "listTrapInfo";
const std::vector<const TrapInfo*> kNoRows;

// SpecialCard is 100, below WhiteCard at 101, so it is lifted to 110, past OrangeCard at 104.
int QualitySortKey(TrapQuality q) {
  // Special cards sort after orange ones.
  return q == TrapQuality::SpecialCard ? 110 : static_cast<int>(q);
}
}  // namespace

ImportResult TrapConfig::reset(const TableData& data) {
  _trapDict.Reset();
  return TableRows<TrapInfo>::Import(data, listTrapInfo);
}

void TrapConfig::initDict() const {
  GroupDict<int, TrapInfo> dict;
  for (const TrapInfo& row : listTrapInfo) dict.Add(static_cast<int>(row.trapEnum), &row);
  dict.SortEach([](const TrapInfo& t) { return t.level; });
  _trapDict.Set(std::move(dict));
}

nlohmann::json TrapConfig::ToJson() const {
  return TableRows<TrapInfo>::Write(kList, listTrapInfo);
}

bool TrapConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<TrapInfo>::Read(asset, kList, listTrapInfo, error)) return false;
  _trapDict.Reset();
  return true;
}

const GroupDict<int, TrapInfo>& TrapConfig::Dict() const {
  if (!_trapDict.built()) initDict();
  return _trapDict.get();
}

const TrapInfo* TrapConfig::GetInfo(int index, int level) const {
  if (level < 1) return nullptr;
  const auto* rows = Dict().Find(index);
  if (!rows || rows->empty()) return nullptr;
  // Levels beyond the last are held at it: level 7 with 5 rows gives min(7, 5) - 1 = 4, the final
  // row.
  size_t pos = std::min(static_cast<size_t>(level), rows->size()) - 1;
  return (*rows)[pos];
}

int TrapConfig::MaxLevel(int index) const {
  const auto* rows = Dict().Find(index);
  return rows ? static_cast<int>(rows->size()) : 0;
}

bool TrapConfig::IsAtMaxLevel(int index, int iCurLevel) const {
  return iCurLevel >= MaxLevel(index);
}

std::vector<int> TrapConfig::GetCardList() const {
  const auto& dict = Dict();
  std::vector<int> ids = dict.keys();
  // The stable sort keeps the dictionary's key order among cards of equal quality, judged by the
  // lowest-level row.
  std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
    return QualitySortKey(dict.Find(a)->front()->trapQuality) <
           QualitySortKey(dict.Find(b)->front()->trapQuality);
  });
  return ids;
}

const std::vector<const TrapInfo*>& TrapConfig::GetCardList(int trapId) const {
  const auto* rows = Dict().Find(trapId);
  return rows ? *rows : kNoRows;
}

std::vector<int> TrapConfig::GetCardListByTrapQuality(TrapQuality trapQuality) const {
  const auto& dict = Dict();
  std::vector<int> out;
  for (int id : dict.keys())
    if (dict.Find(id)->front()->trapQuality == trapQuality) out.push_back(id);
  return out;
}

TrapQuality TrapConfig::GetTrapQualityByCardId(int carId) const {
  const auto* rows = Dict().Find(carId);
  return rows && !rows->empty() ? rows->front()->trapQuality : TrapQuality::WhiteCard;
}

}  // namespace game
