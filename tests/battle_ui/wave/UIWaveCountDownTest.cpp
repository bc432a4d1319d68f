#include <gtest/gtest.h>

#include "battle_ui/wave/UIWaveCountDown.h"
#include "core/services/GameManager.h"
#include "engine/GameObject.h"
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
