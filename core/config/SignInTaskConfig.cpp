/*
 * Keeps the sign-in rows and a lookup by day, which GetInfo builds on demand and which is dropped
 * when the rows are replaced. The lookup is given pointers to the elements of _list, so code that
 * changes _list must also reset _dic.
 */
#include "core/config/SignInTaskConfig.h"

#include "core/config/TableRows.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
}

ImportResult SignInTaskConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<SignInAwardInfo>::Import(data, _list);
}

void SignInTaskConfig::initDict() const {
  // Filled locally and stored at the end; a duplicate day is logged and does not stop the
  // remaining rows.
  IdDict<int, SignInAwardInfo> dic;
  for (const SignInAwardInfo& row : _list)
    if (!dic.Add(row.index, &row))
      engine::Log::Error("SignInTaskConfig: duplicate day " + std::to_string(row.index));
  _dic.Set(std::move(dic));
}

nlohmann::json SignInTaskConfig::ToJson() const {
  return TableRows<SignInAwardInfo>::Write(kList, _list);
}

bool SignInTaskConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<SignInAwardInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const IdDict<int, SignInAwardInfo>& SignInTaskConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

const SignInAwardInfo* SignInTaskConfig::GetInfo(int index) const { return Dic().Find(index); }

}  // namespace game
