// The input blocker, the chapter rules tip, the new enemy tip and the special-level progress bar.
#include <gtest/gtest.h>

#include "BattleTipsTestUI.h"
#include "battle_ui/MaskTip.h"
#include "battle_ui/MiniMapTip.h"
#include "battle_ui/NewEnemyTip.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/UISpecialLevelInfo.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/startup/GameScreens.h"
#include "engine/UIImage.h"

namespace game {
namespace {

using tips_test::TipsUI;

// Spaces around the number and a plain 0 are accepted. Signs, a decimal comma, "nan" and exponents
// are refused, although common number parsers would take some of them: "1e3" would otherwise block
// input for 1000 s.
TEST(MaskTipTest, ParsesPlainDecimalSecondsOnly) {
  struct Case {
    const char* text;
    std::optional<float> seconds;
  };
  for (const Case& c : {Case{"2.5", 2.5f}, Case{"3.3", 3.3f}, Case{" 4 ", 4.0f}, Case{"0", 0.0f},
                        Case{"", std::nullopt}, Case{"2,5", std::nullopt}, Case{"abc", std::nullopt},
                        Case{"-1", std::nullopt}, Case{"nan", std::nullopt}, Case{"1e3", std::nullopt}}) {
    auto got = MaskTip::ParseSeconds(c.text);
    // Must stop the test on a mismatch, because the comparison below dereferences both optionals
    // after testing only one.
    ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.text;
    if (got) {
      EXPECT_FLOAT_EQ(*got, *c.seconds) << c.text;
    }
  }
}

// Each wait of 2.5 s is bracketed by checks at 2.4 s and 2.6 s. The good text has to come first,
// as it sets the wait that the unreadable text and then the missing parameter fall back on.
TEST(MaskTipTest, HidesAfterItsWaitAndABadTextKeepsTheLastWait) {
  TipsUI ui([](UIScreenCatalog& c) { c.AddTip<MaskTip>(UITipId::MaskTip); });
  ui.mgr->ShowTip(UITipId::MaskTip, Params::Factory::Create("2.5"));
  ui.Run(2.4);
  EXPECT_TRUE(ui.mgr->IsShowByTip(UITipId::MaskTip));
  ui.Run(0.2);
  EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::MaskTip));

  for (ParamsPtr p : {Params::Factory::Create("soon"), ParamsPtr{}}) {
    ui.mgr->ShowTip(UITipId::MaskTip, p);
    ui.Run(2.4);
    EXPECT_TRUE(ui.mgr->IsShowByTip(UITipId::MaskTip));
    ui.Run(0.2);
    EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::MaskTip)) << "the last wait, 2.5 s";
  }
}

TEST(MaskTipTest, TheBlackMaskIsTheSameBlockerDarkAndHidesItself) {
  // The endless random card choice opens tip 22 for 1.8 s: the game's catalogue must have it.
  UIScreenCatalog game;
  // This catalogue is only asked whether the tip is registered; the masks themselves are tried in
  // the small UI below.
  AddGameScreens(game);
  EXPECT_TRUE(game.HasTip(UITipId::BlackMaskTip));
  TipsUI ui([](UIScreenCatalog& c) {
    c.AddTip<MaskTip>(UITipId::MaskTip);
    c.AddTip<MaskTip>(UITipId::BlackMaskTip);
  });
  auto* black = ui.Tip<MaskTip>(UITipId::BlackMaskTip);
  ASSERT_TRUE(black);
  auto* plain = ui.Tip<MaskTip>(UITipId::MaskTip);
  ASSERT_TRUE(plain);
  EXPECT_GT(black->GetComponentInChildren<engine::UIImage>(true)->color.a, 0.0f);
  EXPECT_EQ(plain->GetComponentInChildren<engine::UIImage>(true)->color.a, 0.0f);
  // The plain mask is opened with the longer wait, so it has to outlive the black one. If the
  // shared class hid a fixed tip id instead of its own, the black mask would stay and the plain
  // one would vanish at 1.8 s.
  ui.mgr->ShowTip(UITipId::MaskTip, Params::Factory::Create("5"));
  ui.mgr->ShowTip(UITipId::BlackMaskTip, Params::Factory::Create("1.8"));
  ui.Run(1.75);
  EXPECT_TRUE(ui.mgr->IsShowByTip(UITipId::BlackMaskTip));
  ui.Run(0.1);
  EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::BlackMaskTip));
  EXPECT_TRUE(ui.mgr->IsShowByTip(UITipId::MaskTip)) << "each mask hides only itself";
}

// The parameter is "chapter,flag". Chapters count from 1 and panels from 0, so "2,0" shows
// tipPanelList[1]; chapter 9 is kept as the id but shows no panel. Flag 1 sets isPlayingGame.
TEST(MiniMapTipTest, ShowsTheChaptersPanelAndOnlyAtABattleStartLeadsOn) {
  TipsUI ui([](UIScreenCatalog& c) {
    c.AddTip<MiniMapTip>(UITipId::MiniMapTip);
    c.AddDlg(UIDlgId::IcnBoomAwardDlg, {});
  });
  auto* tip = ui.Tip<MiniMapTip>(UITipId::MiniMapTip);
  ui.mgr->ShowTip(UITipId::MiniMapTip, Params::Factory::Create("2,0"));
  EXPECT_EQ(tip->specialLevelId, 2);
  EXPECT_FALSE(tip->tipPanelList[0]->activeSelf());
  EXPECT_TRUE(tip->tipPanelList[1]->activeSelf());
  tip->Btn_OnCloseClick();
  EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::MiniMapTip));

  ui.mgr->ShowTip(UITipId::MiniMapTip, Params::Factory::Create("9,1"));
  for (auto& panel : tip->tipPanelList) EXPECT_FALSE(panel->activeSelf()) << "no panel beyond the list";
  EXPECT_TRUE(tip->isPlayingGame);
  // The chapter part does not parse, so the id stays at the 9 of the opening before.
  ui.mgr->ShowTip(UITipId::MiniMapTip, Params::Factory::Create("x,1"));
  EXPECT_EQ(tip->specialLevelId, 9) << "an unreadable text changes nothing";
}

// The time scale is 0 and the game is paused, so a wait counted in game time would never end. The
// tip still closes between 1.9 s and 2.1 s and lifts the pause.
TEST(NewEnemyTipTest, ClosesItselfAfterTwoRealSecondsAboveTheTutorialAndResumes) {
  TipsUI ui([](UIScreenCatalog& c) { c.AddTip<NewEnemyTip>(UITipId::NewEnemyTip); });
  auto& gm = ui.world.Get<GameManager>();
  // The tutorial step is opened before the tip, so there is something to be lifted above when the
  // tip shows.
  ui.world.Get<NoviceGuideMgr>().OpenGuideByStep(GuideStepEnum::FirstLevel_WaitingEnemy);
  gm.SetTimeScale(0.0f);
  gm.SetIsPause(true);
  ui.mgr->ShowTip(UITipId::NewEnemyTip, Params::Factory::Create(1005));
  auto* tip = ui.Tip<NewEnemyTip>(UITipId::NewEnemyTip);
  EXPECT_TRUE(tip->GetComponent<UIGuideDriver>()->IsLifted());
  ui.Run(1.9);
  EXPECT_TRUE(ui.mgr->IsShowByTip(UITipId::NewEnemyTip));
  ui.Run(0.2);
  EXPECT_FALSE(ui.mgr->IsShowByTip(UITipId::NewEnemyTip));
  EXPECT_FALSE(gm.IsPause());
}

// Progress is (waves finished + killed / size of the current wave) / number of waves. Five of the
// ten in wave 2 of 4 give (1 + 0.5) / 4 = 0.375.
TEST(UISpecialLevelInfoTest, ProgressCountsWholeWavesPlusThePartOfTheCurrentOne) {
  engine::World w;
  engine::GameObject* parent = w.CreateObject("Belt");
  parent->SetActive(false);
  UISpecialLevelInfo* bar = UISpecialLevelInfo::Build(*parent);
  auto wave = [](std::vector<int> numbers) {
    EnemyNumberListInfo list;
    for (int n : numbers) list.numberList.push_back({1001, n});
    return list;
  };
  // The groups of a wave are added up, so the sizes are 4, 10, 3 and 0. The empty last wave checks
  // that nothing is divided by zero: it adds no part and leaves 3/4. Wave 9, beyond the list,
  // gives the same 0.75.
  bar->curLevelInfo.enemyNumberList = {wave({4}), wave({6, 4}), wave({3}), wave({0})};
  struct Case {
    int num, wave;
    float p;
  };
  for (Case c : {Case{0, 1, 0.0f}, Case{2, 1, 0.125f}, Case{5, 2, 0.375f}, Case{10, 2, 0.5f},
                 Case{3, 4, 0.75f}, Case{1, 9, 0.75f}})
    EXPECT_FLOAT_EQ(bar->Progress(c.num, c.wave), c.p) << c.num << "/" << c.wave;

  // The bar is read after 40 frames, one second, when it has settled on its target. The icon
  // follows the fill along 800 units, so 0.375 puts it at x = 300, with y fixed at 35.
  bar->RefreshBar(5, 2);
  for (int i = 0; i < 40; ++i) w.Step(1.0 / 40.0);
  EXPECT_NEAR(bar->fillImage->fillAmount(), 0.375f, 1e-4f);
  EXPECT_NEAR(bar->iconRect->anchoredPosition().x, 0.375f * 800.0f, 1e-2f);
  EXPECT_NEAR(bar->iconRect->anchoredPosition().y, 35.0f, 1e-3f);
}

}  // namespace
}  // namespace game
