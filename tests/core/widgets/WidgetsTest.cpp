// The UI animation widgets: wobbles, the typewriter text, the click sound, the switch and the
// canvas order of tutorial steps.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/NoviceGuideMgr.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/sound/SoundSys.h"
#include "core/widgets/SwitchUI.h"
#include "core/widgets/UIButtonPlay.h"
#include "core/widgets/UICanvasOrderCtrl.h"
#include "core/widgets/UIScaleTween.h"
#include "core/widgets/UITextEffects.h"
#include "core/widgets/VedioButtonAnimation.h"
#include "engine/AudioSystem.h"
#include "engine/Canvas.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {
namespace {

// Steps small worlds frame by frame and checks what the widgets leave on transforms, labels,
// canvases and the audio system. The timed tests count whole frames of 1/32 s, so the order and
// length of their waits place each check inside a rest or a wobble. The switch and canvas order
// tests run no frames, because those widgets answer at once to a call or an event.
constexpr double kDt = 1.0 / 32.0;

/// Smallest and largest uniform scale of go seen over seconds of frames.
std::pair<float, float> ScaleRange(engine::World& w, engine::GameObject* go, double seconds) {
  // Start values outside the scales expected here, so the first frame replaces both; with no
  // frames at all they come back unchanged as (10, -10).
  float lo = 10.0f, hi = -10.0f;
  for (double t = 0; t < seconds - 1e-9; t += kDt) {
    w.Step(kDt);
    float s = go->transform().localScale().x;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  return {lo, hi};
}

TEST(UIScaleTweenTest, RestsThenWobblesHalfASecondAndRepeats) {
  engine::World w;
  engine::GameObject* go = w.CreateObject("Badge");
  // Scale 2 makes the next check meaningful: the tween has to set the badge to 1 as soon as it is
  // added.
  go->transform().SetLocalScale({2, 2, 2});
  go->AddComponent<UIScaleTween>();
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);
  auto rest = ScaleRange(w, go, 3.0);
  EXPECT_FLOAT_EQ(rest.first, 1.0f);
  EXPECT_FLOAT_EQ(rest.second, 1.0f);
  auto wobble = ScaleRange(w, go, 0.5);
  EXPECT_LT(wobble.first, 0.93f);
  EXPECT_GT(wobble.second, 1.07f);
  // 3.5 s covers a full 3 s rest and the half second wobble after it, so a tween that ran just
  // once would fail here.
  auto again = ScaleRange(w, go, 3.5);  // a rest, then the next wobble
  EXPECT_LT(again.first, 0.93f);
  EXPECT_GT(again.second, 1.07f);
}

TEST(UITextEffectsTest, TypesOneCharacterEverySecondFrame) {
  struct Case {
    std::string text;
    std::vector<std::string> frames;
  };
  // Each list holds the label after successive frames: the first shows nothing, then a character
  // is added on every second one. The last case checks that a multi-byte character appears whole,
  // never as part of its bytes.
  const std::vector<Case> cases = {
      {"abc", {"", "a", "a", "ab", "ab", "abc", "abc", "abc"}},
      {"", {"", "", ""}},
      {"全体!", {"", "全", "全", "全体", "全体", "全体!"}},
  };
  for (const Case& c : cases) {
    engine::World w;
    engine::GameObject* go = w.CreateObject("Tip");
    auto* label = go->AddComponent<engine::UIText>();
    label->text = c.text;
    auto* fx = go->AddComponent<UITextEffects>();
    w.Step(kDt);  // past Start
    // size() counts bytes, 7 for the Chinese text in UTF-8, while the effect counts characters, so
    // 3 is given by hand.
    const float chars = c.text == "全体!" ? 3.0f : static_cast<float>(c.text.size());
    // The returned duration grows with the character count: "abc" gives 1.3 * 3 * 0.02 = 0.078,
    // and the empty text gives 0.
    EXPECT_FLOAT_EQ(fx->StartEffect(), 1.3f * chars * 0.02f) << c.text;
    EXPECT_EQ(label->text, "");
    for (size_t f = 0; f < c.frames.size(); ++f) {
      w.Step(kDt);
      EXPECT_EQ(label->text, c.frames[f]) << c.text << " frame " << f + 1;
    }
    // The typing state is allowed to outlast the last character by a few frames, so ison is read
    // after two more.
    w.Step(kDt);
    w.Step(kDt);
    EXPECT_FALSE(fx->ison) << c.text;
  }
}

TEST(UITextEffectsTest, ShowAllStringEndsTypingAtOnce) {
  engine::World w;
  engine::GameObject* go = w.CreateObject("Tip");
  auto* label = go->AddComponent<engine::UIText>();
  label->text = "Drag the trap here";
  auto* fx = go->AddComponent<UITextEffects>();
  fx->StartEffect();
  w.Step(kDt);
  w.Step(kDt);
  // At one character every second frame the 18 characters would need about 36 frames, so the full
  // text after two can come from this call alone.
  fx->ShowAllString();
  EXPECT_EQ(label->text, "Drag the trap here");
  // Two more frames show that no leftover typing step overwrites the full text.
  w.Step(kDt);
  w.Step(kDt);
  EXPECT_EQ(label->text, "Drag the trap here");
}

TEST(VedioButtonAnimationTest, WobblesEveryThreeSecondsUntilHidden) {
  engine::World w;
  engine::GameObject* go = w.CreateObject("VideoBtn");
  go->AddComponent<engine::UIRect>();
  go->AddComponent<VedioButtonAnimation>();
  // 0.75 s is 24 frames, long enough for the growth to reach its peak of 1.3; the turning is
  // measured in the frames after it.
  auto grow = ScaleRange(w, go, 0.75);
  EXPECT_NEAR(grow.second, 1.3f, 1e-3f);
  float maxTurn = 0.0f;
  for (int f = 0; f < 20; ++f) {
    w.Step(kDt);
    float z = go->transform().localEulerAngles().z;
    // Euler angles may be read back as 0 to 360, so a turn of -5 degrees can show as 355; this
    // maps it back before the size is compared.
    if (z > 180.0f) z -= 360.0f;
    maxTurn = std::max(maxTurn, std::fabs(z));
  }
  EXPECT_GT(maxTurn, 3.0f);
  EXPECT_LE(maxTurn, 5.0f + 1e-3f);
  // Waits out the rest of the 3 s period: 3 - 0.75 - 0.625 = 1.625 s, or 52 frames. The next
  // wobble is then measured from its beginning.
  w.Advance(3.0 - 0.75 - 20 * kDt, kDt);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-3f);
  auto second = ScaleRange(w, go, 0.75);
  EXPECT_NEAR(second.second, 1.3f, 1e-3f) << "the next wobble";

  go->SetActive(false);
  go->SetActive(true);  // shown again: a fresh routine
  // Exactly one routine: hiding must end the old one, or showing the button again would leave two
  // wobbling the same transform.
  EXPECT_EQ(w.RoutineCount(), 1u);
  go->GetComponent<VedioButtonAnimation>()->SetEnabled(false);
  // Six seconds let a wobble already under way come to rest before the scale is measured over
  // another full period.
  w.Advance(6.0, kDt);
  auto none = ScaleRange(w, go, 3.0);
  EXPECT_NEAR(none.second, 1.0f, 1e-3f) << "no wobble once disabled";
  EXPECT_EQ(w.RoutineCount(), 0u);
}

TEST(UIButtonPlayTest, ButtonClickAlsoPlaysTheCommonButtonSound) {
  engine::World w;
  // Uses the game's own content folder, since the clip table is loaded from the resources path; it
  // has to be set before the load below.
  w.paths().resources =
      (std::filesystem::path(GAME_SOURCE_DIR) / "content").string();
  SoundSys& sys = SoundSceneBuilder::Build(w, SoundClipTable::LoadFromResources(w));
  engine::GameObject* go = w.CreateObject("Btn");
  auto* button = go->AddComponent<engine::UIButton>();
  int clicks = 0;
  // Added before UIButtonPlay, so the count also shows that the sound handler joins the existing
  // listeners and does not replace them.
  button->onClick.Add([&] { ++clicks; });
  go->AddComponent<UIButtonPlay>();
  w.Step(kDt);  // Start
  button->onClick.Raise();
  EXPECT_EQ(clicks, 1);
  // The sound type doubles as the index into normalAudioList; at() throws if the table is too
  // short for it.
  const std::string clip =
      sys.normalAudioList.at(static_cast<size_t>(SoundType::CommonButton)).clip->name();
  EXPECT_EQ(w.Get<engine::AudioSystem>().CountStarts(clip), 1);
}

TEST(SwitchUITest, InitialisedOffTheFirstClickShowsOn) {
  engine::World w;
  engine::GameObject* go = w.CreateObject("Switch");
  auto* sw = go->AddComponent<SwitchUI>();
  sw->openGo = w.CreateObject("On", &go->transform());
  sw->closeGo = w.CreateObject("Off", &go->transform());
  sw->InitData(false);
  EXPECT_FALSE(sw->openGo->activeSelf());
  EXPECT_TRUE(sw->closeGo->activeSelf());
  int flips = 0;
  // One click flips isOpen from false to true, swaps the two objects and runs the callback once.
  sw->OnHandleClick([&] { ++flips; });
  EXPECT_TRUE(sw->isOpen);
  EXPECT_TRUE(sw->openGo->activeSelf());
  EXPECT_FALSE(sw->closeGo->activeSelf());
  EXPECT_EQ(flips, 1);
  // Called with false while isOpen is true, so the display and the state differ on purpose; the
  // null callback has to be accepted.
  sw->ChangeStatue(false, nullptr);
  EXPECT_TRUE(sw->isOpen) << "ChangeStatue shows, it does not change the state";
  EXPECT_TRUE(sw->closeGo->activeSelf());
}

TEST(UICanvasOrderCtrlTest, ListedStepsLiftTheCanvasesOthersPutThemBack) {
  engine::World w;
  engine::GameObject* a = w.CreateObject("A");
  auto* ca = a->AddComponent<engine::Canvas>();
  engine::GameObject* b = w.CreateObject("B");
  auto* cb = b->AddComponent<engine::Canvas>();
  auto* ctrl = w.CreateObject("Order")->AddComponent<UICanvasOrderCtrl>();
  ctrl->normalOrder = 1;
  ctrl->targetOrder = 20;
  ctrl->curGuideEnums = {GuideStepEnum::FirstLevel_BuyButton};
  ctrl->canvasList = {ca, cb};
  auto& guide = w.Get<NoviceGuideMgr>();
  struct Case {
    GuideStepEnum step;
    int order;
  };
  // Listed and unlisted steps alternate on the same canvases, so the order must go 20, 1, 20, 1.
  // Returning to 1 depends on normalOrder, as no canvas was given that order beforehand.
  for (Case c : {Case{GuideStepEnum::FirstLevel_BuyButton, 20}, Case{GuideStepEnum::Empty, 1},
                 Case{GuideStepEnum::FirstLevel_BuyButton, 20},
                 Case{GuideStepEnum::SixLevel_BoxingTeaching, 1}}) {
    guide.OnGruideStepEnterAction.Raise(c.step);
    EXPECT_EQ(ca->sortingOrder, c.order);
    EXPECT_EQ(cb->sortingOrder, c.order);
  }
  ctrl->SetEnabled(false);
  guide.OnGruideStepEnterAction.Raise(GuideStepEnum::FirstLevel_BuyButton);
  EXPECT_EQ(ca->sortingOrder, 1) << "not listening while disabled";
  // canvasList still has its entry for this canvas, which is gone at once, so cb must not be read
  // from here on.
  w.DestroyImmediate(b);
  ctrl->SetEnabled(true);
  guide.OnGruideStepEnterAction.Raise(GuideStepEnum::FirstLevel_BuyButton);
  EXPECT_EQ(ca->sortingOrder, 20) << "a destroyed canvas is skipped";
}

}  // namespace
}  // namespace game
