// The start button's pulse between the end of the card choice and the battle's start.
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/world/DebuffInsideCtrl.h"
#include "core/services/GameManager.h"
#include "core/widgets/UIStartButtonEffect.h"
#include "engine/World.h"

namespace game {
namespace {

// Raises the event that ends the card choice, then steps frames and watches the button's scale,
// where a dip below 1 means a pulse. The waits add up across calls within a test, so each
// expectation depends on the time already spent by the ones before it.
constexpr double kDt = 1.0 / 32.0;

class UIStartButtonEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    button = w.CreateObject("StartBtn");
    // An odd starting scale, so the first check can tell that the effect sets the button to 1
    // itself.
    button->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    effect = button->AddComponent<UIStartButtonEffect>();
  }
  /// Smallest scale seen over the next seconds.
  float MinScale(double seconds) {
    float lo = 10.0f;
    // The small margin guards the frame count against rounding: 1.5 s gives exactly 48 frames.
    for (double t = 0; t < seconds - 1e-9; t += kDt) {
      w.Step(kDt);
      lo = std::min(lo, button->transform().localScale().x);
    }
    return lo;
  }
  engine::World w;
  engine::GameObject* button = nullptr;
  UIStartButtonEffect* effect = nullptr;
};

TEST_F(UIStartButtonEffectTest, PulsesAtFiveFifteenSecondsAfterTheCardChoice) {
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(MinScale(10.0), 1.0f) << "nothing before the card choice ends";
  w.Get<DebuffInsideCtrl>().OnFinishSelectTrapCardAction.Raise();
  // 4.96875 s is 159 frames, one short of 5 s. The next 1.5 s then spans the pulses, and 8.5 s
  // more ends at 14.96875 s, again one frame before the 15 s mark.
  EXPECT_FLOAT_EQ(MinScale(4.96875), 1.0f);
  EXPECT_NEAR(MinScale(1.5), 0.8f, 0.01f) << "five pulses from 5 s";
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(MinScale(8.5), 1.0f) << "quiet until 15 s";
  EXPECT_LT(MinScale(1.5), 0.85f);
}

TEST_F(UIStartButtonEffectTest, BattleStartMidPulseLetsItFinishAndStartsNoOther) {
  w.Get<DebuffInsideCtrl>().OnFinishSelectTrapCardAction.Raise();
  w.Advance(5.5, kDt);
  w.Get<GameManager>().StartGame();
  EXPECT_LT(MinScale(1.0), 0.85f) << "the running pulse plays on to 6.5 s";
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
  // Runs from 6.5 s to 26.5 s, past the 15 s mark where the next pulses would have come.
  EXPECT_FLOAT_EQ(MinScale(20.0), 1.0f);
  EXPECT_FALSE(effect->isPlayStart);
}

TEST_F(UIStartButtonEffectTest, HiddenButtonStopsListening) {
  button->SetActive(false);
  w.Get<DebuffInsideCtrl>().OnFinishSelectTrapCardAction.Raise();
  EXPECT_FALSE(effect->isPlayStart);
  // The battle start event is shared by the world, so a count of zero shows that hiding the button
  // removed its handler there too.
  EXPECT_EQ(w.Get<GameManager>().OnStartGame.Count(), 0u);
}

}  // namespace
}  // namespace game
