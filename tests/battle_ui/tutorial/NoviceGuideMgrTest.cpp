// The tutorial manager: which steps are still to be taught, the saved record, the current step
// and the records of a step's end.
#include <gtest/gtest.h>

#include <memory>

#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {
namespace {

using S = GuideStepEnum;

// World comes before sdk among the members because sdk's initializer uses it, and members are
// built in declaration order. The constructor body runs after all of them, so its assignment to
// clock is not overwritten by the nullptr default.
class NoviceGuideMgrTest : public ::testing::Test {
 protected:
  NoviceGuideMgrTest() {
    auto c = std::make_unique<engine::ManualClock>();
    // The raw pointer is taken before the move, which leaves c empty; from then on the world holds
    // the clock.
    clock = c.get();
    world.SetClock(std::move(c));
    // With the tutorial switched off, IsFullGuideStep answers false even for untaught steps, so
    // the tests need it on.
    guide().IsOpenGuide = true;
  }
  NoviceGuideMgr& guide() { return world.Get<NoviceGuideMgr>(); }

  engine::World world;
  engine::ScriptedAttributionSdk& sdk = engine::Platform::InstallScripted(world).attribution;
  engine::ManualClock* clock = nullptr;
};

// A step maps to the 99 of its hundred where the group has a closing step: 203 gives 299, and 199
// gives itself. Round hundreds such as 200, and numbers in groups without a closing step such as
// 650 and 1008, come back unchanged.
TEST_F(NoviceGuideMgrTest, ClosingStepOfEachGroup) {
  struct Case {
    int step, closing;
  };
  for (Case c : {Case{101, 199}, Case{150, 199}, Case{199, 199}, Case{100, 100}, Case{203, 299},
                 Case{303, 399}, Case{402, 499}, Case{505, 599}, Case{650, 650}, Case{705, 799},
                 Case{801, 899}, Case{901, 999}, Case{1008, 1008}, Case{200, 200}})
    EXPECT_EQ(static_cast<int>(NoviceGuideMgr::ClosingStep(static_cast<S>(c.step))), c.closing) << c.step;
}

TEST_F(NoviceGuideMgrTest, AStepIsTaughtUntilItsGroupIsClosed) {
  // True means the step is still to be taught. The answer depends on the group's closing step, so
  // recording 299 ends 203 as well, although 203 itself was never recorded.
  EXPECT_TRUE(guide().IsFullGuideStep(S::WaveSelect_GroundStingSelect));
  guide().AddGuideStep(S::WaveSelect_End);
  EXPECT_FALSE(guide().IsFullGuideStep(S::WaveSelect_GroundStingSelect));
  EXPECT_FALSE(guide().IsFullGuideStep(S::WaveSelect_End));
  EXPECT_TRUE(guide().IsFullGuideStep(S::FirstLevel_StartButton)) << "other groups stay open";

  // The 1000 group has no closing step: each step closes only itself.
  EXPECT_TRUE(guide().IsFullGuideStep(S::Other_TaskButton));
  guide().AddGuideStep(S::Other_ChangeDifficult);
  EXPECT_TRUE(guide().IsFullGuideStep(S::Other_TaskButton));
  guide().AddGuideStep(S::Other_TaskButton);
  EXPECT_FALSE(guide().IsFullGuideStep(S::Other_TaskButton));

  // A tap on 901 records 901 only: the group stays open.
  guide().AddGuideStep(S::MiniGame_Enter);
  // The two questions differ: IsOverGuideStep looks for the step itself in the record, while
  // IsFullGuideStep looks for its closing step. For 901 that is 999, which is not recorded, so
  // both are true.
  EXPECT_TRUE(guide().IsOverGuideStep(S::MiniGame_Enter));
  EXPECT_TRUE(guide().IsFullGuideStep(S::MiniGame_Enter));
}

TEST_F(NoviceGuideMgrTest, EmptyAndASwitchedOffTutorialTeachNothing) {
  EXPECT_FALSE(guide().IsFullGuideStep(S::Empty));
  guide().IsOpenGuide = false;
  for (S s : {S::FirstLevel_StartButton, S::WaveSelect_Start, S::Other_RepeatChallenge})
    EXPECT_FALSE(guide().IsFullGuideStep(s)) << static_cast<int>(s);
}

TEST_F(NoviceGuideMgrTest, RecordIsSavedOnceAndLoadedByTheNextManager) {
  guide().AddGuideStep(S::FirstLevel_End);
  guide().AddGuideStep(S::WaveSelect_End);
  // The repeated step changes nothing: the text keeps one 199, in the order of first adding, with
  // a comma after each number.
  guide().AddGuideStep(S::FirstLevel_End);
  EXPECT_EQ(world.settings().GetString(kNoviceGuideDataKey), "199,299,");
  // A second manager on the same world starts from the saved settings text, which stands in for a
  // restart.
  NoviceGuideMgr next(world);
  EXPECT_EQ(next.guideStepList(), (std::vector<S>{S::FirstLevel_End, S::WaveSelect_End}));
}

// Each piece between commas is judged alone, so a bad one does not cost its neighbours. Pieces
// with letters and numbers too large for an int are dropped, spaces around a number are ignored,
// and " 199 ,199," yields a single step.
TEST_F(NoviceGuideMgrTest, ADamagedRecordKeepsItsReadablePieces) {
  struct Case {
    const char* text;
    std::vector<S> steps;
  };
  for (const Case& c : {Case{"", {}}, Case{",,", {}}, Case{"199", {S::FirstLevel_End}},
                        Case{"199,abc,299,", {S::FirstLevel_End, S::WaveSelect_End}},
                        Case{"1x,99999999999999,299", {S::WaveSelect_End}},
                        Case{" 199 ,199,", {S::FirstLevel_End}}})
    EXPECT_EQ(NoviceGuideMgr::ParseRecord(c.text), c.steps) << c.text;
}

TEST_F(NoviceGuideMgrTest, OpenMakesTheStepCurrentAndReturnsTheAnchorTheMarkersName) {
  engine::GameObject* button = world.CreateObject("Button");
  auto* driver = button->AddComponent<UIGuideDriver>();
  driver->AddGuideStep(S::WaveSelect_OpenButton, true);
  driver->fingerTrans = &button->transform();
  std::vector<S> seen;
  guide().OnGruideStepEnterAction.Add([&](S s) { seen.push_back(s); });

  // Opening raises the enter event; the marker that lists the step supplies its fingerTrans, and
  // the call returns that anchor.
  EXPECT_EQ(guide().OpenGuideByStep(S::WaveSelect_OpenButton), &button->transform());
  EXPECT_EQ(guide().CurGuideStep(), S::WaveSelect_OpenButton);

  guide().ResetGuideStep();
  EXPECT_EQ(guide().CurGuideStep(), S::Empty);
  EXPECT_FALSE(guide().FingerTrans);
  // The reset is announced through the same event, as Empty, which is what tells the markers to
  // drop their widgets.
  EXPECT_EQ(seen, (std::vector<S>{S::WaveSelect_OpenButton, S::Empty}));
  // The anchor of the earlier step must not linger: this step is listed by no marker, so the
  // result is null.
  EXPECT_EQ(guide().OpenGuideByStep(S::WaveSelect_Start), nullptr) << "no marker names an anchor";
}

TEST_F(NoviceGuideMgrTest, EndingACurrentStepSendsOneAttributionEvent) {
  guide().ResetGuideStep();
  EXPECT_TRUE(sdk.events.empty()) << "no step current, no records";
  guide().GuideTimeRecord();
  guide().OpenGuideByStep(S::FirstLevel_WindowHint);
  guide().ResetGuideStep();
  // After the first reset the current step is Empty, so this second one adds no event, and the
  // single record carries guideId 102.
  guide().ResetGuideStep();
  ASSERT_EQ(sdk.events.size(), 1u);
  EXPECT_EQ(sdk.events[0].callbackParameters,
            (std::vector<std::pair<std::string, std::string>>{{"guideId", "102"}}));
}

// The result is the seconds part of the elapsed time, not its total: whole minutes and hours fall
// away, so 75 seconds gives 15, 60 gives 0 and 3601 gives 1.
TEST_F(NoviceGuideMgrTest, StepTimeIsTheSecondsComponent) {
  const engine::DateTime start{2026, 1, 1, 12, 0, 0};
  struct Case {
    int64_t after;
    int seconds;
  };
  for (Case c : {Case{0, 0}, Case{7, 7}, Case{59, 59}, Case{60, 0}, Case{75, 15}, Case{3601, 1}})
    EXPECT_EQ(NoviceGuideMgr::GuideSeconds(start, start.AddSeconds(c.after)), c.seconds) << c.after;
}

}  // namespace
}  // namespace game
