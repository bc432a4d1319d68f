/*
 * Drives the special-level page by taps and simulated time in a menu world with three events, and
 * checks what a player would see, pay and receive. Card and Stage build object paths, SpecialWorld
 * owns the tables, UI and wallet, and the fixture builds the UI with 8 coupons before a test body
 * runs. Progress is written straight to LevelDataMgr, and Reshow then has the page rebuild its
 * cards so that the new state appears. A start pays and fills SceneControl at the tap, while the
 * battle window follows only after a short effect, so tests run time before looking for it. The
 * last test needs none of this and checks the coin level widget in a world of its own.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>

#include "battle/SceneControl.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/SpecialAwardConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/NewUIDlg.h"
#include "core/ui/NewUITip.h"
#include "engine/UIImage.h"
#include "screens/main/MainPages.h"
#include "screens/special/SpecialLevelDlg.h"
#include "screens/special/SpecialStarAward.h"
#include "screens/special/UIGoldValueLevel.h"
#include "screens/special/UISelectLevelItem.h"
#include "screens/special/UISelectPanel.h"
#include "screens/special/UISpecialLevelItem.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {
namespace {

constexpr const char* kPage = "UI/MainWindow/Pages/MiniGamePanel";

// Without a child this is the path of the card itself, which card() uses for its lookup; with one,
// as in Card(1, "Cost"), it is the path of an object below the card.
std::string Card(int chapter, const std::string& child = "") {
  std::string p = std::string(kPage) + "/Cards/Chapter" + std::to_string(chapter);
  return child.empty() ? p : p + "/" + child;
}
std::string Stage(int checkpoint) { return std::string(kPage) + "/SelectPanel/Stages/Stage" + std::to_string(checkpoint); }

// The menu world with the special-level page on the MiniGame tab: event 1 (levels 101-103,
// opened by normal level 2), event 2 (201-202, opened by normal level 12) and the coin event 3
// (301 and 302 in pool 1, 303 in pool 2, opened by normal level 3); star awards at 3, 6 and 12
// stars for event 1 and at 3 for event 2.
class SpecialWorld {
 public:
  SpecialWorld() : m(false) {
    m.AddLevel(25, 1, 25, 3, 1, false);  // the level that switches the coin pools
    // Rows go in before initDict is called, here and for the event and award tables below.
    m.levels->initDict();
    AddPro(101, 1, 1, 2);
    AddPro(102, 1, 2, 2);
    AddPro(103, 1, 3, 2);
    AddPro(201, 2, 1, 12);
    AddPro(202, 2, 2, 12);
    AddPro(301, 3, 1, 3, 1);
    AddPro(302, 3, 2, 3, 1);
    AddPro(303, 3, 3, 3, 2);
    pro->initDict();
    m.world.Get<DataTables>().SetLevelConfigPro(pro);
    auto awards = std::make_shared<SpecialAwardConfig>();
    // After the row number come the event, the stars needed, the chest id and the chest's
    // multiplier: {2, 1, 6, 1002, 1.5f} gives event 1 chest 1002 at 6 stars, multiplied by 1.5.
    awards->_list = {{1, 1, 3, 1001, 1.0f}, {2, 1, 6, 1002, 1.5f}, {3, 1, 12, 1003, 2.0f}, {4, 2, 3, 2001, 1.0f}};
    awards->initDict();
    ConfigAssetsMgr::Instance(m.world)._specialAwardConfig = awards;
    m.world.Get<MainPages>().Set(MenuItemType::MiniGame, SpecialLevelDlg::Page());
    // With levels 1 and 2 passed, event 1 (lock 2) is open while event 3 (lock 3) and event 2
    // (lock 12) stay locked. Tests that need the coin event pass level 3 themselves.
    m.Pass(1);
    m.Pass(2);
  }

  // lock is the normal level that opens the row and mark the coin pool, 0 for events without
  // pools. AddPro(303, 3, 3, 3, 2) is the third stage of event 3, opened by normal level 3 and
  // drawn from pool 2.
  void AddPro(int index, int chapter, int checkpoint, int lock, int mark = 0) {
    LevelInfo row;
    row.index = index;
    row.modelDifficulty = 1;
    row.modelId = index;
    row.chapterId = chapter;
    row.checkpointId = checkpoint;
    row.stageLockMes = lock;
    row.levelMark = mark;
    row.chapterName = "Event " + std::to_string(chapter);
    pro->_list.push_back(row);
  }

  // Build the UI as the menu world does, with stand-ins for the chest dialog and the rules tip.
  void Build() {
    // The tables and the page registration are already in place from the constructor, so the cards
    // find their rows when the UI is mounted.
    OverlaySceneBuilder::Build(m.world);
    UIScreenCatalog catalog;
    catalog.AddWindow<MainWindow>(UIWindowID::Main);
    catalog.AddWindow(UIWindowID::Playing, {});
    catalog.AddDlg<OpeningDlg>(UIDlgId::OpeningDlg);
    // Dialogs and tips added with {} bring no screen class; the tests ask only whether they are
    // shown and which parameter they were given.
    for (UIDlgId id : {UIDlgId::PowNumDlg, UIDlgId::CouponDlg, UIDlgId::ChestDlg, UIDlgId::TaskDlg,
                       UIDlgId::SignInTaskDlg, UIDlgId::NewDayTaskDlg})
      catalog.AddDlg(id, {});
    for (UITipId id : {UITipId::NoviceGuideTip, UITipId::MiniMapTip, UITipId::SettingTip, UITipId::IDFAAward,
                       UITipId::PassLevelAwardTip, UITipId::HintPassLevelTip})
      catalog.AddTip(id, {});
    m.MountUI(catalog);
    m.Run(0.2);
  }
  // Show the main window again: the page rebuilds its cards.
  void Reshow() {
    // Cards pick up new progress when they are rebuilt, so a test that changes stars or passed
    // levels calls this before it reads them. Leaving for Playing first makes Main appear anew.
    m.ui->ChangeWindow(UIWindowID::Playing);
    m.ui->ChangeWindow(UIWindowID::Main);
    m.Run(0.1);
  }

  LevelDataMgr& levels() { return m.world.Get<LevelDataMgr>(); }
  CurrencyMgr& money() { return m.world.Get<CurrencyMgr>(); }
  int Coupons() { return money().GetCurrencyByType(CurrencyType::Coupon); }
  // Moves the balance by the difference, through the ordinary spend and earn calls: from 8 to 4 it
  // buys for 4, and an equal balance is left alone. The closing assertion catches a refused
  // purchase, but a fatal failure ends only this helper, not the calling test.
  void SetCoupons(int n) {
    const int now = Coupons();
    if (now > n) money().Buy(CurrencyType::Coupon, now - n, [](bool) {}, 0);
    else if (now < n) money().AddCurrency(CurrencyType::Coupon, n - now, 0);
    ASSERT_EQ(Coupons(), n);
  }
  SpecialLevelDlg& dlg() { return *m.world.Find(kPage)->GetComponent<SpecialLevelDlg>(); }
  // Looks the card up afresh on each call because Reshow rebuilds the cards; do not keep the
  // reference across it. Inactive objects are included since tests also read a card while the
  // battle window covers the page.
  UISpecialLevelItem& card(int chapter) { return *m.world.FindIncludingInactive(Card(chapter))->GetComponent<UISpecialLevelItem>(); }
  bool PlayingShown() { return m.ui->FindWindow(UIWindowID::Playing)->gameObject()->activeSelf(); }
  // A missing tip or parameter gives an empty string, so the comparison fails instead of the test
  // crashing.
  std::string TipParam(UITipId id) {
    NewUITip* tip = m.ui->FindTip(id);
    return tip && tip->mParam ? tip->mParam->GetString() : "";
  }
  // Valid only after a tap has opened the chest dialog with a parameter: the pointers are not
  // checked, and any_cast throws if the object is not an OpenBoxInfo.
  OpenBoxInfo ChestParam() {
    NewUIDlg* d = m.ui->FindDlg(UIDlgId::ChestDlg);
    return std::any_cast<OpenBoxInfo>(d->mParam->Getobject());
  }

  MenuTestWorld m;
  std::shared_ptr<LevelConfig> pro = std::make_shared<LevelConfig>();
};

class SpecialLevelDlgTest : public ::testing::Test {
 protected:
  SpecialLevelDlgTest() {
    // The UI must be built before the balance is set and before any path lookup; 8 coupons cover a
    // start of either price, 1 or 5.
    t.Build();
    t.SetCoupons(8);
  }
  SpecialWorld t;
};

TEST_F(SpecialLevelDlgTest, CardsShowEachChapterWithItsCostStageAndLock) {
  EXPECT_EQ(t.m.Text(Card(1, "Title")), "Event 1");
  EXPECT_EQ(t.m.Text(Card(1, "Cost")), "-1");
  // The first number is the event, the second its stage: nothing in event 1 has stars yet, so the
  // current stage is its first.
  EXPECT_EQ(t.m.Text(Card(1, "Level")), "Current Stage:1-1");
  EXPECT_TRUE(t.m.Shown(Card(1, "StartBtn")));
  EXPECT_TRUE(t.m.Shown(Card(1, "LevelBtn")));
  EXPECT_TRUE(t.m.Shown(Card(1, "StarAward")));
  EXPECT_FALSE(t.m.Shown(Card(1, "Locked")));
  EXPECT_EQ(t.card(1).bgImage->color, engine::Color::white());
  EXPECT_EQ(t.card(1).bgImage->sprite, "special_bg_1");

  // Event 2 waits for normal level 12 (stage 2-2).
  EXPECT_TRUE(t.m.Shown(Card(2, "Locked")));
  EXPECT_EQ(t.m.Text(Card(2, "Locked/Text")), "Activated in stage 2-2");
  EXPECT_FALSE(t.m.Shown(Card(2, "StartBtn")));
  EXPECT_FALSE(t.m.Shown(Card(2, "LevelBtn")));
  EXPECT_FALSE(t.m.Shown(Card(2, "Level")));
  EXPECT_EQ(t.card(2).bgImage->color, t.card(2).greyMat);

  // The coin event costs 5, shows its coin level and no stars; it is still locked here.
  EXPECT_EQ(t.m.Text(Card(3, "Cost")), "-5");
  EXPECT_TRUE(t.m.Shown(Card(3, "GoldValueLevel")));
  EXPECT_FALSE(t.m.Shown(Card(3, "StarAward")));
  EXPECT_EQ(t.m.Text(Card(3, "GoldValueLevel/Lv")), "Lv.1");
  // Only the place is checked here: a locked coin card must not be first. The next test opens the
  // event and expects index 0.
  EXPECT_NE(t.card(3).transform().GetSiblingIndex(), 0);
}

TEST_F(SpecialLevelDlgTest, TheCurrentStageFollowsTheStarsAndTheCoinCardMovesFirstOnceOpen) {
  // Two stars on 101 move event 1 on to 102, and normal level 3 is the lock of the coin event.
  // Neither shows until the cards are rebuilt.
  t.levels().PassLevelPro(101, 2);
  t.m.Pass(3);
  t.Reshow();
  EXPECT_EQ(t.card(1).curLevel, 102);
  EXPECT_EQ(t.m.Text(Card(1, "Level")), "Current Stage:1-2");
  EXPECT_EQ(t.card(3).transform().GetSiblingIndex(), 0);
  EXPECT_TRUE(t.m.Shown(Card(3, "StartBtn")));
  // Even when open, the coin card offers no stage list and names no stage, since its level is
  // drawn from a pool.
  EXPECT_FALSE(t.m.Shown(Card(3, "LevelBtn")));
  EXPECT_FALSE(t.m.Shown(Card(3, "Level")));
}

TEST_F(SpecialLevelDlgTest, TheCoinEventDrawsFromItsFirstPoolUntilLevel25IsPassed) {
  t.m.Pass(3);
  // The set records which levels came up, not how often. Both 301 and 302 must appear within 20
  // rebuilds, and 303 must not; after level 25 the pool holds 303 alone, so a few rebuilds are
  // enough.
  std::set<int> drawn;
  for (int i = 0; i < 20; ++i) {
    t.Reshow();
    drawn.insert(t.card(3).curLevel);
  }
  EXPECT_EQ(drawn, (std::set<int>{301, 302}));
  t.m.Pass(25);
  for (int i = 0; i < 5; ++i) {
    t.Reshow();
    EXPECT_EQ(t.card(3).curLevel, 303);
  }
}

TEST_F(SpecialLevelDlgTest, ACouponStartPaysAndOpensTheBattleAfterTheEffect) {
  t.SetCoupons(4);
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  EXPECT_EQ(t.Coupons(), 3);
  EXPECT_TRUE(t.card(1).isStart);
  // The battle's settings are complete right after the tap, before any time runs, although the
  // window changes later.
  SceneControl* sc = SceneControl::Instance(t.m.world);
  ASSERT_NE(sc, nullptr);
  EXPECT_TRUE(sc->IsSpecialLevel);
  EXPECT_FALSE(sc->IsEndlessLevel);
  EXPECT_EQ(sc->CurLevelPro, 101);
  EXPECT_TRUE(t.m.ui->IsShowByDlg(UIDlgId::OpeningDlg));
  // A second tap while the effect rises is ignored.
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  EXPECT_EQ(t.Coupons(), 3);
  // No time has run since the taps, so the window change must fall between 0.5 and 0.8 seconds
  // after the start.
  t.m.Run(0.5);
  EXPECT_FALSE(t.PlayingShown());
  t.m.Run(0.3);
  EXPECT_TRUE(t.PlayingShown());
  EXPECT_FALSE(t.card(1).isStart);
}

TEST_F(SpecialLevelDlgTest, TheCoinEventCostsFiveCoupons) {
  t.m.Pass(3);
  t.Reshow();
  t.SetCoupons(4);
  ASSERT_TRUE(t.m.Tap(Card(3, "StartBtn")));
  EXPECT_EQ(t.Coupons(), 4);
  EXPECT_TRUE(t.m.ui->IsShowByDlg(UIDlgId::CouponDlg));
  // If a refused start kept isStart set, the card would ignore later taps even once the player had
  // enough coupons.
  EXPECT_FALSE(t.card(3).isStart);  // the guard is released
  // SceneControl does not exist until a start succeeds, so null shows that the refusal came before
  // any battle was prepared.
  EXPECT_EQ(SceneControl::Instance(t.m.world), nullptr);
  t.m.ui->HideDlg(UIDlgId::CouponDlg);
  // A 1-coupon event still starts.
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  EXPECT_EQ(t.Coupons(), 3);
  t.SetCoupons(5);
  // Lets the start of event 1 finish first; its delayed window change would otherwise still be
  // pending when the page is shown again.
  t.m.Run(1.0);
  t.Reshow();
  ASSERT_TRUE(t.m.Tap(Card(3, "StartBtn")));
  EXPECT_EQ(t.Coupons(), 0);
}

TEST_F(SpecialLevelDlgTest, WithoutCouponVideosLeftTooFewCouponsOnlyToast) {
  t.SetCoupons(0);
  // With videos left, too few coupons open CouponDlg, as in the coin event test; with none left,
  // that dialog has nothing to offer and only the toast appears.
  t.m.world.Get<DateTimeMgr>().SetCouponVideoNumber(0);
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  EXPECT_FALSE(t.m.ui->IsShowByDlg(UIDlgId::CouponDlg));
  EXPECT_EQ(t.m.CountText("Not enough Draws!"), 1);
  EXPECT_FALSE(t.card(1).isStart);
}

TEST_F(SpecialLevelDlgTest, OnlyTheFirstStartOfAnEventOpensItsRulesOverTheBattle) {
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  t.m.Run(0.8);
  EXPECT_TRUE(t.m.ui->IsShowByTip(UITipId::MiniMapTip));
  EXPECT_EQ(t.TipParam(UITipId::MiniMapTip), "1,0");
  // The battle records a result (lost: 0 stars); the next start opens no rules.
  t.levels().PassLevelPro(101, 0);
  // The tip from the first start must be hidden, or the last check would find it still showing.
  t.m.ui->HideTip(UITipId::MiniMapTip);
  t.Reshow();
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  t.m.Run(0.8);
  EXPECT_TRUE(t.PlayingShown());
  EXPECT_FALSE(t.m.ui->IsShowByTip(UITipId::MiniMapTip));
}

TEST_F(SpecialLevelDlgTest, TheRulesButtonOpensTheRulesTip) {
  ASSERT_TRUE(t.m.Tap(Card(2, "RuleBtn")));
  EXPECT_TRUE(t.m.ui->IsShowByTip(UITipId::MiniMapTip));
  EXPECT_EQ(t.TipParam(UITipId::MiniMapTip), "2,0");
}

TEST_F(SpecialLevelDlgTest, StarAwardsAreClaimedOneThresholdPerClick) {
  // Three stages at 3 stars make 9, enough for the thresholds 3 and 6 but not for 12.
  for (int level : {101, 102, 103}) t.levels().PassLevelPro(level, 3);
  t.Reshow();
  const std::string box = Card(1, "StarAward/BoxBtn");
  EXPECT_EQ(t.m.Text(Card(1, "StarAward/Bar/StarNum")), "9/3");
  EXPECT_EQ(t.card(1).starAward->boxImage->color, engine::Color(1, 1, 1, 1));

  ASSERT_TRUE(t.m.Tap(box));
  ASSERT_TRUE(t.m.ui->IsShowByDlg(UIDlgId::ChestDlg));
  EXPECT_EQ(t.ChestParam().boxId, 1001);
  // GetStarNumByChapterId returns the highest threshold already claimed, not the stars earned: it
  // goes from 0 to 3 to 6 while the earned stars stay at 9.
  EXPECT_EQ(t.levels().GetStarNumByChapterId(1), 3);
  EXPECT_EQ(t.m.Text(Card(1, "StarAward/Bar/StarNum")), "9/6");
  t.m.ui->HideDlg(UIDlgId::ChestDlg);

  ASSERT_TRUE(t.m.Tap(box));
  EXPECT_EQ(t.ChestParam().boxId, 1002);
  EXPECT_FLOAT_EQ(t.ChestParam().multiper, 1.5f);
  EXPECT_EQ(t.levels().GetStarNumByChapterId(1), 6);
  t.m.ui->HideDlg(UIDlgId::ChestDlg);
  EXPECT_EQ(t.m.Text(Card(1, "StarAward/Bar/StarNum")), "9/12");
  // 9 of 12 stars fill 0.75 of the bar, and the box turns grey because the next threshold is out
  // of reach.
  EXPECT_FLOAT_EQ(t.card(1).starAward->fillImage->fillAmount(), 0.75f);
  EXPECT_EQ(t.card(1).starAward->boxImage->color, engine::Color(0.6f, 0.6f, 0.6f, 1));

  ASSERT_TRUE(t.m.Tap(box));
  EXPECT_FALSE(t.m.ui->IsShowByDlg(UIDlgId::ChestDlg));
  EXPECT_EQ(t.m.CountText("You need more Stars"), 1);
  EXPECT_EQ(t.levels().GetStarNumByChapterId(1), 6);
}

TEST_F(SpecialLevelDlgTest, OnceEveryAwardIsClaimedTheChestSaysSo) {
  t.levels().PassLevelPro(201, 3);
  // Event 2 has a single award, at 3 stars, and this marks it as claimed. The bar then stays on
  // that last threshold, and the chest answers a tap although the event itself is still locked.
  t.levels().SetStarNumData(2, 3);
  t.Reshow();
  EXPECT_EQ(t.m.Text(Card(2, "StarAward/Bar/StarNum")), "3/3");
  ASSERT_TRUE(t.m.Tap(Card(2, "StarAward/BoxBtn")));
  EXPECT_FALSE(t.m.ui->IsShowByDlg(UIDlgId::ChestDlg));
  EXPECT_EQ(t.m.CountText("You have receive all rewards"), 1);
}

TEST_F(SpecialLevelDlgTest, AnAwardIsNotMarkedClaimedWhenNoChestDialogOpens) {
  // Six stars are well past the first threshold, so only the missing dialog can stop the claim.
  // The mark has to depend on the dialog opening; set earlier, it would cost the player the chest.
  for (int level : {101, 102}) t.levels().PassLevelPro(level, 3);
  t.Reshow();
  // A world whose chest dialog is gone: the chest cannot be credited.
  t.m.world.DestroyImmediate(t.m.ui->FindDlg(UIDlgId::ChestDlg)->gameObject());
  ASSERT_TRUE(t.m.Tap(Card(1, "StarAward/BoxBtn")));
  EXPECT_EQ(t.levels().GetStarNumByChapterId(1), 0);
}

TEST_F(SpecialLevelDlgTest, TheStageListStartsAStageOnlyAfterThePreviousOneHasStars) {
  ASSERT_TRUE(t.m.Tap(Card(1, "LevelBtn")));
  ASSERT_TRUE(t.m.Shown(std::string(kPage) + "/SelectPanel"));
  EXPECT_EQ(t.m.Text(std::string(kPage) + "/SelectPanel/Name"), "Event 1");
  EXPECT_EQ(t.m.Text(Stage(2) + "/Stage"), "2");
  EXPECT_TRUE(t.m.Shown(Stage(1) + "/Last"));
  EXPECT_FALSE(t.m.Shown(Stage(1) + "/Pass"));
  EXPECT_FALSE(t.m.Shown(Stage(1) + "/Locked"));
  const int coupons = t.Coupons();

  // Stage 101 has no stars yet, so stage 2 is refused before any coupon is taken.
  ASSERT_TRUE(t.m.Tap(Stage(2)));
  EXPECT_EQ(t.m.CountText("Pass previous stages"), 1);
  EXPECT_EQ(t.Coupons(), coupons);

  ASSERT_TRUE(t.m.Tap(Stage(1)));
  EXPECT_EQ(t.Coupons(), coupons - 1);
  EXPECT_EQ(SceneControl::Instance(t.m.world)->CurLevelPro, 101);
  t.m.Run(0.8);
  EXPECT_TRUE(t.PlayingShown());

  // One star is enough to open the next stage.
  t.levels().PassLevelPro(101, 1);
  t.Reshow();
  ASSERT_TRUE(t.m.Tap(Card(1, "LevelBtn")));
  EXPECT_TRUE(t.m.Shown(Stage(1) + "/Pass"));
  ASSERT_TRUE(t.m.Tap(Stage(2)));
  EXPECT_EQ(SceneControl::Instance(t.m.world)->CurLevelPro, 102);
}

TEST_F(SpecialLevelDlgTest, ALockedStageSaysSoAndShowsItsUnlockingStage) {
  // Called directly because a locked card hides the button that opens the list.
  t.dlg().OpenMiniMap(2);
  EXPECT_TRUE(t.m.Shown(Stage(1) + "/Locked"));
  EXPECT_FALSE(t.m.Shown(Stage(1) + "/Last"));
  EXPECT_FALSE(t.m.Shown(Stage(1) + "/Stars"));
  EXPECT_EQ(t.m.Text(Stage(1) + "/LockedText"), "Activated in stage 2-2");
  const int coupons = t.Coupons();
  ASSERT_TRUE(t.m.Tap(Stage(1)));
  EXPECT_EQ(t.m.CountText("Unlocked"), 1);
  EXPECT_EQ(t.Coupons(), coupons);
  ASSERT_TRUE(t.m.Tap(std::string(kPage) + "/SelectPanel/CloseBtn"));
  EXPECT_FALSE(t.m.Shown(std::string(kPage) + "/SelectPanel"));
}

TEST_F(SpecialLevelDlgTest, ASecondStageTapDuringTheStartEffectDoesNotPayAgain) {
  t.SetCoupons(8);
  t.dlg().OpenMiniMap(1);
  ASSERT_TRUE(t.m.Tap(Stage(1)));
  // No time runs between the two taps, so the second lands inside the effect. One payment takes 8
  // coupons to 7; a second would leave 6.
  ASSERT_TRUE(t.m.Tap(Stage(1)));
  EXPECT_EQ(t.Coupons(), 7);
  t.m.Run(0.8);
  EXPECT_TRUE(t.PlayingShown());
}

TEST_F(SpecialLevelDlgTest, TheTutorialMarksTheFirstEventsStartButtonAndEndsItsStepThere) {
  NoviceGuideMgr& guide = t.m.world.Get<NoviceGuideMgr>();
  // The guide is switched on before the rebuild because the cards receive their UIGuideDriver
  // while they are being built.
  guide.IsOpenGuide = true;
  t.Reshow();
  UIGuideDriver* driver = t.card(1).startBtnGo->GetComponent<UIGuideDriver>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->curGuideEnum, std::vector<GuideStepEnum>{GuideStepEnum::MiniGame_StarGame});
  EXPECT_EQ(driver->fingerTrans.Get(), &t.card(1).startBtnGo->transform());
  EXPECT_EQ(t.card(2).startBtnGo->GetComponent<UIGuideDriver>(), nullptr);

  guide.SetCurGuideStep(GuideStepEnum::MiniGame_StarGame);
  t.m.ui->ShowTip(UITipId::NoviceGuideTip);
  ASSERT_TRUE(t.m.Tap(Card(1, "StartBtn")));
  EXPECT_EQ(guide.CurGuideStep(), GuideStepEnum::Empty);
  EXPECT_FALSE(guide.IsFullGuideStep(GuideStepEnum::MiniGame_StarGame));
  EXPECT_FALSE(t.m.ui->IsShowByTip(UITipId::NoviceGuideTip));
  t.m.Run(0.8);
  // With the step over, the rebuilt card gets no driver, so the finger does not return to the
  // button.
  t.Reshow();
  EXPECT_EQ(t.card(1).startBtnGo->GetComponent<UIGuideDriver>(), nullptr);
}

TEST(UIGoldValueLevelTest, TheCoinLevelFollowsTheHighestPassedNormalLevel) {
  MenuTestWorld m(false);
  m.levels->_list.clear();
  // Ten levels to a chapter: level 15 becomes 2-5 and level 70 becomes 7-10.
  for (int i = 1; i <= 70; ++i) m.AddLevel(i, 1, i, (i - 1) / 10 + 1, (i - 1) % 10 + 1, false);
  m.levels->initDict();
  engine::GameObject* root = m.world.CreateObject("Root");
  // The root stays inactive until Create has put the widget together, so it first becomes active
  // complete.
  root->SetActive(false);
  UIGoldValueLevel* widget = UIGoldValueLevel::Create(*root, "Gold", {0, 0});
  root->SetActive(true);
  struct Case {
    int passed;
    const char* level;
    const char* hint;
  };
  // The level rises at 15, 25, 35, 45, 55 and 65; the pairs 14/15 and 54/55 pin both sides of a
  // step. Hints are compared as plain text and do not follow this table's numbering: after 25 the
  // hint names 3-10, while level 35 is 4-5 here.
  const Case cases[] = {{1, "Lv.1", "Pass the Stage 2-5 to increase the reward level"},
                        {14, "Lv.1", "Pass the Stage 2-5 to increase the reward level"},
                        {15, "Lv.2", "Pass the Stage 2-15 to increase the reward level"},
                        {25, "Lv.3", "Pass the Stage 3-10 to increase the reward level"},
                        {35, "Lv.4", "Pass the Stage 4-5 to increase the reward level"},
                        {45, "Lv.5", "Pass the Stage 4-15 to increase the reward level"},
                        {54, "Lv.5", "Pass the Stage 4-15 to increase the reward level"},
                        {55, "Lv.6", "Pass the Stage 4-25 to increase the reward level"},
                        {65, "Lv.Max", ""}};
  for (const Case& c : cases) {
    // Passes add up within one world, so the cases must stay in rising order. Levels in between
    // are skipped, which shows that the highest passed level counts, not the number of passes.
    m.Pass(c.passed);
    widget->Refresh();
    EXPECT_EQ(widget->coinValueLvText->text, c.level) << c.passed;
    EXPECT_EQ(widget->coinValueHintText->text, c.hint) << c.passed;
  }
}

}  // namespace
}  // namespace game::test
