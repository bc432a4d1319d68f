/*
 * Exercises the main window's tab bar, its sliding pages and what happens when the window is
 * shown. A press on an open tab sends its records and starts a slide of marker and pages, while a
 * press on a locked tab ends in a toast. Other code can also ask for a tab through an event, which
 * skips the lock check and the records. Tests advance the world's clock past the half-second slide
 * before comparing final positions.
 */
#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "core/data/PersonalActionMgr.h"
#include "engine/UIRect.h"
#include "platform/StatisticsControl.h"
#include "screens/MainWindow.h"
#include "screens/main/MenuDownBar.h"
#include "screens/main/MenuDownBarItem.h"
#include "screens/special/SpecialLevelDlg.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

constexpr const char* kBar = "UI/MainWindow/MenuDownBar";

class MainWindowTest : public ::testing::Test {
 protected:
  MenuDownBar& bar() { return *MainWindow::Instance(m.world)->menuDownBar; }
  // The page holder's left edge: page i fills the window at -i widths.
  float PagesLeft() { return MenuDownBar::OffsetMin(*bar().parentPanelRect).x; }
  // Taken as a running count of records sent, so tests compare the difference around an action
  // instead of a fixed value.
  int Records() { return StatisticsControl::Instance(m.world).statisticsId(); }

  MenuTestWorld m;
};

TEST_F(MainWindowTest, StartsOnTheLevelTabWithTheLevelPanelFillingTheWindow) {
  EXPECT_EQ(m.Text("UI/MainWindow/Title"), MainWindow::kTitle);
  EXPECT_EQ(bar().CurrentType(), MenuItemType::Level);
  // The level page has index 2, so the holder stands two window widths of 1080 to the left, at
  // -2160.
  EXPECT_FLOAT_EQ(PagesLeft(), -2 * 1080.0f);
  EXPECT_TRUE(m.Shown("UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn"));
  EXPECT_FALSE(m.Shown("UI/MainWindow/TopBar/IDFAAwardBtn"));
}

TEST_F(MainWindowTest, ALockedTabOnlyShowsItsToast) {
  const int records = Records();
  const int toasts = m.CountText("Activated in stage 1-3");
  ASSERT_TRUE(m.Tap(std::string(kBar) + "/ShopBtn"));
  EXPECT_EQ(m.CountText("Activated in stage 1-3"), toasts + 1);
  // This is longer than a slide, so one started by mistake would have changed the page by the time
  // of the checks.
  m.Run(0.6);
  EXPECT_EQ(bar().CurrentType(), MenuItemType::Level);
  EXPECT_EQ(Records(), records);
  EXPECT_TRUE(m.Shown(std::string(kBar) + "/ShopBtn/Lock"));
  EXPECT_FALSE(m.Shown(std::string(kBar) + "/ShopBtn/Unlocked"));

  struct Case {
    const char* button;
    const char* toast;
  };
  for (const Case& c : {Case{"SkillBtn", "Activated in stage 1-7"}, Case{"MiniGameBtn", "Activated in stage 1-5"}}) {
    const int before = m.CountText(c.toast);  // a page may show the same text as its own hint
    ASSERT_TRUE(m.Tap(std::string(kBar) + "/" + c.button));
    EXPECT_EQ(m.CountText(c.toast), before + 1) << c.button;
  }
}

TEST_F(MainWindowTest, EnteringTheShopSendsThreeImpressionsAndTheShopRecord) {
  // Passing level 3 is what opens the shop, matching the 1-3 in the toast of the locked tab.
  m.Pass(3);
  const int records = Records();
  ASSERT_TRUE(m.Tap(std::string(kBar) + "/ShopBtn"));
  // Three impressions and one shop record make 4, sent on the press before the slide has run.
  EXPECT_EQ(Records(), records + 4);
  m.Run(0.6);
  EXPECT_EQ(bar().CurrentType(), MenuItemType::Shop);
  EXPECT_FLOAT_EQ(PagesLeft(), 0.0f);
  // Pressing it again repeats the entry actions and a zero-length slide.
  ASSERT_TRUE(m.Tap(std::string(kBar) + "/ShopBtn"));
  EXPECT_EQ(Records(), records + 8);
  m.Run(0.6);
  EXPECT_FLOAT_EQ(PagesLeft(), 0.0f);
}

TEST_F(MainWindowTest, TheMiniGameTabSwapsTheStaminaCounterForTheCouponCounter) {
  m.Pass(5);
  ASSERT_TRUE(m.Tap(std::string(kBar) + "/MiniGameBtn"));
  // The counters change with the press, so no time needs to pass before they are checked.
  EXPECT_FALSE(m.Shown("UI/MainWindow/TopBar/PowerShow"));
  EXPECT_TRUE(m.Shown("UI/MainWindow/TopBar/CouponShow"));
  ASSERT_TRUE(m.Tap(std::string(kBar) + "/CardBtn"));
  EXPECT_TRUE(m.Shown("UI/MainWindow/TopBar/PowerShow"));
  EXPECT_FALSE(m.Shown("UI/MainWindow/TopBar/CouponShow"));
}

// The MiniGame tab's page is the special-level list.
TEST_F(MainWindowTest, TheMiniGamePageHoldsTheSpecialLevels) {
  engine::GameObject* page = m.world.FindIncludingInactive("UI/MainWindow/Pages/MiniGamePanel");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->GetComponentInChildren<SpecialLevelDlg>(true));
}

TEST_F(MainWindowTest, TheSlideTakesHalfASecondAndMovesMarkerAndPages) {
  ASSERT_TRUE(m.Tap(std::string(kBar) + "/CardBtn"));
  // Halfway through, the holder must lie strictly between page 2 at -2160 and page 1 at -1080,
  // which rules out a jump.
  m.Run(0.25);
  EXPECT_TRUE(bar().isSelectMove);
  const float mid = PagesLeft();
  EXPECT_GT(mid, -2 * 1080.0f);
  EXPECT_LT(mid, -1080.0f);
  // The total is now 0.55 seconds, just past the end of the slide.
  m.Run(0.3);
  EXPECT_FALSE(bar().isSelectMove);
  EXPECT_FLOAT_EQ(PagesLeft(), -1080.0f);
  engine::GameObject* card = m.world.Find(std::string(kBar) + "/CardBtn");
  EXPECT_FLOAT_EQ(bar().selectRect->anchoredPosition().x, card->GetComponent<engine::UIRect>()->anchoredPosition().x);
}

TEST_F(MainWindowTest, ATabAskedForThroughTheEventSlidesEvenWhenLockedAndSendsNothing) {
  const int records = Records();
  // Nothing is passed here, so Skill is still locked; the event must reach page 3 at -3240 all the
  // same.
  m.world.Get<PersonalActionMgr>().OnTurnMenuAction.Raise(MenuItemType::Skill);
  m.Run(0.6);
  EXPECT_EQ(bar().CurrentType(), MenuItemType::Skill);
  EXPECT_FLOAT_EQ(PagesLeft(), -3 * 1080.0f);
  EXPECT_EQ(Records(), records);
}

TEST_F(MainWindowTest, HiddenBarNoLongerFollowsTheEvent) {
  // Hiding the window must detach the bar from the event, or a request raised during a battle
  // would move its tabs.
  m.ui->ChangeWindow(UIWindowID::Playing);
  m.world.Get<PersonalActionMgr>().OnTurnMenuAction.Raise(MenuItemType::Card);
  EXPECT_EQ(bar().CurrentType(), MenuItemType::Level);
}

TEST_F(MainWindowTest, AFirstPassOfLevelThreePlaysTheShopUnlockEffectForOneSecond) {
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  m.ui->ChangeWindow(UIWindowID::Playing);
  m.Run(0.1);
  m.Pass(3);
  // The unlock effect depends on this value naming the level just passed for the first time, so it
  // is set while the window is hidden and read when it returns.
  sc.firstPassLevel = 3;
  m.ui->ChangeWindow(UIWindowID::Main);
  const std::string shop = std::string(kBar) + "/ShopBtn/";
  EXPECT_TRUE(m.Shown(shop + "UnlockEffect"));
  // The tab's normal look is held back until the effect ends, which happens between the checks at
  // 0.9 and 1.1 seconds.
  EXPECT_FALSE(m.Shown(shop + "Unlocked"));
  m.Run(0.9);
  EXPECT_TRUE(m.Shown(shop + "UnlockEffect"));
  m.Run(0.2);
  EXPECT_FALSE(m.Shown(shop + "UnlockEffect"));
  EXPECT_TRUE(m.Shown(shop + "Unlocked"));
  EXPECT_FALSE(m.Shown(shop + "Lock"));
}

TEST_F(MainWindowTest, ShowingTheWindowClearsTheTemporaryCardLevelUpAfterAFifthOfASecond) {
  SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
  m.ui->ChangeWindow(UIWindowID::Playing);
  // This is the flag that a watched video in HintPassLevelTip sets for one battle; returning to
  // the main window ends it.
  sc.isTempLevelUpCard = true;
  m.ui->ChangeWindow(UIWindowID::Main);
  // The checks at 0.1 and 0.25 seconds enclose the 0.2 second delay, so clearing the flag at once
  // would fail too.
  m.Run(0.1);
  EXPECT_TRUE(sc.isTempLevelUpCard);
  m.Run(0.15);
  EXPECT_FALSE(sc.isTempLevelUpCard);
}

TEST_F(MainWindowTest, TheAdvertisingIdentifierAwardIsRememberedAndItsButtonStaysHidden) {
  MainWindow* w = MainWindow::Instance(m.world);
  w->SaveIDFAAward();
  // The award is kept in the settings as 1, and storing it must not bring the button into view.
  EXPECT_EQ(m.world.settings().GetInt(MainWindow::Key_Wickmere_IDFAAwardGetData), 1);
  EXPECT_FALSE(m.Shown("UI/MainWindow/TopBar/IDFAAwardBtn"));
  ASSERT_TRUE(m.Tap("UI/MainWindow/TopBar/SettingBtn"));
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::SettingTip));
}

}  // namespace
}  // namespace game::test
