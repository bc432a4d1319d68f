#pragma once
// The trap skill table: skill levels grouped by skill, levels ascending.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/GroupDict.h"
#include "core/config/LazyDict.h"
#include "core/config/TrapSkillInfo.h"

namespace game {

class TrapSkillConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<TrapSkillInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the row at position level of the skill's levels; nullptr below 1, above the last
  /// level or for an absent skill.
  const TrapSkillInfo* GetInfo(TrapSkillEnum skillId, int level) const;
  /// Return the skill's level-sorted rows (shared; empty when absent).
  const std::vector<const TrapSkillInfo*>& GetInfoList(TrapSkillEnum skillId) const;
  /// Return every skill id once, in table order of first appearance.
  std::vector<TrapSkillEnum> GetAllTrapSkillEnums() const;
  /// Return the skill ids whose lowest-level row has that quality.
  std::vector<TrapSkillEnum> GetTrapSkillEnumsByQuality(TrapSkillQuality quality) const;

 private:
  const GroupDict<TrapSkillEnum, TrapSkillInfo>& Dic() const;
  LazyDict<GroupDict<TrapSkillEnum, TrapSkillInfo>> _dic;
};

}  // namespace game
