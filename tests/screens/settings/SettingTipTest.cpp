/*
 * Checks the settings tip in the main window and in battle: which buttons it shows, what its
 * switches store, how it holds and releases the game's pause, and what leaving or restarting a
 * battle does to stamina and windows. Battle tests first set up the scene and switch to the
 * Playing window, then show the tip, since the tip's button row depends on where it opens. The
 * link tests write their own settings file and record the opened addresses through a scripted
 * platform.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle/SceneControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/PowMgr.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "platform/StatisticsControl.h"
#include "tests/screens/settings/MenuTipsWorld.h"
#include "tests/support/TempDir.h"

namespace game::test {
namespace {

constexpr const char* kTip = "UI/SettingTip";

class SettingTipTest : public ::testing::Test {
 protected:
  bool Paused() { return m.world.Get<GameManager>().IsPause(); }
  // A battle of level `level` behind the (stand-in) battle window.
  SceneControl& EnterBattle(int level, bool special = false) {
    // The scene's level and mode are filled in before the window changes, so whatever reads them
    // from then on sees the battle under test.
    SceneControl& sc = BattlePreparation::EnsureBattleScene(m.world);
    sc.CurLevel = level;
    sc.IsSpecialLevel = special;
    m.ui->ChangeWindow(UIWindowID::Playing);
    // Marks the game as playing, so the later checks that IsPlaying is false prove that leaving
    // the battle cleared it.
    m.world.Get<GameManager>().SetIsPlaying(true);
    return sc;
  }
  bool Tap(const std::string& rel) { return m.Tap(std::string(kTip) + "/" + rel); }

  MenuTipsWorld m;
};

TEST_F(SettingTipTest, EachPlaceShowsItsButtonRow) {
  // Down is the battle row and DownMain the main window's row, and each case shows exactly one of
  // them. The restart button sits inside Down and disappears in a special battle, while the rest
  // of the row stays.
  struct Case {
    const char* where;
    bool battle, special;
    bool down, downMain, restart;
  };
  const Case cases[] = {
      {"main window", false, false, false, true, false},
      {"normal battle", true, false, true, false, true},
      {"special battle", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps the scene, window and pause of one place from reaching the
    // next.
    MenuTipsWorld w;
    if (c.battle) {
      SceneControl& sc = BattlePreparation::EnsureBattleScene(w.world);
      sc.IsSpecialLevel = c.special;
      w.ui->ChangeWindow(UIWindowID::Playing);
    }
    ASSERT_TRUE(w.ui->ShowTip(UITipId::SettingTip));
    EXPECT_EQ(w.Shown("UI/SettingTip/Down"), c.down) << c.where;
    EXPECT_EQ(w.Shown("UI/SettingTip/DownMain"), c.downMain) << c.where;
    EXPECT_EQ(w.Shown("UI/SettingTip/Down/RestartBtn"), c.restart) << c.where;
    EXPECT_TRUE(w.world.Get<GameManager>().IsPause()) << c.where;
    ASSERT_TRUE(w.Tap("UI/SettingTip/CloseBtn"));
    EXPECT_FALSE(w.ui->IsShowByTip(UITipId::SettingTip));
    EXPECT_FALSE(w.world.Get<GameManager>().IsPause()) << c.where;
  }
}

TEST_F(SettingTipTest, ShowsThePlayersIds) {
  StatisticsControl& stats = StatisticsControl::Instance(m.world);
  stats.inviteCode = "INV42";
  m.ui->ShowTip(UITipId::SettingTip);
  EXPECT_EQ(m.Text("UI/SettingTip/RoleId"), stats.RoleId());
  // Comparing the label with RoleId alone would also pass if both were empty; the length of 32
  // rules that out.
  EXPECT_EQ(m.Text("UI/SettingTip/RoleId").size(), 32u);
  EXPECT_EQ(m.Text("UI/SettingTip/Info"), stats.ShowSomeString());
  EXPECT_EQ(m.Text("UI/SettingTip/InviteCode"), "INV42");
}

TEST_F(SettingTipTest, MusicOffIsStoredAtOnceAndShownNextTime) {
  m.ui->ShowTip(UITipId::SettingTip);
  EXPECT_TRUE(m.Shown("UI/SettingTip/VoiceBgSwitch/On"));
  int refreshes = 0;
  // Counts the refresh notices, so one tap on the music switch must both store the value and
  // notify listeners exactly once.
  auto token = m.world.Get<SoundManager>().OnSoundRefreshAction.Add([&refreshes] { ++refreshes; });
  ASSERT_TRUE(Tap("VoiceBgSwitch"));
  EXPECT_EQ(m.world.settings().GetInt(SoundManager::Key_BGMusicStatus, 1), 0);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(m.Shown("UI/SettingTip/VoiceBgSwitch/Off"));
  ASSERT_TRUE(Tap("CloseBtn"));
  m.ui->ShowTip(UITipId::SettingTip);
  EXPECT_TRUE(m.Shown("UI/SettingTip/VoiceBgSwitch/Off"));
  EXPECT_FALSE(m.Shown("UI/SettingTip/VoiceBgSwitch/On"));
  // The other two switches are their own.
  ASSERT_TRUE(Tap("VoiceSwitch"));
  ASSERT_TRUE(Tap("VibrateSwitch"));
  // Each read uses the opposite of the expected value as its fallback, so a setting that was never
  // stored fails the check.
  EXPECT_EQ(m.world.settings().GetInt(SoundManager::Key_SoundEffectStatus, 1), 0);
  EXPECT_EQ(m.world.settings().GetInt(SoundManager::Key_VibrateStatus, 1), 0);
  ASSERT_TRUE(Tap("VibrateSwitch"));
  EXPECT_EQ(m.world.settings().GetInt(SoundManager::Key_VibrateStatus, 0), 1);
  EXPECT_TRUE(m.Shown("UI/SettingTip/VibrateSwitch/On"));
  // The listener holds a reference to the local counter, while the world belongs to the fixture
  // and outlives this function, so it is removed before the counter goes away.
  m.world.Get<SoundManager>().OnSoundRefreshAction.Remove(token);
}

TEST_F(SettingTipTest, LeavingTheBattleReturnsToTheMainWindowWithoutRefund) {
  EnterBattle(4);
  PowMgr& pow = m.world.Get<PowMgr>();
  pow.SetCurPow(6);
  m.ui->ShowTip(UITipId::SettingTip);
  ASSERT_TRUE(Tap("Down/ExitGameBtn"));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::SettingTip));
  EXPECT_TRUE(m.ui->GetNewUIWindow(UIWindowID::Main));
  EXPECT_FALSE(m.world.Get<GameManager>().IsPlaying());
  EXPECT_FALSE(Paused());
  // The stamina stays at the 6 set before leaving: nothing is given back and nothing more is
  // charged.
  EXPECT_EQ(pow.curPow(), 6);
}

TEST_F(SettingTipTest, RestartChargesByLevelEvenDuringATutorialStep) {
  struct Case {
    int level, cost;
  };
  // The two levels sit on either side of the price change. From 8 stamina, level 10 costs 3 and
  // leaves 5, and level 11 costs 5 and leaves 3.
  for (const Case c : {Case{10, 3}, Case{11, 5}}) {
    MenuTipsWorld w;
    SceneControl& sc = BattlePreparation::EnsureBattleScene(w.world);
    sc.CurLevel = c.level;
    sc.IsEndlessLevel = true;  // kept: a restart leaves the mode flags alone
    w.ui->ChangeWindow(UIWindowID::Playing);
    // A current tutorial step must neither waive the charge nor be changed by the restart; its
    // value is checked again at the end.
    w.world.Get<NoviceGuideMgr>().SetCurGuideStep(GuideStepEnum::FirstLevel_StartButton);
    w.world.Get<PowMgr>().SetCurPow(8);
    w.ui->ShowTip(UITipId::SettingTip);
    ASSERT_TRUE(w.Tap("UI/SettingTip/Down/RestartBtn"));
    EXPECT_EQ(w.world.Get<PowMgr>().curPow(), 8 - c.cost) << c.level;
    EXPECT_TRUE(w.ui->GetNewUIWindow(UIWindowID::Playing)) << c.level;
    EXPECT_TRUE(w.ui->IsShowByDlg(UIDlgId::OpeningDlg)) << c.level;
    EXPECT_FALSE(w.ui->IsShowByDlg(UIDlgId::PowNumDlg)) << c.level;
    EXPECT_EQ(sc.CurLevel, c.level);
    EXPECT_TRUE(sc.IsEndlessLevel);
    EXPECT_EQ(w.world.Get<NoviceGuideMgr>().CurGuideStep(), GuideStepEnum::FirstLevel_StartButton);
    EXPECT_FALSE(w.world.Get<GameManager>().IsPause());
  }
}

TEST_F(SettingTipTest, RestartWithoutStaminaLeavesThePlayerAtTheStaminaDialog) {
  EnterBattle(11);
  // Level 11 costs 5, so 4 is one short. The refused restart takes nothing, yet the battle is
  // still left: the main window comes up with the stamina dialog and no opening screen.
  m.world.Get<PowMgr>().SetCurPow(4);
  m.ui->ShowTip(UITipId::SettingTip);
  ASSERT_TRUE(Tap("Down/RestartBtn"));
  EXPECT_EQ(m.world.Get<PowMgr>().curPow(), 4);
  EXPECT_TRUE(m.ui->GetNewUIWindow(UIWindowID::Main));
  EXPECT_TRUE(m.ui->IsShowByDlg(UIDlgId::PowNumDlg));
  EXPECT_FALSE(m.ui->IsShowByDlg(UIDlgId::OpeningDlg));
  EXPECT_FALSE(m.world.Get<GameManager>().IsPlaying());
}

// Closing the tip over a pause another part of the battle holds (the wait between waves, the
// first meeting of an enemy) leaves that pause to its owner.
TEST_F(SettingTipTest, ClosingKeepsAPauseHeldBeforeTheTipOpened) {
  EnterBattle(4);
  // The pause is set before the tip opens, which is what marks it as held by someone else; closing
  // the tip must then leave it on.
  m.world.Get<GameManager>().SetIsPause(true);
  m.ui->ShowTip(UITipId::SettingTip);
  ASSERT_TRUE(Tap("CloseBtn"));
  EXPECT_TRUE(Paused());
  // Leaving ends the battle, so no pause may outlive it.
  m.ui->ShowTip(UITipId::SettingTip);
  // The tip was reopened over the pause still held from before, so leaving has to clear even a
  // pause that the tip did not set.
  ASSERT_TRUE(Tap("Down/ExitGameBtn"));
  EXPECT_FALSE(Paused());
}

TEST_F(SettingTipTest, TheAgeNoticeStandsInForTheTipAndKeepsThePause) {
  m.ui->ShowTip(UITipId::SettingTip);
  ASSERT_TRUE(Tap("AgeTipsBtn"));
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::AgeTip));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::SettingTip));
  // The settings tip is hidden here but not finished with, so its hiding must not release the
  // pause as its close button would.
  EXPECT_TRUE(Paused());
  ASSERT_TRUE(m.Tap("UI/AgeTip/CloseBtn"));
  EXPECT_FALSE(m.ui->IsShowByTip(UITipId::AgeTip));
  EXPECT_TRUE(m.ui->IsShowByTip(UITipId::SettingTip));
  EXPECT_TRUE(Paused());
  // The round trip through the notice does not make the tip's own pause look like an earlier one.
  ASSERT_TRUE(Tap("CloseBtn"));
  EXPECT_FALSE(Paused());
}

TEST(SettingTipLinks, TheButtonsOpenTheConfiguredPages) {
  test_support::TempDir dir;
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before the world below is pointed at its folder.
  std::ofstream(dir / "build_settings.json")
      << R"({"Overseas_FacebookURL": "https://example.test/social",
             "Overseas_PrivacyPolicyURL": "https://example.test/privacy",
             "Overseas_UserAgreementURL": "https://example.test/terms",
             "PrivacyURL_Android": "https://example.test/hosted"})";
  MenuTipsWorld w(dir.str());
  // Installed before any button is tapped, so opened links land in a list that can be compared.
  engine::ScriptedPlatform platform = engine::Platform::InstallScripted(w.world);
  w.ui->ShowTip(UITipId::SettingTip);
  for (const char* b : {"DownMain/SupportBtn", "DownMain/CommunityBtn", "PrivacyPolicyBtn", "UserAgreementBtn"})
    ASSERT_TRUE(w.Tap(std::string("UI/SettingTip/") + b)) << b;
  w.ui->ShowTip(UITipId::PrivacySettingsTip);
  ASSERT_TRUE(w.Tap("UI/PrivacySettingsTip/PrivacyBtn1"));
  // The list is compared in tap order and with repeats: the support and community buttons both
  // open the social link, so it appears twice. The privacy tip's first button opens the hosted
  // page, not the policy link of the settings tip.
  EXPECT_EQ(platform.links.opened,
            (std::vector<std::string>{"https://example.test/social", "https://example.test/social",
                                      "https://example.test/privacy", "https://example.test/terms",
                                      "https://example.test/hosted"}));
}

TEST(SettingTipLinks, AnUnsetLinkOpensNothing) {
  test_support::TempDir dir;  // no link settings file
  // The folder path is not empty, so it replaces the default resources folder, and no link
  // settings are found in it.
  MenuTipsWorld w(dir.str());
  engine::ScriptedPlatform platform = engine::Platform::InstallScripted(w.world);
  w.ui->ShowTip(UITipId::SettingTip);
  ASSERT_TRUE(w.Tap("UI/SettingTip/PrivacyPolicyBtn"));
  EXPECT_TRUE(platform.links.opened.empty());
  // A tap with no link to open must also leave the tip showing.
  EXPECT_TRUE(w.ui->IsShowByTip(UITipId::SettingTip));
}

}  // namespace
}  // namespace game::test
