/*
 * Serves debuff rows through two indexes over _list, one by id and one by quality, built together
 * at the first lookup. Both hold pointers into _list, so reset and FromJson drop them when the
 * rows change.
 */
#include "core/config/DeBuffConfig.h"

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
// GetInfoList returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<const DeBuffInfo*> kNoRows;
}  // namespace

ImportResult DeBuffConfig::reset(const TableData& data) {
  _dicts.Reset();
  return TableRows<DeBuffInfo>::Import(data, _list);
}

void DeBuffConfig::initDict() const {
  Dicts d;
  for (const DeBuffInfo& row : _list) {
    // A row repeating an id stays out of byId but still joins byQuality, so GetInfoList(quality)
    // can return a row that GetInfo does not.
    d.byId.Add(row.index, &row);
    d.byQuality.Add(row.quality, &row);
  }
  _dicts.Set(std::move(d));
}

nlohmann::json DeBuffConfig::ToJson() const { return TableRows<DeBuffInfo>::Write(kList, _list); }

bool DeBuffConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<DeBuffInfo>::Read(asset, kList, _list, error)) return false;
  _dicts.Reset();
  return true;
}

const DeBuffConfig::Dicts& DeBuffConfig::D() const {
  if (!_dicts.built()) initDict();
  return _dicts.get();
}

const DeBuffInfo* DeBuffConfig::GetInfo(int index) const { return D().byId.Find(index); }

const std::vector<const DeBuffInfo*>& DeBuffConfig::GetInfoList(DeBuffQuality quality) const {
  const auto* rows = D().byQuality.Find(quality);
  return rows ? *rows : kNoRows;
}

std::vector<const DeBuffInfo*> DeBuffConfig::GetInfoList() const { return D().byId.rows(); }

std::vector<int> DeBuffConfig::GetDeBuffList(DeBuffQuality quality) const {
  std::vector<int> out;
  for (const DeBuffInfo* d : GetInfoList(quality)) out.push_back(d->index);
  return out;
}

}  // namespace game
