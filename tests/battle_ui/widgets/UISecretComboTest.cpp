// The secret combo button: shown once the hit chain was made, ten taps within 60 s of the first
// switch on the dark look, the back button switches it off, and the waiting icon shakes.
#include <gtest/gtest.h>

#include "battle_ui/widgets/UISecretCombo.h"
#include "core/data/SecretComboMgr.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {
namespace {

// One step is 1/40 s, so a frame count below is seconds times 40: Frames(40 * 59) is 59 s of game
// time.
constexpr double kDt = 1.0 / 40.0;

// Builds one button in an otherwise empty world. Tests pick the secret state through ShowIn, then
// drive the widget by calling its click handlers directly and stepping the world.
class SecretComboTest : public ::testing::Test {
 protected:
  // The object is switched off before Build, so the first showing comes from ShowIn, after the
  // state has been chosen.
  void SetUp() override {
    engine::GameObject* go = w.CreateObject("SecretCombo");
    go->SetActive(false);
    combo = UISecretCombo::Build(*go);
  }
  // The state is set before the object is shown because the widget picks its look when it appears.
  // Switching off first makes the activation a real change even if the button is already visible.
  void ShowIn(GameSecretState s) {
    w.Get<SecretComboMgr>().ChangeSecretState(s);
    combo->gameObject()->SetActive(false);
    combo->gameObject()->SetActive(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kDt);
  }
  void Taps(int n) {
    for (int i = 0; i < n; ++i) combo->Btn_OnPointClick();
  }
  GameSecretState State() { return w.Get<SecretComboMgr>().CurState(); }
  bool Shown(const engine::Ref<engine::GameObject>& g) { return g->activeSelf(); }
  engine::Animation& DarkAnim() { return *combo->aniList.at(0).Get(); }
  // Turns a 0 to 360 angle into a signed one, so a lean of 355 reads as -5 and abs() gives the
  // true swing to either side.
  float IconZ() {
    float z = combo->iconRect->transform().localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }

  engine::World w;
  UISecretCombo* combo = nullptr;
};

TEST_F(SecretComboTest, EachStateShowsItsButtonsAndLooks) {
  ShowIn(GameSecretState::Normal);
  EXPECT_FALSE(Shown(combo->pointBtnGo));
  EXPECT_FALSE(Shown(combo->repairBtnGo));
  EXPECT_FALSE(Shown(combo->thunderEffectGo));
  EXPECT_FALSE(DarkAnim().enabled());
  ShowIn(GameSecretState::ComboStay);
  EXPECT_TRUE(Shown(combo->pointBtnGo));
  EXPECT_FALSE(Shown(combo->repairBtnGo));
  ShowIn(GameSecretState::Black);
  EXPECT_FALSE(Shown(combo->pointBtnGo));
  EXPECT_TRUE(Shown(combo->repairBtnGo));
  EXPECT_TRUE(Shown(combo->thunderEffectGo));
  EXPECT_TRUE(Shown(combo->bgImageGo));
  EXPECT_TRUE(DarkAnim().enabled());
  EXPECT_TRUE(DarkAnim().IsPlaying("QDRV_BG"));
}

TEST_F(SecretComboTest, TenTapsWithinAMinuteSwitchOnTheDarkLookUntilTheBackButton) {
  ShowIn(GameSecretState::ComboStay);
  Taps(9);
  // 59 s is 2360 steps, so the tenth tap still falls inside the 60 s that began with the first
  // one.
  Frames(40 * 59);
  EXPECT_EQ(State(), GameSecretState::ComboStay);
  Taps(1);
  EXPECT_EQ(State(), GameSecretState::Black);
  EXPECT_FALSE(Shown(combo->pointBtnGo));
  EXPECT_TRUE(Shown(combo->thunderEffectGo));
  EXPECT_FALSE(Shown(combo->repairBtnGo)) << "hidden after the tenth tap until shown again";
  Taps(1);
  EXPECT_EQ(combo->pointNum, 10) << "taps count only while the chain waits";

  // The next battle shows the back button; it switches back to the normal look.
  ShowIn(GameSecretState::Black);
  ASSERT_TRUE(Shown(combo->repairBtnGo));
  auto* picture = DarkAnim().gameObject()->GetComponent<engine::UIImage>();
  // A dark tint is set by hand so that the check for white proves the back button resets the
  // colour.
  picture->color = {0.2f, 0.2f, 0.2f, 1.0f};
  combo->Btn_OnRepairClick();
  EXPECT_EQ(State(), GameSecretState::Normal);
  EXPECT_FALSE(Shown(combo->repairBtnGo));
  EXPECT_FALSE(Shown(combo->bgImageGo));
  EXPECT_FALSE(DarkAnim().enabled());
  EXPECT_EQ(picture->color, engine::Color::white());
  // A second press in the normal state must change nothing.
  combo->Btn_OnRepairClick();
  EXPECT_EQ(State(), GameSecretState::Normal);
}

TEST_F(SecretComboTest, WhenTheMinutePassesFirstTheTapsStartOver) {
  ShowIn(GameSecretState::ComboStay);
  Taps(9);
  // 60 s is 2400 steps; the extra one carries the countdown past its limit.
  Frames(40 * 60 + 1);
  EXPECT_EQ(combo->pointNum, 0);
  EXPECT_FALSE(combo->isCountDownStay);
  Taps(1);
  EXPECT_TRUE(combo->isCountDownStay) << "counted as a first tap";
  EXPECT_EQ(combo->countDownT, 0.0f);
  // One tap after the reset and these eight make nine, so the nine from before the timeout no
  // longer count and one more is needed.
  Taps(8);
  EXPECT_EQ(State(), GameSecretState::ComboStay);
  Taps(1);
  EXPECT_EQ(State(), GameSecretState::Black);
}

TEST_F(SecretComboTest, TapsOutsideTheWaitingStateAreIgnored) {
  ShowIn(GameSecretState::Normal);
  Taps(10);
  EXPECT_EQ(combo->pointNum, 0);
  EXPECT_EQ(State(), GameSecretState::Normal);
}

TEST_F(SecretComboTest, TheWaitingIconShakesASecondAfterShowingThenEveryFiveSeconds) {
  ShowIn(GameSecretState::ComboStay);
  // 39 steps are 0.975 s, just short of the first shake; the next step completes the second.
  Frames(39);
  EXPECT_FALSE(combo->m_Sequence);
  Frames(1);
  ASSERT_TRUE(combo->m_Sequence);
  float widest = 0.0f;
  // Steps of 1/200 s over 0.1 s sample the swing finely enough to catch its peak, which steps of
  // 1/40 s could jump over.
  for (int i = 0; i < 20; ++i) {
    w.Step(1.0 / 200.0);
    widest = std::max(widest, std::abs(IconZ()));
  }
  EXPECT_NEAR(widest, 5.0f, 0.6f);
  Frames(40);  // three rounds of 0.2 s are long over
  EXPECT_FALSE(combo->m_Sequence->IsActive());
  EXPECT_NEAR(IconZ(), 0.0f, 0.01f);
  // The handle is kept because a new shake is recognised by a different handle, not by its
  // movement.
  engine::TweenHandle first = combo->m_Sequence;
  Frames(154);  // 1.1 s + 3.85 s since the shake began
  EXPECT_EQ(combo->m_Sequence, first);
  // Three more steps add 0.075 s to the 4.95 s, which passes the 5 s mark.
  Frames(3);
  EXPECT_NE(combo->m_Sequence, first) << "the next shake, 5 s after the first";
}

TEST_F(SecretComboTest, ATapShakesAndRefreshingStopsTheShake) {
  ShowIn(GameSecretState::ComboStay);
  Taps(1);
  ASSERT_TRUE(combo->m_Sequence);
  engine::TweenHandle shake = combo->m_Sequence;
  // A short step leaves the shake running, so Refresh has something to stop; the exact zero shows
  // that the icon is put upright again.
  w.Step(0.02);
  combo->Refresh();
  EXPECT_FALSE(shake->IsActive());
  EXPECT_EQ(IconZ(), 0.0f);
}

}  // namespace
}  // namespace game
