// The content tool end to end on copies of the checked-in content: a build writes the level-map
// bundle next to the configuration and lists it; a damaged map (or a table the maps or the
// battle cannot live with) is refused with its file, line and column, and nothing is written.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/ContentTool.h"
#include "core/config/ContentLayout.h"
#include "engine/AssetBundle.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Runs ContentTool::Run in-process with temporary output folders and judges it by exit code,
// report text and what is on disk. The build test feeds it the shipped tables and maps and opens
// the resulting bundles. The damage suite copies both folders, lets one Damage entry spoil the
// copy, then expects exit code 1 and no output folders. EditMap, ReadText and WriteText do the
// spoiling, and Tool gathers code, output and errors into one ToolRun. The shipped folders are
// only read; edits go to the copies.
fs::path ContentMaps() { return cfgtest::ContentTables() / ".." / "maps"; }

// Binary mode keeps line endings as they are on disk, so the comparisons with bundle contents
// below are byte for byte.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the tool or a later read opens the file.
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Edit a map file as JSON.
void EditMap(const fs::path& maps, const char* name, const std::function<void(nlohmann::json&)>& edit) {
  const fs::path p = maps / (std::string(name) + ".json");
  nlohmann::json j = nlohmann::json::parse(ReadText(p));
  edit(j);
  WriteText(p, j.dump(2));
}

struct ToolRun {
  int code;
  std::string out, err;
};

// Run appends its text to the two strings held in the result, so a failing expectation can print
// the report beside the code.
ToolRun Tool(const std::vector<std::string>& args) {
  ToolRun r;
  r.code = ContentTool::Run(args, r.out, r.err);
  return r;
}

TEST(ContentToolTest, BuildWritesTheLevelMapsAndListsThem) {
  cfgtest::TempDir dir;
  const fs::path server = dir.path() / "server", builtin = dir.path() / "builtin";
  ToolRun r = Tool({"build", "--tables", cfgtest::ContentTables().string(), "--maps", ContentMaps().string(),
                "--server-out", server.string(), "--builtin-out", builtin.string(), "--version", "1002"});
  // Fatal on purpose: the steps below open bundles that exist only after a successful build.
  ASSERT_EQ(r.code, 0) << r.err;
  size_t mapFiles = 0;
  // The comparison adds 1 for a .json file and 0 for anything else, so the expected count follows
  // the maps folder and needs no change when a map is added.
  for (const auto& e : fs::directory_iterator(ContentMaps())) mapFiles += e.path().extension() == ".json";
  EXPECT_NE(r.out.find(std::to_string(mapFiles) + " level map(s)"), std::string::npos) << r.out;

  const fs::path folder = server / ContentLayout::kBundleFolder;
  auto manifest = engine::AssetBundle::OpenFile((folder / ContentLayout::kManifestBundle).string());
  ASSERT_TRUE(manifest);
  auto listing = nlohmann::json::parse(*manifest->ReadText(ContentLayout::kManifestAsset));
  // JSON arrays compare in order, so the configuration bundle must be listed before the level
  // bundle.
  EXPECT_EQ(listing[ContentLayout::kManifestMember],
            nlohmann::json::array({ContentLayout::kConfigBundle, ContentLayout::kLevelBundle}));

  // Both copies hold every map file as written, under the map's name.
  for (const fs::path& p : {folder / ContentLayout::kLevelBundle, builtin / ContentLayout::kLevelBundle}) {
    auto bundle = engine::AssetBundle::OpenFile(p.string());
    ASSERT_TRUE(bundle) << p;
    EXPECT_EQ(bundle->Names().size(), mapFiles);
    // The count above covers the whole set of names; three maps are then compared in full, among
    // them a two-digit level and a special one.
    for (const char* name : {"Level_1", "Level_10", "Special_3"})
      EXPECT_EQ(bundle->ReadText(name).value_or(""), ReadText(ContentMaps() / (std::string(name) + ".json")))
          << p << " " << name;
  }
  // Beyond holding the same maps, the server and built-in bundles must be the same bytes.
  EXPECT_EQ(ReadText(folder / ContentLayout::kLevelBundle), ReadText(builtin / ContentLayout::kLevelBundle));
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& tables, const fs::path& maps)> apply;
  // Fragments of the report: "{maps}" and "{tables}" stand for the folders given to the tool.
  std::vector<std::string> expected;
};

class ContentToolDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(ContentToolDamageTest, IsRefusedAndNothingIsWritten) {
  const Damage& d = GetParam();
  cfgtest::TempDir dir;
  const fs::path tables = dir.path() / "tables", maps = dir.path() / "maps";
  // With no copy options a folder's direct files are copied but not its subfolders. The target
  // must have an existing parent, which the temporary folder is.
  fs::copy(cfgtest::ContentTables(), tables);
  fs::copy(ContentMaps(), maps);
  d.apply(tables, maps);
  const fs::path server = dir.path() / "server", builtin = dir.path() / "builtin";
  ToolRun r = Tool({"build", "--tables", tables.string(), "--maps", maps.string(), "--server-out", server.string(),
                "--builtin-out", builtin.string()});
  EXPECT_EQ(r.code, 1);
  // Taken by value because the placeholders are replaced in place; the fragment in the shared
  // parameter stays as written.
  for (std::string want : d.expected) {
    for (auto [key, value] : {std::pair{"{maps}", maps.string()}, std::pair{"{tables}", tables.string()}})
      if (auto at = want.find(key); at != std::string::npos) want.replace(at, std::string(key).size(), value);
    EXPECT_NE(r.err.find(want), std::string::npos) << "missing: " << want << "\nin:\n" << r.err;
  }
  EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
  // Not even the output folder may exist, so a refusal has to come before the tool creates it.
  EXPECT_FALSE(fs::exists(server));
  EXPECT_FALSE(fs::exists(builtin));
  // A check alone reports the same faults.
  EXPECT_EQ(Tool({"check", "--tables", tables.string(), "--maps", maps.string()}).code, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentToolDamageTest,
    ::testing::Values(
        Damage{"map_not_json",
               [](const fs::path&, const fs::path& maps) {
                 // The text ends inside the rows array, so parsing fails before any map rule can
                 // apply.
                 WriteText(maps / "Level_2.json", R"({"name": "Level_2", "rows": [)");
               },
               {"{maps}/Level_2.json: not valid JSON"}},
        Damage{"map_path_jumps_a_cell",
               [](const fs::path&, const fs::path& maps) {
                 // Moves the third cell of the first path to [3, 3] while the second stays at [1,
                 // 3]. The step is then two cells instead of one.
                 EditMap(maps, "Level_1", [](nlohmann::json& j) { j["paths"][0][2] = {3, 3}; });
               },
               {"{maps}/Level_1.json: paths[0][2]: cell [3, 3] is not next to [1, 3]"}},
        Damage{"map_named_otherwise",
               [](const fs::path&, const fs::path& maps) {
                 // One edit yields two faults: the map disagrees with its file name, and the table
                 // row can no longer find a map called Level_3.
                 EditMap(maps, "Level_3", [](nlohmann::json& j) { j["name"] = "Level_33"; });
               },
               {"{maps}/Level_3.json: the file is named Level_3 but the map calls itself Level_33",
                "{tables}/LevelConfig.tsv:4: column 8 (levelName)"}},
        Damage{"level_uses_a_born_point_the_map_lacks",
               [](const fs::path&, const fs::path& maps) {
                 // Keeps just the first born point. Born points count from 0, so with one left the
                 // batch that starts at point 1 has nowhere to start.
                 EditMap(maps, "Level_3", [](nlohmann::json& j) {
                   j["born"] = nlohmann::json::array({j["born"][0]});
                 });
               },
               {"{tables}/LevelConfig.tsv:4: column 16 (waveInfoList_time): wave 3: batch 7 starts at born "
                "point 1 but map Level_3 has 1"}},
        Damage{"wave_choices_cut_enemy_hit_points_too_far",
               [](const fs::path& tables, const fs::path&) {
                 // The table is read whole into memory first, since the same file is rewritten
                 // below.
                 std::istringstream in(ReadText(tables / "WaveSelectConfig.tsv"));
                 std::string out, line;
                 while (std::getline(in, line)) {
                   // The "Skinny Chickens" row: 95 percent fewer hit points.
                   if (line.starts_with("17\t")) line.replace(line.find("\t10\t"), 4, "\t95\t");
                   out += line + "\n";
                 }
                 // The expected fragments leave out the line number, so the row may move within
                 // the table without breaking this case.
                 WriteText(tables / "WaveSelectConfig.tsv", out);
               },
               {"{tables}/WaveSelectConfig.tsv:", "column 8 (additionValue): enemy hit-point cuts"}}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(ContentToolTest, ABadCommandLineIsAUsageError) {
  // Code 2 is kept apart from code 1, which means the content was refused. The cases include no
  // command at all, an unknown command, an option without its value and an unknown option.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"pack"}, {"build", "--version", "0"}, {"check", "--maps"}, {"check", "--x", "y"}})
    EXPECT_EQ(Tool(args).code, 2) << (args.empty() ? "" : args[0]);
}

}  // namespace
}  // namespace game
