#include <gtest/gtest.h>

#include "battle_ui/wave/UIWaveCountDown.h"
#include "core/services/GameManager.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "tests/battle_ui/wave/WaveTestWorld.h"

using namespace wave_test;

TEST(UIWaveCountDown, CountsRealTimeHoldsUnderTheTutorialTipAndEndsOnce) {
  WaveWorld w;
  auto* ring = w.world.CreateObject("Ring")->AddComponent<game::UIWaveCountDown>();
  int ended = 0;
  w.world.Get<game::GameManager>().SetTimeScale(0.0f);  // the battle is paused between waves
  ring->StartCountDown([&] { ++ended; });
  w.Run(10.0);
  w.ui->ShowTip(game::UITipId::NoviceGuideTip);
  w.Run(15.0);
  EXPECT_EQ(ended, 0) << "the tutorial tip holds the count";
  w.ui->HideTip(game::UITipId::NoviceGuideTip);
  w.Run(10.1);
  EXPECT_EQ(ended, 1);
  ring->EndCountDown();
  EXPECT_EQ(ended, 1) << "the callback runs once per count";
}

// The ring shows the share of the count that has run; a count of no length (or a negative one
// from the scene) shows an empty ring and ends in its first frame.
TEST(UIWaveCountDown, TheRingShowsTheShareRunAndNothingForACountOfNoLength) {
  struct Case {
    float total;
    double run;
    float fill;
    int ended;
  } cases[] = {{20.0f, 5.0, 0.25f, 0}, {20.0f, 21.0, 1.0f, 1}, {0.0f, 0.1, 0.0f, 1}, {-3.0f, 0.1, 0.0f, 1}};
  for (const Case& c : cases) {
    WaveWorld w;
    engine::GameObject* go = w.world.CreateObject("Ring");
    auto* ring = go->AddComponent<game::UIWaveCountDown>();
    ring->fillImage = go->AddComponent<engine::UIImage>();
    ring->totalTime = c.total;
    int ended = 0;
    ring->StartCountDown([&] { ++ended; });
    w.Run(c.run);
    EXPECT_NEAR(ring->fillImage->fillAmount(), c.fill, 0.02f) << c.total << " " << c.run;
    EXPECT_EQ(ended, c.ended) << c.total << " " << c.run;
  }
}
