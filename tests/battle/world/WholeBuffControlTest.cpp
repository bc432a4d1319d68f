// The whole-battle skill: charging, the active phase that speeds the traps up, charging again,
// and the end of the skill with the battle.
#include <vector>

#include <gtest/gtest.h>

#include "battle/WholeBuffControl.h"
#include "tests/battle/world/WorldTestKit.h"

namespace game::test {
namespace {

// Drives the skill through charging, ready, active and charging again, with time measured in
// frames at 32 to the second. SkillWorld puts the control on the battle scene and records its
// events: the frame at which a charge completes, and the factors sent when the active phase starts
// and ends. Charging begins with Start(), and StartCutCdBuff() takes effect once the charge is
// full. The end of the battle stops the skill both while charging and while active.
struct SkillWorld : WorldKit {
  SkillWorld() {
    skill = scene->AddComponent<WholeBuffControl>();
    // The frame number is kept rather than a plain count, so a test can subtract the starting
    // frame and get the length of the charge.
    skill->OnOverChargingAction.Add([this] { charged.push_back(world.time().frameCount); });
    skill->OnStartCutCdAction.Add([this](float f) { starts.push_back(f); });
    skill->OnEndCutCdAction.Add([this](float f) { ends.push_back(f); });
  }
  /// Start the battle and return the frame count at the start.
  int64_t Start() {
    gm().StartGame();
    return world.time().frameCount;
  }
  WholeBuffControl* skill = nullptr;
  std::vector<int64_t> charged;
  std::vector<float> starts, ends;
};

TEST(WholeBuffControlPhases, ChargeThenTheActivePhaseThenChargeAgain) {
  SkillWorld w;
  const int64_t t0 = w.Start();
  EXPECT_TRUE(w.skill->IsCharging());
  w.Step(95);
  EXPECT_TRUE(w.charged.empty());
  // One frame short of full: 3 s are 96 frames, so 95 of them fill 95/96.
  EXPECT_FLOAT_EQ(w.skill->GetChargingFillFloat(), 95.0f / 96.0f);
  w.Step();
  ASSERT_EQ(w.charged.size(), 1u);
  EXPECT_EQ(w.charged[0] - t0, 96) << "ready 3 s after the start";
  EXPECT_TRUE(w.skill->IsOverCharging());
  EXPECT_FALSE(w.skill->IsCharging());
  EXPECT_FLOAT_EQ(w.skill->GetChargingFillFloat(), 1.0f);
  EXPECT_EQ(w.Starts(SoundType::SkillCoolingComplete), 1);

  w.Step(10);  // waits for the player
  EXPECT_EQ(w.charged.size(), 1u);
  w.skill->StartCutCdBuff();
  EXPECT_EQ(w.starts, (std::vector<float>{0.8f}));
  EXPECT_FALSE(w.skill->IsOverCharging());
  EXPECT_FLOAT_EQ(w.skill->GetCutCdPercent(), 0.8f);
  EXPECT_FLOAT_EQ(w.skill->GetChargingFillFloat(), 0.0f);
  // Starts at 0 so that a callback that was not run can be told apart from one that received 0.8.
  float got = 0.0f;
  EXPECT_TRUE(w.skill->NewTrapCreate([&](float f) { got = f; }));
  EXPECT_FLOAT_EQ(got, 0.8f) << "a trap set up while active";
  // An empty callback is accepted, and the answer still tells that the phase is active.
  EXPECT_TRUE(w.skill->NewTrapCreate(nullptr));

  // 10 s are 320 frames: after 319 the phase still runs, and the next frame ends it.
  w.Step(319);
  EXPECT_TRUE(w.ends.empty());
  EXPECT_FALSE(w.skill->IsCharging()) << "no charge while active";
  w.Step();
  EXPECT_EQ(w.ends, (std::vector<float>{1.0f})) << "10 s active";
  const int64_t endFrame = w.world.time().frameCount;
  EXPECT_FLOAT_EQ(w.skill->GetCutCdPercent(), 1.0f);
  got = 0.0f;
  EXPECT_FALSE(w.skill->NewTrapCreate([&](float f) { got = f; }));
  EXPECT_FLOAT_EQ(got, 0.0f) << "a trap set up after it gets nothing";
  EXPECT_TRUE(w.skill->IsCharging());

  w.Step(95);
  ASSERT_EQ(w.charged.size(), 2u);
  EXPECT_EQ(w.charged[1] - endFrame, 95) << "3 s counting the frame the active phase ended in";
}

TEST(WholeBuffControlPhases, TheBattlesFactorScalesTheCharge) {
  struct Case {
    float cutSkillCD;
    int framesToCharge;
  };
  // The charge lasts 96 frames times the factor, so 0.25 gives 24. A factor of 0 still needs one
  // frame, because the charge completes in a frame step and not at the start.
  for (const Case c : {Case{1.0f, 96}, Case{0.5f, 48}, Case{0.25f, 24}, Case{0.0f, 1}}) {
    SCOPED_TRACE(c.cutSkillCD);
    SkillWorld w;
    const int64_t t0 = w.Start();
    // Set after the start, so the factor must act on a charge that has already begun.
    w.sc->CutSkillCD = c.cutSkillCD;
    if (c.framesToCharge > 1) {
      w.Step(c.framesToCharge / 2);
      EXPECT_FLOAT_EQ(w.skill->GetChargingFillFloat(), 0.5f);
      // Stops one frame early. For 0.5, 24 frames reach the half, 48 - 24 - 1 = 23 more reach 47
      // of 48, and the single step below completes the charge.
      w.Step(c.framesToCharge - c.framesToCharge / 2 - 1);
      EXPECT_TRUE(w.charged.empty());
      EXPECT_LT(w.skill->GetChargingFillFloat(), 1.0f);
    } else {
      EXPECT_FLOAT_EQ(w.skill->GetChargingFillFloat(), 1.0f) << "an instant charge shows full, not 0/0";
    }
    w.Step();
    ASSERT_EQ(w.charged.size(), 1u);
    EXPECT_EQ(w.charged[0] - t0, c.framesToCharge);
    EXPECT_FLOAT_EQ(w.skill->GetChargingFillFloat(), 1.0f);
  }
}

TEST(WholeBuffControlPhases, FiringWhileChargingOrBeforeTheBattleDoesNothing) {
  SkillWorld w;
  w.skill->StartCutCdBuff();
  // Longer than two full charges of 96 frames, so a skill that charged before the start would show
  // up here.
  w.Step(200);
  EXPECT_TRUE(w.charged.empty()) << "before the first start the skill does nothing";
  EXPECT_FALSE(w.skill->IsCharging());
  w.Start();
  w.Step(50);
  w.skill->StartCutCdBuff();
  EXPECT_TRUE(w.starts.empty());
  EXPECT_TRUE(w.skill->IsCharging());
  EXPECT_FLOAT_EQ(w.skill->GetCutCdPercent(), 1.0f);
}

TEST(WholeBuffControlEnd, TheSkillStopsWhenTheBattleEnds) {
  {
    SCOPED_TRACE("while charging");
    SkillWorld w;
    w.Start();
    w.Step(40);
    w.gm().GameOver(false);
    w.Step(200);
    EXPECT_TRUE(w.charged.empty()) << "no charge over the result dialog";
    EXPECT_EQ(w.Starts(SoundType::SkillCoolingComplete), 0);
    EXPECT_FALSE(w.skill->IsCharging());
  }
  {
    SCOPED_TRACE("while active");
    SkillWorld w;
    w.Start();
    w.Step(96);
    w.skill->StartCutCdBuff();
    w.Step(32);
    w.gm().GameOver(true);
    EXPECT_EQ(w.ends, (std::vector<float>{1.0f})) << "the traps go back to normal";
    EXPECT_FLOAT_EQ(w.skill->GetCutCdPercent(), 1.0f);
    // Outlasts the 320 - 32 = 288 frames left of the active phase plus 96 of a new charge, so a
    // timer still running would add an event.
    w.Step(500);
    EXPECT_EQ(w.charged.size(), 1u);
    EXPECT_EQ(w.ends.size(), 1u);
  }
  {
    SCOPED_TRACE("the next battle charges afresh");
    SkillWorld w;
    w.Start();
    // These 40 frames must not carry over, or the next battle would be ready after 56.
    w.Step(40);
    w.gm().GameOver(false);
    const int64_t t0 = w.Start();
    w.Step(96);
    ASSERT_EQ(w.charged.size(), 1u);
    EXPECT_EQ(w.charged[0] - t0, 96);
  }
}

}  // namespace
}  // namespace game::test
