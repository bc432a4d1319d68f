#pragma once
// The one holder of every configuration table. At start-up it reads the download server's
// version file, downloads the bundles of the server's manifest into the persistent-data folder
// when the announced version differs from the stored one, loads the configuration bundle and the
// level-map bundle from that folder, and reports to the loading scene through a callback. The
// built-in template (the resources folder's configuration bundle) holds a complete set of tables,
// so the game starts without a network.
//
// Beyond a plain port of the download, these faults are mended: bundle names from the manifest
// must be plain file names; every request has a limit on time without progress; a write error
// is a failed download; a body that is not a bundle is never stored; files are written to a
// temporary name and renamed; a failed manifest (or one that lists nothing readable) keeps the
// downloaded files and copies a built-in one only where none exists; the version is parsed as
// an integer; the new version is withheld when the configuration or level-map bundle of the
// manifest was not stored or does not load, so the next start tries again; and a level-map
// bundle holding an entry that is not a sound map is not used at all (the template maps stay),
// as a configuration bundle with a damaged table is not.
//
// The template's picture lists (card, enemy, skill and wave-choice pictures) come from the
// resources folder's picture file (PictureLists); downloads never change them.
//
// The template maps are the built-in level-map bundle of the resources folder; a loaded bundle
// replaces the normal maps of the same name and adds none.
//
// A scene singleton: Instance(world) creates the object "ConfigAssetsMgr", kept across scene
// loads.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigTables.h"
#include "core/config/ModeListConfigs.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class AssetBundle;
class World;
}  // namespace engine

namespace game {

class ConfigAssetsMgr : public engine::Behaviour<ConfigAssetsMgr> {
 public:
  /// The name of the singleton's scene object.
  static constexpr const char* kObjectName = "ConfigAssetsMgr";
  /// The persisted key of the version whose bundles were last downloaded.
  static constexpr const char* Key_Wickmere_VersionId = "Key_Wickmere_VersionId";
  /// The analytics name of the manifest download.
  static constexpr const char* kManifestRecordName = "Android.manifest";

  /// The loading scene's callback: a message text and whether the work is over.
  using LoadCallback = std::function<void(const std::string& text, bool isEnter)>;
  /// Where a bundle download is reported (name, whole seconds, result code).
  using RecordSink = std::function<void(const std::string& name, int seconds, int result)>;
  /// Builds a level-map object from a level-map bundle entry (nullptr: not a map).
  using MapBuilder =
      std::function<engine::GameObject*(const engine::AssetBundle&, const std::string&)>;

  /// Return the manager of the current world, creating it on first use.
  static ConfigAssetsMgr& Instance();
  /// Return the manager of world, creating it on first use (the creation step runs at once).
  static ConfigAssetsMgr& Instance(engine::World& world);
  /// Return the manager of world if it exists (never creates it).
  static ConfigAssetsMgr* Find(engine::World& world);

  // ---- the tables in use (read by all other code) ----
  std::shared_ptr<LevelConfig> _levelConfig;
  LevelModeListConfig _levelModeListConfig;
  std::shared_ptr<LevelConfig> _levelConfigPro;
  LevelModeListConfig _levelModeListConfigPro;
  std::shared_ptr<EnemyConfig> _enemyConfig;
  EnemyModeListConfig _enemyModeListConfig;
  EnemySpriteListConfig _enemySpriteListConfig;
  EnemyNewSpriteListConfig _enemyNewSpriteListConfig;
  std::shared_ptr<TrapConfig> _trapConfig;
  std::shared_ptr<TrapConfig> _trapConfigPro;
  TrapCardSpriteListConfig _trapCardSpriteListConfig;
  TrapModeListConfig _trapModeListConfig;
  std::shared_ptr<ChestConfig> _chestConfig;
  std::shared_ptr<BatchConfig> _batchConfig;
  std::shared_ptr<WaveSelectConfig> _waveSelectConfig;
  WaveSelectListConfig _waveSelectListConfig;
  std::shared_ptr<TaskConfig> _taskConfig;
  std::shared_ptr<SpecialAwardConfig> _specialAwardConfig;
  std::shared_ptr<AdvertiseGiftConfig> _advertiseGiftConfig;
  std::shared_ptr<TrapSkillConfig> _trapSkillConfig;
  TrapSkillSpriteListConfig _trapSkillSpriteListConfig;
  std::shared_ptr<DayTaskConfig> _dayTaskConfig;
  std::shared_ptr<DeBuffConfig> _deBuffConfig;
  std::shared_ptr<SignInTaskConfig> _signInTaskConfig;
  std::shared_ptr<LevelConfig> levelConfig_A;
  std::shared_ptr<LevelConfig> levelConfig_B;
  std::shared_ptr<LevelConfig> levelConfig_C;
  /// The configuration version in use (written into every analytics record).
  int versionId = 1000;
  /// The loading scene's callback.
  LoadCallback loadCb;

  // ---- settings ----
  /// The download server's root address, e.g. "http://127.0.0.1:8710".
  std::string serverUrl = "http://127.0.0.1:8710";
  /// A request that receives nothing for this long fails (a moving download never does).
  double noProgressSeconds = 15.0;
  /// Where bundle downloads are reported; the analytics service unless replaced.
  RecordSink recordSink;
  /// Turns a level-map bundle entry into a map object; the map library's builder unless
  /// replaced.
  MapBuilder mapBuilder;

  /// Start the work: version check, download when the version differs, load, final message.
  /// Later calls are ignored, so the final message comes once.
  void LoadAssets(LoadCallback cb);
  /// True once the final message was sent.
  bool finished() const { return finished_; }
  /// True when name can be a file of the persistent-data folder: letters, digits, ".", "_"
  /// and "-", not empty, not "." or "..", at most 128 characters.
  static bool IsPlainBundleName(std::string_view name);

 protected:
  void Awake() override;

 private:
  struct DownloadState {
    bool configWritten = false;  // the manifest's configuration bundle was stored
    bool levelWritten = false;   // the manifest's level-map bundle was stored
    bool configListed = false;
    bool levelListed = false;
    bool manifestOk = false;
  };
  struct LoadState {
    bool configLoaded = false;
    bool levelLoaded = false;
  };

  engine::Routine VersionCkeck();
  engine::Routine WebRequestLoadAssets(int version, DownloadState* state);
  engine::Routine DownloadFile(std::string url, std::string name, bool* written);
  engine::Routine LocalToPersistentDataPath(std::string assetName, bool onlyWhenMissing);
  engine::Routine LocalLoadAsset(LoadState* state);

  void UseLevelBundle(const engine::AssetBundle& bundle);
  /// Fill the five picture lists from the template's picture file (PictureLists).
  void LoadPictureLists();
  void Report(const std::string& name, int seconds, int result);
  void Message(const std::string& text, bool isEnter);
  void SetTables(const ConfigTables& tables);
  ConfigTables CurrentTables() const;
  void PublishTables();
  std::string PersistentPath(std::string_view name) const;
  std::string BuiltInUrl(std::string_view name) const;
  double Now() const;

  ConfigTables template_;  // the built-in template's tables
  // The bytes the template tables and maps were read from, while the tables and maps in use are
  // still those: a first start copies the same bundles to the data folder, and reading them
  // again would only build the same tables and maps a second time.
  std::optional<std::vector<std::uint8_t>> templateConfigBytes_, templateLevelBytes_;
  std::vector<std::string> templateMissing_;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace game
