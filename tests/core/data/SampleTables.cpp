/*
 * Builds fixed configuration tables in code and hands them to a DataTables. The small builders
 * turn short argument lists into rows, and the constructor calls them table by table, deriving
 * most ids from loop counters. Row order matters: the constructor patches level rows by position,
 * and tests edit the first and last day-task rows the same way, so new rows must not shift those
 * places. Tests change rows through the public pointers.
 */
#include "tests/core/data/SampleTables.h"

#include "core/data/DataTables.h"

namespace game::test {

namespace {

// Sets only the fields the tests vary, plus a house of 1000 hp; the rest keep LevelInfo's
// defaults. A clear with 1000 hp left is therefore a perfect one, and 999 is not.
LevelInfo Level(int index, int mode, int modelId, int chapter, int stage, int lockMes = 0,
                LevelType type = LevelType::Normal, float revise = 1.0f) {
  LevelInfo l;
  l.index = index;
  l.modelDifficulty = mode;
  l.modelId = modelId;
  l.chapterId = chapter;
  l.checkpointId = stage;
  l.stageLockMes = lockMes;
  l.type = type;
  l.levelHp = 1000;
  l.boxNumberRevise = revise;
  return l;
}

// Adds one row per level, counted from 1. The row index is id * 10 + level, so trap 10101 at level
// 2 becomes row 101012, costing 20 shards and 200 gold. Indexes stay unique only while a trap has
// fewer than ten levels.
void AddTrap(TrapConfig& t, int id, TrapQuality q, int levels,
             TrapFunctionType f = TrapFunctionType::Normal) {
  for (int lv = 1; lv <= levels; ++lv) {
    TrapInfo r;
    r.index = id * 10 + lv;
    r.trapEnum = static_cast<TrapEnum>(id);
    r.level = lv;
    r.trapQuality = q;
    r.functionType = f;
    r.costCarfNum = 10 * lv;
    r.costCoin = 100 * lv;
    r.cardCompensate = 5;
    t.listTrapInfo.push_back(r);
  }
}

DeBuffInfo Debuff(int id, DeBuffQuality q, DeBuffEnum e, int tab, int value) {
  DeBuffInfo d;
  d.index = id;
  d.quality = q;
  d.buffEnum = e;
  d.differenctTab = tab;
  d.value = value;
  return d;
}

// Uses the same id * 10 + level index as the traps: GroundMastery (102) at level 3 is row 1023.
// The effect value equals the level, so a wrong row shows up in the number.
void AddSkill(TrapSkillConfig& t, TrapSkillEnum id, TrapSkillQuality q, int levels) {
  for (int lv = 1; lv <= levels; ++lv) {
    TrapSkillInfo s;
    s.index = static_cast<int>(id) * 10 + lv;
    s.skillId = id;
    s.skillLevel = lv;
    s.skillQuality = q;
    s.upValue = static_cast<float>(lv);
    t._list.push_back(s);
  }
}

TaskInfo Task(int index, TaskType type, RecordType rt, int target) {
  TaskInfo t;
  t.index = index;
  t.taskType = type;
  t.recordType = rt;
  t.targetNumber = target;
  return t;
}

}  // namespace

// The tables start empty from their member initializers, so each SampleTables owns its own set and
// an edit in one test does not reach another instance.
SampleTables::SampleTables() {
  for (int id = 1; id <= 12; ++id) {
    LevelType type = id == 10 ? LevelType::Boss : (id == 12 ? LevelType::Gold : LevelType::Normal);
    int chapter = id <= 6 ? 1 : 2;
    // Stages restart in each chapter: id 6 is stage 6 of chapter 1, id 8 is stage 2 of chapter 2.
    int stage = id <= 6 ? id : id - 6;
    levels->_list.push_back(Level(id, 1, id, chapter, stage, 0, type, id == 5 ? 1.5f : 1.0f));
  }
  // Positions count from zero, so _list[1] is level 2 and _list[7] is level 8. This holds only
  // because the loop above pushed ids 1 to 12 in order and nothing else came before them.
  levels->_list[1].lockTrapList = {TrapEnum::SmallBomb};
  levels->_list[7].lockTrapList = {TrapEnum::LawnMower};
  for (int m = 1; m <= 4; ++m) levels->_list.push_back(Level(12 + m, 2, m, 1, m, m == 1 ? 6 : 0));

  // The last argument is the normal level that opens the stage: s = 2 gives id 102, opened by
  // level 4.
  for (int s = 1; s <= 3; ++s) specials->_list.push_back(Level(100 + s, 1, s, 1, s, s + 2));

  AddTrap(*traps, 10101, TrapQuality::WhiteCard, 3);
  AddTrap(*traps, 10102, TrapQuality::WhiteCard, 3);
  AddTrap(*traps, 10103, TrapQuality::BlueCard, 2);
  AddTrap(*traps, 10201, TrapQuality::PurpleCard, 2);
  AddTrap(*traps, 10001, TrapQuality::SpecialCard, 1, TrapFunctionType::Consume);
  AddTrap(*traps, 10301, TrapQuality::OrangeCard, 1);

  debuffs->_list = {
      Debuff(1, DeBuffQuality::Low, DeBuffEnum::GroundDamageDown, 1, 10),
      Debuff(2, DeBuffQuality::Low, DeBuffEnum::WallDamageDown, 2, 20),
      Debuff(3, DeBuffQuality::Low, DeBuffEnum::GroundCDDown, 1, 30),
      Debuff(11, DeBuffQuality::Middle, DeBuffEnum::WallCDDown, 3, 40),
      Debuff(12, DeBuffQuality::Middle, DeBuffEnum::TrapNumLimit, 4, 2),
      Debuff(21, DeBuffQuality::High, DeBuffEnum::HpLimit, 5, 50),
      Debuff(22, DeBuffQuality::High, DeBuffEnum::LimitMoney, 6, 60),
      Debuff(23, DeBuffQuality::High, DeBuffEnum::RandomSelectCard, 7, 1),
  };

  AddSkill(*skills, TrapSkillEnum::GroundMastery, TrapSkillQuality::Green, 3);
  AddSkill(*skills, TrapSkillEnum::WallMastery, TrapSkillQuality::Blue, 2);
  AddSkill(*skills, TrapSkillEnum::PowerfulKilling, TrapSkillQuality::Purple, 1);

  // TrapCardNum lists target 5 before target 3 on purpose of the rule under test: 3 is still
  // claimed first, so the order of claiming must come from the targets and not from the rows.
  tasks->_list = {
      Task(1, TaskType::TrapCardNum, RecordType::Add, 5),
      Task(2, TaskType::TrapCardNum, RecordType::Add, 3),
      Task(3, TaskType::SignInDay, RecordType::Add, 1),
      Task(4, TaskType::SignInDay, RecordType::Add, 7),
      Task(5, TaskType::KillEnemy, RecordType::Add, 10),
      Task(6, TaskType::VedioNum, RecordType::Count, 5),
      Task(7, TaskType::PassLevel, RecordType::Count, 2),
      Task(8, TaskType::PassLevel, RecordType::Count, 12),
      Task(9, TaskType::PerfectPassLevel, RecordType::Count, 3),
  };

  for (int type = 1; type <= 2; ++type)
    for (int star = 1; star <= 5; ++star) {
      DayAwardInfo d;
      // Type 2 with star 3 gives 230. The step of ten leaves room for further rows of the same
      // type and star, such as 111 below.
      d.index = type * 100 + star * 10;
      d.star = star;
      d.awardType = static_cast<DayAwardType>(type);
      d.awardNum = type == 1 ? 25 : 5;
      d.timeSeconds = 3600;
      dayTasks->_list.push_back(d);
    }
  // A copy by value of row 110, taken before the new index is set. A later change to the first row
  // does not reach it, so a test that wants every gold star-1 draw to pay the same must edit both
  // the first and the last row.
  DayAwardInfo extra = dayTasks->_list[0];
  extra.index = 111;
  dayTasks->_list.push_back(extra);

  for (int day = 1; day <= 7; ++day) {
    SignInAwardInfo s;
    s.index = day;
    s.awardType = SignInAwardType::Gold;
    s.awardNum = 100 * day;
    // The zeros stand for no trap: the list of held-back traps is expected to be just 10103 and
    // 10201, without them.
    if (day == 2) s.unLockedList = {10103};
    else if (day == 5) s.unLockedList = {10201, 0};
    else s.unLockedList = {0};
    signIn->_list.push_back(s);
  }

  auto gift = [](int index, AdvertiseGiftEnum kind, int level, int gold) {
    AdvertiseGiftInfo g;
    g.index = index;
    g.giftEnum = kind;
    g.levelId = level;
    g.goldNum = gold;
    return g;
  };
  gifts->_list = {gift(1, AdvertiseGiftEnum::PassLevel, 2, 100),
                  gift(2, AdvertiseGiftEnum::PassLevel, 5, 500),
                  gift(3, AdvertiseGiftEnum::Gold, 1, 300)};
}

// The const covers the pointers held here, not the tables they point to.
void SampleTables::InstallInto(DataTables& t) const {
  t.SetLevelConfig(levels);
  t.SetLevelConfigPro(specials);
  t.SetTrapConfig(traps);
  t.SetDeBuffConfig(debuffs);
  t.SetTrapSkillConfig(skills);
  t.SetTaskConfig(tasks);
  t.SetDayTaskConfig(dayTasks);
  t.SetSignInTaskConfig(signIn);
  t.SetAdvertiseGiftConfig(gifts);
}

}  // namespace game::test
