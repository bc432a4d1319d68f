/*
 * Keeps the ad gift rows together with an index of pointers into them, grouped by gift kind, which
 * is built on the first lookup and dropped whenever the rows are replaced.
 */
#include "core/config/AdvertiseGiftConfig.h"

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
// Gives GetInfoList something lasting to refer to when a kind has no rows.
const std::vector<const AdvertiseGiftInfo*> kNoRows;
}  // namespace

ImportResult AdvertiseGiftConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<AdvertiseGiftInfo>::Import(data, _list);
}

void AdvertiseGiftConfig::initDict() const {
  GroupDict<AdvertiseGiftEnum, AdvertiseGiftInfo> dic;
  for (const AdvertiseGiftInfo& row : _list) dic.Add(row.giftEnum, &row);
  _dic.Set(std::move(dic));
}

nlohmann::json AdvertiseGiftConfig::ToJson() const {
  return TableRows<AdvertiseGiftInfo>::Write(kList, _list);
}

bool AdvertiseGiftConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<AdvertiseGiftInfo>::Read(asset, kList, _list, error)) return false;
  // Dropped only after a successful read; on failure the rows stay, and so do the pointers to
  // them.
  _dic.Reset();
  return true;
}

const GroupDict<AdvertiseGiftEnum, AdvertiseGiftInfo>& AdvertiseGiftConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

const std::vector<const AdvertiseGiftInfo*>& AdvertiseGiftConfig::GetInfoList(
    AdvertiseGiftEnum giftEnum) const {
  const auto* rows = Dic().Find(giftEnum);
  return rows ? *rows : kNoRows;
}

}  // namespace game
