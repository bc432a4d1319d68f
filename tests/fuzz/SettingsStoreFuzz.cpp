// The player-data texts of the settings store: a fuzzed value under each of a fuzzed set of
// keys, then every manager loaded on it as the game scene's start does, a little play, and the
// game closed. Nothing may crash, and the repaired store must read back clean: a second start on
// it logs no repair of any key.
//
// Input: parts split by fuzz::kPartSeparator; each part's first byte picks the key (its top bit
// stores the rest as an int instead of a text), the rest is the value.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigTables.h"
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
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/PlayerDataStart.h"
#include "tests/support/SharedSettings.h"

namespace {

using namespace game;
using game::test::SharedClock;
using game::test::SharedStore;

// Every key the player-data managers own.
const char* const kKeys[] = {
    "Key_Wickmere_LevelData", "Key_Wickmere_UsedLevel", "Key_Wickmere_LevelAwardData",
    "Key_Wickmere_LevelDataPro", "Key_Wickmere_SpecialStarData", "Key_Wickmere_EndlessLevelData",
    "Key_CardStatus", "Key_Wickmere_NewCard", "Key_Wickmere_SelectCard", "Key_Common_Currency",
    "Key_Wickmere_OtherCurrencyData", "Key_Wickmere_TaskData", "Key_Wickmere_DayTaskData",
    "Key_Wickmere_DayTaskIdListData", "Key_Wickmere_SignInTaskData",
    "Key_Wickmere_SignInTimeData", "Key_Wickmere_NewDayTimeData", "Key_Wickmere_NewDayTaskData",
    "Key_Wickmere_TrapSkillData22", "Key_Wickmere_TrapSkillData333", "Key_Wickmere_EnemyData",
    "Key_Wickmere_DateTimeData", "Key_Wickmere_GoldDlgTimeData", "Key_Wickmere_PowerRecordData",
    "Key_Wickmere_CouponVideoNumber", "Pow", "PowStartTime", "Key_Brookvane_VedioTimesData",
    "Key_Brookvane_VedioDateTimeData", "Key_Wickmere_ShopData", "Key_Wickmere_AdvertiseGiftData",
    "Key_Wickmere_AdvertiseGiftOtherData", "Key_Wickmere_ABTestId"};
constexpr size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);



std::unique_ptr<engine::World> Start(engine::SettingsStore& store, const engine::ManualClock& clock) {
  auto world = std::make_unique<engine::World>();
  world->SetSettings(std::make_unique<SharedStore>(store));
  world->SetClock(std::make_unique<SharedClock>(clock));
  world->random().Seed(7);
  const ConfigTables& t = fuzz::ShippedTables();
  auto& tables = world->Get<DataTables>();
  tables.SetLevelConfig(t.levelConfig);
  tables.SetLevelConfigPro(t.levelConfigPro);
  tables.SetTrapConfig(t.trapConfig);
  tables.SetDeBuffConfig(t.deBuffConfig);
  tables.SetTrapSkillConfig(t.trapSkillConfig);
  tables.SetTaskConfig(t.taskConfig);
  tables.SetDayTaskConfig(t.dayTaskConfig);
  tables.SetSignInTaskConfig(t.signInTaskConfig);
  tables.SetAdvertiseGiftConfig(t.advertiseGiftConfig);
  test::StartPlayerData(*world);
  return world;
}

// A little play on whatever loaded: each manager writes its texts back.
void Play(engine::World& w, const engine::ManualClock& clock) {
  auto& levels = w.Get<LevelDataMgr>();
  levels.AddLevel(850);
  levels.RecordUsedLevel(levels.GetCurLevel());
  levels.AddEndlessRank();
  w.Get<CardDataMgr>().AddCardNum(10101, 3);
  w.Get<CurrencyMgr>().AddCurrency(CurrencyType::Gold, 70, 207);
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::KillEnemy, 2);
  w.Get<TaskDataMgr>().GetDayTaskData(1, clock.Now());
  w.Get<NewTaskDataMgr>().RecordNewTask(2, 5);
  w.Get<TrapSkillDataMgr>().GetRandomSkillQuality();
  w.Get<EnemyDataMgr>().AddEnemy(1);
  w.Get<PowMgr>().expendPow(5);
  w.Get<ShopMgr>().BuyTrap(2);
  w.Get<AdvertiseGiftMgr>().SetChallengeNumber_Free(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    fuzz::SilenceLog();
    return true;
  }();
  (void)quiet;
  engine::MemorySettingsStore store;
  for (const std::string& part : fuzz::SplitParts(data, size, 12)) {
    if (part.empty()) continue;
    const auto pick = static_cast<unsigned char>(part[0]);
    const char* key = kKeys[(pick & 0x7f) % kKeyCount];
    std::string value = part.substr(1);
    if (pick & 0x80) {
      std::int32_t v = 0;
      std::memcpy(&v, value.data(), value.size() < 4 ? value.size() : 4);
      store.SetInt(key, v);
    } else {
      store.SetString(key, value);
    }
  }
  engine::ManualClock clock({2026, 3, 1, 10, 0, 0});
  {
    auto world = Start(store, clock);
    Play(*world, clock);
  }
  clock.Advance(3600);
  // The second start reads only what the game itself wrote or repaired.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view msg) {
    if (level != engine::LogLevel::Warning && level != engine::LogLevel::Error) return;
    for (const char* k : kKeys)
      if (msg.starts_with(std::string(k) + ": ")) {
        fuzz::Fail("the repaired store still needs a repair: " + std::string(msg));
      }
  });
  { auto world = Start(store, clock); }
  fuzz::SilenceLog();
  return 0;
}
