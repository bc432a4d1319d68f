/*
 * Checks three battle widgets: the hit point counter, the boss bar and the speed button. Each test
 * builds a small wave world and a widget whose fields point to parts made by UILayout, then drives
 * it through scene events, direct calls or passing time. The counter and the speed button are
 * wired while their object is inactive, so that switching it on starts them with all fields set.
 * The boss bar is only called directly and needs no such order.
 */
#include <gtest/gtest.h>

#include "battle_ui/hud/UIInsideAddSpeed.h"
#include "battle_ui/hud/UIInsideBossInfo.h"
#include "battle_ui/hud/UIInsideHpRefresh.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "tests/battle_ui/wave/WaveTestWorld.h"

using namespace wave_test;

namespace {

// The scene's hit points must be set before this call, because activating the object already fills
// the text from them.
game::UIInsideHpRefresh* MakeHp(WaveWorld& w) {
  engine::GameObject* go = w.world.CreateObject("Hp");
  go->SetActive(false);
  auto* hp = go->AddComponent<game::UIInsideHpRefresh>();
  hp->hpText = game::UILayout::Label(*go, "HpText", {0, 0}, {100, 50}, "");
  hp->hpShieldGo = game::UILayout::Element(*go, "Shield", {0, 0}, {50, 50});
  hp->shiedHpText = game::UILayout::Label(*go, "ShieldText", {0, 0}, {100, 50}, "");
  hp->normalIconGo = game::UILayout::Element(*go, "Normal", {0, 0}, {50, 50});
  hp->debuffIconGo = game::UILayout::Element(*go, "Debuff", {0, 0}, {50, 50});
  go->SetActive(true);
  return hp;
}

}  // namespace

TEST(UIInsideHpRefresh, NumbersInfinityAndShield) {
  WaveWorld w;
  w.scene->CurLevelHp = 3;
  w.scene->m_TotalLevelHp = 10;
  game::UIInsideHpRefresh* hp = MakeHp(w);
  EXPECT_EQ(hp->hpText->text, "3/10");
  EXPECT_EQ(hp->hpText->fontSize, 42);
  // A total of 1000 stands for endless hit points: the sign replaces both numbers and takes a
  // larger font, 78 instead of 42.
  w.scene->OnCurLevelHpChangeAction.Raise(2, 1000);
  EXPECT_EQ(hp->hpText->text, "∞");
  EXPECT_EQ(hp->hpText->fontSize, 78);
  // While a shield is up its number takes the place of the hit points; a shield of 0 brings them
  // back.
  w.scene->OnBuffHouseShieldAction.Raise(5);
  EXPECT_FALSE(hp->hpText->gameObject()->activeSelf());
  EXPECT_EQ(hp->shiedHpText->text, "5");
  w.scene->OnBuffHouseShieldAction.Raise(0);
  EXPECT_TRUE(hp->hpText->gameObject()->activeSelf());
  EXPECT_FALSE(hp->hpShieldGo->activeSelf());
  hp->gameObject()->SetActive(false);
  // 1/10 would be shown if the hidden counter still listened, so the old sign proves that it does
  // not.
  w.scene->OnCurLevelHpChangeAction.Raise(1, 10);
  EXPECT_EQ(hp->hpText->text, "∞") << "a hidden counter does not listen";
}

TEST(UIInsideBossInfo, BossBelowZeroShowsZeroAndAnEmptyBar) {
  WaveWorld w;
  engine::GameObject* go = w.world.CreateObject("Boss");
  auto* boss = go->AddComponent<game::UIInsideBossInfo>();
  boss->bossHpText = game::UILayout::Label(*go, "Text", {0, 0}, {100, 50}, "");
  boss->bossFillImage = game::UILayout::Image(*go, "Fill", {0, 0}, {100, 50}, "");
  // Negative points are held at 0 in both text and bar, and the total of 1500 is shortened to
  // "1.5k".
  boss->UpdateBossInfo(-5.0f, 1500.0f);
  EXPECT_EQ(boss->bossHpText->text, "0/1.5k");
  EXPECT_FLOAT_EQ(boss->bossFillImage->fillAmount(), 0.0f);
  // With a total of 0 there is no share to compute, and the bar must be empty.
  boss->UpdateBossInfo(10.0f, 0.0f);
  EXPECT_FLOAT_EQ(boss->bossFillImage->fillAmount(), 0.0f);
}

TEST(UIInsideAddSpeed, HintGoesAfterTenSecondsOrAPressAndTheKeyPersists) {
  WaveWorld w;
  engine::GameObject* go = w.world.CreateObject("Speed");
  go->SetActive(false);
  auto* speed = go->AddComponent<game::UIInsideAddSpeed>();
  speed->hintGo = game::UILayout::Element(*go, "Hint", {0, 0}, {50, 50});
  speed->show_1 = game::UILayout::Element(*go, "Show1", {0, 0}, {50, 50});
  speed->show_2 = game::UILayout::Element(*go, "Show2", {0, 0}, {50, 50});
  go->SetActive(true);
  EXPECT_TRUE(speed->hintGo->activeSelf());
  // 9.9 seconds lie just before the limit of ten, and another 0.2 just past it. Only then is the
  // hint's key expected to be 1 in the settings.
  w.Run(9.9);
  EXPECT_TRUE(speed->hintGo->activeSelf());
  w.Run(0.2);
  EXPECT_FALSE(speed->hintGo->activeSelf());
  EXPECT_EQ(w.world.settings().GetInt(game::UIInsideAddSpeed::Key_Wickmere_HintString, 0), 1);

  speed->Btn_SetTimeScaleClick();
  EXPECT_FLOAT_EQ(w.scene->normalTimeScale, 2.0f);
  EXPECT_TRUE(speed->show_2->activeSelf());
  EXPECT_EQ(w.scene->SpeedUpDestribe, 1);
  // The button toggles between the two speeds, so a second press returns to 1, and the shown
  // object follows.
  speed->Btn_SetTimeScaleClick();
  EXPECT_FLOAT_EQ(w.scene->normalTimeScale, 1.0f);
  EXPECT_TRUE(speed->show_1->activeSelf());
}
