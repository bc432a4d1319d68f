#pragma once
// A world with a sound service built from a small table made in the test, stepped at 1/32 s.
// The settings store belongs to the test, so a second world on it is the game started again.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/sound/SoundSys.h"
#include "engine/AudioClipLibrary.h"
#include "engine/AudioSystem.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "tests/support/SharedSettings.h"

namespace game::soundtest {

using test::SharedStore;

constexpr double kDt = 1.0 / 32.0;


/// One row of a test table: kind, type, clip, length, loop, alone, volume, pitch.
struct Row {
  std::string kind;
  int type;
  std::string clip;
  float length;
  bool loop = false;
  bool alone = false;
  float volume = 1.0f;
  float pitch = 1.0f;
};

/// Return the table cells of rows (names filled in from the type numbers).
inline TableData Cells(const std::vector<Row>& rows) {
  TableData data;
  for (const Row& r : rows) {
    std::string name = r.kind == "music"
                           ? std::string(BgMusicTypeName(static_cast<BgMusicType>(r.type)))
                           : std::string(SoundTypeName(static_cast<SoundType>(r.type)));
    data.push_back({r.kind, std::to_string(r.type), name, r.clip, std::to_string(r.length),
                    r.loop ? "1" : "0", r.alone ? "1" : "0", std::to_string(r.volume), "0",
                    std::to_string(r.pitch)});
  }
  return data;
}

/// The default rows: a short click, a long hit, a looping furnace, two music pieces.
inline std::vector<Row> DefaultRows() {
  return {
      {"sound", static_cast<int>(SoundType::CommonButton), "click", 0.25f},
      {"sound", static_cast<int>(SoundType::EnemyDie), "die", 1.0f, false, false, 0.5f},
      {"sound", static_cast<int>(SoundType::Furnace_Ing), "furnace", 2.0f, true, true},
      {"music", static_cast<int>(BgMusicType::main), "bgm_main", 60.0f, false, false, 0.6f},
      {"music", static_cast<int>(BgMusicType::play_1), "bgm_play_1", 40.0f},
  };
}

class SoundWorld {
 public:
  explicit SoundWorld(engine::SettingsStore& store, const std::vector<Row>& rows = DefaultRows(),
                      int poolSize = 2) {
    world.SetSettings(std::make_unique<SharedStore>(store));
    ImportResult result;
    table = SoundClipTable::Import(Cells(rows), world.Get<engine::AudioClipLibrary>(), result);
    EXPECT_TRUE(result.ok());
    sys = &SoundSceneBuilder::Build(world, table, poolSize);
  }

  /// Step frames for seconds of real time.
  void Run(double seconds) { world.Advance(seconds, kDt); }
  engine::AudioSource& music() { return *sys->_bgAudioSource; }
  engine::AudioSystem& audio() { return world.Get<engine::AudioSystem>(); }
  SoundManager& switches() { return world.Get<SoundManager>(); }

  engine::World world;
  SoundClipTable table;
  SoundSys* sys = nullptr;
};

}  // namespace game::soundtest
