#pragma once
// Small configuration tables for the player-data tests, with numbers chosen so each rule shows.
//
// Levels (normal table): mode 1 ids 1..12 (chapter 1 = ids 1..6, chapter 2 = ids 7..12); id 10 is
// a Boss level and id 12 a Gold level, the rest Normal; house 1000 hp; level 5 has box revise 1.5
// (others 1); level 2 unlocks trap 10103, level 8 trap 10201. Mode 2 ids 13..16 (modelId 1..4,
// chapter 1); id 13 needs normal level 6 passed.
// Special table: ids 101..103, chapter 1 stages 1..3, opened by normal levels 3, 4, 5.
// Traps: 10101, 10102 white (3 levels: shards 10/20/30, gold 100/200/300, compensation 5),
// 10103 blue (2 levels), 10201 purple (2 levels), 10001 special (1 level), 10301 orange (1).
// Debuffs: Low 1 (kind 101, tab 1), 2 (102, tab 2), 3 (103, tab 1); Middle 11 (104, tab 3),
// 12 (105, tab 4); High 21 (201, tab 5), 22 (204, tab 6), 23 (202, tab 7).
// Skills: 102 three Green levels, 103 two Blue levels, 301 one Purple level.
// Tasks: TrapCardNum Add (3, 5), SignInDay Add (1, 7), KillEnemy Add (10), VedioNum Count (5),
// PassLevel (2, 12), PerfectPassLevel (3).
// Day tasks: one row per star 1..5 and award type, id = type * 100 + star * 10 (gold base 25,
// diamond 5, 3600 s), and a second gold star-1 row 111.
// Sign-in: days 1..7; day 2 unlocks 10103, day 5 unlocks 10201 (and a 0).
// Ad gifts: PassLevel rows from level 2 and from level 5; Gold row from level 1.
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
class DataTables;
}

namespace game::test {

struct SampleTables {
  SampleTables();
  /// Hand every table to the world's data tables.
  void InstallInto(DataTables& t) const;

  std::shared_ptr<LevelConfig> levels = std::make_shared<LevelConfig>();
  std::shared_ptr<LevelConfig> specials = std::make_shared<LevelConfig>();
  std::shared_ptr<TrapConfig> traps = std::make_shared<TrapConfig>();
  std::shared_ptr<DeBuffConfig> debuffs = std::make_shared<DeBuffConfig>();
  std::shared_ptr<TrapSkillConfig> skills = std::make_shared<TrapSkillConfig>();
  std::shared_ptr<TaskConfig> tasks = std::make_shared<TaskConfig>();
  std::shared_ptr<DayTaskConfig> dayTasks = std::make_shared<DayTaskConfig>();
  std::shared_ptr<SignInTaskConfig> signIn = std::make_shared<SignInTaskConfig>();
  std::shared_ptr<AdvertiseGiftConfig> gifts = std::make_shared<AdvertiseGiftConfig>();
};

}  // namespace game::test
