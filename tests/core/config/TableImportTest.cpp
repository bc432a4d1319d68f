// The imports of the tables: cell formats, tolerated faults (logged, recorded as warnings) and
// errors (the import fails and keeps no rows).
#include <gtest/gtest.h>

#include "core/config/BatchConfig.h"
#include "core/config/ChestConfig.h"
#include "core/config/LevelConfig.h"
#include "core/config/TaskConfig.h"
#include "core/config/TrapConfig.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

using cfgtest::RowOf;

// Feeds hand-made rows to the table imports and checks the parsed values, the warnings and the
// errors. LevelRow starts from a row that imports cleanly, with one wave whose three columns
// agree, and lays the given cells over it, so a test states only the cells it is about. An import
// that meets a tolerated fault succeeds with a warning and an empty list for the affected field. A
// malformed cell makes it fail. Rows and columns in the results count from 0.
TableRow LevelRow(const std::map<size_t, std::string>& set) {
  std::map<size_t, std::string> base = {{0, "1"},         {1, "1"},    {2, "1"},      {14, "1"},
                                        {15, "0/60_3/4"}, {16, "5/2"}, {13, "100,50"}};
  for (const auto& [k, v] : set) base[k] = v;
  return RowOf(LevelInfo::kColumns, base);
}

TEST(TableImportTest, LevelCellFormats) {
  LevelConfig levels;
  ImportResult r = levels.reset({LevelRow({{8, "10001,2/10102/0"},
                                           {9, "0"},
                                           {25, "1,2,3,10101/4,5,1,10102"},
                                           {27, "5,40/6,30"},
                                           {29, "1,3_2,1/9,4"},
                                           {17, "101_102"},
                                           {18, "60/40"},
                                           {31, "2,"}})});
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.warnings.empty());
  const LevelInfo& l = levels._list.at(0);
  // "10102" alone has no count and is skipped; "0" is a trap-box list of one item with no count.
  ASSERT_EQ(l.unLockTrapId.size(), 1u);
  EXPECT_EQ(l.unLockTrapId[0], (TrapBoxInfo{10001, 2}));
  EXPECT_TRUE(l.lockTrapList.empty());
  // The base cell "0/60_3/4" splits at the underscore into the times 0 to 60 and the batches 3 and
  // 4. Cell 16, "5/2", adds hit-point growth 5 and speed growth 2.
  ASSERT_EQ(l.waveInfoList.size(), 1u);
  EXPECT_EQ(l.waveInfoList[0].startTime, 0.0f);
  EXPECT_EQ(l.waveInfoList[0].endTime, 60.0f);
  EXPECT_EQ(l.waveInfoList[0].batchList, (std::vector<int>{3, 4}));
  EXPECT_EQ(l.waveInfoList[0].hpGrowth, 5);
  EXPECT_EQ(l.waveInfoList[0].speedGrowth, 2);
  // Slashes separate the traps. The second, "4,5,1,10102", gives map x 4, direction 1 (Forward)
  // and trap 10102 (WallThorn).
  ASSERT_EQ(l.startTrapList.size(), 2u);
  EXPECT_EQ(l.startTrapList[1].mapId.x, 4.0f);
  EXPECT_EQ(l.startTrapList[1].direction, DirectionType::Forward);
  EXPECT_EQ(l.startTrapList[1].trapEnum, TrapEnum::WallThorn);
  ASSERT_EQ(l.waveTimeList.size(), 2u);
  EXPECT_EQ(l.waveTimeList[1].totalTime, 30);
  // In "1,3_2,1/9,4" the slash separates two entries and the underscore the pairs inside one. The
  // first entry has two pairs; the second has one, whose number is 4.
  ASSERT_EQ(l.enemyNumberList.size(), 2u);
  EXPECT_EQ(l.enemyNumberList[0].numberList.size(), 2u);
  EXPECT_EQ(l.enemyNumberList[1].numberList[0].number, 4);
  ASSERT_EQ(l.dropList.size(), 2u);
  EXPECT_EQ(l.dropList[1].quality, TrapQuality::BlueCard);
  // The cell is "2,": the trailing comma adds no second item and is no error.
  EXPECT_EQ(l.wayPointNum, (std::vector<int>{2}));
}

TEST(TableImportTest, WaveColumnsThatDisagreeGiveNoWaves) {
  struct Case {
    const char* name;
    std::string waveNum, times, growth;
    // Whether the mismatch is reported. A count of 0 with empty columns agrees with itself, so it
    // gives no waves without a message.
    bool logged;
  };
  const Case cases[] = {
      {"count says 3, two wave items", "3", "0/30_1,0/30_2", "0/0,0/0", true},
      {"growth column short", "2", "0/30_1,0/30_2", "0/0", true},
      {"count 0 with empty columns", "0", "", "", false},
      {"negative count", "-1", "", "", true},
  };
  for (const Case& c : cases) {
    cfgtest::LogCapture log;
    LevelConfig levels;
    ImportResult r =
        levels.reset({LevelRow({{0, "7"}, {14, c.waveNum}, {15, c.times}, {16, c.growth}})});
    // Disagreeing columns are tolerated: the row is kept, and only its waves are dropped.
    ASSERT_TRUE(r.ok()) << c.name;
    EXPECT_TRUE(levels._list.at(0).waveInfoList.empty()) << c.name;
    // The message ends with the row's first cell, 7, so the log says which level is meant.
    EXPECT_EQ(log.Has("波次不匹配7"), c.logged) << c.name;
    // The log line and the warning go together: both are present, or neither is.
    EXPECT_EQ(!r.warnings.empty(), c.logged) << c.name;
  }
}

TEST(TableImportTest, BadCellsFailTheImportNamingRowAndColumn) {
  struct Case {
    const char* name;
    TableRow row;
    int column;
  };
  TableRow shortRow = LevelRow({});
  // Leaves cells 0 to 19, so the first missing column is 20, the one the error has to name.
  shortRow.resize(20);
  const Case cases[] = {
      {"letters in an integer cell", LevelRow({{3, "two"}}), 3},
      {"letters in a list", LevelRow({{13, "100,x"}}), 13},
      {"number cell with junk", LevelRow({{21, "1.5.2"}}), 21},
      {"a wave without its end time", LevelRow({{15, "0_3"}}), 15},
      {"a start trap with three numbers", LevelRow({{25, "1,2,3"}}), 25},
      {"a row with too few cells", shortRow, 20},
  };
  for (const Case& c : cases) {
    LevelConfig levels;
    // A good row comes first. The error must then name row 1, and the empty list afterwards shows
    // that the good row was dropped too.
    ImportResult r = levels.reset({LevelRow({}), c.row});
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.errors[0].row, 1) << c.name;
    EXPECT_EQ(r.errors[0].column, c.column) << c.name;
    EXPECT_TRUE(levels._list.empty()) << c.name;  // a failed import keeps nothing
  }
}

TEST(TableImportTest, BatchColumnsThatDisagreeGiveAnEmptyBatch) {
  cfgtest::LogCapture log;
  BatchConfig batches;
  // The first batch has three enemies and three waits. The second has two enemies, "3/5", but a
  // single wait, so it keeps its row and loses its items.
  ImportResult r =
      batches.reset(cfgtest::Rows({"1\tpair\t0\t1\t3/3/5\t1/2/0.5", "2\tbad\t0\t0\t3/5\t1"}));
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(batches._list.size(), 2u);
  EXPECT_EQ(batches._list[0].itemInfoList.size(), 3u);
  EXPECT_FLOAT_EQ(batches._list[0].itemInfoList[2].waitTime, 0.5f);
  EXPECT_TRUE(batches._list[1].itemInfoList.empty());
  EXPECT_TRUE(log.Has("信息不匹配......"));
  ASSERT_EQ(r.warnings.size(), 1u);
  // Index 1 is the second row; the first gave no warning.
  EXPECT_EQ(r.warnings[0].row, 1);
}

TEST(TableImportTest, ChestSlots) {
  cfgtest::LogCapture log;
  ChestConfig chests;
  // From cell 4 on, cells go in pairs, types and then entries: 4 and 5 fill chest1, 6 and 7
  // chest2, and so on. An entry reads probability, slash, smallest and largest amount.
  TableRow row = RowOf(ChestInfo::kColumns, {{0, "1"},
                                             {1, "500"},
                                             {2, "203"},
                                             {3, "3"},
                                             {4, "200_101"},
                                             {5, "1/10_20 0.5/2_3"},  // blank separates entries
                                             {6, "200_101_102"},
                                             {7, "1/10_20,0.5/2_3"},  // three types, two entries
                                             {8, "300"},
                                             {9, "0.5/7"},  // a single amount
                                             {10, "200"},
                                             {11, "0.4"}});  // no "/" at all
  ImportResult r = chests.reset({row});
  ASSERT_TRUE(r.ok());
  const ChestInfo& c = chests.listInfo.at(0);
  ASSERT_EQ(c.chest1.size(), 2u);
  // Second type 101 meets second entry "0.5/2_3": a white card with probability 0.5 and an amount
  // from 2 to 3.
  EXPECT_EQ(c.chest1[1].type, ChestItemStruct::PropsType::WhiteCard);
  EXPECT_FLOAT_EQ(c.chest1[1].probability, 0.5f);
  EXPECT_EQ(c.chest1[1].minNum, 2);
  EXPECT_EQ(c.chest1[1].maxNum, 3);
  // Three types against two entries cannot be paired, so the whole slot is dropped and not just
  // the extra type.
  EXPECT_TRUE(c.chest2.empty());
  EXPECT_TRUE(log.Has(ChestInfo::kAlignMessage));
  // "0.5/7" lacks the second amount. The item stays with its probability, but both amounts become
  // 0.
  ASSERT_EQ(c.chest3.size(), 1u);
  EXPECT_FLOAT_EQ(c.chest3[0].probability, 0.5f);
  EXPECT_EQ(c.chest3[0].minNum, 0);
  EXPECT_EQ(c.chest3[0].maxNum, 0);
  EXPECT_TRUE(log.Has(ChestInfo::kAmountMessage));
  ASSERT_EQ(c.chest4.size(), 1u);
  // Without a slash "0.4" is not taken as a probability; the item is kept at 0.
  EXPECT_EQ(c.chest4[0].probability, 0.0f);
  // Slots past the last pair of cells read "0" / "0": one None item.
  EXPECT_TRUE(c.SlotGivesNothing(4));
  // Slots count from 0, so this is chest2, which the mismatch left empty. An empty slot and a None
  // item both count as giving nothing.
  EXPECT_TRUE(c.SlotGivesNothing(1));
  EXPECT_FALSE(c.SlotGivesNothing(0));
  // Numbers outside the slots, below or above, yield an empty list, so a caller need not check the
  // range first.
  EXPECT_TRUE(c.Slot(-1).empty());
  EXPECT_TRUE(c.Slot(6).empty());
}

TEST(TableImportTest, TaskAwardNeedsTwoNumbers) {
  TaskConfig tasks;
  ImportResult ok = tasks.reset(cfgtest::Rows({"1	1	1	50	4,1001	Kill"}));
  // "4,1001" splits into award type 4, a box, and the number 1001. The second import has "4" alone
  // and must fail at that cell, column 4.
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(tasks._list[0].awardInfo.awardType, TaskAwardType::Box);
  EXPECT_EQ(tasks._list[0].awardInfo.number, 1001);
  ImportResult bad = tasks.reset(cfgtest::Rows({"1	1	1	50	4	Kill"}));
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.errors[0].column, 4);
}

TEST(TableImportTest, TextParsersOfFormatsTheRowDoesNotUse) {
  // Three levels of separators: "#" between groups, "/" between boxes and "," between trap id and
  // count. The first group gets two boxes, the second gets trap 10001 three times.
  auto groups = LevelInfo::ParseTrapConfigureList("10101,2/10102,1#10001,3");
  ASSERT_TRUE(groups);
  ASSERT_EQ(groups->size(), 2u);
  EXPECT_EQ((*groups)[0].trapBoxInfos.size(), 2u);
  EXPECT_EQ((*groups)[1].trapBoxInfos[0], (TrapBoxInfo{10001, 3}));
  EXPECT_TRUE(LevelInfo::ParseTrapConfigureList("0")->empty());
  auto pass = LevelInfo::ParsePassCondition("1,2/3");
  ASSERT_TRUE(pass);
  EXPECT_EQ((*pass)[0].numList, (std::vector<int>{1, 2}));
  EXPECT_EQ((*pass)[1].numList, (std::vector<int>{3}));
  // "0" means no condition and parses to an empty list, which differs from the failed parse of
  // "1,x" below, where there is no list at all.
  EXPECT_TRUE(LevelInfo::ParsePassCondition("0")->empty());
  EXPECT_FALSE(LevelInfo::ParsePassCondition("1,x"));
}

}  // namespace
}  // namespace game
