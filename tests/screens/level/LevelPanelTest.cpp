/*
 * Checks the level panel from paging through chapters to starting a battle, along with the
 * tutorial tips, dialogs and buttons that appear as levels are passed. Most tests prepare progress
 * and then leave the main window and return, because showing the panel again is what makes it
 * react to the new state. Starting a battle takes stamina at once, and the window changes after a
 * short effect. Tests that loop over cases with lasting effects build a separate world for each
 * one.
 */
#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/PowMgr.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/UILevelGroup.h"
#include "screens/level/UIDifficultyMenu.h"
#include "screens/level/UIDifficultyMenuItem.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

constexpr const char* kPanel = "UI/MainWindow/Pages/LevelPanel/NormalPanel";

class LevelPanelTest : public ::testing::Test {
 protected:
  LevelPanel& panel() { return *LevelPanel::Instance(m.world); }
  PowMgr& pow() { return m.world.Get<PowMgr>(); }
  // Pass levels 1..n-1 so that level n is the next one, and show the panel again.
  void ReachLevel(int n) {
    for (int i = 1; i < n; ++i) m.Pass(i);
    m.world.Get<LevelDataMgr>().SelectLevel(n, false);
    Reshow();
  }
  // Going to the Playing window and back makes the panel run its show handling again, which is
  // where tutorial tips and dialogs are offered; flags they depend on must be set before this
  // call.
  void Reshow() {
    m.ui->ChangeWindow(UIWindowID::Playing);
    m.ui->ChangeWindow(UIWindowID::Main);
    m.Run(0.1);
  }

  MenuTestWorld m;
};

TEST_F(LevelPanelTest, ShowsTheCurrentLevelsChapterAndCost) {
  EXPECT_EQ(panel().curLevel, 1);
  EXPECT_EQ(m.Text(std::string(kPanel) + "/ChapterTitle"), "Chapter 1");
  EXPECT_EQ(m.Text(std::string(kPanel) + "/PowCut"), "-3");
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/LevelGroup/Content/Level1/CurPlay"));
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/LeftBtn"));
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/RightBtn"));  // the next chapter's page may be seen
}

TEST_F(LevelPanelTest, TheCostIsThreeUpToLevelTenAndFiveFromLevelEleven) {
  struct Case {
    int level;
    const char* label;
    int cost;
  };
  for (const Case& c : {Case{10, "-3", 3}, Case{11, "-5", 5}}) {
    // Each case gets its own world because a start spends stamina and sets isStart. ReachLevel()
    // works on the fixture's world, so its steps are repeated here for w.
    MenuTestWorld w;
    for (int i = 1; i < c.level; ++i) w.Pass(i);
    w.world.Get<LevelDataMgr>().SelectLevel(c.level, false);
    w.ui->ChangeWindow(UIWindowID::Playing);
    w.ui->ChangeWindow(UIWindowID::Main);
    w.Run(0.1);
    LevelPanel& p = *LevelPanel::Instance(w.world);
    EXPECT_EQ(p.curLevel, c.level);
    EXPECT_EQ(w.Text(std::string(kPanel) + "/PowCut"), c.label);
    // Stamina is set to just the price, so a remainder of 0 proves both that the start was allowed
    // and that the right amount was taken.
    w.world.Get<PowMgr>().SetCurPow(c.cost);
    p.GameStart();
    EXPECT_EQ(w.world.Get<PowMgr>().curPow(), 0) << c.level;  // exactly the cost is enough
    EXPECT_TRUE(p.isStart);
  }
}

TEST_F(LevelPanelTest, AStartOpensTheBattleWindowAfterTheStaminaEffect) {
  pow().SetCurPow(10);
  ASSERT_TRUE(m.Tap(std::string(kPanel) + "/StartBtn"));
  // The press itself creates the battle scene, before the window changes; the null check stops the
  // test before the pointer is used.
  SceneControl* sc = SceneControl::Instance(m.world);
  ASSERT_NE(sc, nullptr);
  // Level 1 costs 3, so 10 becomes 7 immediately, not when the effect ends.
  EXPECT_EQ(pow().curPow(), 7);
  EXPECT_FALSE(sc->IsSpecialLevel);
  EXPECT_FALSE(sc->IsEndlessLevel);
  EXPECT_EQ(sc->CurLevel, 1);
  // A second press while the effect rises is ignored.
  panel().GameStart();
  EXPECT_EQ(pow().curPow(), 7);
  // The main window is still active at 0.5 seconds and gone by 0.9, so the switch has to fall
  // between these two checks.
  m.Run(0.5);
  EXPECT_TRUE(m.ui->FindWindow(UIWindowID::Main)->gameObject()->activeSelf());
  m.Run(0.4);
  EXPECT_FALSE(m.ui->FindWindow(UIWindowID::Main)->gameObject()->activeSelf());
  EXPECT_TRUE(m.ui->FindWindow(UIWindowID::Playing)->gameObject()->activeSelf());
  EXPECT_TRUE(m.ui->IsShowByDlg(UIDlgId::OpeningDlg));
  // The guard is released once the battle opens, so a later start is not ignored.
  EXPECT_FALSE(panel().isStart);
  m.Run(1.1);
  EXPECT_FALSE(m.ui->IsShowByDlg(UIDlgId::OpeningDlg));  // the black cover faded out
}

TEST_F(LevelPanelTest, NotEnoughStaminaOpensTheStaminaDialogAndChangesNothing) {
  // One less than the price of 3, the highest amount that must be refused.
  pow().SetCurPow(2);
  panel().GameStart();
  EXPECT_TRUE(m.ui->IsShowByDlg(UIDlgId::PowNumDlg));
  EXPECT_EQ(pow().curPow(), 2);
  EXPECT_FALSE(panel().isStart);
  // A refused start must not leave a battle scene behind, so the stamina check has to come before
  // its creation.
  EXPECT_EQ(SceneControl::Instance(m.world), nullptr);
}

TEST_F(LevelPanelTest, TheTutorialsStartStepsCostNothing) {
  for (GuideStepEnum step : {GuideStepEnum::FirstLevel_StartButton, GuideStepEnum::Other_SecondLevelStart}) {
    MenuTestWorld w;
    // With no stamina at all, a start can only succeed if the tutorial step waives the price.
    w.world.Get<PowMgr>().SetCurPow(0);
    w.world.Get<NoviceGuideMgr>().SetCurGuideStep(step);
    LevelPanel& p = *LevelPanel::Instance(w.world);
    p.GameStart();
    EXPECT_TRUE(p.isStart) << static_cast<int>(step);
    EXPECT_FALSE(w.ui->IsShowByDlg(UIDlgId::PowNumDlg));
    // The step is finished by the start as well, so by now no tutorial step is current.
    w.Run(0.8);
    EXPECT_EQ(w.world.Get<NoviceGuideMgr>().CurGuideStep(), GuideStepEnum::Empty);
  }
}

TEST_F(LevelPanelTest, TheRecommendedLevelColourComparesWithTheBestCard) {
  const int best = std::max(1, m.world.Get<CardDataMgr>().GetMaxCardLevel());
  // The pointer refers into the table's own list, so the list must not be resized while row is in
  // use.
  LevelInfo* row = nullptr;
  for (auto& r : m.levels->_list)
    if (r.index == 1) row = &r;
  ASSERT_NE(row, nullptr);
  struct Case {
    float factor;
    int id;
  };
  // 0 while best x 0.95 reaches it, 1 while best x 1.05 does, else 2.
  for (const Case& c : {Case{0.9f, 0}, Case{1.0f, 1}, Case{1.3f, 2}}) {
    // The cast drops the fraction, and the extra 1 keeps the last case above the upper limit even
    // for low levels. With best = 1 the three rows become 0, 1 and 2, giving ids 0, 1 and 2;
    // without it, 1.3 would become 1 and give id 1.
    row->recommendCardLevel = static_cast<int>(static_cast<float>(best) * c.factor + (c.factor > 1.0f ? 1.0f : 0.0f));
    panel().RefreshRecommendCardLevel();
    EXPECT_EQ(panel().recommendId, c.id) << row->recommendCardLevel;
    EXPECT_EQ(m.Text(std::string(kPanel) + "/Recommend"), "Recommended trap level: " + std::to_string(row->recommendCardLevel));
  }
}

TEST_F(LevelPanelTest, PagingStaysWithinTheChaptersAndALockedChapterShowsItsHint) {
  // Already on the first chapter, a step back must change nothing.
  panel().Btn_OnPageToClick(-1);
  EXPECT_EQ(panel().curChapterId, 1);
  // Chapter 2 is still locked: its page shows the lock hint and pages no further.
  panel().Btn_OnPageToClick(1);
  EXPECT_EQ(panel().curChapterId, 2);
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/StartBtn"));
  EXPECT_EQ(m.Text(std::string(kPanel) + "/LockHint/Text"), "Activate more levels");
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/RightBtn"));
  panel().Btn_OnPageToClick(1);
  EXPECT_EQ(panel().curChapterId, 2);
  // Return to chapter 1 before progress is added, so that being on chapter 2 afterwards proves the
  // panel went there by itself.
  panel().Btn_OnPageToClick(-1);
  ReachLevel(11);
  EXPECT_EQ(panel().curChapterId, 2);
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/LeftBtn"));
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/RightBtn"));
  // A jump far past the last chapter must leave the page where it is.
  panel().Btn_OnPageToClick(5);
  EXPECT_EQ(panel().curChapterId, 2);
  panel().Btn_OnPageToClick(-1);
  EXPECT_EQ(panel().curChapterId, 1);
  // The chapter page opens on the level after the highest passed one (all but the last).
  EXPECT_EQ(panel().curLevel, m.world.Get<LevelDataMgr>().GetChapterProgress(1, 1));
}

TEST_F(LevelPanelTest, ALockedChapterNamesTheStageThatOpensIt) {
  for (auto& r : m.levels->_list)
    if (r.index == 11) r.stageLockMes = 13;
  m.levels->initDict();
  panel().curModelDifficulty = 1;
  // The fields are set directly and then refreshed, so the test reaches the locked page without
  // paging or passing levels.
  panel().curChapterId = 2;
  panel().curLevel = 11;
  panel().RefreshPanelInfo();
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/StartBtn"));
  EXPECT_EQ(m.Text(std::string(kPanel) + "/LockHint/Text"), "Activated in stage Normal Mode 2-3");
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/LevelGroup/Content"));
}

TEST_F(LevelPanelTest, AfterAWinTheDueTutorialStepGreetsThePlayerOnce) {
  NoviceGuideMgr& guide = m.world.Get<NoviceGuideMgr>();
  guide.IsOpenGuide = true;
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  // The battle result is 1 for a win and 2 for a loss, and has to be in place before ReachLevel()
  // shows the panel again.
  sc.isPassLevelStatue = 1;
  ReachLevel(3);
  ASSERT_TRUE(m.ui->IsShowByTip(UITipId::NoviceGuideTip));
  EXPECT_EQ(m.ui->FindTip(UITipId::NoviceGuideTip)->mParam->GetInt(), 401);
  m.ui->HideTip(UITipId::NoviceGuideTip);
  // Marking the group's step as done and clearing the current one leaves no tutorial step due, so
  // the second showing must stay quiet.
  guide.AddGuideStep(GuideStepEnum::CardLevelUp_2_ReturnMain);
  guide.SetCurGuideStep(GuideStepEnum::Empty);
  Reshow();
  // The card-upgrade group is done; level 2 was passed with full hp: nothing greets.
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::NoviceGuideTip));
}

TEST_F(LevelPanelTest, ALostBattleFromLevelFourOffersTheShopStep) {
  m.world.Get<NoviceGuideMgr>().IsOpenGuide = true;
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  sc.isPassLevelStatue = 2;
  ReachLevel(4);
  ASSERT_TRUE(m.ui->IsShowByTip(UITipId::NoviceGuideTip));
  EXPECT_EQ(m.ui->FindTip(UITipId::NoviceGuideTip)->mParam->GetInt(), 801);
}

TEST_F(LevelPanelTest, AtLevelFiveTheDueSignInComesBeforeTheRepeatHint) {
  m.world.Get<NoviceGuideMgr>().IsOpenGuide = true;
  for (int i = 1; i < 4; ++i) m.Pass(i);
  // ReachLevel() would pass level 4 with the default hp, so the passes are written out here. The
  // low hp makes the repeat hint due together with the sign-in, and only the sign-in may appear.
  m.Pass(4, 3);  // passed with less than its full hp
  m.world.Get<LevelDataMgr>().SelectLevel(5, false);
  Reshow();
  EXPECT_TRUE(m.ui->IsShowByDlg(UIDlgId::SignInTaskDlg));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::NoviceGuideTip));
}

TEST_F(LevelPanelTest, TheSideButtonsFollowTheLevelsPassed) {
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/TaskBtn"));
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/SignInBtn"));
  EXPECT_FALSE(m.Shown(std::string(kPanel) + "/NewDayTaskBtn"));
  // This passes levels 1 to 6 and shows the panel again, which reveals the three buttons.
  ReachLevel(7);
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/TaskBtn"));
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/SignInBtn"));
  EXPECT_TRUE(m.Shown(std::string(kPanel) + "/NewDayTaskBtn"));
  ASSERT_TRUE(m.Tap(std::string(kPanel) + "/TaskBtn"));
  EXPECT_TRUE(m.ui->IsShowByDlg(UIDlgId::TaskDlg));
  EXPECT_EQ(m.ui->FindDlg(UIDlgId::TaskDlg)->mParam->kind(), Params::ParamKind::Del);
}

TEST_F(LevelPanelTest, TheEndlessButtonSwitchesPages) {
  // The argument picks the page: 1 shows the endless panel and 0 the normal one, never both at
  // once.
  panel().Btn_OnEndlessLevelClick(1);
  EXPECT_FALSE(m.Shown(kPanel));
  EXPECT_TRUE(m.Shown("UI/MainWindow/Pages/LevelPanel/EndlessPanel"));
  panel().Btn_OnEndlessLevelClick(0);
  EXPECT_TRUE(m.Shown(kPanel));
  EXPECT_FALSE(m.Shown("UI/MainWindow/Pages/LevelPanel/EndlessPanel"));
}

}  // namespace
}  // namespace game::test
