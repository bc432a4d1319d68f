#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "core/services/Factory.h"
#include "screens/level/HintPassLevelTip.h"
#include "screens/main/MenuDownBar.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

class HintPassLevelTipTest : public ::testing::Test {
 protected:
  HintPassLevelTip& tip() { return *static_cast<HintPassLevelTip*>(m.ui->FindTip(UITipId::HintPassLevelTip)); }
  MenuTestWorld m;
  int starts = 0;
};

TEST_F(HintPassLevelTipTest, AWatchedVideoRaisesTheCardsForTheBattleAndStarts) {
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  m.ui->ShowTip(UITipId::HintPassLevelTip, Params::Factory::Create(std::function<void()>([this] { ++starts; })));
  ASSERT_TRUE(m.Tap("UI/HintPassLevelTip/VedioStartBtn"));  // the desktop ad simulation answers at once
  EXPECT_TRUE(sc.isTempLevelUpCard);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

TEST_F(HintPassLevelTipTest, WithoutAStartActionTheVideoOnlySetsTheFlag) {
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  m.ui->ShowTip(UITipId::HintPassLevelTip);
  tip().CallBack(true);
  EXPECT_TRUE(sc.isTempLevelUpCard);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

TEST_F(HintPassLevelTipTest, AFailedVideoChangesNothing) {
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  m.ui->ShowTip(UITipId::HintPassLevelTip, Params::Factory::Create(std::function<void()>([this] { ++starts; })));
  tip().CallBack(false);
  EXPECT_FALSE(sc.isTempLevelUpCard);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

TEST_F(HintPassLevelTipTest, StartAndUpgradeButtons) {
  m.ui->ShowTip(UITipId::HintPassLevelTip, Params::Factory::Create(std::function<void()>([this] { ++starts; })));
  ASSERT_TRUE(m.Tap("UI/HintPassLevelTip/StartBtn"));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
  m.ui->ShowTip(UITipId::HintPassLevelTip);
  ASSERT_TRUE(m.Tap("UI/HintPassLevelTip/LevelUpBtn"));
  EXPECT_EQ(MainWindow::Instance(m.world)->menuDownBar->CurrentType(), MenuItemType::Card);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

// The bottom bar hands tutorial steps over to the next one of their group.
TEST(MenuDownBarGuide, EnteringATabHandsItsStepOver) {
  struct Case {
    const char* button;
    int pass;
    GuideStepEnum step;
    int shown;  // the step the guide tip shows after the press; 0: hidden
    bool recorded;
  };
  const Case cases[] = {
      {"CardBtn", 0, GuideStepEnum::CardLevelUp_1_CardPanel, 302, false},
      {"CardBtn", 0, GuideStepEnum::CardLevelUp_2_CardPanel, 402, false},
      {"ShopBtn", 3, GuideStepEnum::ShopPanel_ShopButton, 899, false},
      {"ShopBtn", 3, GuideStepEnum::Other_ShopShowPoint, 0, true},
      {"LevelBtn", 0, GuideStepEnum::CardLevelUp_1_ReturnMain, 1003, true},
      {"LevelBtn", 0, GuideStepEnum::CardLevelUp_2_ReturnMain, 0, true},
      {"SkillBtn", 7, GuideStepEnum::Other_SkillPanelShow, 0, true},
      {"MiniGameBtn", 5, GuideStepEnum::MiniGame_Enter, 999, false},
  };
  for (const Case& c : cases) {
    MenuTestWorld m;
    for (int i = 1; i <= c.pass; ++i) m.Pass(i);
    NoviceGuideMgr& guide = m.world.Get<NoviceGuideMgr>();
    guide.SetCurGuideStep(c.step);
    m.ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(c.step)));
    ASSERT_TRUE(m.Tap(std::string("UI/MainWindow/MenuDownBar/") + c.button));
    const int step = static_cast<int>(c.step);
    EXPECT_EQ(m.ui->IsShowByTip(UITipId::NoviceGuideTip), c.shown != 0) << step;
    if (c.shown != 0) EXPECT_EQ(m.ui->FindTip(UITipId::NoviceGuideTip)->mParam->GetInt(), c.shown) << step;
    EXPECT_EQ(guide.IsOverGuideStep(c.step), c.recorded) << step;
    EXPECT_EQ(guide.CurGuideStep(), GuideStepEnum::Empty) << step;
  }
}

}  // namespace
}  // namespace game::test
