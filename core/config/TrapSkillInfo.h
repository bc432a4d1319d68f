#pragma once
// One row of the trap skill table: one level of one skill.
#include <string>

#include "core/config/RowReader.h"

namespace game {

/// The trap skills.
enum class TrapSkillEnum {
  ConsumeMastery = 101,
  GroundMastery = 102,
  WallMastery = 103,
  TerrainMaster = 104,
  PrefectCompose = 201,
  Proficiency = 202,
  PowerfulKilling = 301,
};
/// Quality of a skill level.
enum class TrapSkillQuality { Green = 1, Blue = 2, Purple = 3 };

/// True for a value of TrapSkillEnum.
bool IsKnownTrapSkillEnum(int v);

struct TrapSkillInfo {
  int index = 0;
  TrapSkillEnum skillId = TrapSkillEnum::ConsumeMastery;
  std::string skillName;
  std::string iconNmae;
  int skillLevel = 0;
  TrapSkillQuality skillQuality = TrapSkillQuality::Green;
  float upValue = 0;
  std::string destribe;

  /// Number of cells of a row.
  static constexpr size_t kColumns = 8;
  /// Parse the 8 cells in column order.
  static TrapSkillInfo Parse(RowReader& cells);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("index", s.index);
    v("skillId", s.skillId);
    v("skillName", s.skillName);
    v("iconNmae", s.iconNmae);
    v("skillLevel", s.skillLevel);
    v("skillQuality", s.skillQuality);
    v("upValue", s.upValue);
    v("destribe", s.destribe);
  }
};

}  // namespace game
