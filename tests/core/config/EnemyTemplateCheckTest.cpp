// The enemy rows against their templates: the shipped content passes, and each rule refuses a
// copy of the shipped content spoilt in one place, naming the row and column or the template
// file and member. The content tool refuses such a copy and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "battle/ContentTool.h"
#include "core/config/ContentChecker.h"
#include "core/config/EnemyConfig.h"
#include "core/config/EnemyTemplateCheck.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Spoils copies of the shipped content in one place at a time and checks that the enemy and
// template rules report the fault where it belongs. ContentCopy lays out tables and templates side
// by side in a temporary folder, because ContentChecker finds the templates from the tables
// folder. SetEnemyCell and Replace make the damage, and Issues runs the checker on the result. The
// table-driven test looks for one matching issue per case, while the last test sends a copy with
// two faults through the content tool. The shipped folder itself is only read.
fs::path Content() { return fs::path(GAME_SOURCE_DIR) / "content"; }

// Binary mode leaves line endings untouched, so a file written back differs only where it was
// edited.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is closed when the statement ends; the checker can then read the finished
// file.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Replace the one occurrence of from in the file; fail the test when it is not there.
void Replace(const fs::path& p, const std::string& from, const std::string& to) {
  std::string text = Read(p);
  const size_t at = text.find(from);
  // A fatal assertion in a helper returns from the helper only. The file is left unwritten and the
  // calling test goes on, already marked as failed.
  ASSERT_NE(at, std::string::npos) << p << " holds no " << from;
  // Only the first match is replaced, so the from text has to be specific enough to hit the
  // intended place.
  text.replace(at, from.size(), to);
  Write(p, text);
}

// Set cell column (0-based) of the enemy table's row with that index.
void SetEnemyCell(const fs::path& tables, int index, size_t column, const std::string& value) {
  const fs::path p = tables / "EnemyConfig.tsv";
  std::stringstream lines(Read(p));
  std::string out, line;
  bool found = false;
  while (std::getline(lines, line)) {
    // The row is matched by its first cell as text, so index 1009 must be written exactly as
    // "1009" in the table.
    TableRow cells = cfgtest::Cells(line);
    if (!cells.empty() && cells[0] == std::to_string(index)) {
      // at() throws when the column lies past the end of the row, so a wrong column number cannot
      // quietly add a cell.
      cells.at(column) = value;
      line.clear();
      // Joins the cells with a tab before each one except the first, which restores the number of
      // columns.
      for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
      found = true;
    }
    out += line + "\n";
  }
  // Without this check a row that was renumbered would leave the table unspoilt, and the case
  // would fail later with a less helpful message.
  ASSERT_TRUE(found) << "no enemy row " << index;
  Write(p, out);
}

// A copy of the shipped tables and enemy templates, laid out as the content folder.
struct ContentCopy {
  ContentCopy() {
    // The folders are made first because fs::copy creates just the last level of its target, and
    // both targets lie below a content folder that does not exist yet.
    fs::create_directories(tables());
    fs::create_directories(templates());
    fs::copy(Content() / "tables", tables(), fs::copy_options::recursive);
    fs::copy(Content() / EnemyTemplateCheck::kFolder, templates(), fs::copy_options::recursive);
  }
  fs::path tables() const { return dir.path() / "content" / "tables"; }
  fs::path templates() const { return dir.path() / "content" / EnemyTemplateCheck::kFolder; }
  fs::path Template(const std::string& name) const { return templates() / (name + ".json"); }
  // Members are initialised before the constructor body runs, so the path helpers can already use
  // it there. The paths hold as long as the copy lives.
  cfgtest::TempDir dir;
};

// The results of LoadFolder and Check are dropped because callers judge by the issues. The list is
// returned by value since the checker ends with this function.
std::vector<ContentIssue> Issues(const fs::path& tables) {
  ContentChecker checker;
  checker.LoadFolder(tables.string());
  checker.Check();
  return checker.issues();
}

TEST(EnemyTemplateCheck, TheShippedRowsFitTheirTemplates) {
  ContentChecker checker;
  ASSERT_TRUE(checker.LoadFolder((Content() / "tables").string()));
  // An empty table would pass the check below without testing a single row.
  ASSERT_GT(checker.tables().enemyConfig->_list.size(), 0u);
  // Called directly first, so a fault shows up with its file, row and message even before the
  // wider table check runs.
  const auto faults = EnemyTemplateCheck::Check(*checker.tables().enemyConfig,
                                                (Content() / EnemyTemplateCheck::kFolder).string());
  for (const auto& f : faults) ADD_FAILURE() << f.file << " row " << f.row << ": " << f.message;
  // The checker of the tables finds the templates beside them and runs the same check.
  EXPECT_TRUE(checker.Check());
  for (const ContentIssue& i : checker.issues()) ADD_FAILURE() << i.ToString();
}

struct BadCase {
  const char* rule;
  std::function<void(const ContentCopy&)> spoil;
  std::string file;  // "EnemyConfig.tsv" or the template's path under content/
  int line;          // for a table fault; 0 for a template
  int column;
  const char* says;
};

TEST(EnemyTemplateCheck, EachRuleRefusesASpoiltCopy) {
  const std::vector<BadCase> cases = {
      {"the gold carrier walks", [](const ContentCopy& c) { SetEnemyCell(c.tables(), 1009, 12, "100"); },
       "EnemyConfig.tsv", 10, 12, "does not fit the template Chicken_Gold"},
      {"a totem stands", [](const ContentCopy& c) { SetEnemyCell(c.tables(), 2010, 12, "1"); },
       "EnemyConfig.tsv", 24, 12, "totem aura"},
      {"a boss carries EnemyBoss",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Boss"), "\"EnemyBoss\"", "\"Unused\""); },
       "EnemyConfig.tsv", 14, 12, "it carries no boss or totem kind"},
      {"an enemy id has a kill price", [](const ContentCopy& c) { SetEnemyCell(c.tables(), 1013, 2, "100"); },
       "EnemyConfig.tsv", 14, 2, "enemy id 100 has no kill price"},
      {"a row names a template", [](const ContentCopy& c) { SetEnemyCell(c.tables(), 1001, 3, "Chicken_None"); },
       "EnemyConfig.tsv", 2, 3, "no enemy template templates/enemies/Chicken_None.json"},
      {"a flyer starts in the sky", [](const ContentCopy& c) { SetEnemyCell(c.tables(), 1003, 13, "0"); },
       "EnemyConfig.tsv", 4, 13, "a flyer (EnemyFly) starts in the sky"},
      {"only a flyer starts in the sky", [](const ContentCopy& c) { SetEnemyCell(c.tables(), 1002, 13, "1"); },
       "EnemyConfig.tsv", 3, 13, "only a flyer"},
      {"a calling boss's totem ids are totems",
       [](const ContentCopy& c) {
         // Three edits make this case. Skill 1 has the boss call enemies, and row 1010, one of
         // those it calls, is then turned from a totem into a Chicken_Car of type 1. The fault is
         // charged to the boss template, not to the edited row.
         Replace(c.Template("Chicken_Boss"), "\"curBossSkill\": 0", "\"curBossSkill\": 1");
         SetEnemyCell(c.tables(), 1010, 3, "Chicken_Car");
         SetEnemyCell(c.tables(), 1010, 12, "1");
       },
       "templates/enemies/Chicken_Boss.json", 0, -1,
       "EnemyBoss.curBossSkill: enemy 10 of mode 1 (Chicken_Car) is of type 1, not 100"},
      {"a bomb-throwing boss has its bomb",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Boss"), "\"effect_1\": \"Effects/FlyBomb\",", ""); },
       "templates/enemies/Chicken_Boss.json", 0, -1, "EnemyBoss.effect_1: is not set"},
      {"a reference names an object",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Boom"), "\"Effects/Boom\"", "\"Effects/Nothing\""); },
       "templates/enemies/Chicken_Boom.json", 0, -1, "EnemyBoom.boomEffectPefab: names nothing"},
      {"a summoned id has a row",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Summon"), "\"summonId\": 7", "\"summonId\": 99"); },
       "templates/enemies/Chicken_Summon.json", 0, -1, "EnemySummon.summonId: enemy 99 has no row in mode 1"},
      {"a kind's clip is on the animation",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Summon"), "\"summonClip\": \"Summon\"", "\"summonClip\": \"Call\""); },
       "templates/enemies/Chicken_Summon.json", 0, -1, "the clip \"Call\" is not on the actor's animation"},
      {"the coin carries its flight",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Gold"), "\"goldEffect\": \"Effects/Coin\"", "\"goldEffect\": \"Effects/Coin/Model\""); },
       "templates/enemies/Chicken_Gold.json", 0, -1, "carries no DropMoveBehaviour"},
      {"gold amounts pair with thresholds",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Gold"), "\"goldNums\": [10, 10, 20]", "\"goldNums\": [10]"); },
       "templates/enemies/Chicken_Gold.json", 0, -1, "two lists of one length"},
      {"a jumper jumps",
       [](const ContentCopy& c) { Replace(c.Template("Chicken_Jump"), "\"EnemyJumper\"", "\"Unused\""); },
       "templates/enemies/Chicken_Jump.json", 0, -1, "carries both EnemyJump"},
      {"a template is JSON", [](const ContentCopy& c) { Write(c.Template("Chicken_Fat"), "{ not json"); },
       "templates/enemies/Chicken_Fat.json", 0, -1, "is not a readable template"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // A fresh copy for each case, so damage from one rule cannot show up in the next.
    ContentCopy copy;
    c.spoil(copy);
    const auto issues = Issues(copy.tables());
    bool found = false;
    std::string all;
    for (const ContentIssue& i : issues) {
      // File, line, column and text must agree in the same issue. Other issues are allowed, since
      // one edit may break several rules.
      found |= i.file == c.file && i.line == c.line && i.column == c.column && i.message.find(c.says) != std::string::npos;
      // The loop does not stop at the match, so a failure message can list the whole set of issues
      // found.
      all += "\n  " + i.ToString();
    }
    EXPECT_TRUE(found) << "want " << c.file << ":" << c.line << " column " << c.column << " \"" << c.says
                       << "\", got" << all;
  }
}

TEST(EnemyTemplateCheck, TheContentToolRefusesABrokenTemplateAndWritesNothing) {
  ContentCopy copy;
  // One table fault and one template fault together: the tool has to report both in a single run
  // instead of stopping at the first.
  SetEnemyCell(copy.tables(), 1009, 12, "100");
  Replace(copy.Template("Chicken_Boss"), "\"effect_1\": \"Effects/FlyBomb\",", "");
  const fs::path out = copy.dir.path() / "out";
  std::string o, err;
  // The maps come from the shipped content, as ContentCopy holds only tables and templates.
  const int rc = ContentTool::Run({"build", "--tables", copy.tables().string(), "--maps", (Content() / "maps").string(),
                                   "--builtin-out", out.string()},
                                  o, err);
  EXPECT_EQ(rc, 1);
  // Resolves "." and ".." in the text of the path, so the prefix has the plain form looked for in
  // the report.
  const std::string content = (copy.dir.path() / "content").lexically_normal().string();
  // The tool prints columns from 1, so the cell set as column 12 above is reported as column 13.
  EXPECT_NE(err.find(content + "/tables/EnemyConfig.tsv:10: column 13 (enemyType): type 100 does not fit"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find(content + "/templates/enemies/Chicken_Boss.json: EnemyBoss.effect_1: is not set"),
            std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace game
