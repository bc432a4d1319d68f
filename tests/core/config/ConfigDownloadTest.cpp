// The configuration download against a real HTTP server on the loopback, one row per case: the
// messages to the loading scene, the bundle records, the files of the persistent folder and the
// stored version.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "battle/map/LevelClip.h"
#include "battle/map/MapChecker.h"
#include "battle/map/MapLibrary.h"
#include "core/config/AtomicFile.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentBuilder.h"
#include "core/config/ContentChecker.h"
#include "core/config/ContentLayout.h"
#include "engine/AssetBundleWriter.h"
#include "engine/MemorySettingsStore.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "tests/core/config/ConfigTestUtil.h"
#include "tools/server/ContentServer.h"
#include "tools/server/LocalHttpServer.h"
#include "tools/server/ReservedPort.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Messages = std::vector<std::pair<std::string, bool>>;

// Request paths as the server sees them. The folder comes out as "/1000/Android/1.0.1/", so a name
// with "../" in front would lead to "/1000/Android/".
const std::string kFolder = std::string("/") + ContentLayout::kBundleFolder + "/";
const std::string kManifestPath = kFolder + ContentLayout::kManifestBundle;
const std::string kConfigPath = kFolder + ContentLayout::kConfigBundle;
const std::string kLevelPath = kFolder + ContentLayout::kLevelBundle;
constexpr const char* kBuiltInChapter = "Sunny Farm";
constexpr const char* kServerChapter = "Server Farm";

// The checked-in tables (the built-in copy) and a server edition whose first chapter is renamed;
// the checked-in maps, a server edition whose Level_1 camera stands higher, and a map bundle
// that opens but holds a damaged Level_1.
constexpr float kBuiltInCameraY = 46, kServerCameraY = 57;
// The byte strings are compared with the files the manager leaves behind, so each edition must
// differ from the others in content.
struct Editions {
  Bytes builtIn, server, olderDownload;
  Bytes builtInMaps, serverMaps, damagedMaps;
  // Built at the first call and kept for the whole run. The rows of the suite below already call
  // it while gtest registers the tests, before a test body runs.
  static const Editions& Get() {
    static const Editions e = [] {
      Editions out;
      ContentChecker checker;
      checker.LoadFolder(cfgtest::ContentTables().string());
      std::string error;
      out.builtIn = ContentBuilder::ConfigBundle(checker.tables(), error);
      // This copies the pointers to the tables, not the tables, so a table has to be copied before
      // it is edited.
      ConfigTables edited = checker.tables();
      // Starts from the checked-in levels each time and puts a fresh table into the edited set.
      // Every level gets the new chapter name, so looking at level 1 is enough to tell which
      // edition is in use.
      auto rename = [&](const char* chapter) {
        auto copy = std::make_shared<LevelConfig>(*checker.tables().levelConfig);
        for (LevelInfo& l : copy->_list) l.chapterName = chapter;
        edited.levelConfig = copy;
        return ContentBuilder::ConfigBundle(edited, error);
      };
      // The bundle bytes are taken right away, so the next rename does not touch this edition.
      out.server = rename(kServerChapter);
      out.olderDownload = rename("Older Farm");

      MapChecker maps;
      maps.LoadFolder((cfgtest::ContentTables() / ".." / "maps").string());
      std::vector<std::string> texts = maps.texts();
      out.builtInMaps = *MapLibrary::BundleBytes(maps.maps(), texts, error);
      // texts[i] is the JSON of maps()[i], so the name is looked up in one list and the text
      // changed in the other.
      for (size_t i = 0; i < texts.size(); ++i)
        if (maps.maps()[i].name == "Level_1") {
          nlohmann::json j = nlohmann::json::parse(texts[i]);
          // The middle number is the height: 57 here against 46 in the checked-in map, and that
          // difference is what the rows check.
          j["camera"]["position"] = {0, kServerCameraY, -13};
          texts[i] = j.dump();
        }
      out.serverMaps = *MapLibrary::BundleBytes(maps.maps(), texts, error);
      engine::AssetBundleWriter damaged;
      // The JSON breaks off inside the rows, but the bundle around it is well formed. It therefore
      // gets through the download and fails when the map is loaded.
      damaged.AddText("Level_1", "{\"name\": \"Level_1\", \"rows\": [");
      out.damagedMaps = *damaged.Build();
      return out;
    }();
    return e;
  }
};

// The names are listed as given, whether or not such a bundle is served, which lets a row announce
// "../x".
Bytes Manifest(const std::vector<std::string>& names) {
  std::string error;
  return ContentBuilder::ManifestBundle(names, error);
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// One download from start to finish. The rows fill it by position, so the order of the fields
// matters and a new one belongs at the end with a default.
struct Case {
  const char* name;
  // Setup.
  std::optional<int> storedVersion;       // absent: never downloaded
  // Bytes that an earlier run would have left. Given the older edition, a row can tell "kept" from
  // "replaced by the built-in copy".
  std::optional<Bytes> persistentConfig;  // a config.ab already in the persistent folder
  std::function<void(tools::LocalHttpServer&)> serve;  // nullptr: no server at all
  bool persistentUnwritable = false;
  // Expected.
  Messages messages;
  // The result has two meanings: for "Android.manifest" 1 is success and 0 failure, while for a
  // bundle 0 is success and 1 failure.
  std::vector<std::pair<std::string, int>> records;  // name, result
  std::optional<Bytes> configFile;                   // nullopt: no config.ab in the folder
  std::optional<int> version;                        // the stored version afterwards
  // Told by the chapter name of level 1, which is different in every edition.
  const char* chapter;                               // the level table in use
  // Paths the server must not have been asked for, which proves that a step was left out and not
  // just that its result was dropped.
  std::vector<std::string> neverRequested = {};
  // Without it there is no map to fall back on, so the load reports the missing maps unless the
  // server delivers them.
  bool builtInMaps = false;                 // a levelprefab.ab among the built-in copies
  std::optional<float> cameraY = std::nullopt;  // Level_1's camera height; nullopt: no such map
};

// Takes the JSON as raw text, so a row can give the version as a number, as a string or in a form
// that must be refused.
void Announce(tools::LocalHttpServer& s, const std::string& versionJson) {
  s.SetContent("/Version/version.text", versionJson, "application/json");
}

// Serves every bundle whatever the names say; the names go into the manifest alone. Rows call this
// first and then put their own content or fault on a path, since a later SetContent replaces the
// earlier one.
void ServeBundles(tools::LocalHttpServer& s, const std::vector<std::string>& names) {
  s.SetContent(kManifestPath, Text(Manifest(names)));
  s.SetContent(kConfigPath, Text(Editions::Get().server));
  s.SetContent(kLevelPath, Text(Editions::Get().serverMaps));
  std::string error;
  engine::AssetBundleWriter extra;
  extra.AddText("readme", "an extra bundle");
  s.SetContent(kFolder + "extra.ab", Text(*extra.Build()));
}

class ConfigDownloadTest : public ::testing::TestWithParam<Case> {};

// Lays out the folders, starts the server if the row has one, lets the manager load until it
// reports the end, and then compares everything it leaves behind with the row.
TEST_P(ConfigDownloadTest, Runs) {
  const Case& c = GetParam();
  const Editions& editions = Editions::Get();
  cfgtest::TempDir dir;
  const fs::path builtin = dir.path() / "builtin";
  fs::path persistent = dir.path() / "persistent";
  std::string error;
  // The built-in folder has not been created at this point, so Write has to make it.
  ASSERT_TRUE(AtomicFile::Write((builtin / ContentLayout::kConfigBundle).string(), editions.builtIn,
                                error));
  if (c.builtInMaps) {
    ASSERT_TRUE(AtomicFile::Write((builtin / ContentLayout::kLevelBundle).string(),
                                  editions.builtInMaps, error));
  }
  fs::create_directories(persistent);
  if (c.persistentConfig) {
    ASSERT_TRUE(AtomicFile::Write((persistent / ContentLayout::kConfigBundle).string(),
                                  *c.persistentConfig, error));
  }
  if (c.persistentUnwritable) {
    // A regular file where the folder should be: nothing can be created under it.
    std::ofstream(dir.path() / "blocker") << "x";
    // The path now runs through a regular file, which fails for any user, whereas permission bits
    // would not stop an administrator.
    persistent = dir.path() / "blocker" / "persistent";
  }

  tools::LocalHttpServer server;
  // Gives the address for rows without a server. It is declared here so that it lives until the
  // test ends and the port stays reserved during the load.
  tools::ReservedPort closed;
  std::string url = closed.Url("");
  if (c.serve) {
    // The content is set before the server starts, so the first request already finds it. Port 0
    // lets the system pick a free one.
    c.serve(server);
    ASSERT_TRUE(server.Start(0, &error)) << error;
    url = server.Url("");
  }

  engine::World world;
  // Settings in memory start empty for each row, so a version stored by one case cannot make the
  // next one skip its download.
  world.SetSettings(std::make_unique<engine::MemorySettingsStore>());
  // The template tables and the copies for the persistent folder come from the same place, so both
  // are the built-in edition.
  world.paths().resources = builtin.string();
  world.paths().streamingAssets = builtin.string();
  world.paths().persistentData = persistent.string();
  // Left unset when the row has no version, because the checks at the end tell a missing key from
  // a stored number.
  if (c.storedVersion)
    world.settings().SetInt(ConfigAssetsMgr::Key_Wickmere_VersionId, *c.storedVersion);

  ConfigAssetsMgr& mgr = ConfigAssetsMgr::Instance(world);
  // This holds even when the persistent folder has an older download: that file is not in use
  // until LoadAssets has run.
  EXPECT_EQ(mgr._levelConfig->GetInfo(1)->chapterName, kBuiltInChapter);  // the template
  mgr.serverUrl = url;
  // Shortens the limit for a transfer that stands still, so the stalled row ends soon.
  mgr.noProgressSeconds = 0.5;
  std::vector<std::pair<std::string, int>> records;
  // The duration changes from run to run, so it is just checked for being non-negative; name and
  // result are kept in the order of arrival.
  mgr.recordSink = [&](const std::string& name, int seconds, int result) {
    EXPECT_GE(seconds, 0);
    records.emplace_back(name, result);
  };
  Messages messages;
  mgr.LoadAssets(
      [&](const std::string& text, bool isEnter) { messages.emplace_back(text, isEnter); });
  auto& web = world.Get<engine::WebClient>();
  // Stepping the world moves the loading on, and the wait gives the real transfers time to arrive.
  // The frame limit ends a load that hangs: 4000 frames of 1/32 second are 125 seconds of game
  // time.
  for (int frame = 0; frame < 4000 && !mgr.finished(); ++frame) {
    world.Step(1.0 / 32.0);
    web.WaitForActivity(5);
  }
  ASSERT_TRUE(mgr.finished());
  // Another quarter of a second. A late message or record would land in the lists and fail the
  // comparisons below.
  for (int frame = 0; frame < 8; ++frame) world.Step(1.0 / 32.0);  // nothing may follow

  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(records, c.records);
  const fs::path config = persistent / ContentLayout::kConfigBundle;
  if (c.configFile) {
    // The second argument limits the size to 64 MiB.
    auto bytes = AtomicFile::Read(config.string(), 1 << 26, error);
    ASSERT_TRUE(bytes) << error;
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole bundles byte by
    // byte.
    EXPECT_TRUE(*bytes == *c.configFile) << "config.ab holds another edition";
  } else {
    EXPECT_FALSE(fs::exists(config));
  }
  // Only bundles and nothing half-written.
  std::error_code ec;
  // The form with an error code does not throw. In the row with the unwritable folder there is no
  // directory here, and the loop then runs zero times.
  for (const auto& entry : fs::directory_iterator(persistent, ec)) {
    std::string n = entry.path().filename().string();
    EXPECT_TRUE(n == ContentLayout::kConfigBundle || n == ContentLayout::kLevelBundle ||
                n == "extra.ab")
        << n;
  }
  // The place where "../x", joined to the persistent folder, would have ended up.
  EXPECT_FALSE(fs::exists(dir.path() / "x"));
  if (c.version) {
    // The default of -1 makes a missing key fail the check. The manager's own number must agree
    // with the stored one.
    EXPECT_EQ(world.settings().GetInt(ConfigAssetsMgr::Key_Wickmere_VersionId, -1), *c.version);
    EXPECT_EQ(mgr.versionId, *c.version);
  } else {
    // A failed first download must not leave any number behind, not even 0, or it would look as if
    // something had been downloaded.
    EXPECT_FALSE(world.settings().HasKey(ConfigAssetsMgr::Key_Wickmere_VersionId));
  }
  EXPECT_EQ(mgr._levelConfig->GetInfo(1)->chapterName, c.chapter);
  for (const std::string& path : c.neverRequested) EXPECT_EQ(server.RequestCount(path), 0) << path;
  if (c.cameraY) {
    engine::GameObject* map = mgr._levelModeListConfig.GetObject("Level_1");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->GetComponent<LevelClip>(), nullptr);
    // Exact comparison is fine for these heights, since whole numbers such as 46 and 57 have an
    // exact float form.
    EXPECT_EQ(map->GetComponent<LevelClip>()->cameraPos.y, *c.cameraY);
    // The special maps sit in a second list, so this shows that the map bundle filled both.
    EXPECT_NE(mgr._levelModeListConfigPro.GetObject("Special_1"), nullptr);
  } else {
    // No list and an empty list both count as having no maps.
    EXPECT_FALSE(mgr._levelModeListConfig.modeList && !mgr._levelModeListConfig.modeList->empty());
  }
}

// Short names for the rows below. Each row copies the bytes into its own optional.
const Bytes& BuiltIn() { return Editions::Get().builtIn; }
const Bytes& Served() { return Editions::Get().server; }
const Bytes& Older() { return Editions::Get().olderDownload; }

// Rows without built-in maps have no level-map bundle at all, so their loads report it
// ("加载___2,null").
const std::pair<std::string, bool> kStart{"", false}, kUpdate{"Update resources", false},
    kNoConfig{"加载___1,null", false}, kNoLevels{"加载___2,null", false}, kDone{"", true},
    kOffline{"Unable to connect to the network", true};

// The rows go from the unreachable server through the version check, the manifest and single
// bundles to the level maps. Each changes one thing against a plain download, so a failing row
// points to the step that went wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigDownloadTest,
    ::testing::Values(Case{"no server, first start: the built-in copies",
                           std::nullopt,
                           std::nullopt,
                           nullptr,
                           false,
                           {kStart, kNoLevels, kOffline},
                           {},
                           BuiltIn(),
                           std::nullopt,
                           kBuiltInChapter},
                      Case{"no server after a download: the downloaded file stays",
                           1003,
                           Older(),
                           nullptr,
                           false,
                           {kStart, kNoLevels, kOffline},
                           {},
                           Older(),
                           1003,
                           "Older Farm"},
                      Case{"version equal",
                           1005,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             // The server offers its own edition all the same. If the manager
                             // fetched it, the chapter and the file would change.
                             ServeBundles(s, {"config.ab"});
                           },
                           false,
                           {kStart, kNoLevels, kDone},
                           {},
                           Older(),
                           1005,
                           "Older Farm",
                           {kManifestPath}},
                      Case{"version equal, written with leading zeros",
                           1005,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             // Compared as numbers, "01005" equals the stored 1005; compared as
                             // text it would start a download.
                             Announce(s, R"({"version":"01005"})");
                             ServeBundles(s, {"config.ab"});
                           },
                           false,
                           {kStart, kNoLevels, kDone},
                           {},
                           Older(),
                           1005,
                           "Older Farm",
                           {kManifestPath}},
                      Case{"version higher",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             // The plain case: the update message, the manifest with 1, the bundle
                             // with 0, then the file, the tables and the version all from the
                             // server.
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 0}},
                           Served(),
                           1005,
                           kServerChapter},
                      Case{"version lower: downloaded all the same",
                           1010,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             // Any difference counts, not just a higher number, so a server can
                             // take the game from 1010 back to 1005. The version may also come as
                             // a string.
                             Announce(s, R"({"version":"1005"})");
                             ServeBundles(s, {"config.ab"});
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 0}},
                           Served(),
                           1005,
                           kServerChapter},
                      Case{"version file unreadable: counts as unreachable",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             // Not a whole number, so there is no version to compare. The load
                             // ends with the offline message and does not get as far as the
                             // manifest.
                             Announce(s, R"({"version":"1005.0"})");
                             ServeBundles(s, {"config.ab"});
                           },
                           false,
                           {kStart, kNoLevels, kOffline},
                           {},
                           Older(),
                           1003,
                           "Older Farm",
                           {kManifestPath}},
                      Case{"manifest 404, first start: built-in copies",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                             // Without a manifest no bundle names are known, so the configuration
                             // is not asked for. The built-in copy fills the empty folder, and no
                             // version is stored.
                             s.SetFault(kManifestPath, tools::HttpFault::NotFound);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 0}},
                           BuiltIn(),
                           std::nullopt,
                           kBuiltInChapter,
                           {kConfigPath}},
                      Case{"manifest 404 after a download: the downloaded file stays",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             // The folder already holds a download here, and the built-in copy
                             // must not overwrite it.
                             s.SetFault(kManifestPath, tools::HttpFault::NotFound);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 0}},
                           Older(),
                           1003,
                           "Older Farm"},
                      Case{"a manifest bundle without a manifest",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                             // A proper bundle that lacks the manifest asset. It counts as a
                             // failed manifest, with result 0, though the transfer itself went
                             // well.
                             engine::AssetBundleWriter w;
                             w.AddText("Something", "{}");
                             s.SetContent(kManifestPath, Text(*w.Build()));
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 0}},
                           Older(),
                           1003,
                           "Older Farm",
                           {kConfigPath}},
                      Case{"another bundle 500: the version is stored all the same",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab", "extra.ab"});
                             // The extra bundle fails after the configuration has arrived. Its
                             // result is 1, but it does not hold back the version.
                             s.SetFault(kFolder + "extra.ab", tools::HttpFault::ServerError);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 0}, {"extra.ab", 1}},
                           Served(),
                           1005,
                           kServerChapter},
                      Case{"the configuration bundle 500: old file kept, version withheld",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                             // Here the failure does hold the version back: 1003 stays stored,
                             // still differs from 1005, and so the next start tries the download
                             // again.
                             s.SetFault(kConfigPath, tools::HttpFault::ServerError);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 1}},
                           Older(),
                           1003,
                           "Older Farm"},
                      Case{"a stalled bundle times out",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                             // The transfer does not end by itself; the limit of half a second
                             // without progress does it. With nothing downloaded before, the
                             // built-in copy is what remains.
                             s.SetFault(kConfigPath, tools::HttpFault::Stall);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 1}},
                           BuiltIn(),
                           std::nullopt,
                           kBuiltInChapter},
                      Case{"a truncated bundle is not stored",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                             // The answer breaks off before its announced end, so the transfer
                             // itself fails and the older file stays in place.
                             s.SetFault(kConfigPath, tools::HttpFault::Truncate);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 1}},
                           Older(),
                           1003,
                           "Older Farm"},
                      Case{"a damaged bundle body is not stored",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab"});
                             // Half the bytes, but sent as a complete answer. The transfer
                             // succeeds, so the damage can be found only by looking into the
                             // bundle before it replaces the old file.
                             std::string cut = Text(Served()).substr(0, Served().size() / 2);
                             s.SetContent(kConfigPath, cut);
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 1}},
                           Older(),
                           1003,
                           "Older Farm"},
                      Case{"a manifest naming ../x",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             // The bad name comes first, so the row also shows that the load goes
                             // on with config.ab. "../x" gets result 1 without a request, and the
                             // version is stored all the same.
                             ServeBundles(s, {"../x", "config.ab"});
                             // The path that "../x" leads to once the dots are resolved. Content
                             // is placed there so that a fetch would succeed and be counted, and
                             // the row forbids both spellings.
                             s.SetContent("/1000/Android/x", "should never be fetched");
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"../x", 1}, {"config.ab", 0}},
                           Served(),
                           1005,
                           kServerChapter,
                           {"/1000/Android/x", kFolder + "../x"}},
                      Case{"persistent folder not writable",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             // The bundle is served well but cannot be stored, so it is recorded
                             // as failed. The load still reaches its end on the template tables,
                             // with no file and no version.
                             ServeBundles(s, {"config.ab"});
                           },
                           true,
                           {kStart, kUpdate, kNoConfig, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 1}},
                           std::nullopt,
                           std::nullopt,
                           kBuiltInChapter},
                      Case{"no server, first start: the built-in maps are copied and load",
                           std::nullopt,
                           std::nullopt,
                           nullptr,
                           false,
                           {kStart, kOffline},
                           {},
                           BuiltIn(),
                           std::nullopt,
                           kBuiltInChapter,
                           {},
                           true,
                           kBuiltInCameraY},
                      Case{"the level maps download and replace the template maps",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             // Both bundles arrive, so the message about missing maps is absent
                             // and the camera stands at 57 although a built-in map bundle is
                             // there.
                             ServeBundles(s, {"config.ab", "levelprefab.ab"});
                           },
                           false,
                           {kStart, kUpdate, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 0}, {"levelprefab.ab", 0}},
                           Served(),
                           1005,
                           kServerChapter,
                           {},
                           true,
                           kServerCameraY},
                      Case{"a damaged level-map bundle: template maps stay, version withheld",
                           1003,
                           Older(),
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab", "levelprefab.ab"});
                             // The bundle opens, so it is stored and recorded with 0, but its
                             // Level_1 cannot be read. The camera stays at 46 from the template
                             // maps. The configuration is already the new one, yet the version
                             // stays 1003, so the next start downloads again.
                             s.SetContent(kLevelPath, Text(Editions::Get().damagedMaps));
                           },
                           false,
                           {kStart, kUpdate, kNoLevels, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 0}, {"levelprefab.ab", 0}},
                           Served(),
                           1003,
                           kServerChapter,
                           {},
                           true,
                           kBuiltInCameraY},
                      Case{"a truncated level-map bundle: the built-in copy, version withheld",
                           std::nullopt,
                           std::nullopt,
                           [](tools::LocalHttpServer& s) {
                             Announce(s, R"({"version":1005})");
                             ServeBundles(s, {"config.ab", "levelprefab.ab"});
                             // Unlike the damaged bundle above, this one is not stored. The
                             // built-in copy lies in the folder and loads, so the missing-maps
                             // message does not appear, but the version is withheld here too.
                             s.SetFault(kLevelPath, tools::HttpFault::Truncate);
                           },
                           false,
                           {kStart, kUpdate, kDone},
                           {{"Android.manifest", 1}, {"config.ab", 0}, {"levelprefab.ab", 1}},
                           Served(),
                           std::nullopt,
                           kServerChapter,
                           {},
                           true,
                           kBuiltInCameraY}),
    [](const ::testing::TestParamInfo<Case>& info) {
      // gtest accepts just letters, digits and underscores in these names and needs them unique,
      // so "version higher" becomes "version_higher". Two rows that differ only in punctuation
      // would clash.
      std::string n;
      // The cast matters because isalnum is undefined for a negative char, which a byte beyond
      // ASCII can be.
      for (const char* p = info.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

TEST(ConfigAssetsMgrTest, PlainBundleNames) {
  // Letters, digits, dot, hyphen and underscore pass. The name becomes part of a request path and
  // of a file path, so it has to stand for one entry in a folder.
  for (const char* ok : {"config.ab", "levelprefab.ab", "Android", "a-b_c.1"})
    EXPECT_TRUE(ConfigAssetsMgr::IsPlainBundleName(ok)) << ok;
  // "..ab" is refused although it holds no separator, and "c:x" because of the colon that marks a
  // drive on Windows.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "..ab", "x y", "/etc", "c:x"})
    EXPECT_FALSE(ConfigAssetsMgr::IsPlainBundleName(bad)) << bad;
}

TEST(ConfigAssetsMgrTest, ABGroupPicksTheTemplateVariantUntilABundleLoads) {
  // Each group gets a world of its own, because a world keeps one manager and that manager makes
  // its choice when it is created.
  for (int group : {1, 2}) {
    cfgtest::TempDir dir;
    std::string error;
    ASSERT_TRUE(
        AtomicFile::Write((dir.path() / ContentLayout::kConfigBundle).string(), BuiltIn(), error));
    engine::World world;
    world.SetSettings(std::make_unique<engine::MemorySettingsStore>());
    // Has to be set before the first Instance call below, which reads the group.
    world.settings().SetInt("Key_Wickmere_ABTestId", group);
    world.paths().resources = dir.path().string();
    ConfigAssetsMgr& mgr = ConfigAssetsMgr::Instance(world);
    // The objects are compared, not their contents; the check below makes sure that A and B are
    // two objects, so the comparison can tell them apart.
    EXPECT_EQ(mgr._levelConfig, group == 2 ? mgr.levelConfig_B : mgr.levelConfig_A) << group;
    EXPECT_NE(mgr.levelConfig_A, mgr.levelConfig_B);
    EXPECT_EQ(&ConfigAssetsMgr::Instance(world), &mgr);
    EXPECT_EQ(ConfigAssetsMgr::Find(world), &mgr);
  }
}

// The update a person tries by hand: change a table, rebuild the server folder with a higher
// version, serve it with the content server, start the game, see the new data.
TEST(ContentServerTest, AnUpdateGoesFromTheToolThroughTheServerIntoTheGame) {
  cfgtest::TempDir dir;
  std::string error;
  ContentChecker checker;
  ASSERT_TRUE(checker.LoadFolder(cfgtest::ContentTables().string()));
  ConfigTables edited = checker.tables();
  // The edited set still shares its tables with the checker. Without this copy the value 999 would
  // also get into the built-in bundle written below, and the update could not be seen.
  auto traps = std::make_shared<TrapConfig>(*edited.trapConfig);
  traps->listTrapInfo[0].value = 999;
  edited.trapConfig = traps;
  ASSERT_TRUE(
      ContentBuilder::WriteServerFolder(edited, (dir.path() / "server").string(), 1001, error));
  ASSERT_TRUE(
      ContentBuilder::WriteBuiltIn(checker.tables(), (dir.path() / "builtin").string(), error));

  tools::ContentServer server;
  // Port 0 takes any free port; server.Url() below gives the address that results.
  ASSERT_TRUE(server.Start({(dir.path() / "server").string(), "127.0.0.1", 0}, error)) << error;

  engine::World world;
  world.SetSettings(std::make_unique<engine::MemorySettingsStore>());
  world.paths().resources = world.paths().streamingAssets = (dir.path() / "builtin").string();
  world.paths().persistentData = (dir.path() / "persistent").string();
  ConfigAssetsMgr& mgr = ConfigAssetsMgr::Instance(world);
  // The game finds a trap by its id and level, so both are taken from the edited row instead of
  // relying on its position.
  const int trapId = static_cast<int>(traps->listTrapInfo[0].trapEnum);
  const int level = traps->listTrapInfo[0].level;
  // The starting point: without this check a built-in table that already held 999 would pass as an
  // update.
  EXPECT_NE(mgr._trapConfig->GetInfo(trapId, level)->value, 999);
  mgr.serverUrl = server.Url();
  mgr.recordSink = [](const std::string&, int, int) {};
  // A null callback is allowed, so the end of the load is read from finished().
  mgr.LoadAssets(nullptr);
  // Up to 2000 frames of 1/32 second, which is 62.5 seconds of game time.
  for (int frame = 0; frame < 2000 && !mgr.finished(); ++frame) {
    world.Step(1.0 / 32.0);
    world.Get<engine::WebClient>().WaitForActivity(5);
  }
  ASSERT_TRUE(mgr.finished());
  // The table is fetched from the manager again, because the load may have put another table in
  // place of the one looked at before.
  EXPECT_EQ(mgr._trapConfig->GetInfo(trapId, level)->value, 999);
  EXPECT_EQ(mgr.versionId, 1001);
  // Exactly one request shows that the new value came over HTTP and that the bundle was not
  // fetched twice.
  EXPECT_EQ(server.http().RequestCount("/1000/Android/1.0.1/config.ab"), 1);
}

TEST(ContentServerTest, RefusesAFolderThatIsNotContent) {
  cfgtest::TempDir dir;
  tools::ContentServer server;
  std::string error;
  // The folder is empty. Start must fail with a reason instead of running a server that answers
  // every request with an error.
  EXPECT_FALSE(server.Start({dir.path().string(), "127.0.0.1", 0}, error));
  EXPECT_NE(error.find("not a content folder"), std::string::npos);
}

}  // namespace
}  // namespace game
