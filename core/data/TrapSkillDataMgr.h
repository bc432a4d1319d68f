#pragma once
// The levels of the player's trap skills and the persisted shuffle bag from which the skill
// screen draws the quality of the next skill to raise (12 Green, 3 Blue, 1 Purple per bag).
#include <array>
#include <vector>

#include "core/config/TrapSkillInfo.h"
#include "core/data/OrderedMap.h"

namespace engine {
class World;
}

namespace game {

class TrapSkillConfig;

class TrapSkillDataMgr {
 public:
  static constexpr const char* Key_Wickmere_TrapSkillData22 = "Key_Wickmere_TrapSkillData22";
  static constexpr const char* Key_Wickmere_TrapSkillData333 = "Key_Wickmere_TrapSkillData333";
  /// How many of each quality (Green, Blue, Purple) a refilled bag holds.
  static constexpr std::array<int, 3> cardNumArray = {12, 3, 1};

  explicit TrapSkillDataMgr(engine::World& world);

  /// Return the manager of the current world.
  static TrapSkillDataMgr& Instance();

  /// Return the skill's level (0 when not learnt), held within the table's levels.
  int GetTrapSkillLevel(TrapSkillEnum skillEnum) const;
  /// Raise a skill one level (never above its top level; a stored level above it is kept);
  /// a skill not learnt starts at level 1. Saves.
  void TrapSkillLevelUp(TrapSkillEnum skillEnum);
  /// True when learnt and at its top level.
  bool IsFullLevel(TrapSkillEnum skillEnum) const;
  /// Return the row of the current level; nullptr when not learnt.
  const TrapSkillInfo* GetTrapSkillInfo(TrapSkillEnum skillEnum) const;
  /// Return the row of a level; nullptr outside the skill's levels.
  const TrapSkillInfo* GetTrapSkillInfo(TrapSkillEnum skillEnum, int level) const;
  /// Return the skillLevel of the current row; 0 when not learnt.
  int GetTrapSkillNaturalLevel(TrapSkillEnum skillEnum) const;
  /// Return the sum of all skill levels.
  int GetTotalLevelTimes() const;
  /// Return the sum of the levels of the skills whose current row has that quality.
  int GetTotalLevelTimes(TrapSkillQuality quality) const;
  /// Return the stored levels (skill id to level, as stored).
  const OrderedMap<int, int>& GetAllSkill() const { return dataDic; }
  /// Draw a quality from the bag (refilled when empty); saves the bag.
  TrapSkillQuality GetRandomSkillQuality();
  /// Return the qualities left in the bag, in bag order.
  const std::vector<int>& qualityBag() const { return qualityList; }
  /// Set every skill of the table to its top level, in memory only (test hook).
  void LevelUpMaxTest();

 private:
  const TrapSkillConfig& config() const;
  int TopLevel(TrapSkillEnum skillEnum) const;
  void Load();
  void SaveLevels();
  void SaveBag();

  engine::World& world_;
  OrderedMap<int, int> dataDic;  // skills the table lacks are kept, not used
  std::vector<int> qualityList;
};

}  // namespace game
