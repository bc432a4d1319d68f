/*
 * Exercises the battle run state, the time scale and the stored one-time flags of the manager that
 * Instance() returns. Each test makes an engine::World before it asks for the instance and expects
 * no battle to be running then, so one test's state must not reach the next. Lambdas added to the
 * events record what a call raises, and their order relative to the manager's own steps is part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/services/GameManager.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "ServicesTestSupport.h"

using game::GameManager;

TEST(GameManagerTest, StartGameTwiceRaisesTwiceAndKeepsPlaying) {
  engine::World w;
  GameManager& gm = GameManager::Instance();
  int starts = 0;
  gm.OnStartGame.Add([&] { ++starts; });
  EXPECT_FALSE(gm.IsPlaying());
  gm.StartGame();
  gm.StartGame();
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(gm.IsPlaying());
}

TEST(GameManagerTest, OnlyTheFirstGameOverOfARunningBattleCounts) {
  engine::World w;
  GameManager& gm = GameManager::Instance();
  std::vector<bool> results;
  gm.OnGameOver.Add([&](bool won) { results.push_back(won); });

  gm.GameOver(true);  // no battle runs yet
  EXPECT_TRUE(results.empty());

  gm.StartGame();
  gm.GameOver(false);
  // The call before this one ended the battle, so this one raises nothing and results stays at
  // {false}.
  gm.GameOver(true);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(gm.IsPlaying());
}

TEST(GameManagerTest, GameOverResetsTheTimeScaleAfterItsSubscribers) {
  engine::World w;
  GameManager& gm = GameManager::Instance();
  float seenBySubscriber = -1.0f;
  gm.OnGameOver.Add([&](bool) {
    // Reads 0.1 because the reset to 1 comes after the subscribers have run; a reset before the
    // event would show 1 here.
    seenBySubscriber = gm.TimeScale();
    gm.SetTimeScale(0.3f);  // overwritten once the event is done
  });
  gm.StartGame();
  gm.SetTimeScale(0.1f);
  gm.GameOver(true);
  EXPECT_FLOAT_EQ(seenBySubscriber, 0.1f);
  EXPECT_FLOAT_EQ(gm.TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(w.time().timeScale, 1.0f);

  // A negative scale is clamped to 0, not stored as given.
  gm.SetTimeScale(-2.0f);
  EXPECT_FLOAT_EQ(gm.TimeScale(), 0.0f);
}

TEST(GameManagerTest, OneTimeFlagsAreStoredAcrossRestarts) {
  services_test::TempDir dir;
  const std::string file = dir.str() + "/settings.db";
  {
    // The inner scope ends the first world and its store before the second world opens the same
    // file, which stands in for a restart.
    engine::World w;
    w.SetSettings(engine::MakeSqliteSettingsStore(file));
    GameManager& gm = GameManager::Instance();
    EXPECT_FALSE(gm.CheckName());
    EXPECT_FALSE(gm.IsNoviceRealName());
    gm.SetCheckName(true);
  }
  engine::World w;
  w.SetSettings(engine::MakeSqliteSettingsStore(file));
  GameManager& gm = GameManager::Instance();
  EXPECT_TRUE(gm.CheckName());
  EXPECT_FALSE(gm.IsNoviceRealName());
  EXPECT_FALSE(gm.IsPlaying());  // the run state itself starts afresh
  EXPECT_EQ(w.settings().GetInt(GameManager::Key_Wickmere_CheckNameDD), 1);
}
