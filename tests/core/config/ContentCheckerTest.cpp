// The authoring checks: the checked-in content passes and covers the game; a small fault per
// rule is refused with its file, line and column named.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/config/ContentChecker.h"
#include "core/config/PictureLists.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// Reads each table whole, keyed by asset name rather than file name, because LoadTexts and the
// cases below look tables up that way. A file that cannot be opened gives an empty text, not an
// absent key.
Texts CheckedInTexts() {
  Texts texts;
  for (std::string_view asset : ConfigTables::AssetNames()) {
    std::ifstream in(cfgtest::ContentTables() / ContentChecker::FileName(asset), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    texts.emplace(std::string(asset), s.str());
  }
  return texts;
}

// getline drops the newline and yields no extra line for a final one, so empty text gives an empty
// vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Ends every line with a newline, the last included, so Lines and Join undo each other for text
// that ends in one.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// Set cell `column` (0-based) of file line `line` (1-based).
void SetCell(std::string& text, int line, size_t column, const std::string& value) {
  auto lines = Lines(text);
  auto cells = cfgtest::Cells(lines.at(static_cast<size_t>(line) - 1));
  cells.at(column) = value;
  std::string joined;
  for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
  lines[static_cast<size_t>(line) - 1] = joined;
  text = Join(lines);
}

// The line must exist: the iterator arithmetic has no bounds check. Later lines move up by one, so
// an issue below the erased row is reported one line higher than in the shipped file.
void EraseLine(std::string& text, int line) {
  auto lines = Lines(text);
  lines.erase(lines.begin() + (line - 1));
  text = Join(lines);
}

// Runs load and check to the end before judging either, so one run lists every issue in the
// content.
TEST(ContentCheckerTest, CheckedInContentPasses) {
  ContentChecker checker;
  std::vector<std::string> maps;
  for (const auto& e :
       std::filesystem::directory_iterator(cfgtest::ContentTables() / ".." / "maps"))
    if (e.path().extension() == ".json") maps.push_back(e.path().stem().string());
  // A level may only name a map in this list, so the names come from the map folder itself, as
  // file names without their extension.
  checker.SetMapNames(maps);
  bool loaded = checker.LoadFolder(cfgtest::ContentTables().string());
  bool checked = checker.Check();
  // Each issue becomes a failure of its own, so an issue fails the test even if both calls
  // returned true.
  for (const ContentIssue& issue : checker.issues()) ADD_FAILURE() << issue.ToString();
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(checked);
}

// What the sample content has to offer so that every mode of the game can be played.
TEST(ContentCheckerTest, CheckedInContentCoversTheGame) {
  ContentChecker checker;
  // Stops here on failure, since the tables are dereferenced straight away below.
  ASSERT_TRUE(checker.LoadFolder(cfgtest::ContentTables().string()));
  const ConfigTables& t = checker.tables();
  const LevelConfig& levels = *t.levelConfig;

  ASSERT_GE(levels.GetInfoList(1, 1).size(), 10u) << "a 10-level normal chapter";
  ASSERT_GE(levels.GetInfoList(2, 1).size(), 10u) << "its hard counterpart";
  for (int tutorial : {1, 3, 6}) EXPECT_EQ(levels.GetInfo(tutorial)->modelDifficulty, 1);
  std::set<LevelType> types;
  for (const LevelInfo& l : levels._list) types.insert(l.type);
  EXPECT_TRUE(types.count(LevelType::Boss) && types.count(LevelType::Gold));
  // Counts normal levels from index 6 upward; a level at index 5 does not count, and one match is
  // enough.
  int endless = 0;
  for (const LevelInfo* l : levels.GetInfoList(1))
    if (l->index >= 6 && l->type == LevelType::Normal) ++endless;
  EXPECT_GE(endless, 1);
  EXPECT_GE(t.levelConfigPro->GetLevelCount(), 3);

  // These cards need a second level, so that an upgrade exists; the three ids checked in
  // trapConfigPro need only one.
  for (int id : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10101, 10102, 10103, 10104, 10201,
                 10202, 10203, 10204, 10301, 10302, 10303})
    EXPECT_GT(t.trapConfig->MaxLevel(id), 1) << id;
  for (int id : {10151, 10251, 10351}) EXPECT_GE(t.trapConfigPro->MaxLevel(id), 1) << id;

  // The set and flags start afresh for each mode, so one mode cannot borrow the other's flyer or
  // boss. Several rows with the same enemyId count as one kind.
  for (int mode : {1, 2}) {
    std::set<int> kinds;
    bool flyer = false, boss = false;
    for (const EnemyInfo& e : t.enemyConfig->_list) {
      if (e.modeDifficultyId != mode) continue;
      kinds.insert(e.enemyId);
      flyer |= e.normalState == EnemyVerticalState::Sky;
      boss |= e.enemyType == EnemyType::Boss;
    }
    EXPECT_GE(kinds.size(), 6u) << "mode " << mode;
    EXPECT_TRUE(flyer && boss) << "mode " << mode;
  }

  const WaveSelectConfig& ws = *t.waveSelectConfig;
  EXPECT_NE(ws.GetInfo(16), nullptr);
  EXPECT_NE(ws.GetInfo(AdditionType::OverAllBuff, 7), nullptr);
  // A single row must meet all four conditions at once; matches spread over different rows leave
  // startCd false.
  bool startCd = false;
  for (const WaveSelectInfo& w : ws._list)
    startCd |= w.quality == AdditionQuality::Low && w.type == AdditionType::ClassOfTrap &&
               w.upType == UpType::CD && w.useId == 1;
  EXPECT_TRUE(startCd);

  std::set<std::pair<int, int>> debuffs;
  std::set<int> debuffKinds, debuffQualities;
  for (const DeBuffInfo& d : t.deBuffConfig->_list) {
    debuffKinds.insert(static_cast<int>(d.buffEnum));
    debuffQualities.insert(static_cast<int>(d.quality));
  }
  // Exact counts, unlike the minimums above: adding or removing a debuff kind or quality in the
  // table means changing these numbers too.
  EXPECT_EQ(debuffKinds.size(), 12u);
  EXPECT_EQ(debuffQualities.size(), 3u);

  for (int type = 1; type <= 11; ++type)
    EXPECT_FALSE(t.taskConfig->GetInfoList(static_cast<TaskType>(type)).empty()) << type;
  // Five stars by two award types make ten lists, and each must hold at least one task.
  for (int star = 1; star <= 5; ++star)
    for (DayAwardType award : {DayAwardType::Gold, DayAwardType::Diamond})
      EXPECT_FALSE(t.dayTaskConfig->GetInfoList(star, award).empty()) << star;
  for (int day = 1; day <= 7; ++day) EXPECT_NE(t.signInTaskConfig->GetInfo(day), nullptr);
  EXPECT_FALSE(t.specialAwardConfig->_list.empty());
  EXPECT_GE(t.trapSkillConfig->GetAllTrapSkillEnums().size(), 7u);
}

// One fault and the issue it must cause. The file expected to be named can differ from the table
// spoiled: erasing an enemy row in EnemyConfig is reported at the level in LevelConfig.tsv that
// uses it.
struct BadCase {
  const char* rule;
  std::string asset;
  // Edits the table's text in place; null means the table is left out altogether.
  std::function<void(std::string&)> spoil;
  std::string file;
  // 1-based, counted after the edit; 0 when the issue belongs to no single row, such as a missing
  // chest or day.
  int line;
  int column;  // 0-based, -1 for the row or file
  // A part of the message, not the whole of it.
  std::string says;
};

// Spoils a fresh copy of the shipped tables once per case, then looks for one issue at the exact
// place. Cases name rows by line number, so inserting or moving rows in the content tables means
// updating them.
TEST(ContentCheckerTest, EachRuleRefusesASmallBadFixture) {
  const BadCase cases[] = {
      {"unique level ids", "LevelConfig", [](std::string& s) { SetCell(s, 3, 0, "1"); },
       "LevelConfig.tsv", 3, 0, "repeats"},
      {"level numbers without gaps", "LevelConfig", [](std::string& s) { SetCell(s, 4, 2, "33"); },
       "LevelConfig.tsv", 5, 2, "gap"},  // reported where the run breaks
      {"a level with no waves", "LevelConfig",
       [](std::string& s) {
         // The count and both lists are cleared together, so the fault is a level without waves
         // and not a count that disagrees with its lists, which the next case covers.
         SetCell(s, 2, 14, "0");
         SetCell(s, 2, 15, "");
         SetCell(s, 2, 16, "");
       },
       "LevelConfig.tsv", 2, 14, "at least one wave"},
      {"wave columns of matching length", "LevelConfig",
       [](std::string& s) { SetCell(s, 2, 14, "4"); }, "LevelConfig.tsv", 2, 14, "波次不匹配1"},
      {"an unknown batch id", "LevelConfig",
       [](std::string& s) { SetCell(s, 2, 15, "2/30_1,3/30_2,3/30_77"); }, "LevelConfig.tsv", 2, 15,
       "batch 77"},
      {"an enemy row for each (mode, id) a level uses", "EnemyConfig",
       [](std::string& s) { EraseLine(s, 27); },  // mode 2, enemy 13 (the hard boss)
       "LevelConfig.tsv", 21, 15, "mode 2 and enemy 13"},
      {"a batch with mismatched columns", "BatchConfig",
       [](std::string& s) { SetCell(s, 2, 5, "1/3"); }, "BatchConfig.tsv", 2, 5, "信息不匹配"},
      {"a chest slot within num that is empty", "ChestConfig",
       [](std::string& s) {
         // Empties both cells of the slot; the issue is expected at the first of them.
         SetCell(s, 2, 6, "");
         SetCell(s, 2, 7, "");
       },
       "ChestConfig.tsv", 2, 6, "slot 2"},
      {"trap levels without gaps", "TrapConfig", [](std::string& s) { SetCell(s, 4, 6, "4"); },
       "TrapConfig.tsv", 4, 6, "gap"},
      {"every referenced chest present", "LevelConfig",
       [](std::string& s) { SetCell(s, 2, 20, "9999"); }, "LevelConfig.tsv", 2, 20, "chest 9999"},
      {"every referenced trap present", "LevelConfig",
       [](std::string& s) { SetCell(s, 2, 9, "10999"); }, "LevelConfig.tsv", 2, 9, "trap 10999"},
      {"numbers where numbers belong", "TrapConfig",
       [](std::string& s) { SetCell(s, 2, 15, "ten"); }, "TrapConfig.tsv", 2, 15, "not a number"},
      {"unique chest ids", "ChestConfig", [](std::string& s) { SetCell(s, 3, 1, "1001"); },
       "ChestConfig.tsv", 3, 1, "repeats"},
      {"the seven sign-in days", "SignInTaskConfig", [](std::string& s) { EraseLine(s, 8); },
       "SignInTaskConfig.tsv", 0, -1, "day 7"},
      {"the day after the seventh sign-in", "SignInTaskConfig",
       [](std::string& s) { EraseLine(s, 9); }, "SignInTaskConfig.tsv", 0, -1, "day 8"},
      {"the shop's free box", "ChestConfig", [](std::string& s) { EraseLine(s, 17); },
       "ChestConfig.tsv", 0, 1, "chest 20101 is missing: the shop's free box"},
      {"the shop's super box", "ChestConfig", [](std::string& s) { SetCell(s, 19, 1, "20302"); },
       "ChestConfig.tsv", 0, 1, "chest 20301 is missing"},
      {"the stamina dialog's chest", "ChestConfig", [](std::string& s) { EraseLine(s, 16); },
       "ChestConfig.tsv", 0, 1, "chest 20401"},
      {"the cards code names", "TrapConfig",
       [](std::string& s) {
         // Removes every level row of the card, since erasing one would leave the card present.
         // The tabs on both sides make the match a whole cell, so a longer number containing 10102
         // is kept.
         auto lines = Lines(s);
         std::erase_if(lines, [](const std::string& l) { return l.find("\t10102\t") != std::string::npos; });
         s = Join(lines);
       },
       "TrapConfig.tsv", 0, 1, "trap 10102 is missing: the first tutorial level"},
      {"card-count tasks count each card", "TaskConfig",
       [](std::string& s) {
         for (int line : {25, 26, 27}) SetCell(s, line, 2, "2");
       },
       "TaskConfig.tsv", 25, 2, "record type must be 1"},
      {"level tasks keep the level reached", "TaskConfig",
       [](std::string& s) {
         for (int line : {17, 18, 19}) SetCell(s, line, 2, "1");
       },
       "TaskConfig.tsv", 17, 2, "record type must be 2"},
      {"a pass-level gift names a first win", "AdvertiseGiftConfig",
       [](std::string& s) { SetCell(s, 2, 2, "0"); }, "AdvertiseGiftConfig.tsv", 2, 2,
       "never a first win"},
      {"a pass-level gift of a level that exists", "AdvertiseGiftConfig",
       [](std::string& s) { SetCell(s, 3, 2, "99"); }, "AdvertiseGiftConfig.tsv", 3, 2,
       "never a first win"},
      {"day tasks of every star and award kind", "DayTaskConfig",
       [](std::string& s) { EraseLine(s, 10); }, "DayTaskConfig.tsv", 0, 2,
       "star 3 with award type 2"},
      {"debuff texts carry their numbers", "DeBuffConfig",
       [](std::string& s) { SetCell(s, 2, 5, "Floor traps deal X% less damage."); },
       "DeBuffConfig.tsv", 2, 5, "in place of X"},
      {"debuff chances are percentages", "DeBuffConfig",
       [](std::string& s) { SetCell(s, 20, 6, "0"); }, "DeBuffConfig.tsv", 20, 6, "percentage"},
      {"a special level's belt", "LevelConfigPro", [](std::string& s) { SetCell(s, 2, 30, "0"); },
       "LevelConfigPro.tsv", 2, 30, "at least one card"},
      {"a missing table file", "DeBuffConfig", nullptr, "DeBuffConfig.tsv", 0, -1, "missing"},
      {"every map a level names present", "LevelConfigPro",
       [](std::string& s) { SetCell(s, 2, 7, "Nowhere"); }, "LevelConfigPro.tsv", 2, 7,
       "\"Nowhere\" does not exist"},
  };
  // Read once and copied per case, so no edit carries over into the next case.
  const Texts good = CheckedInTexts();
  for (const BadCase& c : cases) {
    Texts texts = good;
    // at() throws on a misspelt asset name, so such a case cannot pass by spoiling nothing.
    if (c.spoil)
      c.spoil(texts.at(c.asset));
    else
      texts.erase(c.asset);
    ContentChecker checker;
    // Written out by hand, without "Nowhere", which the last case relies on.
    checker.SetMapNames({"Level_1", "Level_2", "Level_3", "Level_4", "Level_5", "Level_6",
                         "Level_7", "Level_8", "Level_9", "Level_10", "Special_1", "Special_2",
                         "Special_3"});
    bool loaded = checker.LoadTexts(texts);
    // Runs even when loading failed, because a fault may be refused at either step and the issues
    // of both are searched.
    bool checked = checker.Check();
    EXPECT_FALSE(loaded && checked) << c.rule;
    // File, line and column must match exactly and the message must contain the text. Other issues
    // are allowed, as one fault can lead to several.
    bool found = false;
    for (const ContentIssue& i : checker.issues())
      found |= i.file == c.file && i.line == c.line && i.column == c.column &&
               i.message.find(c.says) != std::string::npos;
    std::string all;
    for (const ContentIssue& i : checker.issues()) all += "\n  " + i.ToString();
    EXPECT_TRUE(found) << c.rule << ": want " << c.file << ":" << c.line << " column " << c.column
                       << " \"" << c.says << "\", got" << all;
  }
}

// Gives an empty string when the file cannot be read, which the next test checks for before using
// it.
std::string ShippedPictureText() {
  std::ifstream in(cfgtest::ContentTables() / ".." / PictureLists::kFile, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ContentCheckerTest, EveryPictureTheTablesNameIsInTheTemplatesLists) {
  // An empty `from` leaves the picture file unchanged, and an empty `file` means the check must
  // pass.
  struct Case {
    const char* rule;
    std::string from, to;  // text of the shipped picture file replaced
    std::string file;
    int line, column;
    std::string says;
  };
  // Only the first match of `from` is replaced, so the longer strings carry neighbouring text to
  // pick the right entry. They include the file's line breaks and indentation, so reformatting it
  // means updating them.
  const Case cases[] = {
      {"the shipped lists", "", "", "", 0, 0, ""},
      {"a card picture", "\"JokerBox\", \"GroundThorn\",", "\"JokerBox\",", "TrapConfig.tsv", 33, 4,
       "no picture \"GroundThorn\" in _trapCardSpriteListConfig"},
      {"a new-enemy picture", "\"icon_boss\"\n  ],\n  \"_trapCard", "\"x\"\n  ],\n  \"_trapCard",
       "EnemyConfig.tsv", 14, 4, "no picture \"icon_boss\" in _enemyNewSpriteListConfig"},
      {"a skill icon", "\"skill_killing\"", "\"skill_kill\"", "TrapSkillConfig.tsv", 32, 3,
       "no picture \"skill_killing\""},
  };
  const std::string shipped = ShippedPictureText();
  ASSERT_FALSE(shipped.empty());
  const Texts tables = CheckedInTexts();
  for (const Case& c : cases) {
    std::string text = shipped;
    if (!c.from.empty()) {
      const size_t at = text.find(c.from);
      // Without this, a replacement that no longer matches the file would test the unchanged
      // lists.
      ASSERT_NE(at, std::string::npos) << c.rule;
      text.replace(at, c.from.size(), c.to);
    }
    std::string error;
    auto lists = PictureLists::Parse(text, error);
    // The altered text must still parse: the fault shows only when the tables are compared with
    // the lists.
    ASSERT_TRUE(lists) << c.rule << ": " << error;
    ContentChecker checker;
    checker.SetPictureLists(*lists);
    // Loading must succeed, so that a refusal comes from Check alone.
    ASSERT_TRUE(checker.LoadTexts(tables)) << c.rule;
    const bool checked = checker.Check();
    std::string all;
    bool found = false;
    for (const ContentIssue& i : checker.issues()) {
      all += "\n  " + i.ToString();
      found |= i.file == c.file && i.line == c.line && i.column == c.column &&
               i.message.find(c.says) != std::string::npos;
    }
    // The unchanged lists must pass, which shows that the other cases fail because of their edit.
    // No map names are set here, so Check must also pass without them.
    if (c.file.empty()) {
      EXPECT_TRUE(checked) << c.rule << all;
    } else {
      EXPECT_FALSE(checked) << c.rule;
      EXPECT_TRUE(found) << c.rule << ": want " << c.file << ":" << c.line << " \"" << c.says
                         << "\", got" << all;
    }
  }
}

// Covers faults within the picture file, found by Parse alone, and then a file that cannot be
// read, which has to surface through the checker.
TEST(ContentCheckerTest, ABadPictureFileIsRefusedAndNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "not a JSON object"},
      {"{\"pictureSize\": [0, 5]}", "pictureSize"},
      {"{\"_enemySpriteListConfig\": []}", "_enemyNewSpriteListConfig: the list of pictures is missing"},
  };
  for (const auto& [text, says] : cases) {
    std::string error;
    EXPECT_FALSE(PictureLists::Parse(text, error)) << text;
    EXPECT_NE(error.find(says), std::string::npos) << text << ": " << error;
  }
  std::string twice = ShippedPictureText();
  // 13 is the length of "icon_runner" with its quotes. Renaming that entry makes icon_chicken
  // appear twice; if it is not found, replace throws.
  twice.replace(twice.find("\"icon_runner\""), 13, "\"icon_chicken\"");
  std::string error;
  EXPECT_FALSE(PictureLists::Parse(twice, error));
  EXPECT_NE(error.find("icon_chicken is listed twice"), std::string::npos) << error;

  cfgtest::TempDir dir;
  ContentChecker checker;
  // The folder is new and empty, so none.json cannot exist.
  EXPECT_FALSE(checker.LoadPictureFile((dir.path() / "none.json").string()));
  ASSERT_TRUE(checker.LoadTexts(CheckedInTexts()));
  // The tables themselves load, so the failed picture file must be remembered across LoadTexts and
  // still make Check fail.
  EXPECT_FALSE(checker.Check());
  // back() needs a non-empty list, hence the assertion. The unreadable file must be the last issue
  // recorded.
  ASSERT_FALSE(checker.issues().empty());
  EXPECT_NE(checker.issues().back().message.find("cannot read"), std::string::npos);
}

TEST(ContentCheckerTest, IssueTextNamesFileLineAndColumn) {
  ContentIssue issue{"LevelConfig.tsv", 5, 15, "waveInfoList_time",
                     "batch 77 is not in BatchConfig.tsv"};
  EXPECT_EQ(issue.ToString(),
            "LevelConfig.tsv:5: column 16 (waveInfoList_time): batch 77 is not in BatchConfig.tsv");
}

}  // namespace
}  // namespace game
