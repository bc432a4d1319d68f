/*
 * Brings up the configuration tables and level maps in two stages. Awake fills the manager from
 * the bundles in the resources folder, before any network work. LoadAssets then starts a coroutine
 * that asks the server for a version number, downloads the listed bundles into persistent storage
 * when that number differs from the stored one, and loads what lies there over the template. A
 * failed download falls back to the streaming-assets copy if persistent storage has no file, and a
 * bundle that fails to load leaves the tables or maps already in use.
 */
#include "core/config/ConfigAssetsMgr.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "battle/map/MapChecker.h"
#include "battle/map/MapFile.h"
#include "battle/map/MapLibrary.h"
#include "core/config/AtomicFile.h"
#include "core/config/CellText.h"
#include "core/config/ContentLayout.h"
#include "core/config/PictureLists.h"
#include "core/data/DataTables.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/WebClient.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {

constexpr const char* kNoNetwork = "Unable to connect to the network";
constexpr const char* kUpdating = "Update resources";
constexpr const char* kConfigNotLoaded = "加载___1,null";
constexpr const char* kLevelsNotLoaded = "加载___2,null";

// The announced version: a JSON integer, or a text holding a decimal integer ("01005" is 1005).
// Anything else (a fraction, "1005.0", a number beyond 32 bits, no member) cannot be read.
std::optional<int> ParseVersion(const std::string& body) {
  // With exceptions switched off, malformed text comes back as a discarded value instead of
  // throwing.
  nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto it = j.find("version");
  if (it == j.end()) return std::nullopt;
  std::optional<int> v;
  if (it->is_number_integer()) {
    // Unsigned numbers are tested apart because a huge one would turn negative as a long long and
    // could pass the signed test. 2147483647 is accepted; 2147483648 leaves v empty.
    if (it->is_number_unsigned()
            ? it->get<unsigned long long>() <= 0x7fffffffULL
            : (it->get<long long>() >= -0x7fffffffLL - 1 && it->get<long long>() <= 0x7fffffffLL))
      v = static_cast<int>(it->get<long long>());
  } else if (it->is_string()) {
    v = CellText::ParseInt(it->get<std::string>());
  }
  // Zero and negative versions count as unreadable, so the caller takes the same path as without a
  // network.
  if (v && *v <= 0) return std::nullopt;
  return v;
}

// The bundle names of a manifest bundle; nullopt when it holds no readable manifest.
std::optional<std::vector<std::string>> ManifestNames(const engine::AssetBundle& bundle) {
  auto text = bundle.ReadText(ContentLayout::kManifestAsset);
  if (!text) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto it = j.find(ContentLayout::kManifestMember);
  if (it == j.end() || !it->is_array()) return std::nullopt;
  std::vector<std::string> names;
  // One entry that is not a string voids the whole list. An empty array is still a valid manifest
  // with nothing to download.
  for (const auto& n : *it) {
    if (!n.is_string()) return std::nullopt;
    names.push_back(n.get<std::string>());
  }
  return names;
}

// True when every entry of a level-map bundle is a map under its own name that keeps the map
// rules. One damaged entry spoils the whole bundle, as one damaged table spoils the
// configuration bundle: a half-replaced map set could pair maps that do not belong together.
bool LevelBundleSound(const engine::AssetBundle& bundle, std::string& error) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const std::string& name : bundle.Names()) {
    std::string e;
    auto text = bundle.ReadText(name, &e);
    if (!text) {
      error = name + ": " + e;
      return false;
    }
    if (text->size() > MapFile::kMaxBytes) {
      error = name + ": the map is too large";
      return false;
    }
    texts.emplace(name + ".json", std::move(*text));
  }
  MapChecker checker;
  checker.LoadTexts(texts);
  if (checker.Check(nullptr)) return true;
  // All issues go into one line joined by "; ", so the caller's single log message names each of
  // them.
  for (const ContentIssue& issue : checker.issues())
    error += (error.empty() ? "" : "; ") + issue.ToString();
  return false;
}

// A list whose entries are all missing counts as empty, which makes UseLevelBundle install a whole
// bundle instead of replacing single maps.
bool HoldsAny(const VirtualModeListConfig& list) {
  if (!list.modeList) return false;
  for (const ModeObject& m : *list.modeList)
    if (!m.missing()) return true;
  return false;
}

bool Holds(const VirtualModeListConfig& list, const std::string& name) {
  if (!list.modeList) return false;
  for (const ModeObject& m : *list.modeList)
    if (!m.missing() && m.name() == name) return true;
  return false;
}

}  // namespace

ConfigAssetsMgr& ConfigAssetsMgr::Instance() { return Instance(engine::World::Current()); }

// Finds the manager through a slot kept in the world, so each world has its own. The first request
// creates the object and marks it to outlive scene changes.
ConfigAssetsMgr& ConfigAssetsMgr::Instance(engine::World& world) {
  auto& slot = world.Get<ComponentSlot<ConfigAssetsMgr>>();
  if (ConfigAssetsMgr* m = slot.instance.Get()) return *m;
  engine::GameObject* go = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(go);
  auto* made = go->AddComponent<ConfigAssetsMgr>();
  slot.instance = made;
  return *made;
}

// Unlike Instance, this creates neither the slot nor the manager and returns nullptr when there is
// none.
ConfigAssetsMgr* ConfigAssetsMgr::Find(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<ConfigAssetsMgr>>();
  return slot ? slot->instance.Get() : nullptr;
}

// The name ends up both in a request and in a path under persistent storage, so it may hold just
// letters, digits, dot, underscore and hyphen, up to 128 characters. Two dots in a row are refused
// anywhere, so "maps.v2" passes while "a..b" and "a/b" do not.
bool ConfigAssetsMgr::IsPlainBundleName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void ConfigAssetsMgr::Awake() {
  // The built-in template: a complete set of tables shipped in the resources folder.
  const std::string path =
      (std::filesystem::path(world().paths().resources) / ContentLayout::kConfigBundle).string();
  std::string error;
  if (auto bundle = engine::AssetBundle::OpenFile(path, &error)) {
    // Nothing is loaded yet, so the fallback for missing assets is a default-constructed table
    // set.
    auto report = template_.ReadFrom(*bundle, ConfigTables());
    if (!report.ok()) {
      for (const auto& e : report.errors) engine::Log::Error("ConfigAssetsMgr template: " + e);
    } else {
      std::string ignored;
      // The raw bytes are kept only when the template parsed without errors. LocalLoadAsset
      // compares them with the stored bundle and skips parsing when both are equal.
      templateConfigBytes_ = AtomicFile::Read(path, engine::AssetBundle::kMaxBytes, ignored);
      // Kept so that the path that skips parsing can still log what the bundle lacks.
      templateMissing_ = report.missing;
    }
  } else {
    engine::Log::Error("ConfigAssetsMgr: no built-in tables (" + error + ")");
  }
  SetTables(template_);
  LoadPictureLists();

  // The template maps: the built-in level-map bundle.
  engine::World& w = world();
  // The builder holds a reference to the world, so it must not be called after that world is gone.
  // UseLevelBundle calls it once for each map it replaces.
  mapBuilder = [&w](const engine::AssetBundle& b, const std::string& n) {
    return MapLibrary::BuildEntry(w, b, n);
  };
  const std::string mapsPath =
      (std::filesystem::path(world().paths().resources) / ContentLayout::kLevelBundle).string();
  std::error_code ec;
  // The error_code form of exists does not throw on a file system error. An absent map bundle is
  // just a debug note, whereas one that is damaged or does not open is logged as an error.
  if (!std::filesystem::exists(mapsPath, ec)) {
    engine::Log::Debug("ConfigAssetsMgr: no built-in level maps at " + mapsPath);
  } else if (auto maps = engine::AssetBundle::OpenFile(mapsPath, &error)) {
    std::string why;
    // The check comes before Install, so a damaged bundle puts no map into either list and leaves
    // templateLevelBytes_ unset.
    if (LevelBundleSound(*maps, why)) {
      MapLibrary::Install(world(), *maps, _levelModeListConfig, _levelModeListConfigPro);
      std::string ignored;
      templateLevelBytes_ = AtomicFile::Read(mapsPath, engine::AssetBundle::kMaxBytes, ignored);
    } else
      engine::Log::Error("ConfigAssetsMgr: the built-in level maps are damaged: " + why);
  } else {
    engine::Log::Error("ConfigAssetsMgr: the built-in level maps do not open: " + error);
  }

  // The A/B choice stands only until a configuration bundle loads.
  _levelConfig =
      StatisticsControl::Instance(world()).GetAbTestId() == 2 ? levelConfig_B : levelConfig_A;
  // Publishing comes after the A/B choice, because SetTables has put the plain level table into
  // _levelConfig and readers should get the chosen one.
  PublishTables();
}

void ConfigAssetsMgr::LoadPictureLists() {
  const std::string path =
      (std::filesystem::path(world().paths().resources) / PictureLists::kFile).string();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::Log::Debug("ConfigAssetsMgr: no picture lists at " + path);
    return;
  }
  std::string error;
  auto lists = PictureLists::Load(path, error);
  // On failure the picture lists keep what they held; loading them is not a condition for the rest
  // of Awake.
  if (!lists) {
    engine::Log::Error("ConfigAssetsMgr template: " + error);
    return;
  }
  // Each picture is copied into a shared object of its own, since the loaded lists are local to
  // this method.
  auto fill = [&](VirtualModeListConfig& list, const char* member) {
    std::vector<ModeObject> entries;
    for (const Texture& t : lists->Pictures(member))
      entries.push_back(ModeObject::Of(std::make_shared<const Texture>(t)));
    list.Reset(entries, true);
  };
  fill(_enemySpriteListConfig, "_enemySpriteListConfig");
  fill(_enemyNewSpriteListConfig, "_enemyNewSpriteListConfig");
  fill(_trapCardSpriteListConfig, "_trapCardSpriteListConfig");
  fill(_trapSkillSpriteListConfig, "_trapSkillSpriteListConfig");
  fill(_waveSelectListConfig, "_waveSelectListConfig");
}

// Takes over a whole table set at once but tells no reader; callers follow it with PublishTables.
// A table added to ConfigTables needs a line here and one in CurrentTables, or it gets lost
// between the two.
void ConfigAssetsMgr::SetTables(const ConfigTables& t) {
  _levelConfig = t.levelConfig;
  _levelConfigPro = t.levelConfigPro;
  _enemyConfig = t.enemyConfig;
  _trapConfig = t.trapConfig;
  _trapConfigPro = t.trapConfigPro;
  _chestConfig = t.chestConfig;
  _batchConfig = t.batchConfig;
  _waveSelectConfig = t.waveSelectConfig;
  _taskConfig = t.taskConfig;
  _specialAwardConfig = t.specialAwardConfig;
  _advertiseGiftConfig = t.advertiseGiftConfig;
  _trapSkillConfig = t.trapSkillConfig;
  _dayTaskConfig = t.dayTaskConfig;
  _deBuffConfig = t.deBuffConfig;
  _signInTaskConfig = t.signInTaskConfig;
  // The plain level table is stored twice: _levelConfig is the one in use and may later be
  // switched to B, while levelConfig_A keeps the plain one.
  levelConfig_A = t.levelConfig;
  levelConfig_B = t.levelConfig_B;
  levelConfig_C = t.levelConfig_C;
}

ConfigTables ConfigAssetsMgr::CurrentTables() const {
  ConfigTables t;
  // Read from levelConfig_A, not _levelConfig, because the latter may hold table B after the A/B
  // choice and would then pass for the plain table.
  t.levelConfig = levelConfig_A;
  t.levelConfigPro = _levelConfigPro;
  t.enemyConfig = _enemyConfig;
  t.trapConfig = _trapConfig;
  t.trapConfigPro = _trapConfigPro;
  t.chestConfig = _chestConfig;
  t.batchConfig = _batchConfig;
  t.waveSelectConfig = _waveSelectConfig;
  t.taskConfig = _taskConfig;
  t.specialAwardConfig = _specialAwardConfig;
  t.advertiseGiftConfig = _advertiseGiftConfig;
  t.trapSkillConfig = _trapSkillConfig;
  t.dayTaskConfig = _dayTaskConfig;
  t.deBuffConfig = _deBuffConfig;
  t.signInTaskConfig = _signInTaskConfig;
  t.levelConfig_B = levelConfig_B;
  t.levelConfig_C = levelConfig_C;
  return t;
}

void ConfigAssetsMgr::PublishTables() {
  // The player-data managers read the tables in use through the world's table set.
  auto& tables = world().Get<DataTables>();
  tables.SetLevelConfig(_levelConfig);
  tables.SetLevelConfigPro(_levelConfigPro);
  tables.SetTrapConfig(_trapConfig);
  tables.SetDeBuffConfig(_deBuffConfig);
  tables.SetTrapSkillConfig(_trapSkillConfig);
  tables.SetTaskConfig(_taskConfig);
  tables.SetDayTaskConfig(_dayTaskConfig);
  tables.SetSignInTaskConfig(_signInTaskConfig);
  tables.SetAdvertiseGiftConfig(_advertiseGiftConfig);
}

void ConfigAssetsMgr::LoadAssets(LoadCallback cb) {
  // Loading runs once per manager. The callback of a second call is dropped without being called.
  if (started_) {
    engine::Log::Error("ConfigAssetsMgr: LoadAssets called again; ignored");
    return;
  }
  started_ = true;
  // The callback must be in place before the routine starts, as the routine sends a message before
  // its first wait.
  loadCb = std::move(cb);
  StartRoutine(VersionCkeck());
}

// The meaning of result depends on the record: for the manifest 1 is success and 0 failure, for a
// bundle 0 is success and 1 failure. A recordSink takes the place of the statistics call and does
// not add to it.
void ConfigAssetsMgr::Report(const std::string& name, int seconds, int result) {
  if (recordSink)
    recordSink(name, seconds, result);
  else
    StatisticsControl::Instance(world()).DoStatistics_LoadAssetsBundle(name, seconds, result);
}

void ConfigAssetsMgr::Message(const std::string& text, bool isEnter) {
  // Set before the callback runs, so code called from it already sees loading as finished.
  // Messages with isEnter false report progress or a problem and leave loading open.
  if (isEnter) finished_ = true;
  if (loadCb) loadCb(text, isEnter);
}

// Unscaled time keeps the measured download times independent of a paused or slowed game clock.
double ConfigAssetsMgr::Now() const { return world().time().unscaledTime; }

std::string ConfigAssetsMgr::PersistentPath(std::string_view name) const {
  return (std::filesystem::path(world().paths().persistentData) / std::string(name)).string();
}

std::string ConfigAssetsMgr::BuiltInUrl(std::string_view name) const {
  return (std::filesystem::path(world().paths().streamingAssets) / std::string(name)).string();
}

engine::Routine ConfigAssetsMgr::VersionCkeck() {
  auto& settings = world().settings();
  // Without a stored number the built-in version is assumed, so equality with it below stands for
  // nothing downloaded yet.
  versionId = settings.GetInt(Key_Wickmere_VersionId, ContentLayout::kBuiltInVersion);
  Message("", false);

  // Trailing slashes are cut because the paths below add their own; a root ending in "/" would
  // otherwise give a double slash.
  std::string root = serverUrl;
  while (!root.empty() && root.back() == '/') root.pop_back();
  engine::WebRequestOptions options;
  options.noProgressSeconds = noProgressSeconds;
  auto request =
      world().Get<engine::WebClient>().Get(root + "/" + ContentLayout::kVersionFile, options);
  co_await request;

  std::optional<int> announced;
  if (request->Succeeded()) {
    announced = ParseVersion(request->text());
    if (!announced) engine::Log::Error("ConfigAssetsMgr: the version file cannot be read");
  } else {
    engine::Log::Error("ConfigAssetsMgr: " + request->error());
  }

  if (!announced) {
    // Unreachable (or unreadable): built-in copies only while nothing was ever downloaded.
    if (versionId == ContentLayout::kBuiltInVersion) {
      // The false argument overwrites whatever lies in persistent storage with the built-in copy.
      // The other calls pass true and merely fill a gap.
      co_await LocalToPersistentDataPath(ContentLayout::kConfigBundle, false);
      co_await LocalToPersistentDataPath(ContentLayout::kLevelBundle, false);
    }
    LoadState load;
    co_await LocalLoadAsset(&load);
    // The text reports the missing network, but isEnter is true: the game goes on with what
    // LocalLoadAsset found.
    Message(kNoNetwork, true);
    co_return;
  }

  // Any difference starts a download, also a lower number: with 1007 stored, an announced 1005 is
  // fetched.
  if (*announced != versionId) {
    DownloadState download;
    co_await WebRequestLoadAssets(*announced, &download);
    LoadState load;
    co_await LocalLoadAsset(&load);
    // Store the new version only when the main bundles it listed were stored and load, so a
    // start that got stale or broken content tries again next time.
    const bool configOk = !download.configListed || (download.configWritten && load.configLoaded);
    const bool levelOk = !download.levelListed || (download.levelWritten && load.levelLoaded);
    if (download.manifestOk && configOk && levelOk) {
      versionId = *announced;
      settings.SetInt(Key_Wickmere_VersionId, versionId);
    } else if (download.manifestOk) {
      engine::Log::Error("ConfigAssetsMgr: version " + std::to_string(*announced) +
                         " not stored; its bundles did not all arrive and load");
    }
  } else {
    // The server announces the built-in version itself: a first start has nothing downloaded
    // yet, so it loads the built-in copies (a later start keeps what it has).
    if (versionId == ContentLayout::kBuiltInVersion) {
      co_await LocalToPersistentDataPath(ContentLayout::kConfigBundle, true);
      co_await LocalToPersistentDataPath(ContentLayout::kLevelBundle, true);
    }
    LoadState load;
    co_await LocalLoadAsset(&load);
  }
  Message("", true);
}

// Results go through state, which belongs to the awaiting coroutine and stays alive while that one
// is suspended. The flags keep their defaults when the manifest cannot be read.
engine::Routine ConfigAssetsMgr::WebRequestLoadAssets(int version, DownloadState* state) {
  Message(kUpdating, false);
  const double start = Now();
  std::string root = serverUrl;
  while (!root.empty() && root.back() == '/') root.pop_back();
  const std::string folder = root + "/" + ContentLayout::kBundleFolder;
  engine::WebRequestOptions options;
  options.noProgressSeconds = noProgressSeconds;
  auto request =
      world().Get<engine::WebClient>().Get(folder + "/" + ContentLayout::kManifestBundle, options);
  co_await request;
  // Taken right after the wait, so opening the bundle is not counted. Fractions are dropped: 2.9
  // seconds are reported as 2.
  const int elapsed = static_cast<int>(std::floor(Now() - start));

  std::optional<std::vector<std::string>> names;
  if (request->Succeeded()) {
    std::string error;
    if (auto bundle = engine::AssetBundle::OpenMemory(request->body(), &error)) {
      names = ManifestNames(*bundle);
      if (!names) engine::Log::Error("ConfigAssetsMgr: the manifest bundle holds no manifest");
    } else {
      engine::Log::Error("ConfigAssetsMgr: the manifest bundle does not open: " + error);
    }
  } else {
    engine::Log::Error("ConfigAssetsMgr: " + request->error());
  }

  if (!names) {
    Report(kManifestRecordName, elapsed, 0);
    // Keep what earlier downloads stored; a first start still gets both built-in copies.
    co_await LocalToPersistentDataPath(ContentLayout::kConfigBundle, true);
    co_await LocalToPersistentDataPath(ContentLayout::kLevelBundle, true);
    co_return;
  }

  Report(kManifestRecordName, elapsed, 1);
  state->manifestOk = true;
  // Bundles are fetched one after another, and a failed one does not stop the rest.
  for (const std::string& name : *names) {
    const bool isConfig = name == ContentLayout::kConfigBundle;
    const bool isLevel = name == ContentLayout::kLevelBundle;
    state->configListed |= isConfig;
    state->levelListed |= isLevel;
    if (!IsPlainBundleName(name)) {
      // A name that is not a plain file name never becomes a path: no request, no copy.
      engine::Log::Error("ConfigAssetsMgr: refused bundle name \"" + name + "\"");
      Report(name, 0, 1);
      continue;
    }
    bool written = false;
    co_await DownloadFile(folder + "/" + name, name, &written);
    // If the manifest names a bundle twice, the result of the last download counts.
    if (isConfig) state->configWritten = written;
    if (isLevel) state->levelWritten = written;
  }
}

// The strings are taken by value so that the coroutine keeps its own copies across the waits; the
// caller passes a temporary url.
engine::Routine ConfigAssetsMgr::DownloadFile(std::string url, std::string name, bool* written) {
  const double start = Now();
  engine::WebRequestOptions options;
  options.noProgressSeconds = noProgressSeconds;
  auto request = world().Get<engine::WebClient>().Get(url, options);
  co_await request;
  const int elapsed = static_cast<int>(std::floor(Now() - start));

  std::string error;
  bool ok = request->Succeeded();
  if (!ok) error = request->error();
  // A body that is not a bundle (cut short, damaged) must not replace a good file.
  if (ok && !engine::AssetBundle::OpenMemory(request->body(), &error)) {
    error = "not a bundle: " + error;
    ok = false;
  }
  // Write replaces the file in one step, so a failure here leaves the earlier download in place,
  // and the fallback below then finds it and copies nothing.
  if (ok && !AtomicFile::Write(PersistentPath(name), request->body(), error)) ok = false;

  // On the failure path written stays false even when a built-in copy is put in place, which keeps
  // the caller from storing the new version.
  if (ok) {
    *written = true;
    Report(name, elapsed, 0);
    co_return;
  }
  engine::Log::Error("ConfigAssetsMgr: download of " + name + " failed: " + error);
  Report(name, elapsed, 1);
  co_await LocalToPersistentDataPath(name, true);
}

engine::Routine ConfigAssetsMgr::LocalToPersistentDataPath(std::string assetName,
                                                           bool onlyWhenMissing) {
  const std::string target = PersistentPath(assetName);
  std::error_code ec;
  if (onlyWhenMissing && std::filesystem::exists(target, ec)) co_return;
  std::string error;
  auto bytes = AtomicFile::Read(BuiltInUrl(assetName), engine::AssetBundle::kMaxBytes, error);
  // A build without this built-in copy is a normal case: a debug line is logged and any file at
  // the target stays.
  if (!bytes) {
    engine::Log::Debug("ConfigAssetsMgr: no built-in copy of " + assetName + " (" + error + ")");
    co_return;
  }
  if (!AtomicFile::Write(target, *bytes, error))
    engine::Log::Error("ConfigAssetsMgr: built-in copy of " + assetName + " not written: " + error);
  co_return;
}

// Loads both bundles from persistent storage independently: a failure of the tables does not stop
// the maps. The outcome goes into state, and each failure also sends a message that does not end
// loading.
engine::Routine ConfigAssetsMgr::LocalLoadAsset(LoadState* state) {
  std::string error;
  // A copy of the very bundle the template came from reads as the template did.
  auto sameAsTemplate = [](const std::optional<std::vector<std::uint8_t>>& templateBytes,
                           const std::string& path) {
    if (!templateBytes) return false;
    std::string ignored;
    auto bytes = AtomicFile::Read(path, engine::AssetBundle::kMaxBytes, ignored);
    return bytes && *bytes == *templateBytes;
  };
  const std::string configPath = PersistentPath(ContentLayout::kConfigBundle);
  auto config = engine::AssetBundle::OpenFile(configPath, &error);
  // Waiting a frame between opening and parsing spreads the work over two frames.
  co_await engine::NextFrame();
  if (config && sameAsTemplate(templateConfigBytes_, configPath)) {
    for (const auto& m : templateMissing_)
      engine::Log::Error("ConfigAssetsMgr: the configuration bundle lacks " + m);
    // This does change something: CurrentTables reports the plain level table, so setting it back
    // ends the A/B choice made in Awake, just as loading a different bundle would.
    SetTables(CurrentTables());
    PublishTables();
    state->configLoaded = true;
  } else if (config) {
    // From here the tables may differ from the template, so the comparison shortcut must not be
    // taken again.
    templateConfigBytes_.reset();
    // Missing assets keep the template's table; an asset that does not parse spoils the bundle.
    ConfigTables loaded;
    // The bundle is read into a separate set, so one with errors leaves the tables in use
    // unchanged.
    auto report = loaded.ReadFrom(*config, CurrentTables());
    for (const auto& m : report.missing)
      engine::Log::Error("ConfigAssetsMgr: the configuration bundle lacks " + m);
    if (report.ok()) {
      SetTables(loaded);
      PublishTables();
      state->configLoaded = true;
    } else {
      for (const auto& e : report.errors) engine::Log::Error("ConfigAssetsMgr: " + e);
    }
  } else {
    engine::Log::Error("ConfigAssetsMgr: " + error);
  }
  if (!state->configLoaded) Message(kConfigNotLoaded, false);

  const std::string levelPath = PersistentPath(ContentLayout::kLevelBundle);
  auto levels = engine::AssetBundle::OpenFile(levelPath, &error);
  co_await engine::NextFrame();
  if (levels) {
    std::string why;
    if (LevelBundleSound(*levels, why)) {
      // Equal bytes mean Awake has already installed these very maps, so nothing is rebuilt and
      // the bundle still counts as loaded.
      if (!sameAsTemplate(templateLevelBytes_, levelPath)) {
        templateLevelBytes_.reset();
        UseLevelBundle(*levels);
      }
      state->levelLoaded = true;
    } else {
      engine::Log::Error("ConfigAssetsMgr: the level-map bundle is damaged, the template maps stay: " +
                         why);
    }
  } else {
    engine::Log::Error("ConfigAssetsMgr: " + error);
  }
  if (!state->levelLoaded) Message(kLevelsNotLoaded, false);
}

void ConfigAssetsMgr::UseLevelBundle(const engine::AssetBundle& bundle) {
  // Maps in either list are enough to choose replacement map by map over a full install.
  if (!HoldsAny(_levelModeListConfig) && !HoldsAny(_levelModeListConfigPro)) {
    // No template maps (a build without the built-in copy): the loaded bundle is the map set.
    MapLibrary::Install(world(), bundle, _levelModeListConfig, _levelModeListConfigPro);
    return;
  }
  if (!mapBuilder) return;
  // With template maps m1 and m2 and a bundle of m2 and m3, m2 is rebuilt, m1 stays and m3 is
  // skipped. Entries of _levelModeListConfigPro are not touched here.
  for (const std::string& name : bundle.Names()) {
    // A bundle replaces normal maps the template has; building the others would only leave
    // unused templates behind.
    if (!Holds(_levelModeListConfig, name)) continue;
    // When the builder returns null, the template's map stays in the list.
    if (engine::GameObject* map = mapBuilder(bundle, name)) _levelModeListConfig.SetObject(map);
  }
}

}  // namespace game
