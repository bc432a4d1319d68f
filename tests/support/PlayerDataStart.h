#pragma once
// What the game scene's start does with the player data: every manager is made, in the order the
// start-up touches them, and the new-day sign-in time is recorded.
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/EnemyDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/ShopMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "engine/World.h"

namespace game::test {

inline void StartPlayerData(engine::World& world) {
  world.Get<LevelDataMgr>();
  world.Get<CardDataMgr>();
  world.Get<CurrencyMgr>();
  world.Get<TaskDataMgr>();
  world.Get<NewTaskDataMgr>();
  world.Get<TrapSkillDataMgr>();
  world.Get<EnemyDataMgr>();
  world.Get<DateTimeMgr>().RecordNewSignInTime();
  world.Get<PowMgr>();
  world.Get<ShopMgr>();
  world.Get<AdvertiseGiftMgr>();
}

}  // namespace game::test
