/*
 * Drives the information tips of the main menu through their buttons and handlers, and checks
 * visible panels, label texts, stored settings and the diamond balance. Each test works on a fresh
 * MenuTipsWorld, so no stored switch or open tip carries over from another test. Time moves only
 * through Run, which lets the rating tests stop just before and just after a delayed close.
 */
#include <gtest/gtest.h>

#include "core/data/CurrencyMgr.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/UIButton.h"
#include "tests/screens/settings/MenuTipsWorld.h"

namespace game::test {
namespace {

TEST(PrivacySettingsTip, OneSubPageAtATime) {
  MenuTipsWorld w;
  w.ui->ShowTip(UITipId::PrivacySettingsTip);
  // Joins the numbers of the visible pages into one string, so pages 2 and 4 open together would
  // read "24" and fail a comparison with a single digit.
  auto shownPages = [&w] {
    std::string s;
    for (int id = 2; id <= 7; ++id)
      if (w.Shown("UI/PrivacySettingsTip/Panel0" + std::to_string(id))) s += std::to_string(id);
    return s;
  };
  EXPECT_EQ(shownPages(), "");
  struct Case {
    int id;
    const char* shown;
  };
  for (const Case c : {Case{4, "4"}, Case{2, "2"}, Case{7, "7"}, Case{0, ""}, Case{8, ""}, Case{-3, ""}}) {
    // Calls the handler directly to reach ids outside 2 to 7. The 0 comes right after 7, so it
    // also shows that an id without a page closes the one that is open.
    w.Tip<PrivacySettingsTip>(UITipId::PrivacySettingsTip).Btn_OnPrivacyClick(c.id);
    EXPECT_EQ(shownPages(), c.shown) << c.id;
  }
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/PrivacyBtn3"));
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/Panel03/BackBtn"));
  EXPECT_EQ(shownPages(), "");
  // Page 5 is left open on purpose when the tip is hidden, so the next showing has something to
  // reset.
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/PrivacyBtn5"));
  w.ui->HideTip(UITipId::PrivacySettingsTip);
  w.ui->ShowTip(UITipId::PrivacySettingsTip);
  EXPECT_EQ(shownPages(), "") << "a new showing starts on the menu";
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/ReturnBtn"));
  EXPECT_FALSE(w.ui->IsShowByTip(UITipId::PrivacySettingsTip));
}

TEST(PrivacySettingsTip, TheInformationPageDescribesTheDevice) {
  MenuTipsWorld w;
  engine::ScriptedPlatform platform = engine::Platform::InstallScripted(w.world);
  platform.device.values.appVersion = "2.3.4";
  platform.device.values.operatingSystem = "Android OS 13 / API-33";
  // The device values and the resolution are set before the tip is shown, so the page finds them
  // whether it reads them on showing or on opening. Width comes first in the label: 720 by 1280
  // gives "720x1280".
  w.world.Get<engine::Screen>().SetResolution(720, 1280);
  w.ui->ShowTip(UITipId::PrivacySettingsTip);
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/PrivacyBtn2"));
  const std::string page = "UI/PrivacySettingsTip/Panel02/";
  EXPECT_EQ(w.Text(page + "RealNameState"), "Real name already");
  EXPECT_EQ(w.Text(page + "Name"), MainWindow::kTitle);
  EXPECT_EQ(w.Text(page + "Version"), "2.3.4");
  EXPECT_EQ(w.Text(page + "System"), "android");
  EXPECT_EQ(w.Text(page + "Region"), "SHENZHEN");
  EXPECT_EQ(w.Text(page + "SystemVersion"), "Android OS 13 / API-33");
  EXPECT_EQ(w.Text(page + "Resolving"), "720x1280");
}

TEST(PrivacySettingsTip, TheVideoSwitchIsStored) {
  MenuTipsWorld w;
  w.ui->ShowTip(UITipId::PrivacySettingsTip);
  // This reference is read again after a hide and a second showing, so the test relies on the tip
  // object being kept, not rebuilt.
  PrivacySettingsTip& tip = w.Tip<PrivacySettingsTip>(UITipId::PrivacySettingsTip);
  EXPECT_TRUE(tip.isFlag);
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/PrivacyBtn4"));
  EXPECT_TRUE(w.Shown("UI/PrivacySettingsTip/Panel04/VedioSwitch/On"));
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/Panel04/VedioSwitch"));
  EXPECT_FALSE(tip.isFlag);
  // The fallback 1 is the opposite of the expected 0, so a key that was never written fails here.
  // The last check turns this round with fallback 0 and expected 1.
  EXPECT_EQ(w.world.settings().GetInt(PrivacySettingsTip::Key_Wickmere_VideoSwitch, 1), 0);
  EXPECT_TRUE(w.Shown("UI/PrivacySettingsTip/Panel04/VedioSwitch/Off"));
  w.ui->HideTip(UITipId::PrivacySettingsTip);
  w.ui->ShowTip(UITipId::PrivacySettingsTip);
  EXPECT_FALSE(tip.isFlag);
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/PrivacyBtn4"));
  EXPECT_TRUE(w.Shown("UI/PrivacySettingsTip/Panel04/VedioSwitch/Off"));
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/Panel04/VedioSwitch"));
  EXPECT_EQ(w.world.settings().GetInt(PrivacySettingsTip::Key_Wickmere_VideoSwitch, 0), 1);
}

// The helpers look the tip and its objects up on each call, so they report the state at that
// moment across hides and new showings.
class DiscussTipTest : public ::testing::Test {
 protected:
  DiscussTip& tip() { return m.Tip<DiscussTip>(UITipId::DiscussTip); }
  bool Lit(int star) {
    return m.Shown("UI/DiscussTip/NormalPanel/Star" + std::to_string(star) + "/Light");
  }
  // Reads the interactable flag itself, because Tap raises onClick without looking at it and so
  // cannot tell a disabled button from a usable one.
  bool SubmitUsable() {
    return m.world.Find("UI/DiscussTip/NormalPanel/DiscussBtn")->GetComponent<engine::UIButton>()->interactable;
  }
  MenuTipsWorld m;
};

TEST_F(DiscussTipTest, StarsLightUpToTheChosenOne) {
  m.ui->ShowTip(UITipId::DiscussTip);
  EXPECT_EQ(tip().curStarId, 0);
  EXPECT_FALSE(SubmitUsable());
  EXPECT_FALSE(Lit(1));
  ASSERT_TRUE(m.Tap("UI/DiscussTip/NormalPanel/Star3"));
  EXPECT_EQ(tip().curStarId, 3);
  // Choosing star 3 lights 1, 2 and 3 and leaves 4 and 5 dark: the rating fills up from the left
  // instead of marking one star.
  EXPECT_TRUE(Lit(1) && Lit(2) && Lit(3));
  EXPECT_FALSE(Lit(4) || Lit(5));
  EXPECT_TRUE(SubmitUsable());
}

TEST_F(DiscussTipTest, ItCannotBeClosedBeforeARating) {
  m.ui->ShowTip(UITipId::DiscussTip);
  ASSERT_TRUE(m.Tap("UI/DiscussTip/CloseBtn"));
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::DiscussTip));
  tip().Btn_OnDiscussClick();  // nothing chosen: nothing to submit
  EXPECT_TRUE(m.Shown("UI/DiscussTip/NormalPanel"));
}

TEST_F(DiscussTipTest, FourStarsThankAndCloseTwoSecondsLater) {
  m.ui->ShowTip(UITipId::DiscussTip);
  ASSERT_TRUE(m.Tap("UI/DiscussTip/NormalPanel/Star4"));
  ASSERT_TRUE(m.Tap("UI/DiscussTip/NormalPanel/DiscussBtn"));
  EXPECT_TRUE(m.Shown("UI/DiscussTip/OtherPanel"));
  EXPECT_FALSE(m.Shown("UI/DiscussTip/NormalPanel"));
  EXPECT_TRUE(tip().isStarClose);
  // Brackets the delay: at 1.9 seconds the tip is still up, and 0.2 more makes 2.1, past the two
  // seconds.
  m.Run(1.9);
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::DiscussTip));
  m.Run(0.2);
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::DiscussTip));
  // A new showing starts on the stars again.
  m.ui->ShowTip(UITipId::DiscussTip);
  EXPECT_TRUE(m.Shown("UI/DiscussTip/NormalPanel"));
  EXPECT_FALSE(tip().isStarClose);
  EXPECT_FALSE(Lit(1));
}

TEST_F(DiscussTipTest, FiveStarsCloseAtOnce) {
  m.ui->ShowTip(UITipId::DiscussTip);
  ASSERT_TRUE(m.Tap("UI/DiscussTip/NormalPanel/Star5"));
  ASSERT_TRUE(m.Tap("UI/DiscussTip/NormalPanel/DiscussBtn"));
  // No time runs between the tap and this check, so the close has to happen within the click,
  // without the thanks page that four stars get.
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::DiscussTip));
}

TEST_F(DiscussTipTest, AnEarlyCloseAfterThanksDropsTheDelayedClose) {
  m.ui->ShowTip(UITipId::DiscussTip);
  // Sets the rating through the method the stars stand for, here 2, which takes the same thanks
  // path as four stars. Once it is submitted the close button works, unlike before a rating.
  tip().RefreshId(2);
  tip().Btn_OnDiscussClick();
  ASSERT_TRUE(m.Tap("UI/DiscussTip/CloseBtn"));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::DiscussTip));
  m.ui->ShowTip(UITipId::DiscussTip);
  // Runs past the two seconds counted from the first showing's submit, so a delayed close still
  // pending would fire within this span and hide the second showing.
  m.Run(2.5);
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::DiscussTip)) << "the earlier showing's close must not hide this one";
}

TEST(IDFAAwardTip, WithoutPermissionOnlyTheHintShowsAndNothingIsPaid) {
  MenuTipsWorld w;
  CurrencyMgr& currency = w.world.Get<CurrencyMgr>();
  const int diamonds = currency.GetCurrencyByType(CurrencyType::Diamond);
  w.ui->ShowTip(UITipId::IDFAAward);
  EXPECT_TRUE(w.Shown("UI/IDFAAward/HintPanel"));
  EXPECT_FALSE(w.Shown("UI/IDFAAward/AwardPanel"));
  EXPECT_EQ(w.Text("UI/IDFAAward/HintPanel/HintAward"), "100Diamonds");
  EXPECT_EQ(w.Text("UI/IDFAAward/AwardPanel/Award"), "100");
  // The award panel is hidden, so the handler is called directly. It must leave the diamonds, the
  // stored award mark and the tip itself as they were.
  w.Tip<IDFAAwardTip>(UITipId::IDFAAward).Btn_OnAwardClick();
  EXPECT_EQ(currency.GetCurrencyByType(CurrencyType::Diamond), diamonds);
  EXPECT_EQ(w.world.settings().GetInt(MainWindow::Key_Wickmere_IDFAAwardGetData, 0), 0);
  EXPECT_TRUE(w.ui->IsShowByTip(UITipId::IDFAAward));
  ASSERT_TRUE(w.Tap("UI/IDFAAward/CloseBtn"));
  EXPECT_FALSE(w.ui->IsShowByTip(UITipId::IDFAAward));
}

TEST(SmallTips, CloseButtonsHideTheirTip) {
  MenuTipsWorld w;
  struct Case {
    UITipId id;
    const char* button;
  };
  for (const Case c : {Case{UITipId::ContactTip, "UI/ContactTip/CloseBtn"},
                       Case{UITipId::ShakeHintTip, "UI/ShakeHintTip/CloseBtn"}}) {
    w.ui->ShowTip(c.id);
    ASSERT_TRUE(w.Tap(c.button)) << c.button;
    EXPECT_FALSE(w.ui->IsShowByTip(c.id)) << c.button;
  }
}

}  // namespace
}  // namespace game::test
