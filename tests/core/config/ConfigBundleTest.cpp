// Tables as the game reads them: the JSON assets of the configuration bundle, written by the
// authoring step and read back without trusting them.
#include <gtest/gtest.h>

#include <fstream>

#include "core/config/ContentBuilder.h"
#include "core/config/ContentChecker.h"
#include "core/config/ContentLayout.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleWriter.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

// The tables are loaded once, on the first call, and shared by the tests below. They are handed
// out as const, so a test that wants to change a table must copy it first.
const ContentChecker& CheckedIn() {
  static const ContentChecker checker = [] {
    ContentChecker c;
    c.LoadFolder(cfgtest::ContentTables().string());
    return c;
  }();
  return checker;
}

TEST(ConfigBundleTest, EveryTableSurvivesItsJsonForm) {
  const ConfigTables& tables = CheckedIn().tables();
  // Starts without rows, so whatever the comparison finds in a table has come through FromJson.
  ConfigTables copy;
  for (const auto& entry : tables.Entries()) {
    ASSERT_GT(entry.table->RowCount(), 0u) << entry.assetName;
    // Going through text and not just the JSON value brings the printed form of the numbers into
    // the test.
    auto text = entry.table->ToJson().dump();
    // With the last argument false a syntax error gives a discarded value instead of an exception.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    std::string error;
    AbstractConfig* target = copy.Find(entry.assetName);
    ASSERT_TRUE(target->FromJson(parsed, error)) << entry.assetName << ": " << error;
    EXPECT_EQ(target->ToJson(), entry.table->ToJson()) << entry.assetName;
  }
  // Numbers keep their short decimal form.
  EXPECT_NE(tables.chestConfig->ToJson().dump().find("\"probability\":0.7"), std::string::npos);
}

TEST(ConfigBundleTest, DamagedAssetsAreRefusedAndKeepTheRows) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* path;  // start of the error path
  };
  // Each row spoils one place in an otherwise valid asset and names the path the error must begin
  // with, down to the index of the row and the member.
  const Case cases[] = {
      {"a text where a number belongs", [](nlohmann::json& j) { j["_list"][1]["levelHp"] = "ten"; },
       "_list[1].levelHp"},
      {"a missing member", [](nlohmann::json& j) { j["_list"][0].erase("waveNum"); },
       "_list[0].waveNum"},
      {"a nested record of the wrong kind",
       [](nlohmann::json& j) { j["_list"][0]["waveInfoList"][0]["batchList"] = 3; },
       "_list[0].waveInfoList[0].batchList"},
      {"an integer beyond 32 bits", [](nlohmann::json& j) { j["_list"][0]["index"] = 1ll << 40; },
       "_list[0].index"},
      {"a fraction where an integer belongs",
       [](nlohmann::json& j) { j["_list"][0]["index"] = 1.5; }, "_list[0].index"},
      {"no row list", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "the asset"},
  };
  for (const Case& c : cases) {
    // A copy of the shared table, so a FromJson that did replace rows could not spoil the tables
    // for other tests.
    LevelConfig levels = *CheckedIn().tables().levelConfig;
    nlohmann::json asset = levels.ToJson();
    c.spoil(asset);
    std::string error;
    EXPECT_FALSE(levels.FromJson(asset, error)) << c.name;
    // rfind with position 0 matches at the start or not at all, which makes it a test for a
    // prefix.
    EXPECT_EQ(error.rfind(c.path, 0), 0u) << c.name << ": " << error;
    // The levelHp case goes wrong in the second row, after the first was good, so FromJson may
    // replace the rows only when the whole list has been read.
    EXPECT_EQ(levels._list.size(), CheckedIn().tables().levelConfig->_list.size()) << c.name;
    EXPECT_NE(levels.GetInfo(1), nullptr) << c.name;
  }
}

TEST(ConfigBundleTest, WritesTheServerLayoutAndReadsItBack) {
  cfgtest::TempDir dir;
  std::string error;
  ASSERT_TRUE(
      ContentBuilder::WriteServerFolder(CheckedIn().tables(), dir.path().string(), 1005, error))
      << error;
  ASSERT_TRUE(
      ContentBuilder::WriteBuiltIn(CheckedIn().tables(), (dir.path() / "builtin").string(), error));

  std::ifstream version(dir.path() / ContentLayout::kVersionFile);
  auto v = nlohmann::json::parse(version, nullptr, false);
  ASSERT_TRUE(v.is_object());
  EXPECT_EQ(v["version"], 1005);

  const auto folder = dir.path() / ContentLayout::kBundleFolder;
  auto manifest = engine::AssetBundle::OpenFile((folder / ContentLayout::kManifestBundle).string());
  ASSERT_TRUE(manifest);
  // The manifest must name the configuration bundle and nothing else, since WriteServerFolder was
  // given tables and no maps.
  auto list =
      nlohmann::json::parse(*manifest->ReadText(ContentLayout::kManifestAsset), nullptr, false);
  EXPECT_EQ(list[ContentLayout::kManifestMember],
            nlohmann::json::array({ContentLayout::kConfigBundle}));

  // The server folder and the built-in folder hold the same bundle by different routes, and either
  // must give back the same tables.
  for (auto path : {folder / ContentLayout::kConfigBundle,
                    dir.path() / "builtin" / ContentLayout::kConfigBundle}) {
    auto bundle = engine::AssetBundle::OpenFile(path.string(), &error);
    ASSERT_TRUE(bundle) << error;
    // A fixed count, so adding an asset to the bundle or dropping one means changing it here.
    EXPECT_EQ(bundle->Names().size(), 17u);
    ConfigTables read;
    // The fallback has no rows, so it could not hide a table that the bundle lacks; such a table
    // would also be listed in missing.
    auto report = read.ReadFrom(*bundle, ConfigTables());
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(report.missing.empty());
    EXPECT_EQ(read.trapConfig->ToJson(), CheckedIn().tables().trapConfig->ToJson());
    EXPECT_EQ(read.levelConfig_C->GetLevelCount(),
              CheckedIn().tables().levelConfig_C->GetLevelCount());
  }
}

TEST(ConfigBundleTest, ABundleWithAnUnreadableAssetReplacesNothing) {
  const ConfigTables& good = CheckedIn().tables();
  struct Case {
    const char* name;
    std::string levelConfigText;  // empty: leave the asset out
    bool ok;
  };
  const Case cases[] = {
      {"not JSON", "{\"_list\": [", false},
      {"JSON of the wrong shape", "{\"_list\": {}}", false},
      {"asset left out: the fallback table stays", "", true},
  };
  for (const Case& c : cases) {
    // All the other tables go in intact, so LevelConfig alone decides how the read ends.
    engine::AssetBundleWriter writer;
    for (const auto& e : good.Entries())
      if (e.assetName != "LevelConfig")
        writer.AddText(std::string(e.assetName), e.table->ToJson().dump());
    if (!c.levelConfigText.empty()) writer.AddText("LevelConfig", c.levelConfigText);
    auto bundle = engine::AssetBundle::OpenMemory(*writer.Build());
    ASSERT_TRUE(bundle);

    ConfigTables fallback;
    // The pointer itself is compared later, which shows that the fallback's own object is taken
    // over and not another table that happens to be empty too.
    auto marker = std::make_shared<LevelConfig>();
    fallback.levelConfig = marker;
    ConfigTables target;  // empty tables in use before
    auto before = target.trapConfig;
    auto report = target.ReadFrom(*bundle, fallback);
    EXPECT_EQ(report.ok(), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(target.levelConfig, marker) << c.name;
      EXPECT_EQ(report.missing, std::vector<std::string>{"LevelConfig"}) << c.name;
      EXPECT_GT(target.trapConfig->RowCount(), 0u) << c.name;
    } else {
      // The bundle holds a good TrapConfig, and still the old pointer stays: one unreadable asset
      // keeps the whole bundle out, so old and new tables are not mixed.
      EXPECT_EQ(target.trapConfig, before) << c.name;  // nothing replaced
      ASSERT_EQ(report.errors.size(), 1u) << c.name;
      EXPECT_EQ(report.errors[0].rfind("LevelConfig", 0), 0u) << c.name;
    }
  }
}

}  // namespace
}  // namespace game
