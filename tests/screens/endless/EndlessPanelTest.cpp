/*
 * Exercises the endless page from its opening to the start of the battle: the level roll, the
 * stamina price, the re-roll paid with a video, and the row of debuff icons with its description
 * bubble. EndlessWorld puts its tables and page layout into the menu world first and builds the UI
 * last. The tests then tap buttons or call the panel, let time run, and compare the panel with
 * what LevelDataMgr stores. The panel's isRandom and isStart flags are the shared state that
 * decides whether a tap or a video answer counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/UIEvents.h"
#include "engine/UIImage.h"
#include "platform/SDKControl.h"
#include "platform/sdk/QuorvelSDK.h"
#include "screens/endless/EndlessPanel.h"
#include "screens/endless/UIDeBuffDestribeItem.h"
#include "screens/endless/UIDebuffDestribeShow.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/UIEnemyShowGroup.h"
#include "screens/main/MainPages.h"
#include "tests/screens/main/MenuTestWorld.h"
#include "tests/support/PendingVideos.h"

namespace game::test {
namespace {

constexpr const char* kPage = "UI/MainWindow/Pages/LevelPanel/EndlessPanel";

std::string At(const std::string& child) { return std::string(kPage) + "/" + child; }

// Builds one debuff row whose texts derive from its name, so the bubble test can rebuild the
// expected sentence from the row itself.
DeBuffInfo Debuff(int id, DeBuffQuality q, DeBuffEnum kind, const std::string& name) {
  DeBuffInfo row;
  row.index = id;
  row.quality = q;
  row.buffEnum = kind;
  row.name = name;
  row.destribe = name + " hurts";
  row.value = 2;
  row.differenctTab = id;  // no two share an exclusion group
  return row;
}

// The menu world with the endless page built on the level panel, as the game lays it out, and a
// debuff table of every quality. Options are set before the UI is built.
class EndlessWorld {
 public:
  // The menu world is created with false, which leaves the UI unbuilt until BuildUI at the end.
  // Tables and page layouts set after that call would come too late for the screens.
  explicit EndlessWorld(bool onlyLevelSix = false) : m(false) {
    // With only level 6 a normal level from 6 on, every roll draws the same level.
    if (onlyLevelSix)
      for (auto& row : m.levels->_list)
        if (row.index > 6 && row.modelDifficulty == 1) row.type = LevelType::Boss;
    m.levels->initDict();
    auto debuffs = std::make_shared<DeBuffConfig>();
    // Two rows for each quality, so a roll has a choice within a quality and the icon test has
    // every frame to look at.
    debuffs->_list = {Debuff(1, DeBuffQuality::Low, DeBuffEnum::GroundDamageDown, "Blunt Spikes"),
                      Debuff(2, DeBuffQuality::Low, DeBuffEnum::WallCDDown, "Slow Walls"),
                      Debuff(3, DeBuffQuality::Middle, DeBuffEnum::TrapNumLimit, "Few Traps"),
                      Debuff(4, DeBuffQuality::Middle, DeBuffEnum::LimitMoney, "Thin Purse"),
                      Debuff(5, DeBuffQuality::High, DeBuffEnum::HpLimit, "Weak House"),
                      Debuff(6, DeBuffQuality::High, DeBuffEnum::BoomChickenIsNull, "No Boom")};
    debuffs->initDict();
    m.world.Get<DataTables>().SetDeBuffConfig(debuffs);
    m.world.Get<MainPages>().Set(MenuItemType::Level, {[](engine::GameObject& page) {
                                                         // The level panel carries the endless page.
                                                         LevelPanel::Layout(page, *page.AddComponent<LevelPanel>());
                                                       },
                                                       {},
                                                       {}});
    // Videos wait for their answer, as on the phone.
    UsePendingVideos(m.world);
    // Must stay the last step: it builds the screens from the tables and the page layout set
    // above.
    m.BuildUI();
  }

  LevelDataMgr& levels() { return m.world.Get<LevelDataMgr>(); }
  PowMgr& pow() { return m.world.Get<PowMgr>(); }
  SDKControl& ads() { return SDKControl::Instance(m.world); }
  // Searches inactive objects too, because tests still read the panel after the page has been
  // closed.
  EndlessPanel& panel() { return *m.world.FindIncludingInactive(kPage)->GetComponent<EndlessPanel>(); }

  // Opens the page through the level panel's own button handler, so the showing logic runs as it
  // does for a player.
  void Open() { LevelPanel::Instance(m.world)->Btn_OnEndlessLevelClick(1); }
  // Open the page and let the first roll finish.
  void OpenSettled() {
    Open();
    // Two seconds outlast the longest roll: with two pictures it takes at most 6 x 2 - 1 = 11
    // steps of 0.1 s, which is 1.1 s.
    m.Run(2.0);
  }
  // Return the visible chapter pictures' indexes.
  std::vector<int> VisibleScenes() {
    std::vector<int> out;
    for (size_t i = 0; i < panel().sceneList.size(); ++i)
      if (panel().sceneList[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  // Return the debuff ids the row's icons show.
  std::vector<int> RowIds() {
    // The ids come from the icon objects and not from the stored data, so comparing the two shows
    // whether the row was really rebuilt. Empty references are skipped.
    std::vector<int> out;
    for (auto& go : panel().destribeItemList)
      if (go) out.push_back(go->GetComponent<UIDeBuffDestribeItem>()->buffId);
    return out;
  }
  UIDeBuffDestribeItem& Icon(size_t i) { return *panel().destribeItemList.at(i)->GetComponent<UIDeBuffDestribeItem>(); }
  bool BubbleShown() { return panel().destribeShow->gameObject()->activeSelf(); }

  MenuTestWorld m;
};

// Fresh data counts as a pending tier rise, and that is what triggers the first roll. Opening the
// page uses the mark up, so IsLevelUpRank turns false while the animation is still running.
TEST(EndlessPanelTest, TheFirstShowingRollsALevelAndPlaysTheRollAnimation) {
  EndlessWorld t;
  ASSERT_TRUE(t.levels().IsLevelUpRank());  // fresh endless data
  t.Open();
  EXPECT_TRUE(t.panel().isRandom);
  EXPECT_FALSE(t.levels().IsLevelUpRank());
  EXPECT_EQ(t.m.Text(At("Rank")), "Tier 1");
  // The enemy group stays hidden until the roll ends, and is checked again below.
  EXPECT_FALSE(t.panel().enemyShowGroup->gameObject()->activeSelf());
  // Two pictures: between 4N + 1 and 6N - 1 steps of 0.1 s of real time.
  t.m.Run(0.8);
  EXPECT_TRUE(t.panel().isRandom);
  // The shortest roll takes 4 x 2 + 1 = 9 steps, or 0.9 s, so it still runs at 0.8 s. At 1.4 s
  // even the longest one, 1.1 s, is over.
  t.m.Run(0.6);
  EXPECT_FALSE(t.panel().isRandom);
  const int level = t.levels().GetEndlessLevel();
  EXPECT_GE(level, 6);
  EXPECT_LE(level, 15);
  EXPECT_EQ(t.panel().curLevel, level);
  // Levels 6 to 10 belong to the first picture and 11 to 15 to the second, and only one picture
  // may stay visible.
  EXPECT_EQ(t.VisibleScenes(), std::vector<int>{level <= 10 ? 0 : 1});
  EXPECT_EQ(t.RowIds(), t.levels().GetDebuffList());
  EXPECT_EQ(t.panel().recordLevel, level);
  EXPECT_TRUE(t.panel().enemyShowGroup->gameObject()->activeSelf());
}

TEST(EndlessPanelTest, ALaterShowingOnTheSameLevelKeepsTheRowAndDoesNotRoll) {
  EndlessWorld t;
  t.OpenSettled();
  // Keeps a reference to the first icon object itself. Equal ids would not tell a kept row from a
  // rebuilt one, but the reference turns empty once its object is gone.
  engine::Ref<engine::GameObject> first = t.panel().destribeItemList.at(0);
  t.panel().Btn_OnCloseClick();
  EXPECT_FALSE(t.m.Shown(kPage));
  t.Open();
  EXPECT_FALSE(t.panel().isRandom);
  EXPECT_TRUE(first);  // not rebuilt
  // A tier rise since (an endless win) rolls again on the next showing.
  t.panel().Btn_OnCloseClick();
  // Marks a new tier without a battle. The same call that opened the page quietly before now has
  // to roll.
  t.levels().AddEndlessRank();
  t.Open();
  EXPECT_TRUE(t.panel().isRandom);
  EXPECT_EQ(t.m.Text(At("Rank")), "Tier 2");
}

TEST(EndlessPanelTest, ButtonsDoNothingDuringTheRollAndTheStartEffect) {
  EndlessWorld t;
  // Ample stamina, so that a start refused below is refused because of the roll and not because of
  // the price.
  t.pow().SetCurPow(20);
  t.Open();
  ASSERT_TRUE(t.panel().isRandom);
  // The taps themselves must land: the buttons stay reachable, and it is the panel that ignores
  // them.
  for (const char* button : {"StartBtn", "RandomBtn", "CloseBtn"}) ASSERT_TRUE(t.m.Tap(At(button))) << button;
  EXPECT_EQ(t.pow().curPow(), 20);
  // An empty ad location shows that the re-roll button asked for no video.
  EXPECT_EQ(t.ads().curAdLocation, AdLocation::Empty);
  EXPECT_TRUE(t.m.Shown(kPage));
  t.m.Run(2.0);

  ASSERT_TRUE(t.m.Tap(At("StartBtn")));
  ASSERT_TRUE(t.panel().isStart);
  EXPECT_EQ(t.pow().curPow(), 15);
  // A second accepted start would take the stamina from 15 to 10, so the unchanged 15 below proves
  // the tap was dropped.
  for (const char* button : {"StartBtn", "RandomBtn", "CloseBtn"}) ASSERT_TRUE(t.m.Tap(At(button))) << button;
  EXPECT_EQ(t.pow().curPow(), 15);
  EXPECT_EQ(t.ads().curAdLocation, AdLocation::Empty);
  EXPECT_TRUE(t.m.Shown(kPage));
}

TEST(EndlessPanelTest, TheStartAlwaysCostsFiveStaminaAndStartsTheEndlessBattle) {
  EndlessWorld t;
  t.OpenSettled();
  const int level = t.levels().GetEndlessLevel();
  // Exactly the price: 5 must be enough, and it leaves 0.
  t.pow().SetCurPow(5);
  ASSERT_TRUE(t.m.Tap(At("StartBtn")));
  EXPECT_EQ(t.pow().curPow(), 0);
  // The scene control exists right after the tap, already holding the drawn level. Only the change
  // of windows waits for the start effect.
  SceneControl* sc = SceneControl::Instance(t.m.world);
  ASSERT_NE(sc, nullptr);
  EXPECT_TRUE(sc->IsEndlessLevel);
  EXPECT_FALSE(sc->IsSpecialLevel);
  EXPECT_EQ(sc->CurLevel, level);
  // Half a second in, the main window is still up. At 0.9 s the playing window has replaced it and
  // isStart is clear again.
  t.m.Run(0.5);
  EXPECT_TRUE(t.m.ui->FindWindow(UIWindowID::Main)->gameObject()->activeSelf());
  t.m.Run(0.4);
  EXPECT_TRUE(t.m.ui->FindWindow(UIWindowID::Playing)->gameObject()->activeSelf());
  EXPECT_FALSE(t.m.ui->FindWindow(UIWindowID::Main)->gameObject()->activeSelf());
  EXPECT_TRUE(t.m.ui->IsShowByDlg(UIDlgId::OpeningDlg));
  EXPECT_FALSE(t.panel().isStart);
}

TEST(EndlessPanelTest, WithLessThanFiveStaminaTheStaminaDialogOpensAndNothingStarts) {
  EndlessWorld t;
  t.OpenSettled();
  // One below the price, the largest amount that must still be refused.
  t.pow().SetCurPow(4);
  ASSERT_TRUE(t.m.Tap(At("StartBtn")));
  EXPECT_TRUE(t.m.ui->IsShowByDlg(UIDlgId::PowNumDlg));
  EXPECT_EQ(t.pow().curPow(), 4);
  EXPECT_FALSE(t.panel().isStart);
  // No scene control was created, so the refusal came before any part of the battle was set up.
  EXPECT_EQ(SceneControl::Instance(t.m.world), nullptr);
}

TEST(EndlessPanelTest, AStartWithoutTheStaminaLabelStillOpensTheBattle) {
  EndlessWorld t;
  t.OpenSettled();
  // Takes away the label that the stamina effect uses. The change of windows and the clearing of
  // isStart must not depend on it, or the page would stay locked.
  UIDynamicEffectMgr::Instance()->m_powerDownGo.Reset();
  t.pow().SetCurPow(5);
  ASSERT_TRUE(t.m.Tap(At("StartBtn")));
  t.m.Run(0.8);
  EXPECT_TRUE(t.m.ui->FindWindow(UIWindowID::Playing)->gameObject()->activeSelf());
  EXPECT_FALSE(t.panel().isStart);
}

TEST(EndlessPanelTest, AReRollNeedsACompletedVideo) {
  EndlessWorld t;
  t.OpenSettled();
  // Raising the tier draws nothing by itself: the level and debuffs read next are still those of
  // the first roll, and serve as the state that a failed video must keep.
  t.levels().AddEndlessRankTest(30);  // three debuffs a roll
  const int level = t.levels().GetEndlessLevel();
  const std::vector<int> debuffs = t.levels().GetStoredDebuffList();

  ASSERT_TRUE(t.m.Tap(At("RandomBtn")));
  EXPECT_EQ(t.ads().curAdLocation, AdLocation::EndlessRandomLevel);
  // The answer arrives as text, as the platform side sends it. An answer of false must leave the
  // level, the debuffs and the roll flag untouched.
  t.ads().OnAdCallBack("false");
  EXPECT_FALSE(t.panel().isRandom);
  EXPECT_EQ(t.levels().GetEndlessLevel(), level);
  EXPECT_EQ(t.levels().GetStoredDebuffList(), debuffs);

  ASSERT_TRUE(t.m.Tap(At("RandomBtn")));
  t.ads().OnAdCallBack("true");
  EXPECT_TRUE(t.panel().isRandom);
  // The new list is stored as soon as the answer arrives, while the pictures are still turning.
  // Its size of 3 shows that the raised tier was used. The row of icons is compared only after the
  // roll has ended.
  EXPECT_EQ(t.levels().GetStoredDebuffList().size(), 3u);
  t.m.Run(2.0);
  EXPECT_FALSE(t.panel().isRandom);
  EXPECT_EQ(t.RowIds(), t.levels().GetDebuffList());
  EXPECT_EQ(t.panel().curLevel, t.levels().GetEndlessLevel());
}

// A second success answer during the roll is ignored: the level drawn by the first one stays
// and its roll ends on time.
TEST(EndlessPanelTest, ASecondAnswerDuringTheRollDrawsNothing) {
  EndlessWorld t;
  t.OpenSettled();
  t.levels().AddEndlessRankTest(30);
  // Calls the panel's answer handler directly, because the case needs two answers and the ad layer
  // is not what is being tested.
  t.panel().CallBack(true);
  ASSERT_TRUE(t.panel().isRandom);
  const int level = t.levels().GetEndlessLevel();
  const std::vector<int> debuffs = t.levels().GetStoredDebuffList();
  // 0.2 s is well inside the shortest roll of 0.9 s, so the second answer surely meets a running
  // roll.
  t.m.Run(0.2);
  t.panel().CallBack(true);
  EXPECT_EQ(t.levels().GetEndlessLevel(), level);
  EXPECT_EQ(t.levels().GetStoredDebuffList(), debuffs);
  t.m.Run(1.8);
  EXPECT_FALSE(t.panel().isRandom) << "the first roll's time";
  EXPECT_EQ(t.RowIds(), t.levels().GetDebuffList());
}

TEST(EndlessPanelTest, AReRollOfTheSameLevelStillShowsTheNewDebuffs) {
  EndlessWorld t(/*onlyLevelSix=*/true);
  t.OpenSettled();
  // With one normal level left to draw, the level number cannot change, so it cannot be what tells
  // the panel to rebuild its row.
  ASSERT_EQ(t.levels().GetEndlessLevel(), 6);
  t.levels().AddEndlessRankTest(80);  // five debuffs a roll: a new draw differs in practice
  std::vector<int> before = t.RowIds();
  // A draw may repeat the old debuffs, so the re-roll is tried up to five times. The loop compares
  // the stored list with the ids the row showed before the first try.
  for (int i = 0; i < 5 && t.levels().GetStoredDebuffList() == before; ++i) {
    ASSERT_TRUE(t.m.Tap(At("RandomBtn")));
    t.ads().OnAdCallBack("true");
    t.m.Run(2.0);
  }
  ASSERT_NE(t.levels().GetStoredDebuffList(), before);
  EXPECT_EQ(t.panel().curLevel, 6);
  // The row follows the new list although curLevel stayed at 6.
  EXPECT_EQ(t.RowIds(), t.levels().GetDebuffList());
}

TEST(EndlessPanelTest, ALateVideoAnswerDoesNotReRollTheBattleBeingStarted) {
  EndlessWorld t;
  t.OpenSettled();
  t.pow().SetCurPow(5);
  // The order matters: the video is requested first and stays pending, then the battle starts, and
  // only then does the answer arrive. At that point isStart is set and the answer must be dropped.
  ASSERT_TRUE(t.m.Tap(At("RandomBtn")));
  ASSERT_TRUE(t.m.Tap(At("StartBtn")));
  const int level = t.levels().GetEndlessLevel();
  const std::vector<int> debuffs = t.levels().GetStoredDebuffList();
  t.ads().OnAdCallBack("true");
  EXPECT_FALSE(t.panel().isRandom);
  EXPECT_EQ(t.levels().GetEndlessLevel(), level);
  EXPECT_EQ(t.levels().GetStoredDebuffList(), debuffs);
  ASSERT_NE(SceneControl::Instance(t.m.world), nullptr);
  // The battle took its level at the tap. A re-roll now would leave the page and the battle on
  // different levels.
  EXPECT_EQ(SceneControl::Instance(t.m.world)->CurLevel, level);
}

TEST(EndlessPanelTest, HidingThePageDuringTheRollLeavesItUsableWhenShownAgain) {
  EndlessWorld t;
  t.Open();
  t.m.Run(0.3);
  ASSERT_TRUE(t.panel().isRandom);
  // Switches windows instead of tapping the close button, which does nothing during a roll.
  t.m.ui->ChangeWindow(UIWindowID::Playing);
  t.m.ui->ChangeWindow(UIWindowID::Main);
  // Only 0.5 s of run time have passed, less than the shortest roll of 0.9 s, so it is the hiding
  // that ended the roll and not its timer.
  t.m.Run(0.2);
  ASSERT_TRUE(t.m.Shown(kPage));
  EXPECT_FALSE(t.panel().isRandom);
  EXPECT_EQ(t.RowIds(), t.levels().GetDebuffList());
  EXPECT_TRUE(t.panel().enemyShowGroup->gameObject()->activeSelf());
  t.pow().SetCurPow(5);
  // An accepted start shows that no flag was left behind to block the buttons.
  ASSERT_TRUE(t.m.Tap(At("StartBtn")));
  EXPECT_TRUE(t.panel().isStart);
}

TEST(EndlessPanelTest, ALongPressShowsTheDescriptionAndReleasingHidesIt) {
  EndlessWorld t;
  t.OpenSettled();
  UIDeBuffDestribeItem& icon = t.Icon(0);
  const DeBuffInfo* row = t.m.world.Get<DataTables>().deBuffConfig().GetInfo(icon.buffId);
  ASSERT_NE(row, nullptr);
  engine::PointerEventData e;

  // A press shorter than 0.8 s shows nothing.
  icon.OnPointerDown(e);
  t.m.Run(0.7);
  EXPECT_FALSE(t.BubbleShown());
  icon.OnPointerUp(e);
  // Together with the first 0.7 s this passes the 0.8 s limit, so a press that kept counting after
  // the release would show the bubble here.
  t.m.Run(0.5);
  EXPECT_FALSE(t.BubbleShown());

  icon.OnPointerDown(e);
  // A new press counts from zero: 0.85 s is just past the limit, with nothing carried over from
  // the short press.
  t.m.Run(0.85);
  ASSERT_TRUE(t.BubbleShown());
  EXPECT_EQ(t.m.Text(At("DestribeShow/Bubble/Text")), "【" + row->name + "】：" + row->destribe);
  // The bubble sits above the pressed icon.
  const engine::Vector3 bubble = t.panel().destribeShow->loadRect->transform().position();
  const engine::Vector3 at = icon.transform().position();
  // Only the horizontal place must match exactly; vertically it is enough that the bubble is
  // higher than the icon.
  EXPECT_NEAR(bubble.x, at.x, 0.01f);
  EXPECT_GT(bubble.y, at.y);
  // Leaving the icon while pressed hides it.
  icon.OnPointerExit(e);
  EXPECT_FALSE(t.BubbleShown());
  EXPECT_FALSE(icon.IsDown);
}

TEST(EndlessPanelTest, IconsShowTheirQualityFrameAndKindPicture) {
  EndlessWorld t;
  t.OpenSettled();
  struct Case {
    int id;
    const char* frame;
    const char* icon;
  };
  UIDeBuffDestribeItem& icon = t.Icon(0);
  // The frame follows the quality and the picture follows the kind: rows 1 and 2 are both Low and
  // share a frame but differ in picture, while rows 4 and 6 show the Middle and High frames.
  for (const Case& c : {Case{1, "debuff_frame_1", "debuff_icon_0"}, Case{2, "debuff_frame_1", "debuff_icon_3"},
                        Case{4, "debuff_frame_2", "debuff_icon_8"}, Case{6, "debuff_frame_3", "debuff_icon_11"}}) {
    icon.InitData(c.id, &t.panel());
    EXPECT_EQ(icon.loadImage->sprite, c.frame) << c.id;
    EXPECT_EQ(icon.iconImage->sprite, c.icon) << c.id;
  }
  // An id the table lacks keeps the pictures.
  icon.InitData(99, &t.panel());
  EXPECT_EQ(icon.iconImage->sprite, "debuff_icon_11");
}

}  // namespace
}  // namespace game::test
