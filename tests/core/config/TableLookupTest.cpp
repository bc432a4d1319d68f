// Lookups of the tables on small hand-made fixtures: the edge cases the game relies on.
#include <gtest/gtest.h>

#include "core/config/AdvertiseGiftConfig.h"
#include "core/config/BatchConfig.h"
#include "core/config/ChestConfig.h"
#include "core/config/DayTaskConfig.h"
#include "core/config/DeBuffConfig.h"
#include "core/config/EnemyConfig.h"
#include "core/config/LevelConfig.h"
#include "core/config/SignInTaskConfig.h"
#include "core/config/SpecialAwardConfig.h"
#include "core/config/TaskConfig.h"
#include "core/config/TrapConfig.h"
#include "core/config/TrapSkillConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

using cfgtest::RowOf;
using cfgtest::Rows;

// id, mode, number, chapter, stage, waves ("0/30_b/b,..."), lockTrapList, stage box
TableRow Level(int id, int mode, int number, int chapter, int stage, const std::string& waves,
               const std::string& lock = "0", const std::string& box = "0") {
  // A wave string holds one more wave than it has commas: "0/30_3/4,0/30_4/5/3" has one comma, so
  // n is 2. The empty string is handled apart, because the same sum would give it one wave.
  int n = waves.empty() ? 0 : 1 + static_cast<int>(std::count(waves.begin(), waves.end(), ','));
  std::string growth;
  // One "0/0" per wave, joined by commas (two waves give "0/0,0/0"), so that the count in column
  // 14, the waves in 15 and the growth in 16 agree in length.
  for (int i = 0; i < n; ++i) growth += i ? ",0/0" : "0/0";
  return RowOf(LevelInfo::kColumns, {{0, std::to_string(id)},
                                     {1, std::to_string(mode)},
                                     {2, std::to_string(number)},
                                     {3, std::to_string(chapter)},
                                     {4, std::to_string(stage)},
                                     {9, lock},
                                     {14, std::to_string(n)},
                                     {15, waves},
                                     {16, growth},
                                     {32, box}});
}

// Five levels, ids 1 to 3 in mode 1 and 4 to 5 in mode 2. Id 1 has number 2 and id 2 has number 1,
// so a result in table order differs from one sorted by number. Changing a number, chapter or lock
// list here shifts the expected values of several tests below.
class LevelLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can dereference
    // looked-up rows without first checking that the table loaded.
    ASSERT_TRUE(levels
                    .reset({Level(1, 1, 2, 1, 2, "0/30_3/4,0/30_4/5/3", "10001"),
                            Level(2, 1, 1, 1, 1, "0/30_1", "10002/10003", "1,100"),
                            Level(3, 1, 3, 2, 1, "0/30_2"), Level(4, 2, 1, 1, 1, "0/30_1", "10004"),
                            Level(5, 2, 2, 3, 1, "0/30_1", "10005/10001")})
                    .ok());
  }
  LevelConfig levels;
};

// The number of arguments picks the key: one is the row id, two are mode and number, three are
// mode, chapter and stage. A key without a row gives a null pointer.
TEST_F(LevelLookupTest, ByIdModeChapterAndStage) {
  EXPECT_EQ(levels.GetInfo(3)->chapterId, 2);
  EXPECT_EQ(levels.GetInfo(99), nullptr);
  EXPECT_EQ(levels.GetLevelCount(), 5);
  EXPECT_EQ(levels.GetLevelCountByDifficulty(2), 2);
  // Mode 1, number 1 is the row with id 2; the row with id 1 has number 2.
  EXPECT_EQ(levels.GetInfo(1, 1)->index, 2);
  // Row 2 has the same chapter and stage but mode 1, so the mode has to take part in the match.
  EXPECT_EQ(levels.GetInfo(2, 1, 1)->index, 4);
  EXPECT_EQ(levels.GetInfo(2, 1, 2), nullptr);
  EXPECT_EQ(levels.GetInfoDic().rows().size(), 5u);
}

TEST_F(LevelLookupTest, ListsAreSorted) {
  auto byNumber = levels.GetInfoList(1);
  ASSERT_EQ(byNumber.size(), 3u);
  // The numbers of ids 1, 2, 3 are 2, 1, 3, so sorting by number gives ids 2, 1, 3.
  EXPECT_EQ(byNumber[0]->index, 2);
  EXPECT_EQ(byNumber[2]->index, 3);
  auto chapter = levels.GetInfoList(1, 1);
  ASSERT_EQ(chapter.size(), 2u);
  // Chapter 1 of mode 1 holds id 1 at stage 2 and id 2 at stage 1; the lower stage comes first
  // although its row is later in the table.
  EXPECT_EQ(chapter[0]->checkpointId, 1);
  auto chests = levels.GetInfoListWithChest(1, 1);
  // Of the two levels in this chapter only id 2 has a stage box, "1,100"; the "0" of id 1 counts
  // as no chest.
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_EQ(chests[0]->index, 2);
  EXPECT_TRUE(levels.GetInfoList(7).empty());
}

TEST_F(LevelLookupTest, MaxSceneNum) {
  struct Case {
    int mode, want;
  };
  // The result is the highest chapter of the mode: chapters 1, 1, 2 give 2 and chapters 1, 3 give
  // 3. Mode 9 has no rows and falls back to 1, not 0.
  for (Case c : {Case{1, 2}, Case{2, 3}, Case{9, 1}})
    EXPECT_EQ(levels.GetMaxSceneNum(c.mode), c.want) << "mode " << c.mode;
}

TEST_F(LevelLookupTest, BatchIdsListSharedBatchesOnce) {
  // Level 1 names batches 3 and 4 in its first wave and 4, 5 and 3 in its second; the repeats of 3
  // and 4 are dropped across waves, not just inside one.
  EXPECT_EQ(levels.GetLevelBatchIdList(1), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(levels.GetLevelBatchIdList(42).empty());
}

TEST_F(LevelLookupTest, UnlockedTrapsComeFromLaterLevelsOfAnyMode) {
  // Level 3 is the last normal level (number 3); the hard rows have lower numbers: nothing.
  EXPECT_TRUE(levels.GetUnLockedTrapList(3).empty());
  // After number 1: every row of number 2 or more, any mode, table order, repeats kept.
  std::vector<TrapEnum> want = {TrapEnum::SpringBoard, TrapEnum::Trap, TrapEnum::SpringBoard};
  // The argument is the row id 2, whose number is 1. Row 1 (number 2) gives 10001, row 3 (number
  // 3) has lock list "0" and gives nothing, and row 5 (number 2, mode 2) gives 10005 and 10001.
  // Row 4 has number 1 and is passed over.
  EXPECT_EQ(levels.GetUnLockedTrapList(2), want);
  EXPECT_TRUE(levels.GetUnLockedTrapList(77).empty());
}

TEST(TrapLookupTest, LevelsAreClampedAndQualitiesSorted) {
  TrapConfig traps;
  auto trap = [](int row, int id, int level, int quality) {
    return RowOf(TrapInfo::kColumns, {{0, std::to_string(row)},
                                      {1, std::to_string(id)},
                                      {6, std::to_string(level)},
                                      {7, std::to_string(quality)}});
  };
  // Trap 10101 has its levels written in the order 2, 1, 3, so a lookup that took the level for a
  // row position would return the wrong row.
  ASSERT_TRUE(traps
                  .reset({trap(1, 10007, 1, 100), trap(2, 10101, 2, 101), trap(3, 10101, 1, 101),
                          trap(4, 10301, 1, 104), trap(5, 10101, 3, 101), trap(6, 10001, 1, 102)})
                  .ok());
  struct Case {
    int id, level, wantLevel;  // 0: nothing
  };
  // Only the upper side is clamped: level 99 gives the top level 3, while 0 and -5 give no row. An
  // unknown id gives no row at any valid level either.
  for (Case c : {Case{10101, 0, 0}, Case{10101, 1, 1}, Case{10101, 2, 2}, Case{10101, 99, 3},
                 Case{10101, -5, 0}, Case{424242, 1, 0}}) {
    const TrapInfo* t = traps.GetInfo(c.id, c.level);
    EXPECT_EQ(t ? t->level : 0, c.wantLevel) << c.id << " level " << c.level;
  }
  EXPECT_EQ(traps.MaxLevel(10101), 3);
  EXPECT_EQ(traps.MaxLevel(1), 0);
  // A trap without rows has maximum level 0, and each level tried, even 0, counts as having
  // reached it. An unknown id therefore looks fully upgraded to a caller, not upgradable.
  for (int level : {0, 1, 5}) EXPECT_TRUE(traps.IsAtMaxLevel(1, level));
  EXPECT_FALSE(traps.IsAtMaxLevel(10101, 2));
  EXPECT_TRUE(traps.IsAtMaxLevel(10101, 3));
  // White, blue, orange, then the special card; equal keys keep table order.
  EXPECT_EQ(traps.GetCardList(), (std::vector<int>{10101, 10001, 10301, 10007}));
  // With a card id the list holds that card's rows by ascending level: level 1 comes first, though
  // level 2 is written first in the table.
  EXPECT_EQ(traps.GetCardList(10101).front()->level, 1);
  EXPECT_TRUE(traps.GetCardList(5).empty());
  EXPECT_EQ(traps.GetCardListByTrapQuality(TrapQuality::WhiteCard), (std::vector<int>{10101}));
  EXPECT_EQ(traps.GetTrapQualityByCardId(10007), TrapQuality::SpecialCard);
  // An unknown card reports WhiteCard, the same answer as for a real white card, so this call
  // can't be used to test whether a card exists.
  EXPECT_EQ(traps.GetTrapQualityByCardId(999), TrapQuality::WhiteCard);
}

TEST(EnemyLookupTest, FirstRowOfModeAndId) {
  EnemyConfig enemies;
  auto row = [](int index, int mode, int id, const char* model) {
    return RowOf(EnemyInfo::kColumns, {{0, std::to_string(index)},
                                       {1, std::to_string(mode)},
                                       {2, std::to_string(id)},
                                       {3, model},
                                       {12, "1"}});
  };
  ASSERT_TRUE(
      enemies.reset({row(1, 1, 5, "first"), row(2, 1, 5, "second"), row(3, 2, 6, "hard")}).ok());
  // Rows 1 and 2 share mode 1 and enemy id 5; the earlier one is kept and the later one doesn't
  // replace it.
  EXPECT_EQ(enemies.GetInfo(1, 5)->enemyName, "first");
  EXPECT_EQ(enemies.GetInfo(1, 6), nullptr);  // only mode 2 has enemy 6
  EXPECT_EQ(enemies.GetInfo(2, 6)->enemyName, "hard");
}

// Three classes cover the chain cases. Class 7 is a full chain whose levels 1, 2, 3 are ids 2, 1,
// 3; class 8 is a single stand-alone row; class 9 has two rows at its first level. Ids therefore
// don't follow levels, and the expected lists below have to be read through this table.
class WaveSelectLookupTest : public ::testing::Test {
 protected:
  // index class level quality type addition up value ... limitNum ... useId weight mark
  static TableRow Row(int id, int cls, int level, int quality, int type, int addition, int up,
                      int limit) {
    return RowOf(WaveSelectInfo::kColumns, {{0, std::to_string(id)},
                                            {1, std::to_string(cls)},
                                            {2, std::to_string(level)},
                                            {3, std::to_string(quality)},
                                            {4, std::to_string(type)},
                                            {5, std::to_string(addition)},
                                            {6, std::to_string(up)},
                                            {10, std::to_string(limit)},
                                            {13, "1"}});
  }
  void SetUp() override {
    // The last row repeats id 1 with level 1 and quality 3. If it replaced the first one, id 1
    // would stop being level 2 of class 7 and the chain 2, 1, 3 would break.
    ASSERT_TRUE(table
                    .reset({Row(1, 7, 2, 1, 1, 1, 1, 1),  // class 7 written out of level order
                            Row(2, 7, 1, 1, 1, 1, 1, 1), Row(3, 7, 3, 1, 1, 1, 1, 1),
                            Row(4, 8, 1, 1, 3, 7, 100, 0),  // stand-alone
                            Row(5, 9, 1, 2, 2, 10101, 100, 1),
                            Row(6, 9, 1, 2, 2, 10101, 1, 1),  // same level as 5
                            Row(7, 9, 2, 2, 2, 10101, 1, 1),
                            Row(1, 7, 1, 3, 1, 1, 1, 1)})  // repeated id: the first wins
                    .ok());
  }
  std::vector<int> Ids(const std::vector<const WaveSelectInfo*>& rows) {
    std::vector<int> ids;
    // Reduces rows to their ids in the given order, so that the comparisons check order as well as
    // content.
    for (auto* r : rows) ids.push_back(r->index);
    return ids;
  }
  WaveSelectConfig table;
};

// GetNextLevelIndex returns the id it was given when there is nowhere to rise. In spite of its
// name, IsFullLevelUp is true while a higher step exists and false at the end of a chain, for a
// stand-alone row and for an unknown id.
TEST_F(WaveSelectLookupTest, NextLevelAndFullLevel) {
  // Class 9 holds rows 5 and 6 at level 1 and row 7 at level 2.
  struct Case {
    int id, next;
    bool canRise;
  };
  // Class 7 runs 2 to 1 to 3 and then stays at 3. In class 9, row 6 leads to itself yet still
  // counts as able to rise, so an unchanged id alone doesn't mean the top was reached.
  for (Case c : {Case{2, 1, true}, Case{1, 3, true}, Case{3, 3, false}, Case{4, 4, false},
                 Case{99, 99, false}, Case{5, 6, true}, Case{6, 6, true}, Case{7, 7, false}}) {
    EXPECT_EQ(table.GetNextLevelIndex(c.id), c.next) << c.id;
    EXPECT_EQ(table.IsFullLevelUp(c.id), c.canRise) << c.id;
  }
  // A next id that is already in the input is left out, and so is a row at the top: 2 leads to 1,
  // 1 leads to 3, both held, and 3 has no next.
  EXPECT_EQ(table.GetNextLevelIndexList({2, 1, 3}), (std::vector<int>{}));  // 1 and 3 held
  // Rows 5 and 6 share level 1: the first position of that level decides, so both lead to 6.
  EXPECT_EQ(table.GetNextLevelIndexList({2, 5}), (std::vector<int>{1, 6}));
  // Both rows lead to 6, which is held, so nothing is left, although row 7 at level 2 exists.
  EXPECT_EQ(table.GetNextLevelIndexList({5, 6}), (std::vector<int>{}));
  // Results follow the order of the input, not of the table: 5 gives 6 first, then 1 gives 3.
  EXPECT_EQ(table.GetNextLevelIndexList({5, 1}), (std::vector<int>{6, 3}));
}

// A chained class offers the level after those already chosen, and level 1 while none of its rows
// is chosen. The used list is matched by id, and candidates come back in table order.
TEST_F(WaveSelectLookupTest, CandidatesFollowTheChains) {
  struct Case {
    const char* name;
    std::vector<int> used;
    std::vector<int> low;
  };
  // Row 4 appears in each expected list because it belongs to no chain and none of the cases uses
  // it. With {2} used, class 7 offers its level 2, which is id 1, hence {1, 4}.
  const Case cases[] = {
      {"nothing chosen: stand-alone rows and level 1", {}, {2, 4}},
      {"level 1 chosen: level 2 only", {2}, {1, 4}},
      {"levels 1 and 2 chosen: level 3 only", {2, 1}, {3, 4}},
      {"all three chosen: nothing from the class", {2, 1, 3}, {4}},
      {"an id not in the table matches no class", {55}, {2, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(table.GetInfoList(AdditionQuality::Low, c.used)), c.low) << c.name;
  // Two level-1 rows of one class are both offered while the class is untouched.
  EXPECT_EQ(Ids(table.GetInfoList(AdditionQuality::Middle, std::vector<int>{})),
            (std::vector<int>{5, 6}));
}

TEST_F(WaveSelectLookupTest, ByTargetAndListing) {
  EXPECT_EQ(table.GetInfo(1)->buffLevel, 2);  // first row of id 1
  // Rows 5, 6 and 7 all target trap 10101; without an up type the first of them is returned.
  EXPECT_EQ(table.GetInfo(AdditionType::AloneTrap, 10101)->index, 5);
  // Row 5 has up type 100, so asking for Damage skips it and stops at row 6, the first row with up
  // type 1.
  EXPECT_EQ(table.GetInfo(AdditionType::AloneTrap, 10101, UpType::Damage)->index, 6);
  // The only OverAllBuff row targets 7, so target 8 finds nothing; both type and target must
  // match.
  EXPECT_EQ(table.GetInfo(AdditionType::OverAllBuff, 8), nullptr);
  // Eight rows were loaded, but the repeated id 1 is listed once.
  EXPECT_EQ(table.GetInfoList().size(), 7u);
  EXPECT_EQ(Ids(table.GetInfoList(AdditionQuality::Low, AdditionType::OverAllBuff)),
            (std::vector<int>{4}));
}

TEST(BatchLookupTest, EnemyIdsOnceAndFirstRowWins) {
  BatchConfig batches;
  ASSERT_TRUE(batches.reset(Rows({"1\ta\t0\t0\t3/3/5\t1/1/1", "1\tb\t0\t0\t9\t1"})).ok());
  // The cell "3/3/5" yields 3 once. Enemy 9 belongs to the second row of id 1 and must not be
  // merged in.
  EXPECT_EQ(batches.GetEnemyIdList(1), (std::vector<int>{3, 5}));
  EXPECT_EQ(batches.GetInfo(1)->name, "a");
  EXPECT_TRUE(batches.GetEnemyIdList(2).empty());
}

// Id 1 is repeated on purpose: the lookup by id keeps its first row, while the lists by quality
// keep both.
TEST(DeBuffLookupTest, ByIdAndQuality) {
  DeBuffConfig debuffs;
  ASSERT_TRUE(debuffs
                  .reset(Rows({"1\t1\t1\t101\ta\td\t10\t1", "2\t3\t2\t201\tb\td\t1\t2",
                               "1\t1\t1\t102\tc\td\t10\t3"}))
                  .ok());
  EXPECT_EQ(debuffs.GetInfo(1)->name, "a");
  EXPECT_EQ(debuffs.GetInfoList(DeBuffQuality::Low).size(), 2u);  // both rows of id 1
  // One id per row of that quality, with no removal of repeats, so id 1 is listed twice.
  EXPECT_EQ(debuffs.GetDeBuffList(DeBuffQuality::Low), (std::vector<int>{1, 1}));
  EXPECT_TRUE(debuffs.GetDeBuffList(DeBuffQuality::Middle).empty());
  EXPECT_TRUE(debuffs.GetInfoList(DeBuffQuality::Middle).empty());
  // Three rows but two distinct ids: the full listing goes by id, unlike the listing by quality.
  EXPECT_EQ(debuffs.GetInfoList().size(), 2u);
}

TEST(TrapSkillLookupTest, LevelsOutsideTheRowsGiveNothing) {
  TrapSkillConfig skills;
  ASSERT_TRUE(skills
                  .reset(Rows({"1\t102\tG\ti\t2\t2\t6\td", "2\t102\tG\ti\t1\t1\t3\td",
                               "3\t301\tP\ti\t1\t3\t5\td", "4\t101\tC\ti\t1\t1\t5\td"}))
                  .ok());
  struct Case {
    int level;
    float want;  // upValue, -1 for nothing
  };
  // Levels must match exactly. Level 3, one above the last row, gives nothing, where the trap
  // table would return its top level.
  for (Case c : {Case{0, -1}, Case{1, 3}, Case{2, 6}, Case{3, -1}}) {
    const TrapSkillInfo* s = skills.GetInfo(TrapSkillEnum::GroundMastery, c.level);
    EXPECT_EQ(s ? s->upValue : -1.0f, c.want) << c.level;
  }
  EXPECT_EQ(skills.GetInfo(TrapSkillEnum::WallMastery, 1), nullptr);
  // Each skill is listed once, in the order of its first row: 102, 301, 101. It is neither sorted
  // by value nor repeated for the second row of 102.
  EXPECT_EQ(
      skills.GetAllTrapSkillEnums(),
      (std::vector<TrapSkillEnum>{TrapSkillEnum::GroundMastery, TrapSkillEnum::PowerfulKilling,
                                  TrapSkillEnum::ConsumeMastery}));
  // Ground mastery's level 1 is Green although its first table row (level 2) is Blue.
  EXPECT_EQ(
      skills.GetTrapSkillEnumsByQuality(TrapSkillQuality::Green),
      (std::vector<TrapSkillEnum>{TrapSkillEnum::GroundMastery, TrapSkillEnum::ConsumeMastery}));
}

TEST(TaskLookupTest, TasksOfATypeByAscendingTarget) {
  TaskConfig tasks;
  ASSERT_TRUE(tasks
                  .reset(Rows({"1\t6\t2\t10\t2,100\ta", "2\t1\t1\t50\t2,100\tb",
                               "3\t6\t2\t3\t2,100\tc", "4\t6\t2\t6\t4,1001\td"}))
                  .ok());
  const auto& pass = tasks.GetInfoList(TaskType::PassLevel);
  // The targets stand in the table as 10, 3, 6 and come back as 3, 6, 10, so the first entry is
  // the nearest goal.
  ASSERT_EQ(pass.size(), 3u);
  EXPECT_EQ(pass[0]->targetNumber, 3);
  EXPECT_EQ(pass[2]->targetNumber, 10);
  EXPECT_TRUE(tasks.GetInfoList(TaskType::SignInDay).empty());
  // Task types are listed once each by first appearance: type 6 opens the table, so PassLevel
  // precedes KillEnemy.
  EXPECT_EQ(tasks.GetTaskList(), (std::vector<TaskType>{TaskType::PassLevel, TaskType::KillEnemy}));
}

TEST(DayTaskLookupTest, ByStarAndAwardType) {
  DayTaskConfig days;
  ASSERT_TRUE(
      days.reset(Rows({"1\ta\t3\t1\t100\t60", "2\tb\t3\t2\t5\t60", "3\tc\t3\t1\t200\t60"})).ok());
  EXPECT_EQ(days.GetInfo(2)->awardNum, 5);
  // Star 3 has three rows, but row 2 has the other award type, so two remain; both keys must
  // match.
  EXPECT_EQ(days.GetInfoList(3, DayAwardType::Gold).size(), 2u);
  EXPECT_TRUE(days.GetInfoList(4, DayAwardType::Diamond).empty());
  SignInTaskConfig signIn;
  ASSERT_TRUE(signIn.reset(Rows({"1\t3\t10001\t10\tcard\t10001,0"})).ok());
  // The 0 in the cell "10001,0" is kept as an entry, so a reader of this list has to deal with it.
  EXPECT_EQ(signIn.GetInfo(1)->unLockedList, (std::vector<int>{10001, 0}));
  EXPECT_EQ(signIn.GetInfo(2), nullptr);
}

// Here a repeated id keeps its last row, the opposite of the enemy, batch and wave tables above,
// so the order of chest rows matters.
TEST(ChestLookupTest, TheLaterRowOfAnIdWins) {
  ChestConfig chests;
  auto row = [](int index, int id, int num) {
    return RowOf(ChestInfo::kColumns, {{0, std::to_string(index)},
                                       {1, std::to_string(id)},
                                       {2, "201"},
                                       {3, std::to_string(num)}});
  };
  ASSERT_TRUE(chests.reset({row(1, 500, 1), row(2, 500, 0), row(3, 600, 2)}).ok());
  EXPECT_EQ(chests.GetInfo(500)->index, 2);
  // The winning row has num 0, which is a valid value and doesn't make the lookup fall back to the
  // earlier row.
  EXPECT_EQ(chests.GetInfo(500)->num, 0);
  // 1 is a row index, not a chest id; the lookup goes by the id column alone.
  EXPECT_EQ(chests.GetInfo(1), nullptr);
}

TEST(RewardLookupTest, GiftKindsInTableOrderAndAwardsByTarget) {
  AdvertiseGiftConfig gifts;
  ASSERT_TRUE(gifts
                  .reset(Rows({"1\t3\t0\t500\t0\t0\t0", "2\t1\t0\t100\t0\t0\t10101,5",
                               "3\t3\t5\t900\t0\t0\t10101/10102,2"}))
                  .ok());
  const auto& gold = gifts.GetInfoList(AdvertiseGiftEnum::Gold);
  // Rows 1 and 3 are of this kind and keep their table order; row 2 between them is of another
  // kind.
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_EQ(gold[1]->goldNum, 900);
  // The cell "10101/10102,2" yields a single entry, card 10102 with a count of 2; 10101 has no
  // count of its own and gives no entry.
  EXPECT_EQ(gold[1]->trapList, (std::vector<TrapBoxInfo>{{10102, 2}}));
  EXPECT_TRUE(gifts.GetInfoList(AdvertiseGiftEnum::Free).empty());

  SpecialAwardConfig awards;
  ASSERT_TRUE(
      awards.reset(Rows({"1\t1\t9\t2001\t1", "2\t1\t3\t2002\t1.5", "3\t1\t6\t2003\t2"})).ok());
  const auto& chapter = awards.GetInfoList(1);
  ASSERT_EQ(chapter.size(), 3u);
  // The star targets are written as 9, 3, 6 and returned as 3, 6, 9.
  EXPECT_EQ(chapter[0]->targetStarNum, 3);
  EXPECT_EQ(chapter[2]->targetStarNum, 9);
  EXPECT_TRUE(awards.GetInfoList(2).empty());
}

TEST(TableDictTest, GroupListOfAnAbsentKeyIsNotPartOfTheTable) {
  TaskConfig tasks;
  ASSERT_TRUE(tasks.reset(Rows({"1\t1\t1\t50\t2,100\tb"})).ok());
  const auto& none = tasks.GetInfoList(TaskType::VedioNum);
  EXPECT_TRUE(none.empty());
  // Compares addresses, not contents: the list returned for a missing key must be a separate empty
  // one, never the list of a group that has rows.
  EXPECT_NE(&none, &tasks.GetInfoList(TaskType::KillEnemy));
  // A copied table builds its own dictionaries: its rows, not the original's.
  TaskConfig copy = tasks;
  // The pointer has to lead into copy's own rows. Comparing values would not show the difference,
  // since both tables hold equal rows, but a pointer into the original would dangle once that
  // table is gone.
  EXPECT_EQ(copy.GetInfoList(TaskType::KillEnemy).front(), &copy._list[0]);
}

}  // namespace
}  // namespace game
