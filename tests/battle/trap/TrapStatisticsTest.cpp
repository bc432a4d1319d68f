// The trap statistics formula, one table of cases worked by hand from the designers' rule:
// damage = (Sd + 100) x ((Dd + 100) x base / 100) / 100, cd = ((Dc + 100) x base / 100) x 100 /
// (Sc + 100), then the wave buffs on top; single-precision floats, left to right.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/trap/TrapStatistics.h"

namespace game {
namespace {

// Builds one wave buff row. For a ClassOfTrap row the id picks the class: the table shows 1 and 3
// reaching a Ground_1 trap and 2 passing it by. For an AloneTrap row the id names a single trap,
// 10101 being the one that matches Base()'s default thorn.
WaveSelectInfo Row(AdditionType type, int additionId, UpType up, int value, int level = 1) {
  WaveSelectInfo r;
  r.type = type;
  r.additionId = additionId;
  r.upType = up;
  r.additionValue = value;
  r.buffLevel = level;
  return r;
}

// Round catalogue numbers keep the hand work short: with damage 100 a sum of percentages reads
// straight off the result. The value of 45 takes no part in the formula, so the table test uses it
// to notice a field that was overwritten or lost.
TrapInfo Base(TrapEnum id = TrapEnum::GroundThorn, TrapQuality q = TrapQuality::WhiteCard) {
  TrapInfo b;
  b.trapEnum = id;
  b.trapQuality = q;
  b.damage = 100.0f;
  b.cd = 10.0f;
  b.limitNum = 3;
  b.duration = 2.0f;
  b.slowDown = 30.0f;
  b.attackNumber = 2;
  b.bulletNumber = 1;
  b.continueDamageMul = 0.5f;
  b.value = 45;
  return b;
}

// The table fills this aggregate by position, so a new member belongs at the end; one put in the
// middle would shift the expected numbers of the rows after it. The after pair holds the result of
// debuffs and skills alone, the second pair adds the wave buffs.
struct Case {
  std::string name;
  TrapInfo base;
  TrapType type;
  TrapStatistics::Input in;
  std::vector<WaveSelectInfo> rows;
  // Expected values (nullopt: the catalogue value).
  float afterDamage, afterCd, damage, cd;
  // These defaults equal Base()'s own values, so a row that leaves them alone can stop after its
  // cd. A row that checks a later member has to spell out those before it.
  int limit = 3;
  float duration = 2.0f, slowDown = 30.0f, continueMul = 0.5f;
  int attack = 2, bullets = 1, special = 0;
  std::vector<int> effects = {};
};

// Arguments go floor damage, floor cd, wall damage, wall cd, as signed percentages. A damage of
// -20 turns 100 into 80, while a cd of 20 turns 10 s into 12 s, so the two debuffs carry opposite
// signs.
TrapStatistics::Input Endless(int gd, int gc, int wd, int wc) {
  TrapStatistics::Input in;
  in.endlessLevel = true;
  in.groundDamageDown = gd;
  in.groundCdDown = gc;
  in.wallDamageDown = wd;
  in.wallCdDown = wc;
  return in;
}

// Takes the input by value, so it can extend the result of Endless() or a plain {} without
// touching the caller's copy. It replaces the skills instead of adding to them.
TrapStatistics::Input With(TrapStatistics::Input in, std::vector<TrapStatistics::Skill> skills, int kinds = 0,
                           int wave = 0) {
  in.skills = std::move(skills);
  in.trapKinds = kinds;
  in.wave = wave;
  return in;
}

using S = TrapSkillEnum;
using A = AdditionType;
using U = UpType;

std::vector<Case> Cases() {
  const auto ground = TrapType::Ground_1;
  const auto wall = TrapType::Wall_Implant;
  // Sd 15 from PowerfulKilling, Sc 16 from Proficiency 2 x wave 8.
  const auto skills = std::vector<TrapStatistics::Skill>{{S::PowerfulKilling, 15}, {S::Proficiency, 2}};
  // Kept as a float expression in the formula's own order of operations, so that rounding agrees
  // within the tolerance of EXPECT_FLOAT_EQ; a rounded literal such as 10.345 would fail there.
  const float cd10345 = 12.0f * 100.0f / 116.0f;  // ((20 + 100) x 10 / 100) x 100 / (16 + 100)
  // Percentages of one kind are summed before they are applied: two cd buffs of 25 give 1000 / 150
  // = 6.667 s, where dividing twice by 1.25 would give 6.4 s. Limit, slow-down, pierce and shots
  // take plain additions (30 + 10 = 40), while duration and burn scale (2 x 1.5 = 3, 0.5 x 1.2 =
  // 0.6). An alone buff's effect index is its level minus one. Proficiency 2 in wave 5 counts 10
  // for the white card but 5 for the special card.
  return {
      {"catalogue row unchanged", Base(), ground, {}, {}, 100, 10, 100, 10},
      {"endless floor trap with debuffs and skills", Base(), ground, With(Endless(-20, 20, 0, 0), skills, 0, 8), {},
       92, cd10345, 92, cd10345},
      {"plus wave buffs of 50 % damage and 50 % cd", Base(), ground, With(Endless(-20, 20, 0, 0), skills, 0, 8),
       {Row(A::ClassOfTrap, 3, U::Damage, 50), Row(A::ClassOfTrap, 3, U::CD, 50)}, 92, cd10345, 138,
       cd10345 * 100.0f / 150.0f},
      {"a wall trap given only floor debuffs", Base(TrapEnum::WallThorn), wall, Endless(-20, 20, 0, 0), {}, 100, 10,
       100, 10},
      {"a wall trap takes the wall debuffs", Base(TrapEnum::WallThorn), wall, Endless(0, 0, -50, 25), {}, 50,
       12.5f, 50, 12.5f},
      {"a Sky trap gets no debuff and no floor mastery", Base(), TrapType::Sky,
       With(Endless(-20, 20, -20, 20), {{S::GroundMastery, 10}, {S::PowerfulKilling, 20}}), {}, 120, 10, 120, 10},
      {"floor mastery on a Ground_2 trap, wall mastery skipped", Base(), TrapType::Ground_2,
       With({}, {{S::GroundMastery, 10}, {S::WallMastery, 30}}), {}, 110, 10, 110, 10},
      {"consume mastery only for the small bomb", Base(TrapEnum::SmallBomb), ground,
       With({}, {{S::ConsumeMastery, 40}}), {}, 140, 10, 140, 10},
      {"consume mastery skipped for a thorn", Base(), ground, With({}, {{S::ConsumeMastery, 40}}), {}, 100, 10, 100,
       10},
      {"proficiency 2 in wave 5: white card", Base(), ground, With({}, {{S::Proficiency, 2}}, 0, 5), {}, 100,
       10.0f * 100.0f / 110.0f, 100, 10.0f * 100.0f / 110.0f},
      {"proficiency 2 in wave 5: special card", Base(TrapEnum::GoldFactory, TrapQuality::SpecialCard),
       TrapType::Ground_2, With({}, {{S::Proficiency, 2}}, 0, 5), {}, 100, 10.0f * 100.0f / 105.0f, 100,
       10.0f * 100.0f / 105.0f},
      {"perfect compose counts the trap kinds", Base(), ground, With({}, {{S::PrefectCompose, 5}}, 3), {}, 100,
       10.0f * 100.0f / 115.0f, 100, 10.0f * 100.0f / 115.0f},
      {"terrain master does nothing to traps", Base(), ground, With({}, {{S::TerrainMaster, 50}}), {}, 100, 10, 100,
       10},
      {"two CD buffs of 25 divide by 150", Base(), ground, {},
       {Row(A::ClassOfTrap, 1, U::CD, 25), Row(A::ClassOfTrap, 3, U::CD, 25)}, 100, 10, 100,
       10.0f * 100.0f / 150.0f},
      {"limit 3 with +1 and +2", Base(), ground, {},
       {Row(A::ClassOfTrap, 3, U::LimitNum, 1), Row(A::AloneTrap, 10101, U::LimitNum, 2, 1)}, 100, 10, 100, 10, 6,
       2, 30, 0.5f, 2, 1, 0, {0}},
      {"duration, slow-down, pierce, shots and burn", Base(), ground, {},
       {Row(A::ClassOfTrap, 1, U::KeepTime, 50), Row(A::ClassOfTrap, 1, U::SlownDown, 10),
        Row(A::ClassOfTrap, 1, U::ThroughNum, 1), Row(A::ClassOfTrap, 1, U::BulletNum, 2),
        Row(A::ClassOfTrap, 1, U::FireDamage, 20)},
       100, 10, 100, 10, 3, 3, 40, 0.6f, 3, 3},
      {"buffs of another class or trap are skipped", Base(), ground, {},
       {Row(A::ClassOfTrap, 2, U::Damage, 50), Row(A::AloneTrap, 10102, U::Damage, 50),
        Row(A::OverAllBuff, 7, U::Damage, 50)},
       100, 10, 100, 10},
      {"alone buff of level 3 shows effect 2", Base(), ground, {}, {Row(A::AloneTrap, 10101, U::Damage, 20, 3)}, 100,
       10, 120, 10, 3, 2, 30, 0.5f, 2, 1, 0, {2}},
      {"alone buff of type Other: special buff, no effect", Base(), ground, {},
       {Row(A::AloneTrap, 10101, U::Other, 0, 2)}, 100, 10, 100, 10, 3, 2, 30, 0.5f, 2, 1, 1},
      {"class buff of type Other counts a special buff", Base(), ground, {}, {Row(A::ClassOfTrap, 1, U::Other, 0)},
       100, 10, 100, 10, 3, 2, 30, 0.5f, 2, 1, 1},
  };
}

TEST(TrapStatistics, TableOfCases) {
  for (Case c : Cases()) {
    SCOPED_TRACE(c.name);
    // The input stores addresses, so they must point into this iteration's own copy of the case,
    // whose rows stay put until Compute has returned.
    for (const auto& r : c.rows) c.in.waveBuffs.push_back(&r);
    // Both outputs start as the catalogue entry because the formula writes only some of their
    // fields; the check on value below relies on this.
    TrapInfo after = c.base, inForce = c.base;
    const auto r = TrapStatistics::Compute(c.base, c.type, c.in, after, inForce);
    EXPECT_TRUE(r.applied);
    EXPECT_FLOAT_EQ(after.damage, c.afterDamage);
    EXPECT_FLOAT_EQ(after.cd, c.afterCd);
    EXPECT_FLOAT_EQ(inForce.damage, c.damage);
    EXPECT_FLOAT_EQ(inForce.cd, c.cd);
    EXPECT_EQ(inForce.limitNum, c.limit);
    EXPECT_FLOAT_EQ(inForce.duration, c.duration);
    EXPECT_FLOAT_EQ(inForce.slowDown, c.slowDown);
    EXPECT_FLOAT_EQ(inForce.continueDamageMul, c.continueMul);
    EXPECT_EQ(inForce.attackNumber, c.attack);
    EXPECT_EQ(inForce.bulletNumber, c.bullets);
    EXPECT_EQ(r.specialBuffs, c.special);
    EXPECT_EQ(r.aloneEffects, c.effects);
    EXPECT_EQ(inForce.value, 45) << "fields the formula does not rewrite keep the catalogue value";
  }
}

TEST(TrapStatistics, WorkedExampleToThreeDecimals) {
  TrapStatistics::Input in = With(Endless(-20, 20, 0, 0), {{S::PowerfulKilling, 15}, {S::Proficiency, 2}}, 0, 8);
  TrapInfo base = Base(), after = base, inForce = base;
  // By hand: 100 x 0.8 = 80, then 80 x 1.15 = 92 for damage, and 12 x 100 / 116 = 10.345 for cd.
  TrapStatistics::Compute(base, TrapType::Ground_1, in, after, inForce);
  EXPECT_FLOAT_EQ(inForce.damage, 92.0f);
  EXPECT_NEAR(inForce.cd, 10.345f, 5e-4f);
  const WaveSelectInfo d = Row(A::ClassOfTrap, 1, U::Damage, 50), c = Row(A::ClassOfTrap, 1, U::CD, 50);
  in.waveBuffs = {&d, &c};
  // The outputs of the first call are passed in again on purpose. The results must still come from
  // base: 92 x 1.5 = 138 and 10.345 / 1.5 = 6.897, with nothing compounded from the earlier run.
  TrapStatistics::Compute(base, TrapType::Ground_1, in, after, inForce);
  EXPECT_FLOAT_EQ(inForce.damage, 138.0f);
  EXPECT_NEAR(inForce.cd, 6.897f, 5e-4f);
}

TEST(TrapStatistics, ALimitOfZeroStaysWithoutALimit) {
  TrapInfo base = Base();
  base.limitNum = 0;
  TrapInfo after = base, inForce = base;
  // Zero means unlimited, so this +2 must not be added: a result of 2 would turn a trap without a
  // limit into one that can be placed twice.
  const WaveSelectInfo up = Row(A::ClassOfTrap, 3, U::LimitNum, 2);
  TrapStatistics::Input in;
  in.waveBuffs = {&up};
  TrapStatistics::Compute(base, TrapType::Ground_1, in, after, inForce);
  EXPECT_EQ(inForce.limitNum, 0);
}

TEST(TrapStatistics, SpecialLevelChangesNothing) {
  // On an ordinary level these inputs would give 92 after debuff and skill and 138 with the buff,
  // so an untouched 100 in both outputs proves that the whole formula was skipped.
  TrapStatistics::Input in = With(Endless(-20, 20, 0, 0), {{S::PowerfulKilling, 15}});
  in.specialLevel = true;
  const WaveSelectInfo d = Row(A::ClassOfTrap, 3, U::Damage, 50);
  in.waveBuffs = {&d};
  TrapInfo base = Base(), after = base, inForce = base;
  const auto r = TrapStatistics::Compute(base, TrapType::Ground_1, in, after, inForce);
  EXPECT_FALSE(r.applied);
  EXPECT_FLOAT_EQ(inForce.damage, 100.0f);
  EXPECT_FLOAT_EQ(after.damage, 100.0f);
}

}  // namespace
}  // namespace game
