/*
 * Works out a trap's values from its base row in stages: endless debuffs and meta skills give
 * afterSkill, and wave buffs on top of that give inForce. Bonuses of one stage are summed before
 * they are applied, while the stages multiply each other. Compute writes only the fields it
 * derives, so the caller has to hand in rows whose other fields are already filled.
 */
#include "battle/trap/TrapStatistics.h"

namespace game {

bool TrapStatistics::IsFloorTrap(TrapType t) { return t == TrapType::Ground_1 || t == TrapType::Ground_2; }

bool TrapStatistics::IsWallTrap(TrapType t) {
  return t == TrapType::Wall_Implant || t == TrapType::Wall_Replace;
}

namespace {

// Damage, cd, keepTime and fire are percentages, the rest plain amounts. All zero leaves the
// values unchanged.
struct WaveSums {
  float damage = 0.0f;  // Wd
  float cd = 0.0f;      // Wc
  int limit = 0;        // Wl
  int keepTime = 0;     // Wk
  int slowDown = 0;     // Ws
  int through = 0;      // Wt
  int fire = 0;         // Wf
  int bullets = 0;      // Wb
};

// A trap that is neither floor nor wall is reached only by id 3.
bool ClassApplies(int additionId, TrapType type) {
  switch (additionId) {
    case 1: return TrapStatistics::IsFloorTrap(type);
    case 2: return TrapStatistics::IsWallTrap(type);
    case 3: return true;
    default: return false;
  }
}

// Add one applying row to the sum of its up-type; Other counts a special buff.
void AddRow(const WaveSelectInfo& row, WaveSums& w, TrapStatistics::Result& r) {
  const int v = row.additionValue;
  switch (row.upType) {
    case UpType::Damage: w.damage += static_cast<float>(v); break;
    case UpType::CD: w.cd += static_cast<float>(v); break;
    case UpType::LimitNum: w.limit += v; break;
    case UpType::KeepTime: w.keepTime += v; break;
    case UpType::SlownDown: w.slowDown += v; break;
    case UpType::ThroughNum: w.through += v; break;
    case UpType::FireDamage: w.fire += v; break;
    case UpType::BulletNum: w.bullets += v; break;
    case UpType::Other: ++r.specialBuffs; break;
  }
}

}  // namespace

TrapStatistics::Result TrapStatistics::Compute(const TrapInfo& base, TrapType type, const Input& in,
                                               TrapInfo& afterSkill, TrapInfo& inForce) {
  Result r;
  // On a special level both rows stay exactly as passed in.
  if (in.specialLevel) return r;
  r.applied = true;
  const bool floor = IsFloorTrap(type);
  const bool wall = IsWallTrap(type);

  // 1. Endless debuffs (a Sky trap gets none).
  int dd = 0, dc = 0;
  if (in.endlessLevel) {
    if (floor) {
      dd = in.groundDamageDown;
      dc = in.groundCdDown;
    } else if (wall) {
      dd = in.wallDamageDown;
      dc = in.wallCdDown;
    }
  }

  // 2. Meta skills.
  float sd = 0.0f, sc = 0.0f;
  // Special cards get half of the cooldown skills; damage skills ignore q. With u = 2 and three
  // trap kinds, sc grows by 6, or by 3 for a special card.
  const float q = base.trapQuality == TrapQuality::SpecialCard ? 0.5f : 1.0f;
  for (const Skill& s : in.skills) {
    const float u = s.upValue;
    switch (s.skill) {
      case TrapSkillEnum::ConsumeMastery:
        if (base.trapEnum == TrapEnum::SmallBomb || base.trapEnum == TrapEnum::DelayMine) sd += u;
        break;
      case TrapSkillEnum::GroundMastery:
        if (floor) sd += u;
        break;
      case TrapSkillEnum::WallMastery:
        if (wall) sd += u;
        break;
      case TrapSkillEnum::PowerfulKilling: sd += u; break;
      case TrapSkillEnum::PrefectCompose: sc += u * static_cast<float>(in.trapKinds) * q; break;
      case TrapSkillEnum::Proficiency: sc += u * static_cast<float>(in.wave) * q; break;
      case TrapSkillEnum::TerrainMaster: break;
    }
  }

  // 3. The row after skills and debuffs.
  afterSkill.damage = (sd + 100.0f) * (static_cast<float>(dd + 100) * base.damage / 100.0f) / 100.0f;
  // The skill bonus divides, so cd shrinks without reaching zero: 10 with sc = 25 becomes 8.
  afterSkill.cd = (static_cast<float>(dc + 100) * base.cd / 100.0f) * 100.0f / (sc + 100.0f);

  // 4. Wave buffs, in the order chosen.
  WaveSums w;
  const int trapId = static_cast<int>(base.trapEnum);
  for (const WaveSelectInfo* row : in.waveBuffs) {
    if (!row) continue;
    if (row->type == AdditionType::AloneTrap) {
      if (row->additionId != trapId) continue;
      // Counted here and skipped, so it adds nothing to aloneEffects.
      if (row->upType == UpType::Other) {
        ++r.specialBuffs;
        continue;
      }
      r.aloneEffects.push_back(row->buffLevel - 1);
      AddRow(*row, w, r);
    } else if (row->type == AdditionType::ClassOfTrap) {
      if (ClassApplies(row->additionId, type)) AddRow(*row, w, r);
    }
  }

  // 5. The row in force.
  inForce.damage = (w.damage + 100.0f) * afterSkill.damage / 100.0f;
  inForce.cd = afterSkill.cd * 100.0f / (w.cd + 100.0f);
  // Zero means unlimited and must stay zero. Starting from base keeps repeated calls from piling
  // up bonuses.
  if (inForce.limitNum != 0) inForce.limitNum = base.limitNum + w.limit;
  inForce.duration = base.duration * static_cast<float>(w.keepTime + 100) / 100.0f;
  inForce.slowDown = base.slowDown + static_cast<float>(w.slowDown);
  inForce.attackNumber = base.attackNumber + w.through;
  inForce.bulletNumber = base.bulletNumber + w.bullets;
  inForce.continueDamageMul = base.continueDamageMul * static_cast<float>(w.fire + 100) / 100.0f;
  return r;
}

}  // namespace game
