// The sound service: what plays on which source, loops, stops, and the pool that grows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/core/sound/SoundTestWorld.h"

namespace game::soundtest {
namespace {

// Clip names in the order of the source list. The null check comes first because the entries are
// references to components that may be gone.
std::vector<std::string> Playing(const SoundSys& sys) {
  std::vector<std::string> out;
  for (const auto& s : sys.listAudioSource)
    if (s && s->isPlaying()) out.push_back(s->clipName());
  return out;
}

// Gives the first match, or null when the clip is not playing; a clip playing on two sources is
// found once.
engine::AudioSource* SourcePlaying(const SoundSys& sys, const std::string& clip) {
  for (const auto& s : sys.listAudioSource)
    if (s && s->isPlaying() && s->clipName() == clip) return s.Get();
  return nullptr;
}

class SoundSysTest : public ::testing::Test {
 protected:
  // Belongs to the fixture so that it outlives the SoundWorld each test builds on top of it.
  std::unique_ptr<engine::SettingsStore> store = engine::MakeMemorySettingsStore();
};

TEST_F(SoundSysTest, EffectPlaysItsRowOnAPooledSourceAndEndsAfterItsLength) {
  SoundWorld g(*store);
  g.sys->PlaySoundByType(SoundType::EnemyDie);
  engine::AudioSource* s = SourcePlaying(*g.sys, "die");
  ASSERT_NE(s, nullptr);
  // Pooled sources sit on the service's own object; the music source does not.
  EXPECT_EQ(s->gameObject(), g.sys->gameObject());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  EXPECT_FALSE(s->loop());
  EXPECT_EQ(g.audio().CountStarts("die"), 1);
  g.Run(0.96875);  // 31 frames: still short of the clip's 1 s
  EXPECT_TRUE(s->isPlaying());
  // Two more frames bring the time to 33/32 s, just past the clip's end, which frees the source
  // for reuse.
  g.Run(2 * kDt);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundSysTest, PoolGrowsWhenEveryTypeIsBusyAndNeverShrinks) {
  // The last argument sets the number of sources at the start, so the third simultaneous effect is
  // the first that needs a new one.
  SoundWorld g(*store, DefaultRows(), 2);
  ASSERT_EQ(g.sys->listAudioSource.size(), 2u);
  g.sys->PlaySoundByType(SoundType::EnemyDie);
  g.sys->PlaySoundByType(SoundType::EnemyDie);
  g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(g.sys->listAudioSource.size(), 3u);
  // The added source is a component on the same object, and the list and the components stay in
  // step.
  EXPECT_EQ(g.sys->gameObject()->GetComponents<engine::AudioSource>().size(), 3u);
  EXPECT_EQ(g.sys->PlayingCount(), 3);

  g.Run(2.0);  // all ended
  EXPECT_EQ(g.sys->PlayingCount(), 0);
  for (int i = 0; i < 3; ++i) g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(g.sys->listAudioSource.size(), 3u) << "idle sources are reused";
  // All three sources are busy again with the calls just made, so this fourth one grows the pool.
  g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(g.sys->listAudioSource.size(), 4u);
}

TEST_F(SoundSysTest, EffectsOffPlaysNothingButStopStillStopsALoop) {
  SoundWorld g(*store);
  g.sys->PlaySoundByType(SoundType::Furnace_Ing);
  ASSERT_NE(SourcePlaying(*g.sys, "furnace"), nullptr);
  EXPECT_TRUE(SourcePlaying(*g.sys, "furnace")->loop());
  g.Run(5.0);
  EXPECT_NE(SourcePlaying(*g.sys, "furnace"), nullptr) << "a loop plays until stopped";

  // Turning effects off blocks new ones but leaves the running loop alone, which is why the stop
  // below still has work to do.
  g.switches().SetSoundEffectStatus();
  EXPECT_FALSE(g.sys->isOppenState);
  g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(g.audio().CountStarts("click"), 0);
  // Stopping must not depend on the switch, or a loop started earlier could not be ended while
  // effects are off.
  g.sys->StopSoundByType(SoundType::Furnace_Ing);
  EXPECT_TRUE(Playing(*g.sys).empty());
}

TEST_F(SoundSysTest, AloneEffectAskedTwiceIsHeardOnceUntilItEnds) {
  SoundWorld g(*store);
  g.sys->PlaySoundByType(SoundType::Furnace_Ing);
  // The furnace row is marked alone: while its clip plays, a further request is dropped and does
  // not restart it.
  g.sys->PlaySoundByType(SoundType::Furnace_Ing);
  EXPECT_EQ(g.audio().CountStarts("furnace"), 1);
  EXPECT_EQ(Playing(*g.sys), std::vector<std::string>{"furnace"});
  g.sys->StopSoundByType(SoundType::Furnace_Ing);
  // After the stop nothing blocks the row any more, so this counts as the second start.
  g.sys->PlaySoundByType(SoundType::Furnace_Ing);
  EXPECT_EQ(g.audio().CountStarts("furnace"), 2);
}

TEST_F(SoundSysTest, LaterDuplicateRowWinsAndPitchZeroPlaysAtOne) {
  auto rows = DefaultRows();
  // Appended after the default rows, so it is the later one for CommonButton and also
  // normalAudioList.back() below.
  rows.push_back({"sound", static_cast<int>(SoundType::CommonButton), "click2", 0.5f, false, false,
                  1.0f, 0.0f});
  SoundWorld g(*store, rows);
  g.sys->PlaySoundByType(SoundType::CommonButton);
  EXPECT_EQ(Playing(*g.sys), std::vector<std::string>{"click2"});
  EXPECT_FLOAT_EQ(SourcePlaying(*g.sys, "click2")->pitch(), 1.0f);
  EXPECT_FLOAT_EQ(g.sys->normalAudioList.back().pitch, 1.0f) << "the row is mended in place";
  // The clip lasts 0.5 s; the extra frame carries the time past its end.
  g.Run(0.5 + kDt);
  EXPECT_TRUE(Playing(*g.sys).empty()) << "at pitch 1 the clip ends after its length";

  // Asked for directly, a pitch of 0 would hold the clip, and its source, for ever.
  g.sys->PlaySound(g.sys->normalAudioList.front().clip, 1.0f, 0.0f, 0.0f, false, false);
  // The first row's clip is 0.25 s long, so this run suffices only if the pitch of 0 was replaced
  // by 1.
  g.Run(0.25 + kDt);
  EXPECT_TRUE(Playing(*g.sys).empty());
}

TEST_F(SoundSysTest, UnknownTypeAndMissingRowsPlayNothing) {
  SoundWorld g(*store);
  // The default rows have none for this type; both play and stop must pass over it without
  // touching a source.
  g.sys->PlaySoundByType(SoundType::Map_Create);
  g.sys->StopSoundByType(SoundType::Map_Create);
  EXPECT_EQ(g.sys->PlayingCount(), 0);
  EXPECT_TRUE(g.audio().log().empty());
}

TEST_F(SoundSysTest, ClearSoundStopsEveryEffectButNotTheMusic) {
  SoundWorld g(*store);
  g.sys->PlayBGMusic(BgMusicType::main);
  g.sys->PlaySoundByType(SoundType::Furnace_Ing);
  g.sys->PlaySoundByType(SoundType::EnemyDie);
  g.sys->ClearSound();
  // PlayingCount covers the pooled effect sources only, so it reads 0 while the music goes on.
  EXPECT_EQ(g.sys->PlayingCount(), 0);
  EXPECT_TRUE(g.music().isPlaying());
}

TEST_F(SoundSysTest, MusicLoopsOnItsOwnSourceAndRestartsWhenAskedAgain) {
  SoundWorld g(*store);
  g.sys->PlayBGMusic(BgMusicType::main);
  engine::AudioSource& m = g.music();
  EXPECT_NE(m.gameObject(), g.sys->gameObject());
  EXPECT_EQ(m.clipName(), "bgm_main");
  EXPECT_TRUE(m.loop());
  EXPECT_FLOAT_EQ(m.volume(), 0.6f);
  g.Run(70.0);  // past the clip's 60 s
  EXPECT_TRUE(m.isPlaying());
  // A 60 s clip run for 70 s has wrapped round once and is inside its second pass.
  EXPECT_GT(m.time(), 0.0f);
  g.sys->PlayBGMusic(BgMusicType::main);
  // Asking for the music that already plays starts it over, unlike an effect marked alone.
  EXPECT_FLOAT_EQ(m.time(), 0.0f);
  EXPECT_EQ(g.audio().CountStarts("bgm_main"), 2);

  g.sys->PlayBGMusic(BgMusicType::play_1);
  EXPECT_EQ(m.clipName(), "bgm_play_1");
  // Changes the volume of the running source directly, replacing the 0.6 or other value taken from
  // the row.
  g.sys->BGMusicVolumeControl(0.25f);
  EXPECT_FLOAT_EQ(m.volume(), 0.25f);
  g.sys->StopBGMusic();
  EXPECT_FALSE(m.isPlaying());
  // Called after the stop to show that a type without a row neither swaps the clip nor starts the
  // old one again.
  g.sys->PlayBGMusic(BgMusicType::boss_2);  // no row: nothing changes
  EXPECT_EQ(m.clipName(), "bgm_play_1");
  EXPECT_FALSE(m.isPlaying());
}

TEST_F(SoundSysTest, MusicSwitchOffSilencesAtOnceAndOnRestartsFromTheBeginning) {
  SoundWorld g(*store);
  g.sys->PlayBGMusic(BgMusicType::main);
  g.Run(3.0);
  g.switches().SetBgMusicStatus(false);
  // Music is silenced by switching off the object that holds its source, so playback ends without
  // a separate stop.
  EXPECT_FALSE(g.music().gameObject()->activeSelf());
  EXPECT_FALSE(g.music().isPlaying());
  g.switches().SetBgMusicStatus(true);
  EXPECT_TRUE(g.music().isPlaying());
  // Three seconds had been played before the switch-off; the position is not kept, and the restart
  // is logged as a second start.
  EXPECT_FLOAT_EQ(g.music().time(), 0.0f);
  EXPECT_EQ(g.audio().CountStarts("bgm_main"), 2);
}

TEST_F(SoundSysTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
  // Stored before the world is built, so the service starts with music already off.
  store->SetInt(SoundManager::Key_BGMusicStatus, 0);
  SoundWorld g(*store);
  // The request is remembered though nothing starts; the clip to play is known when the switch
  // goes on.
  g.sys->PlayBGMusic(BgMusicType::play_1);
  EXPECT_FALSE(g.music().isPlaying());
  EXPECT_EQ(g.audio().CountStarts("bgm_play_1"), 0);
  g.switches().SetBgMusicStatus();
  EXPECT_TRUE(g.music().isPlaying());
  EXPECT_EQ(g.music().clipName(), "bgm_play_1");
}

TEST_F(SoundSysTest, InstanceIsPublishedAndForgottenWithItsObject) {
  SoundWorld g(*store);
  EXPECT_EQ(SoundSys::Instance(g.world), g.sys);
  // The static call takes no world and finds the published service by itself.
  SoundSys::Play(SoundType::CommonButton);
  EXPECT_EQ(g.audio().CountStarts("click"), 1);
  // Takes effect at once, without a step, so the instance must already be withdrawn on the next
  // line.
  g.world.DestroyImmediate(g.sys->gameObject());
  EXPECT_EQ(SoundSys::Instance(g.world), nullptr);
  SoundSys::Play(SoundType::CommonButton);  // no service: nothing, no crash
  EXPECT_EQ(g.audio().CountStarts("click"), 1);
}

}  // namespace
}  // namespace game::soundtest
