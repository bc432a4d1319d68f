// The skill button: the ring follows the battle skill's charge a tenth of the way per frame, the
// charged clip plays when the charge completes, and a press fires only a full charge.
#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "battle_ui/widgets/UISkill.h"
#include "core/services/GameManager.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {
namespace {

constexpr double kDt = 1.0 / 40.0;

class SkillButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* battle = w.CreateObject("Battle");
    sc = battle->AddComponent<SceneControl>();
    skill = battle->AddComponent<WholeBuffControl>();
    skill->buffChargingTime = 1.0f;
    engine::GameObject* go = w.CreateObject("Skill");
    go->SetActive(false);
    button = UISkill::Build(*go);
    go->SetActive(true);
    w.Get<GameManager>().StartGame();
    skill->InitData();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kDt);
  }
  bool ClipPlays() { return button->m_Animation->IsPlaying(button->m_Clip); }
  int Effects() {
    int n = 0;
    for (engine::Transform* t : button->transform().children())
      if (t->gameObject()->name() == "EffectTpl" && t->gameObject()->activeSelf() && !t->gameObject()->isDestroying()) ++n;
    return n;
  }

  engine::World w;
  SceneControl* sc = nullptr;
  WholeBuffControl* skill = nullptr;
  UISkill* button = nullptr;
};

TEST_F(SkillButtonTest, TheRingEasesTowardsTheChargeAndShowsWholePercents) {
  Frames(1);
  // The charge moved 1/40 of its 1 s; the ring a tenth of that.
  EXPECT_NEAR(button->Fill(), 0.0025f, 1e-4f);
  EXPECT_FLOAT_EQ(button->buffFillImage->fillAmount(), button->Fill());
  EXPECT_EQ(button->buffPercentText->text, "0%");
  Frames(79);
  EXPECT_GT(button->Fill(), 0.95f);
  EXPECT_LE(button->Fill(), 1.0f);
  EXPECT_EQ(button->buffPercentText->text, std::to_string(static_cast<int>(button->Fill() * 100.0f)) + "%");
}

TEST_F(SkillButtonTest, APressBeforeTheFullChargeDoesNothing) {
  Frames(20);
  button->Btn_OnStartBuffClick();
  EXPECT_FALSE(skill->isCutCd);
  EXPECT_EQ(sc->UseSkillNumber, 0);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(SkillButtonTest, AFullChargePlaysTheClipAndAPressFiresIt) {
  Frames(41);
  ASSERT_TRUE(skill->isOverCharging);
  EXPECT_TRUE(ClipPlays());
  button->transform().SetLocalScale({1.3f, 1.3f, 1.0f});  // mid-pulse
  button->Btn_OnStartBuffClick();
  EXPECT_TRUE(skill->isCutCd);
  EXPECT_FALSE(ClipPlays());
  EXPECT_EQ(sc->UseSkillNumber, 1);
  EXPECT_EQ(button->transform().localScale().x, 1.0f);
  EXPECT_EQ(Effects(), 1);
  engine::Ref<engine::GameObject> first = button->m_effectGo;

  // Active 10 s, then a new 1 s charge: the second firing replaces the effect.
  Frames(40 * 11 + 2);
  ASSERT_TRUE(skill->isOverCharging);
  button->Btn_OnStartBuffClick();
  Frames(1);
  EXPECT_EQ(sc->UseSkillNumber, 2);
  EXPECT_FALSE(first);
  EXPECT_EQ(Effects(), 1);
}

TEST_F(SkillButtonTest, AHiddenButtonDoesNotListen) {
  button->gameObject()->SetActive(false);
  Frames(41);
  ASSERT_TRUE(skill->isOverCharging);
  button->gameObject()->SetActive(true);
  EXPECT_FALSE(ClipPlays()) << "the charge completed while it was hidden";
}

}  // namespace
}  // namespace game
