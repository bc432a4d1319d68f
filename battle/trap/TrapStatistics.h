#pragma once
// The trap statistics formula: from a catalogue row, the endless debuffs, the player's trap
// skills and the wave buffs chosen in the battle, the row after skills and debuffs and the row in
// force. Evaluated in single-precision floats, left to right, as the designers' tables expect
// (two CD buffs of 25 give cd x 100 / 150, not cd x 0.5). Pure: the trap gathers the inputs.
#include <vector>

#include "core/config/TrapInfo.h"
#include "core/config/TrapSkillInfo.h"
#include "core/config/WaveSelectInfo.h"

namespace game {

class TrapStatistics {
 public:
  /// One learnt skill: its kind and the upValue of its current level.
  struct Skill {
    TrapSkillEnum skill = TrapSkillEnum::PowerfulKilling;
    float upValue = 0.0f;
  };

  /// Everything the formula reads besides the catalogue row.
  struct Input {
    /// A special level: nothing changes the row.
    bool specialLevel = false;
    /// An endless level: the debuff sums below apply.
    bool endlessLevel = false;
    /// Sums of the active endless debuffs (signed percentages) of kinds 101 to 104.
    int groundDamageDown = 0, wallDamageDown = 0, groundCdDown = 0, wallCdDown = 0;
    /// The learnt skills (level 1 or more, current row present).
    std::vector<Skill> skills;
    /// Distinct trap ids among the live traps (PrefectCompose).
    int trapKinds = 0;
    /// The enemy spawner's current wave (Proficiency).
    int wave = 0;
    /// The chosen wave-choice rows in the order chosen (null entries are skipped).
    std::vector<const WaveSelectInfo*> waveBuffs;
  };

  /// What the formula tells besides the two rows.
  struct Result {
    /// Special buffs counted (up-type Other rows that apply).
    int specialBuffs = 0;
    /// The alone-trap effect objects shown while the rows applied, in order (buffLevel - 1).
    std::vector<int> aloneEffects;
    /// False in a special level: the rows were left as they are.
    bool applied = false;
  };

  /// Rewrite, from the catalogue row base of a trap of a type, the damage and cd of afterSkill
  /// and the damage, cd, limitNum (only when it is not 0), duration, slowDown, attackNumber,
  /// bulletNumber and continueDamageMul of inForce; other fields keep their values. In a
  /// special level nothing is written.
  static Result Compute(const TrapInfo& base, TrapType type, const Input& in, TrapInfo& afterSkill,
                        TrapInfo& inForce);

  /// True for the floor types Ground_1 and Ground_2.
  static bool IsFloorTrap(TrapType t);
  /// True for the wall types Wall_Implant and Wall_Replace.
  static bool IsWallTrap(TrapType t);
};

}  // namespace game
