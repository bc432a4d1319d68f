/*
 * Covers the tip offered before a battle, which can start it, start it with temporarily raised
 * cards after a video, or lead to the card page. The optional start action is passed in as a
 * callback that counts its calls in the fixture, and the video result arrives through CallBack().
 * The temporary raise is a flag on SceneControl, so the video tests create the battle scene first.
 */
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
  // The lambda captures the fixture and raises its counter, which shows whether the start action
  // ran and that it ran just once.
  m.ui->ShowTip(UITipId::HintPassLevelTip, Params::Factory::Create(std::function<void()>([this] { ++starts; })));
  ASSERT_TRUE(m.Tap("UI/HintPassLevelTip/VedioStartBtn"));  // the desktop ad simulation answers at once
  EXPECT_TRUE(sc.isTempLevelUpCard);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

TEST_F(HintPassLevelTipTest, WithoutAStartActionTheVideoOnlySetsTheFlag) {
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  // No parameter is given, so CallBack() has no action to run and must cope with that while still
  // setting the flag and closing the tip.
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
  // The tip stays open after a failed video, so the player can still choose another button.
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

TEST_F(HintPassLevelTipTest, StartAndUpgradeButtons) {
  m.ui->ShowTip(UITipId::HintPassLevelTip, Params::Factory::Create(std::function<void()>([this] { ++starts; })));
  ASSERT_TRUE(m.Tap("UI/HintPassLevelTip/StartBtn"));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
  // The first button closed the tip, so it is shown again; the upgrade route needs no start
  // action.
  m.ui->ShowTip(UITipId::HintPassLevelTip);
  ASSERT_TRUE(m.Tap("UI/HintPassLevelTip/LevelUpBtn"));
  EXPECT_EQ(MainWindow::Instance(m.world)->menuDownBar->CurrentType(), MenuItemType::Card);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::HintPassLevelTip));
}

}  // namespace
}  // namespace game::test
