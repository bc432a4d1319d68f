#pragma once
// A game that can be restarted: the settings store and the wall clock outlive the world, so
// building a new world on them is what a player sees after closing and reopening the game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/EnemyDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/ShopMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "tests/core/data/SampleTables.h"
#include "tests/support/PlayerDataStart.h"
#include "tests/support/SharedSettings.h"

namespace game::test {



/// Captures the log lines written while it lives (debug lines switched on).
class LogCapture {
 public:
  LogCapture() {
    wasDebug_ = engine::Log::IsDebug();
    engine::Log::SetDebug(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() {
    engine::Log::SetSink({});
    engine::Log::SetDebug(wasDebug_);
  }
  /// True when some line contains text.
  bool Has(std::string_view text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  bool wasDebug_ = false;
};

/// Base fixture: a store, a clock (1 March 2026, 10:00) and the sample tables; Start() builds a
/// world on them, Restart() closes it and builds the next.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { world.reset(); }

  /// Build a fresh world on the same store, clock and tables, with a seeded random source.
  void Start(uint64_t seed = 7) {
    world.reset();
    world = std::make_unique<engine::World>();
    world->SetSettings(std::make_unique<SharedStore>(store, &writeBudget));
    world->SetClock(std::make_unique<SharedClock>(clock));
    world->random().Seed(seed);
    tables.InstallInto(world->Get<DataTables>());
  }
  /// Close the game and start it again.
  void Restart(uint64_t seed = 7) { Start(seed); }

  /// Do what the game scene's start does with the player data: every manager is made (in the
  /// order the start-up touches them) and the new-day check runs.
  void StartGameScene() {
    StartPlayerData(*world);
  }

  /// Start the game on a fresh install and play: levels 1-3 won, cards, currencies, tasks, day
  /// tasks, sign-in, new-day tasks, a skill, enemies met, stamina spent, shop, an ad gift.
  void PlayFirstDay() {
    StartGameScene();
    auto& levels = world->Get<LevelDataMgr>();
    levels.AddLevel(850);   // 1 passed, 2 current
    levels.AddLevel(1000);  // 2 passed, 3 current
    levels.RecordUsedLevel(1);
    levels.RecordUsedLevel(2);
    levels.RecordLevelAward(2);
    levels.PassLevelPro(101, 2);
    levels.SetStarNumData(1, 3);
    levels.AddEndlessRank();
    auto& cards = world->Get<CardDataMgr>();
    cards.AddCardNum(10103, 7);  // a new card
    cards.AddCardNum(10101, 15);
    cards.CardLevUp(10101);  // level 2, 5 shards
    cards.SetSelectCardList({10102, 10103});
    auto& money = world->Get<CurrencyMgr>();
    money.AddCurrency(CurrencyType::Gold, 70, 207);
    money.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Diamond, 4);
    auto& tasks = world->Get<TaskDataMgr>();
    tasks.TaskDataRecord(TaskType::KillEnemy, 4);
    tasks.GetTaskAward(TaskType::TrapCardNum, 3);
    tasks.GetDayTaskData(1, clock.Now());
    tasks.StartTaskById(1, clock.Now());
    tasks.GetDayTaskData(2, clock.Now());
    tasks.GetSignInAward(1, clock.Now());
    auto& newTasks = world->Get<NewTaskDataMgr>();
    newTasks.RecordNewTask(2, 5);  // not counted: level 3 is not passed yet
    levels.SelectLevel(3, false);
    levels.AddLevel(900);
    newTasks.RecordNewTask(2, 20);
    newTasks.GetUnitTastAward(2);
    world->Get<TrapSkillDataMgr>().TrapSkillLevelUp(TrapSkillEnum::GroundMastery);
    world->Get<TrapSkillDataMgr>().GetRandomSkillQuality();
    world->Get<EnemyDataMgr>().AddEnemy(3);
    world->Get<EnemyDataMgr>().AddEnemy(1);
    world->Get<DateTimeMgr>().SpendPowRecordNum(0);
    world->Get<DateTimeMgr>().SetCouponVideoNumber(1);
    world->Get<PowMgr>().expendPow(5);
    world->Get<ShopMgr>().BuyTrap(2);
    world->Get<ShopMgr>().SpendSuparBoxNum();
    auto& gifts = world->Get<AdvertiseGiftMgr>();
    gifts.SetGiftById(AdvertiseGiftEnum::Gold, 300);
    gifts.SetChallengeNumber_Free(4);
    gifts.SetLevelDefeatedNumber(2);
  }

  /// Every settings key the player-data managers own (and the A/B group of the analytics).
  static const std::vector<std::string>& AllKeys() {
    static const std::vector<std::string> keys = {
        "Key_Wickmere_LevelData", "Key_Wickmere_UsedLevel", "Key_Wickmere_LevelAwardData",
        "Key_Wickmere_LevelDataPro", "Key_Wickmere_SpecialStarData",
        "Key_Wickmere_EndlessLevelData", "Key_CardStatus", "Key_Wickmere_NewCard",
        "Key_Wickmere_SelectCard", "Key_Common_Currency", "Key_Wickmere_OtherCurrencyData",
        "Key_Wickmere_TaskData", "Key_Wickmere_DayTaskData", "Key_Wickmere_DayTaskIdListData",
        "Key_Wickmere_SignInTaskData", "Key_Wickmere_SignInTimeData",
        "Key_Wickmere_NewDayTimeData", "Key_Wickmere_NewDayTaskData",
        "Key_Wickmere_TrapSkillData22", "Key_Wickmere_TrapSkillData333",
        "Key_Wickmere_EnemyData", "Key_Wickmere_DateTimeData", "Key_Wickmere_GoldDlgTimeData",
        "Key_Wickmere_PowerRecordData", "Key_Wickmere_CouponVideoNumber", "Pow", "PowStartTime",
        "Key_Brookvane_VedioTimesData", "Key_Brookvane_VedioDateTimeData",
        "Key_Wickmere_ShopData", "Key_Wickmere_AdvertiseGiftData",
        "Key_Wickmere_AdvertiseGiftOtherData", "Key_Wickmere_ABTestId"};
    return keys;
  }
  /// Return every owned key's stored value ("int:" or "text:" prefixed, or "<absent>").
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& k : AllKeys()) {
      if (!store.HasKey(k)) out[k] = "<absent>";
      else if (store.GetString(k, "\x01") != "\x01") out[k] = "text:" + store.GetString(k);
      else out[k] = "int:" + std::to_string(store.GetInt(k));
    }
    return out;
  }

  /// Return the text stored at key ("<absent>" when absent).
  std::string Text(std::string_view key) const {
    return store.HasKey(key) ? store.GetString(key, "<not text>") : "<absent>";
  }
  /// Set the clock.
  void At(int y, int mo, int d, int h = 10, int mi = 0, int s = 0) {
    clock.Set(engine::DateTime{y, mo, d, h, mi, s});
  }

  engine::MemorySettingsStore store;
  /// Writes the next world keeps (negative: all); see SharedStore.
  int writeBudget = -1;
  engine::ManualClock clock{engine::DateTime{2026, 3, 1, 10, 0, 0}};
  SampleTables tables;
  std::unique_ptr<engine::World> world;
};

}  // namespace game::test
