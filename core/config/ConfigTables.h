#pragma once
// The seventeen table assets of the configuration bundle, each under its asset name, and their
// reading from and writing to a bundle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

namespace engine {
class AssetBundle;
class AssetBundleWriter;
}  // namespace engine

namespace game {

class ConfigTables {
 public:
  std::shared_ptr<LevelConfig> levelConfig = std::make_shared<LevelConfig>();
  std::shared_ptr<LevelConfig> levelConfigPro = std::make_shared<LevelConfig>();
  std::shared_ptr<EnemyConfig> enemyConfig = std::make_shared<EnemyConfig>();
  std::shared_ptr<TrapConfig> trapConfig = std::make_shared<TrapConfig>();
  std::shared_ptr<TrapConfig> trapConfigPro = std::make_shared<TrapConfig>();
  std::shared_ptr<ChestConfig> chestConfig = std::make_shared<ChestConfig>();
  std::shared_ptr<BatchConfig> batchConfig = std::make_shared<BatchConfig>();
  std::shared_ptr<WaveSelectConfig> waveSelectConfig = std::make_shared<WaveSelectConfig>();
  std::shared_ptr<TaskConfig> taskConfig = std::make_shared<TaskConfig>();
  std::shared_ptr<SpecialAwardConfig> specialAwardConfig = std::make_shared<SpecialAwardConfig>();
  std::shared_ptr<AdvertiseGiftConfig> advertiseGiftConfig =
      std::make_shared<AdvertiseGiftConfig>();
  std::shared_ptr<TrapSkillConfig> trapSkillConfig = std::make_shared<TrapSkillConfig>();
  std::shared_ptr<DayTaskConfig> dayTaskConfig = std::make_shared<DayTaskConfig>();
  std::shared_ptr<DeBuffConfig> deBuffConfig = std::make_shared<DeBuffConfig>();
  std::shared_ptr<SignInTaskConfig> signInTaskConfig = std::make_shared<SignInTaskConfig>();
  std::shared_ptr<LevelConfig> levelConfig_B = std::make_shared<LevelConfig>();
  std::shared_ptr<LevelConfig> levelConfig_C = std::make_shared<LevelConfig>();

  /// One table under its asset name.
  struct Entry {
    std::string_view assetName;
    AbstractConfig* table;
  };
  /// Return the seventeen tables in loading order.
  std::vector<Entry> Entries() const;
  /// Return the asset names in loading order.
  static std::vector<std::string_view> AssetNames();
  /// Return the table of an asset name, or nullptr.
  AbstractConfig* Find(std::string_view assetName) const;

  /// Add every table as a JSON entry named after its asset.
  void WriteTo(engine::AssetBundleWriter& writer) const;

  /// What reading a bundle found.
  struct ReadReport {
    std::vector<std::string> missing;  // assets the bundle lacks (those tables stay as they were)
    std::vector<std::string> errors;   // assets that did not read or parse
    /// True when every present asset parsed.
    bool ok() const { return errors.empty(); }
  };
  /// Read the tables from a bundle into fresh tables; a missing asset keeps the table of
  /// fallback. The tables of this object are replaced only when every present asset parses.
  ReadReport ReadFrom(const engine::AssetBundle& bundle, const ConfigTables& fallback);
};

}  // namespace game
