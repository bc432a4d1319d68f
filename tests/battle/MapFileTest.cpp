// The level-map format: reading a map file, refusing damaged ones with a clear message, and the
// authoring checks of maps on their own and against the level tables.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/map/MapChecker.h"
#include "battle/map/MapFile.h"
#include "core/config/ConfigTables.h"
#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

// Rows are written top first, but y counts from the bottom: the last text row is y = 0, so the '-'
// that opens it is cell (0, 0), and the ',' in the fifth row of ten is (0, 5).
TEST(MapFileRead, TheGridMapReadsAndWritesBack) {
  const MapFile map = ParseMap(kGridMap);
  EXPECT_EQ(map.name, "Grid");
  EXPECT_EQ(map.width, 10);
  EXPECT_EQ(map.height, 10);
  EXPECT_EQ(map.At(5, 2), '#');
  EXPECT_EQ(map.At(0, 5), ',');
  EXPECT_EQ(map.At(0, 0), '-');
  // Reading off the grid gives the same '-' as a cell without a piece, so callers may look at
  // neighbours without a range check of their own.
  EXPECT_EQ(map.At(-1, 3), '-');
  EXPECT_EQ(map.At(3, 10), '-');
  ASSERT_EQ(map.paths.size(), 2u);
  EXPECT_EQ(map.paths[1][2], (MapFile::Cell{3, 8}));
  ASSERT_EQ(map.movingWalls.size(), 1u);
  EXPECT_FLOAT_EQ(map.movingWalls[0].speed, 1.0f);
  EXPECT_EQ(map.cameraPosition, engine::Vector3(0, 46, -13)) << "the default pose";
  // What ToJson writes must parse again to the same values. Compare a new member here as well when
  // the format gains one, or losing it on writing would go unnoticed.
  const MapFile again = ParseMap(map.ToJson());
  EXPECT_EQ(again.rows, map.rows);
  EXPECT_EQ(again.paths, map.paths);
  EXPECT_EQ(again.origin, map.origin);
  EXPECT_EQ(again.house, map.house);
}

TEST(MapFileRead, WithoutAnOriginTheGridIsCentred) {
  const MapFile map = ParseMap(R"({"name": "S", "rows": ["...", "..."]})");
  // The middle of the grid falls on the world's zero point: x is -(3 - 1) / 2 = -1 and z is -(2 -
  // 1) / 2 = -0.5.
  EXPECT_EQ(map.origin, engine::Vector3(-1.0f, 0.0f, -0.5f));
}

// Parse must return nothing and put a message in error that leads the author to the spot, by
// member name and index, as in paths[0][1]. Indices in these messages count from 0.
TEST(MapFileRead, DamagedFilesAreRefusedWithTheMemberAtFault) {
  struct Case {
    std::string text;
    std::string message;
  };
  // A valid 3 x 2 grid shared by the cases, so that the member added in front of it is the one
  // fault Parse can report.
  const std::string rows = R"("rows": ["...", "..."])";
  // Some values are chosen for their size: 99999999999 does not fit 32 bits and must be refused as
  // outside the grid, not cut down to a cell that exists, and 1e300 is beyond what a float can
  // hold. A misspelt member such as bron is an error too; if it were skipped, the map would
  // silently lose its born cells.
  const std::vector<Case> cases = {
      {"", "not valid JSON"},
      {"{\"name\": \"A\", \"rows\": [\"...\"", "not valid JSON"},
      {"\xff\xfe{}", "not valid JSON"},
      {"[1, 2]", "expected an object"},
      {R"({"rows": ["..."]})", "name: expected the map's name"},
      {R"({"name": "a b", "rows": ["..."]})", "name: use letters"},
      {R"({"name": "A"})", "rows: missing"},
      {R"({"name": "A", "rows": []})", "rows: expected a list of at least one row"},
      {R"({"name": "A", "rows": ["...", ".."]})", "rows[1]: expected 3 characters, found 2"},
      {R"({"name": "A", "rows": ["..x"]})", "rows[0]: unknown cell character 'x' at position 2"},
      {R"({"name": "A", "rows": [".\t."]})", "unknown cell character '\\x09'"},
      {R"({"name": "A", "rows": [7]})", "rows[0]: expected a row of characters"},
      {R"({"name": "A", "format": 2, )" + rows + "}", "format: this game reads format 1"},
      {R"({"name": "A", "bron": [], )" + rows + "}", "bron: unknown member"},
      {R"({"name": "A", "born": [[3, 0]], )" + rows + "}", "born[0]: cell [3, 0] lies outside the 3 x 2 grid"},
      {R"({"name": "A", "born": [[1.5, 0]], )" + rows + "}", "born[0]: expected a cell [x, y] of whole numbers"},
      {R"({"name": "A", "born": [[-1, 0]], )" + rows + "}", "lies outside"},
      {R"({"name": "A", "born": [[1, 99999999999]], )" + rows + "}", "lies outside"},
      {R"({"name": "A", "paths": [[[0, 0], "x"]], )" + rows + "}", "paths[0][1]: expected a cell"},
      {R"({"name": "A", "origin": [0, 0], )" + rows + "}", "origin: expected [x, y, z]"},
      {R"({"name": "A", "origin": [0, 1e300, 0], )" + rows + "}", "origin[1]: expected a number from"},
      {R"({"name": "A", "movingWalls": [{"stops": [[0, 0]], "speed": 0}], )" + rows + "}",
       "movingWalls[0].speed: expected a number from"},
      {R"({"name": "A", "movingWalls": [{"stops": []}], )" + rows + "}", "movingWalls[0].stops: a moving wall needs"},
      {R"({"name": "A", "changes": [{"cell": [0, 0], "to": "lava"}], )" + rows + "}", "changes[0].to: expected"},
      {R"({"name": "A", "changes": [{"to": "wall"}], )" + rows + "}", "changes[0].cell: missing"},
      {R"({"name": "A", "props": [{"kind": "Tower", "cell": [0, 0]}], )" + rows + "}", "props[0].kind: expected"},
      {R"({"name": "A", "props": [{"kind": "Cannon", "cell": [0, 0], "direction": 5}], )" + rows + "}",
       "props[0].direction: expected a whole number from 1 to 4"},
      {R"({"name": "A", "camera": {"fov": 3}, )" + rows + "}", "camera.fov: unknown member"},
      {R"({"name": "A", "special": "yes", )" + rows + "}", "special: expected true or false"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MapFile::Parse(c.text, error)) << c.text;
    // Only a part of the message is compared, so its wording around that part may change freely.
    // Both texts are printed because the loop gives no other hint of which case failed.
    EXPECT_NE(error.find(c.message), std::string::npos) << "text: " << c.text << "\nerror: " << error;
  }
  // 65 rows of one cell each, one more than the limit named in the message. The rows are otherwise
  // valid, so the count alone is at fault.
  std::string many = R"({"name": "A", "rows": [)";
  for (int i = 0; i < 65; ++i) many += std::string(i ? ", " : "") + "\".\"";
  std::string error;
  EXPECT_FALSE(MapFile::Parse(many + "]}", error));
  EXPECT_NE(error.find("more than 64 rows"), std::string::npos) << error;
}

// A two-path map whose faults each case adds.
std::string Map(const std::string& members) {
  // The case's members come last, so a name given twice, such as paths, replaces the value set
  // here: with an empty paths list the map has no path at all. By cell, the wall is (0, 3), the
  // '~' is (3, 1) and the 'o' is (5, 1); the rest is plain ground.
  return R"({"name": "M", "rows": ["#.....", "......", "...~.o", "......"],
             "born": [[0, 0], [0, 2]], "paths": [[[0, 0], [1, 0], [2, 0]], [[0, 2], [1, 2]]])" +
         members + "}";
}

// These texts all parse; their faults lie in how the members fit together, which Check finds after
// loading. Without level tables only the rules of the map itself are run.
TEST(MapFileCheck, EachMapRuleNamesItsFault) {
  struct Case {
    std::string members;
    std::string message;  // empty: the map passes
  };
  // Paths after a change are judged on the changed grid. Turning (1, 0) into water breaks a path
  // that was fine before, while turning (5, 1) into ground lets a path from (4, 1) enter it. The
  // last moving-wall case has a second wall whose only stop, (2, 2), is also a stop of the first.
  const std::vector<Case> cases = {
      {"", ""},
      {R"(, "paths": [[[0, 0], [2, 0]]])", "paths[0][1]: cell [2, 0] is not next to [0, 0]"},
      {R"(, "paths": [[[1, 1], [2, 1], [3, 1]]])", "paths[0][2]: cell [3, 1] is not ground"},
      {R"(, "paths": [[[0, 0]]])", "paths[0]: a path needs at least two cells"},
      {R"(, "paths": [])", "paths: a map needs at least one path"},
      {R"(, "born": [[0, 3]])", "born[0]: cell [0, 3] has no floor"},
      {R"(, "changes": [{"cell": [1, 1], "to": "empty"}])", "changes: no changeWave says when"},
      {R"(, "changeWave": 2, "changes": [{"cell": [1, 1], "to": "empty"}])", "pathsAfterChange: a map that changes"},
      {R"(, "changeWave": 1, "changes": [{"cell": [1, 1], "to": "empty"}], "pathsAfterChange": [[[0, 0], [1, 0]]])",
       "before wave 2 at the earliest"},
      {R"(, "changeWave": 2, "changes": [{"cell": [1, 0], "to": "water"}], "pathsAfterChange": [[[0, 0], [1, 0]]])",
       "pathsAfterChange[0][1]: cell [1, 0] is not ground after the map change"},
      {R"(, "changeWave": 2, "changes": [{"cell": [5, 1], "to": "ground"}], "pathsAfterChange": [[[4, 1], [5, 1]]])", ""},
      {R"(, "movingWalls": [{"stops": [[0, 3], [1, 3]]}])", "movingWalls[0].stops[0]: cell [0, 3] is not ground"},
      {R"(, "movingWalls": [{"stops": [[2, 2], [2, 3]]}, {"stops": [[2, 2]]}])", "movingWalls[1]: two walls in cell [2, 2]"},
      {R"(, "props": [{"kind": "HomeMine", "cell": [0, 0]}])", ""},
  };
  for (const Case& c : cases) {
    MapChecker checker;
    ASSERT_TRUE(checker.LoadTexts({{"M.json", Map(c.members)}})) << c.members;
    const bool ok = checker.Check(nullptr);
    EXPECT_EQ(ok, c.message.empty()) << c.members;
    // A case without a message starts as found, because there is no issue to look for. For the
    // others one matching issue is enough, so a map may raise further issues as a result of the
    // same fault.
    bool found = c.message.empty();
    for (const ContentIssue& i : checker.issues()) {
      found = found || i.message.find(c.message) != std::string::npos;
      EXPECT_EQ(i.file, "maps/M.json");
    }
    EXPECT_TRUE(found) << c.members << " should say: " << c.message
                       << (checker.issues().empty() ? "" : "\nfirst: " + checker.issues()[0].ToString());
  }
}

// One unreadable map must not hide the rest: the load as a whole fails, yet Good is kept and Other
// is still read far enough to compare its name with its file name. The text file is not taken for
// a map and raises no issue.
TEST(MapFileCheck, ADamagedFileInTheFolderIsReportedAndTheOthersStillRead) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "map_checker_folder";
  // Clears what an earlier run may have left: a failed ASSERT below returns at once and skips the
  // removal at the end.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the checker opens it.
  std::ofstream(dir / "Good.json") << R"({"name": "Good", "rows": ["..."], "born": [[0, 0]], "paths": [[[0, 0], [1, 0]]]})";
  std::ofstream(dir / "Broken.json") << R"({"name": "Broken", "rows": ["...")";
  std::ofstream(dir / "Other.json") << R"({"name": "Renamed", "rows": ["."]})";
  std::ofstream(dir / "notes.txt") << "not a map";
  MapChecker checker;
  EXPECT_FALSE(checker.LoadFolder(dir.string()));
  EXPECT_FALSE(checker.Check(nullptr));
  ASSERT_EQ(checker.issues().size(), 2u);
  EXPECT_EQ(checker.issues()[0].file, "maps/Broken.json");
  EXPECT_NE(checker.issues()[0].message.find("not valid JSON"), std::string::npos) << checker.issues()[0].message;
  EXPECT_NE(checker.issues()[1].ToString().find("maps/Other.json: the file is named Other but the map calls itself Renamed"),
            std::string::npos)
      << checker.issues()[1].ToString();
  // Other.json parses but is not listed under either name, so a level cannot refer to it until the
  // two names agree.
  EXPECT_EQ(checker.MapNames(), std::vector<std::string>{"Good"});
  MapChecker missing;
  EXPECT_FALSE(missing.LoadFolder((dir / "absent").string()));
  std::filesystem::remove_all(dir);
}

// Sets up one batch, one trap and one normal level with known faults, plus a special level on the
// same map, and compares the complete list of issues.
TEST(MapFileCheck, LevelsAreCheckedAgainstTheirMaps) {
  ConfigTables tables;
  BatchInfo batch;
  batch.index = 7;
  batch.bornId = 1;
  // Path ids count from 0. Map M has two paths, 0 and 1, so 2 is the first value out of range,
  // while born cell 1 is valid.
  batch.wayId = 2;
  batch.itemInfoList = {{1, 1.0f}};
  tables.batchConfig->_list = {batch};
  TrapInfo thorn;
  thorn.trapEnum = TrapEnum::GroundThorn;
  thorn.level = 1;
  // The floor type is what makes the preset traps below need ground; a wall or water cell is
  // refused for it.
  thorn.trapType = TrapType::Ground_1;
  tables.trapConfig->listTrapInfo = {thorn};
  LevelInfo level;
  level.index = 1;
  level.levelName = "M";
  level.waveInfoList = {WaveInfo{0, 0, {7}, 0, 0}};
  // In order: a wall, water, a cell outside the 6 x 4 grid, and plain ground. The fourth is
  // correct and must raise nothing. The messages number the traps from 1.
  level.startTrapList = {StartTrapInfo{{0, 3}, DirectionType::Forward, TrapEnum::GroundThorn},
                         StartTrapInfo{{3, 1}, DirectionType::Forward, TrapEnum::GroundThorn},
                         StartTrapInfo{{9, 9}, DirectionType::Forward, TrapEnum::GroundThorn},
                         StartTrapInfo{{1, 1}, DirectionType::Forward, TrapEnum::GroundThorn}};
  tables.levelConfig->_list = {level};
  LevelInfo special = level;
  // Without the traps and waves copied from the normal level, the one fault left in this row is
  // that map M is not marked special.
  special.startTrapList.clear();
  special.waveInfoList.clear();
  special.wayPointNum = {2, 1};
  tables.levelConfigPro->_list = {special};

  MapChecker checker;
  ASSERT_TRUE(checker.LoadTexts({{"M.json", Map("")}}));
  EXPECT_FALSE(checker.Check(&tables));
  std::vector<std::string> got;
  for (const ContentIssue& i : checker.issues()) got.push_back(i.ToString());
  const std::vector<std::string> want = {
      "LevelConfig.tsv:2: column 16 (waveInfoList_time): wave 1: batch 7 walks path 2 but map M has 2 paths",
      "LevelConfig.tsv:2: column 26 (startTrapList): preset trap 1: trap 10101 needs ground that allows traps, but "
      "cell [0, 3] of map M is wall",
      "LevelConfig.tsv:2: column 26 (startTrapList): preset trap 2: trap 10101 needs ground that allows traps, but "
      "cell [3, 1] of map M is water without traps",
      "LevelConfig.tsv:2: column 26 (startTrapList): preset trap 3: no piece of map M at that cell",
      "LevelConfigPro.tsv:2: column 8 (levelName): map M is not a special-level map",
  };
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace game::test
