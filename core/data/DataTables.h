#pragma once
// The configuration tables the player-data managers read, as the configuration manager hands
// them over after loading (tests set their own). A table that was never set reads as an empty
// one, so a manager asked before loading, or after a failed load, finds no rows rather than
// crashing.
#include <memory>

#include "core/config/AdvertiseGiftConfig.h"
#include "core/config/DayTaskConfig.h"
#include "core/config/DeBuffConfig.h"
#include "core/config/LevelConfig.h"
#include "core/config/SignInTaskConfig.h"
#include "core/config/TaskConfig.h"
#include "core/config/TrapConfig.h"
#include "core/config/TrapSkillConfig.h"

namespace game {

class DataTables {
 public:
  /// The normal, hard and endless level table.
  const LevelConfig& levelConfig() const { return Or(levelConfig_); }
  /// The special level table.
  const LevelConfig& levelConfigPro() const { return Or(levelConfigPro_); }
  const TrapConfig& trapConfig() const { return Or(trapConfig_); }
  const DeBuffConfig& deBuffConfig() const { return Or(deBuffConfig_); }
  const TrapSkillConfig& trapSkillConfig() const { return Or(trapSkillConfig_); }
  const TaskConfig& taskConfig() const { return Or(taskConfig_); }
  const DayTaskConfig& dayTaskConfig() const { return Or(dayTaskConfig_); }
  const SignInTaskConfig& signInTaskConfig() const { return Or(signInTaskConfig_); }
  const AdvertiseGiftConfig& advertiseGiftConfig() const { return Or(advertiseGiftConfig_); }

  /// Hand over the tables in use (shared with their owner; null leaves an empty table).
  void SetLevelConfig(std::shared_ptr<const LevelConfig> t) { levelConfig_ = std::move(t); }
  void SetLevelConfigPro(std::shared_ptr<const LevelConfig> t) { levelConfigPro_ = std::move(t); }
  void SetTrapConfig(std::shared_ptr<const TrapConfig> t) { trapConfig_ = std::move(t); }
  void SetDeBuffConfig(std::shared_ptr<const DeBuffConfig> t) { deBuffConfig_ = std::move(t); }
  void SetTrapSkillConfig(std::shared_ptr<const TrapSkillConfig> t) {
    trapSkillConfig_ = std::move(t);
  }
  void SetTaskConfig(std::shared_ptr<const TaskConfig> t) { taskConfig_ = std::move(t); }
  void SetDayTaskConfig(std::shared_ptr<const DayTaskConfig> t) { dayTaskConfig_ = std::move(t); }
  void SetSignInTaskConfig(std::shared_ptr<const SignInTaskConfig> t) {
    signInTaskConfig_ = std::move(t);
  }
  void SetAdvertiseGiftConfig(std::shared_ptr<const AdvertiseGiftConfig> t) {
    advertiseGiftConfig_ = std::move(t);
  }

 private:
  template <class T>
  static const T& Or(const std::shared_ptr<const T>& t) {
    static const T empty{};
    return t ? *t : empty;
  }

  std::shared_ptr<const LevelConfig> levelConfig_;
  std::shared_ptr<const LevelConfig> levelConfigPro_;
  std::shared_ptr<const TrapConfig> trapConfig_;
  std::shared_ptr<const DeBuffConfig> deBuffConfig_;
  std::shared_ptr<const TrapSkillConfig> trapSkillConfig_;
  std::shared_ptr<const TaskConfig> taskConfig_;
  std::shared_ptr<const DayTaskConfig> dayTaskConfig_;
  std::shared_ptr<const SignInTaskConfig> signInTaskConfig_;
  std::shared_ptr<const AdvertiseGiftConfig> advertiseGiftConfig_;
};

}  // namespace game
