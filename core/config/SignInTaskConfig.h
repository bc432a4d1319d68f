#pragma once
// The seven-day sign-in table: days by number.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"
#include "core/config/SignInAwardInfo.h"

namespace game {

class SignInTaskConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<SignInAwardInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the row of a sign-in day, or nullptr.
  const SignInAwardInfo* GetInfo(int index) const;

 private:
  const IdDict<int, SignInAwardInfo>& Dic() const;
  LazyDict<IdDict<int, SignInAwardInfo>> _dic;
};

}  // namespace game
