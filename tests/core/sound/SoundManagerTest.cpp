// The three sound switches: stored as 1 or 0, absent = on, and read back by the next start.
#include <gtest/gtest.h>

#include "core/sound/VibrateSys.h"
#include "engine/Platform.h"
#include "tests/core/sound/SoundTestWorld.h"

namespace game::soundtest {
namespace {

TEST(SoundManagerTest, FreshStoreHasEverySwitchOn) {
  engine::World w;
  SoundManager& m = w.Get<SoundManager>();
  EXPECT_TRUE(m.GetCurBgMusicState());
  EXPECT_TRUE(m.GetCurVoiceState());
  EXPECT_TRUE(m.GetCurVibrateState());
  // An absent key has to stay absent after the getters ran; otherwise a mere read would turn the
  // default into a stored choice.
  EXPECT_FALSE(w.settings().HasKey(SoundManager::Key_BGMusicStatus)) << "reading writes nothing";
}

TEST(SoundManagerTest, StoredValueReadsAsOnUnlessZero) {
  struct Case {
    int stored;
    bool on;
  };
  // 2 and -1 lie outside what the switches write themselves and cover the rule that only 0 means
  // off.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
    engine::World w;
    // Written before the first Get<SoundManager>(), so the manager meets the value as if it came
    // from an earlier run.
    w.settings().SetInt(SoundManager::Key_SoundEffectStatus, c.stored);
    EXPECT_EQ(w.Get<SoundManager>().GetSoundEffectStatus(), c.on) << c.stored;
  }
}

TEST(SoundManagerTest, EachFlipIsStoredAndSurvivesARestart) {
  // Declared outside both worlds, which reach it through SharedStore wrappers; it has to outlive
  // them so that the second can read what the first wrote.
  auto store = engine::MakeMemorySettingsStore();
  int refreshes = 0;
  {
    engine::World w;
    w.SetSettings(std::make_unique<SharedStore>(*store));
    SoundManager& m = w.Get<SoundManager>();
    m.OnSoundRefreshAction.Add([&] { ++refreshes; });
    // Without an argument each setter flips its switch, here from the default on to off.
    m.SetBgMusicStatus();
    m.SetSoundEffectStatus();
    m.SetVibrateStatus();
  }
  EXPECT_EQ(refreshes, 2) << "vibration raises no refresh";
  // The fallback of -1 tells a stored 0 from a key that was not written at all.
  EXPECT_EQ(store->GetInt(SoundManager::Key_BGMusicStatus, -1), 0);
  EXPECT_EQ(store->GetInt(SoundManager::Key_SoundEffectStatus, -1), 0);
  EXPECT_EQ(store->GetInt(SoundManager::Key_VibrateStatus, -1), 0);

  engine::World again;
  again.SetSettings(std::make_unique<SharedStore>(*store));
  SoundManager& m = again.Get<SoundManager>();
  EXPECT_FALSE(m.GetBgMusicStatus());
  EXPECT_FALSE(m.GetSoundEffectStatus());
  EXPECT_FALSE(m.GetVibrateStatus());
  // With an argument the setter takes that value; the vibration call after it flips off back to
  // on. Both must end up stored as 1.
  m.SetBgMusicStatus(true);
  m.SetVibrateStatus();
  EXPECT_EQ(store->GetInt(SoundManager::Key_BGMusicStatus, -1), 1);
  EXPECT_EQ(store->GetInt(SoundManager::Key_VibrateStatus, -1), 1);
}

TEST(SoundManagerTest, SoundServiceFollowsTheStoredSwitchesAtStart) {
  auto store = engine::MakeMemorySettingsStore();
  // Has to happen before SoundWorld is built, since the service takes over the switch when it
  // starts.
  store->SetInt(SoundManager::Key_SoundEffectStatus, 0);
  SoundWorld g(*store);
  EXPECT_FALSE(g.sys->isOppenState);
  g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(g.sys->PlayingCount(), 0);
  // The flip reaches the running service, so the same request that was dropped above now plays.
  g.switches().SetSoundEffectStatus();
  g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(g.sys->PlayingCount(), 1);
}

TEST(VibrateSysTest, VibratesOnlyWhileTheSwitchIsOn) {
  engine::World w;
  // Records vibration requests in place of a device; phone must stay in scope while the requests
  // are read.
  auto phone = engine::Platform::InstallScripted(w);
  auto* vib = w.CreateObject("VibrateSys")->AddComponent<VibrateSys>();
  EXPECT_EQ(VibrateSys::Instance(), vib);
  vib->PlayVibrate();
  ASSERT_EQ(phone.vibration.requests.size(), 1u);
  EXPECT_EQ(phone.vibration.requests[0].amplitude, engine::Vibration::kDefaultAmplitude);
  EXPECT_GT(phone.vibration.requests[0].milliseconds, 0);
  // Flips the switch to off. The next call then leaves the list at one request, so the switch is
  // consulted on each call and not just at creation.
  w.Get<SoundManager>().SetVibrateStatus();
  vib->PlayVibrate();
  EXPECT_EQ(phone.vibration.requests.size(), 1u);
}

}  // namespace
}  // namespace game::soundtest
