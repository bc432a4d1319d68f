// The battle window as laid out for the game: the HUD counters sit on the normal panel and follow
// the battle, the speed button carries its behaviour, the floating trap panel belongs to the
// window and is the one the trap spawner opens, and the special levels' panel carries the belt
// and the progress bar.
#include <gtest/gtest.h>

#include <string>

#include "battle/SceneControl.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/UISpecialLevelInfo.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/hud/UIInsideAddSpeed.h"
#include "battle_ui/widgets/UIDebuffShowGroup.h"
#include "battle_ui/widgets/UISecretCombo.h"
#include "battle_ui/widgets/UISkill.h"
#include "engine/GameObject.h"
#include "engine/UIEventSystem.h"
#include "engine/UIText.h"
#include "tests/battle/life/SampleBattleWorld.h"

namespace game {
namespace {

using test::SampleBattleWorld;

constexpr const char* kHud = "UI/PlayWindow/NormalPanel/Hud/";

class BattleWindowLayout : public ::testing::Test {
 protected:
  std::string Text(const std::string& path) {
    engine::GameObject* go = b.world.Find(path);
    engine::UIText* t = go ? go->GetComponentInChildren<engine::UIText>() : nullptr;
    return t ? t->text : "<" + path + " not shown>";
  }
  bool Shown(const std::string& path) { return b.world.Find(path) != nullptr; }
  std::string Tap(const std::string& path) {
    auto& input = b.world.Get<engine::UIEventSystem>();
    auto r = input.TapPath(path);
    return input.RunUntilIdle(SampleBattleWorld::kDt) ? r->problem : "the tap did not end";
  }

  SampleBattleWorld b;
};

TEST_F(BattleWindowLayout, TheCountersShowTheBattleAndFollowItsEvents) {
  ASSERT_EQ(b.Prepare(1), "");
  EXPECT_EQ(Text(std::string(kHud) + "Gold/Text"), "300");
  EXPECT_EQ(Text(std::string(kHud) + "Hp/Text"), "10/10");
  EXPECT_EQ(Text(std::string(kHud) + "Wave/Text"), "1/3");
  // Bars and counters of other battles start hidden.
  EXPECT_FALSE(Shown(std::string(kHud) + "Boss/Bar"));
  EXPECT_FALSE(Shown(std::string(kHud) + "AwardGold/Counter")) << "level 1 is no gold level";
  EXPECT_FALSE(Shown("UI/PlayWindow/NormalPanel/DebuffList")) << "not an endless battle";

  b.sc->AddLevelGold(1200, nullptr);
  EXPECT_EQ(Text(std::string(kHud) + "Gold/Text"), "1.5k");
  b.sc->OnCurLevelHpChangeAction.Raise(7, 10);
  EXPECT_EQ(Text(std::string(kHud) + "Hp/Text"), "7/10");
  b.spawner()->OnBossAppenceClick.Raise(10, 1, true);
  EXPECT_TRUE(Shown(std::string(kHud) + "Boss/Bar"));
  b.spawner()->OnBossInfoRefreshClick.Raise(500.0f, 1000.0f);
  EXPECT_EQ(Text(std::string(kHud) + "Boss/Bar/Text"), "500/1.0k");

  // The widgets are in place: the skill button, the secret combo and the endless debuff list.
  engine::GameObject* panel = PlayWindow::Instance(b.world)->m_NormalPanel.Get();
  EXPECT_NE(panel->GetComponentInChildren<UISkill>(), nullptr);
  EXPECT_NE(panel->GetComponentInChildren<UISecretCombo>(), nullptr);
  ASSERT_TRUE(TrapPoolSelectCtrl::Instance(b.world)->debuffGo);
  EXPECT_NE(TrapPoolSelectCtrl::Instance(b.world)->debuffGo->GetComponent<UIDebuffShowGroup>(), nullptr);
}

TEST_F(BattleWindowLayout, TheSpeedButtonSwitchesTheBattleSpeed) {
  ASSERT_EQ(b.Prepare(1), "");
  TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(b.world);
  ASSERT_NE(pool->addSpeedBtnGo->GetComponent<UIInsideAddSpeed>(), nullptr);
  pool->addSpeedBtnGo->SetActive(true);  // a first play of level 1 does not offer it
  const std::string btn = "UI/PlayWindow/NormalPanel/SpeedBtn";
  EXPECT_EQ(Text(btn + "/Normal"), "x1");
  EXPECT_FALSE(Shown(btn + "/Fast"));
  ASSERT_EQ(Tap(btn), "");
  EXPECT_FLOAT_EQ(b.sc->normalTimeScale, 2.0f);
  EXPECT_EQ(Text(btn + "/Fast"), "x2");
  EXPECT_FALSE(Shown(btn + "/Hint")) << "a press ends the first-use hint";
  ASSERT_EQ(Tap(btn), "");
  EXPECT_FLOAT_EQ(b.sc->normalTimeScale, 1.0f);
}

TEST_F(BattleWindowLayout, TheSpawnerOpensTheWindowsTrapPanelWhoseBuyButtonBuys) {
  ASSERT_EQ(b.Prepare(1), "");
  TrapSpawner* traps = TrapSpawner::Instance(b.world);
  MapClip* map = MapControl::Instance(b.world)->m_MapClip.Get();
  traps->CreateTrapById(10101);
  traps->TrapMove(map->GetGroundUnitByMapId({3, 7}));
  traps->StopNewTrapDrag();
  TrapBoxUI* panel = PlayWindow::Instance(b.world)->_trapBoxUI.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(traps->boxUI.Get(), panel);
  EXPECT_TRUE(Shown("UI/PlayWindow/TrapBoxUI/BuyBtn"));
  EXPECT_FALSE(Shown("UI/PlayWindow/TrapBoxUI/SellBtn"));
  ASSERT_EQ(Tap("UI/PlayWindow/TrapBoxUI/BuyBtn"), "");
  EXPECT_EQ(b.sc->CurLevelGold, 200);
  EXPECT_EQ(Text(std::string(kHud) + "Gold/Text"), "200");
  b.Step(20);
  EXPECT_FALSE(Shown("UI/PlayWindow/TrapBoxUI")) << "the panel closes after the purchase";
}

TEST_F(BattleWindowLayout, TheSpecialPanelCarriesTheBeltAndTheProgressBar) {
  ASSERT_EQ(b.Prepare(1), "");
  PlayWindow* pw = PlayWindow::Instance(b.world);
  engine::GameObject* mini = pw->m_MiniPanel.Get();
  ASSERT_NE(mini, nullptr);
  EXPECT_NE(mini->GetComponent<TrapBeltControl>(), nullptr);
  EXPECT_TRUE(mini->GetComponent<TrapBeltControl>()->groupTrans);
  EXPECT_NE(mini->GetComponentInChildren<UISpecialLevelInfo>(true), nullptr);
  EXPECT_EQ(pw->m_NormalPanel->GetComponentInChildren<UISpecialLevelInfo>(true), nullptr);
}

}  // namespace
}  // namespace game
