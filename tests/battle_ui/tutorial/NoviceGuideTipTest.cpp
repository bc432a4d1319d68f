// The tutorial overlay: its waits, the skip, background taps per step, the look of a step and the
// drag pointer.
#include <gtest/gtest.h>

#include <memory>

#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/GuideModeDriver.h"
#include "battle_ui/tutorial/NoviceGuideTip.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "core/widgets/UITextEffects.h"
#include "engine/Canvas.h"
#include "engine/Platform.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace game {
namespace {

using S = GuideStepEnum;
// A frame lasts 0.025 s, so a run of 0.4 s is 16 steps. The waits checked below are all at least a
// few frames away from the moments at which they are probed.
constexpr double kDt = 1.0 / 40.0;

class NoviceGuideTipTest : public ::testing::Test {
 protected:
  // The clock and the scripted platform go in before the first service is fetched. The UI object
  // stays inactive while the canvas, the manager and the screens are added, and is switched on
  // only once the tree is complete, so no component wakes in a half-built one.
  void SetUp() override {
    world.SetClock(std::make_unique<engine::ManualClock>());
    engine::Platform::InstallScripted(world);
    guide().IsOpenGuide = true;
    UIScreenCatalog catalog;
    catalog.AddWindow(UIWindowID::Main, {});
    // Runs while the catalog builds the tip. It keeps the pointer the tests use and swaps the
    // laid-out texts for two known ones, so typing times can be worked out by hand.
    catalog.AddTip(UITipId::NoviceGuideTip, [this](engine::GameObject& root) {
      tip = root.AddComponent<NoviceGuideTip>();
      NoviceGuideTip::Layout(root, *tip);
      tip->tipsStrList.clear();
      TipsStringClass hint;
      hint.guideEnum = S::FirstLevel_WindowHint;
      // The string holds a backslash and an n as two characters. The first test expects the tip to
      // turn them into one line break, which gives 13 + 1 + 13 = 27.
      hint.tipsString = "Chickens walk\\nto the house.";  // 27 characters: 0.70 s of typing
      tip->tipsStrList.push_back(hint);
      hint.guideEnum = S::FirstLevel_GroundThornTeaching;
      hint.tipsString = "Drag";
      tip->tipsStrList.push_back(hint);
    });
    engine::GameObject* ui = world.CreateObject("UI");
    ui->SetActive(false);
    ui->AddComponent<engine::Canvas>();
    mgr = ui->AddComponent<UIMgr>();
    catalog.BuildInto(ui->transform(), *mgr);
    ui->SetActive(true);
  }
  NoviceGuideMgr& guide() { return world.Get<NoviceGuideMgr>(); }
  // The step travels as an int. The last test shows that the same call with a string is not taken
  // as a step.
  void Open(S step) { mgr->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(step))); }
  // The small margin keeps rounding in the repeated addition from adding a frame: sixteen
  // additions of 0.025 may end just below 0.4.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kDt) world.Step(kDt);
  }
  // Looks at the whole parent chain, so a closed tip makes its parts read false too. A path that
  // matches no object also reads false, so keep the names in step with the layout.
  bool Active(const char* path) {
    engine::GameObject* go = world.FindIncludingInactive(std::string("UI/NoviceGuideTip/") + path);
    return go && go->activeInHierarchy();
  }
  float BgAlpha() { return tip->bgGo->GetComponent<engine::UIImage>()->color.a; }

  engine::World world;
  UIMgr* mgr = nullptr;
  NoviceGuideTip* tip = nullptr;
};

TEST_F(NoviceGuideTipTest, ContentAfterTheFirstWaitTapsAfterTheSecondPointerAfterTheTyping) {
  Open(S::FirstLevel_WindowHint);
  Run(0.4);
  EXPECT_FALSE(Active("HintBox"));
  EXPECT_EQ(BgAlpha(), 0.0f);
  Run(0.2);  // 0.6 s: content shown
  EXPECT_TRUE(Active("HintBox"));
  EXPECT_TRUE(Active("PointBg"));
  EXPECT_TRUE(Active("Skip"));
  EXPECT_EQ(tip->tipsTextList[0]->gameObject()->GetComponent<UITextEffects>()->str, "Chickens walk\nto the house.");

  tip->Btn_OnPointerBgClick();  // before the second wait: only the sound
  EXPECT_EQ(tip->curStep, S::FirstLevel_WindowHint);
  EXPECT_FALSE(tip->isPointerDown);

  Run(1.0);  // 1.6 s: taps accepted, no pointer yet (0.5 + 0.70 + 0.5 = 1.7 s)
  EXPECT_TRUE(tip->isPointerDown);
  EXPECT_EQ(guide().CurGuideStep(), S::Empty);
  // At 1.8 s the 1.7 s mark has passed, so the step is now reported to the guide.
  Run(0.2);
  EXPECT_EQ(guide().CurGuideStep(), S::FirstLevel_WindowHint);
  EXPECT_NEAR(BgAlpha(), tip->bgAlpha, 1e-4f);
}

// At 0.6 s only about 0.1 s of the 0.70 s of typing has run. The skip must finish the text, allow
// taps and report the step without any further frame. The check reads the displayed text, not the
// effect's source string as in the test above.
TEST_F(NoviceGuideTipTest, SkipShowsTheWholeTextAndThePointerAtOnce) {
  Open(S::FirstLevel_WindowHint);
  Run(0.6);
  tip->Btn_OnStopStringMoveClick();
  EXPECT_EQ(tip->tipsTextList[0]->text, "Chickens walk\nto the house.");
  EXPECT_FALSE(Active("Skip"));
  EXPECT_TRUE(tip->isPointerDown);
  EXPECT_EQ(guide().CurGuideStep(), S::FirstLevel_WindowHint);
}

TEST_F(NoviceGuideTipTest, ChainedTapOpensTheNextStepAndTheOldPointerNeverReturns) {
  Open(S::FirstLevel_WindowHint);
  // 1.6 s lies in the narrow gap where taps already count but the pointer due at 1.7 s has not
  // come. A change to either wait or to the hint's length moves this gap.
  Run(1.6);  // taps accepted, pointer of 102 still pending
  ASSERT_TRUE(tip->isPointerDown);
  tip->Btn_OnPointerBgClick();
  EXPECT_EQ(tip->curStep, S::FirstLevel_MessageShow);
  EXPECT_TRUE(mgr->IsShowByTip(UITipId::NoviceGuideTip)) << "the chain stays in this tip";
  Run(3.0);
  EXPECT_EQ(guide().CurGuideStep(), S::FirstLevel_MessageShow);
}

// The second probe comes 0.7 s after the first opening but only 0.3 s after the second, so a wait
// left over from the first would already show the box. At 0.6 s after the second opening the new
// wait has run out.
TEST_F(NoviceGuideTipTest, OpeningTheSameStepAgainRestartsItsWaits) {
  Open(S::FirstLevel_WindowHint);
  Run(0.4);
  Open(S::FirstLevel_WindowHint);
  Run(0.3);
  EXPECT_FALSE(Active("HintBox")) << "the first opening's wait was called off";
  Run(0.3);
  EXPECT_TRUE(Active("HintBox"));
}

// A tap either finishes the step, which records it, closes the tip, clears the current step and
// ends the pause, or does none of this and only blocks further taps. The two button steps are of
// the second kind.
TEST_F(NoviceGuideTipTest, BackgroundTapsByStep) {
  struct Case {
    S step;
    bool recorded, closes;
  };
  for (Case c : {Case{S::FirstLevel_PlayButton, false, false}, Case{S::FirstLevel_End, true, true},
                 Case{S::MiniGame_Enter, true, true}, Case{S::Other_RepeatChallenge, true, true},
                 Case{S::FirstLevel_BuyButton, false, false}}) {
    Open(c.step);
    Run(3.0);
    EXPECT_EQ(guide().CurGuideStep(), c.step);
    tip->Btn_OnPointerBgClick();
    EXPECT_EQ(guide().IsOverGuideStep(c.step), c.recorded) << static_cast<int>(c.step);
    EXPECT_EQ(!mgr->IsShowByTip(UITipId::NoviceGuideTip), c.closes) << static_cast<int>(c.step);
    if (c.closes) {
      EXPECT_EQ(guide().CurGuideStep(), S::Empty);
      EXPECT_FALSE(world.Get<GameManager>().IsPause());
    } else {
      EXPECT_FALSE(tip->isPointerDown) << "further taps wait for the next opening";
    }
    // Returns tip and guide to their starting state, so the next case does not inherit an open tip
    // or a current step.
    mgr->HideTip(UITipId::NoviceGuideTip);
    guide().ResetGuideStep();
  }
}

TEST_F(NoviceGuideTipTest, StepLooks) {
  struct Case {
    S step;
    bool hint, pointer, tap, pause;
    float alpha;  // negative: the tip's own alpha
  };
  for (Case c : {Case{S::FirstLevel_WaitingEnemy, false, false, false, false, 0.05f},
                 Case{S::FirstLevel_BuyButton, false, true, false, true, 0.05f},
                 Case{S::FirstLevel_End, true, false, true, true, -1.0f},
                 Case{S::WaveSelect_End, true, true, false, false, 0.5f},
                 Case{S::CardLevelUp_1_CardPanel, false, true, false, false, -1.0f}}) {
    // Earlier cases pause the game and the tip is not hidden between cases. Without this reset a
    // step that should not pause would inherit the pause of the one before it.
    world.Get<GameManager>().SetIsPause(false);
    Open(c.step);
    Run(1.5);
    const int id = static_cast<int>(c.step);
    EXPECT_EQ(Active("HintBox"), c.hint) << id;
    EXPECT_EQ(Active("Finger"), c.pointer) << id;
    EXPECT_EQ(Active("PointBg"), c.tap) << id;
    EXPECT_EQ(world.Get<GameManager>().IsPause(), c.pause) << id;
    // A negative entry in the table stands for the tip's configured alpha, so the test still holds
    // if that default changes.
    EXPECT_NEAR(BgAlpha(), c.alpha < 0 ? tip->bgAlpha : c.alpha, 1e-4f) << id;
  }
}

TEST_F(NoviceGuideTipTest, DragStepLoopsTheHandOntoTheMarkedCellAndADragHidesTheHint) {
  engine::GameObject* cell = world.CreateObject("Cell");
  // The cell is inactive while the step and marker are assigned, because the driver acts on its
  // marker on waking and needs both fields by then.
  cell->SetActive(false);
  auto* driver = cell->AddComponent<GuideModeDriver>();
  driver->curGuideEnum = S::FirstLevel_GroundThornTeaching;
  engine::GameObject* tap = world.CreateObject("TapGo", &cell->transform());
  driver->tapGo = tap;
  cell->SetActive(true);  // the driver hides its marker when it wakes
  EXPECT_FALSE(tap->activeSelf());

  Open(S::FirstLevel_GroundThornTeaching);
  Run(3.0);
  EXPECT_EQ(guide().CurGuideStep(), S::FirstLevel_GroundThornTeaching);
  EXPECT_TRUE(tap->activeSelf());
  // When the guide reaches the driver's step, the driver shows its marker and the cell becomes the
  // target the hand is drawn towards.
  EXPECT_EQ(guide().moveFingerTrans.Get(), &cell->transform());
  EXPECT_TRUE(tip->IsDragAnimating());
  EXPECT_TRUE(Active("Finger/Hand/Drag"));
  EXPECT_FALSE(Active("Finger/Hand/Tap"));
  // The loop runs on real time: it moves while the game's time stands still.
  world.Get<GameManager>().SetTimeScale(0.0f);
  Run(1.0);
  EXPECT_TRUE(tip->IsDragAnimating());

  EXPECT_TRUE(Active("HintBox"));
  // Raised by hand here in place of a real drag. It hides the hint box, while the marker stays
  // until the guide step is reset.
  guide().OnGuideStayAction.Raise();
  EXPECT_FALSE(Active("HintBox"));

  guide().ResetGuideStep();
  EXPECT_FALSE(tap->activeSelf());
}

// The type of the parameter decides, not its content: a string of digits is refused just like a
// missing parameter, and even 3 s later no step has been reported.
TEST_F(NoviceGuideTipTest, AParameterThatIsNoStepChangesNothing) {
  mgr->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create("106"));
  mgr->ShowTip(UITipId::NoviceGuideTip);
  Run(3.0);
  EXPECT_EQ(tip->curStep, S::Empty);
  EXPECT_EQ(guide().CurGuideStep(), S::Empty);
}

}  // namespace
}  // namespace game
