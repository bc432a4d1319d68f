// The endless debuff list: rebuilt from the battle's debuffs on every showing, folded by its
// button and by the battle's start, and the description balloon on a long press (game time).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_ui/widgets/UIDebuffShowGroup.h"
#include "battle_ui/widgets/UIDebuffShowItem.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/GameManager.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/UIEventSystem.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "screens/endless/UIDebuffDestribeShow.h"

namespace game {
namespace {

// With frames of 0.025 s the 0.8 s hold is reached after 32 frames; the frame counts in the hold
// test are built on this.
constexpr double kDt = 1.0 / 40.0;

class DebuffListTest : public ::testing::Test {
 protected:
  // The settings store and the saved progress are in place before the level data is first asked
  // for its debuffs. The list object is built inactive, so a test decides when the first showing
  // happens.
  void SetUp() override {
    w.SetSettings(engine::MakeMemorySettingsStore());
    // Rank 2 on level 3 with debuffs 2 then 1 (the endless progress's stored form).
    w.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "2,3/2,1");
    // Row 3 is in the table but not in the saved progress, so a list that showed the whole table
    // would have three items and fail the size check.
    auto table = std::make_shared<DeBuffConfig>();
    ASSERT_TRUE(table
                    ->reset({{"1", "1", "1", "101", "Weak ground", "Ground traps hurt less.", "10", "1"},
                             {"2", "3", "2", "204", "Tight purse", "Gold is capped.", "0", "2"},
                             {"3", "2", "2", "206", "Breaker", "A trap breaks.", "0", "3"}})
                    .ok());
    w.Get<DataTables>().SetDeBuffConfig(table);
    canvas = w.CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = w.CreateObject("DebuffList", &canvas->transform());
    go->SetActive(false);
    go->AddComponent<engine::UIRect>()->sizeDelta = {400, 600};
    group = UIDebuffShowGroup::Build(*go);
  }

  void Show(bool on) { group->gameObject()->SetActive(on); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kDt);
  }
  // The at call throws on a bad index, so a list that is too short ends the test instead of
  // reading past its end.
  UIDebuffShowItem* Item(size_t i) { return group->itemList.at(i)->GetComponent<UIDebuffShowItem>(); }
  bool BalloonShown() { return group->destribeShow->gameObject()->activeSelf(); }
  std::string BalloonText() { return group->destribeShow->destribeText->text; }

  engine::World w;
  engine::GameObject* canvas = nullptr;
  UIDebuffShowGroup* group = nullptr;
};

// The order is that of the saved progress, 2 before 1, and not the order of ids or table rows.
TEST_F(DebuffListTest, ShowingBuildsOneOpenItemPerDebuffInOrder) {
  Show(true);
  ASSERT_EQ(group->itemList.size(), 2u);
  EXPECT_TRUE(group->isOpen);
  EXPECT_FALSE(BalloonShown());
  EXPECT_TRUE(group->switch_Open->activeSelf());
  EXPECT_FALSE(group->switch_Close->activeSelf());
  UIDebuffShowItem* first = Item(0);
  EXPECT_EQ(first->m_DebuffId, 2);
  EXPECT_EQ(first->destribeText->text, "Tight purse");
  EXPECT_EQ(first->iconImage->sprite, "debuff_icon_8");
  EXPECT_EQ(first->loadImage->sprite, "debuff_frame_high");
  EXPECT_EQ(first->m_Group.Get(), group);
  EXPECT_EQ(Item(1)->iconImage->sprite, "debuff_icon_0");
  EXPECT_EQ(Item(1)->loadImage->sprite, "debuff_frame_low");
  EXPECT_FALSE(group->itemGo->activeSelf()) << "the template stays hidden";
}

TEST_F(DebuffListTest, EveryShowingRebuildsFromTheCurrentDebuffs) {
  Show(true);
  // This reference turns false once its object is destroyed, which is how the test tells rebuilt
  // items from reused ones.
  engine::Ref<engine::GameObject> old = group->itemList[0];
  Show(false);
  // A won endless battle rolls new debuffs; the next battle's list shows them.
  w.Get<LevelDataMgr>().RandomNewEndlessLevel();
  // The roll is random, so the expected ids are read back from the level data and not written out
  // here.
  const std::vector<int> now = w.Get<LevelDataMgr>().GetDebuffList();
  Show(true);
  Frames(1);
  EXPECT_FALSE(old) << "the old copies are gone";
  ASSERT_EQ(group->itemList.size(), now.size());
  for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(Item(i)->m_DebuffId, now[i]);
}

// Folding hides the items but keeps them in the list, so the second click can show the same ones
// again.
TEST_F(DebuffListTest, TheFoldButtonTogglesAndTheBattleStartFolds) {
  Show(true);
  group->Btn_OnSwitchClick();
  EXPECT_FALSE(group->isOpen);
  EXPECT_FALSE(group->itemList[0]->activeSelf());
  EXPECT_TRUE(group->switch_Close->activeSelf());
  EXPECT_FALSE(group->switch_Open->activeSelf());
  group->Btn_OnSwitchClick();
  EXPECT_TRUE(group->itemList[1]->activeSelf());

  w.Get<GameManager>().StartGame();
  EXPECT_FALSE(group->isOpen);
  EXPECT_FALSE(group->itemList[0]->activeSelf());

  // Hidden, it no longer listens: a later start leaves it as it was.
  group->Btn_OnSwitchClick();
  Show(false);
  // The running battle is ended first so that the next call is a real new start. A list that still
  // listened would fold then, and isOpen would be false.
  w.Get<GameManager>().GameOver(false);
  w.Get<GameManager>().StartGame();
  EXPECT_TRUE(group->isOpen);
}

TEST_F(DebuffListTest, AHoldOfTheDelayShowsTheDescriptionOnceAndAShortTapNothing) {
  Show(true);
  engine::UIEventSystem& input = w.Get<engine::UIEventSystem>();
  // The item's object name ends in the debuff's id, not its position; Debuff2 is the first entry.
  const std::string path = "UI/DebuffList/Items/Debuff2";

  auto tap = input.Hold(path, 0.5);
  ASSERT_TRUE(input.RunUntilIdle(kDt, 200));
  ASSERT_TRUE(tap->reachedTarget) << tap->problem;
  EXPECT_FALSE(BalloonShown()) << "released before 0.8 s";
  EXPECT_FALSE(Item(0)->IsDown);

  auto held = input.Hold(path, 2.0);
  // One frame lets the press arrive. With the 30 that follow, 31 frames or 0.775 s have passed,
  // just under the delay; three more make 0.85 s.
  Frames(1);
  EXPECT_TRUE(Item(0)->IsDown);
  Frames(30);  // 0.75 s
  EXPECT_FALSE(BalloonShown());
  Frames(3);
  EXPECT_TRUE(BalloonShown());
  EXPECT_EQ(BalloonText(), "【Tight purse】：Gold is capped.");
  // Hides the balloon while the finger is still down. The next 20 frames end at about 1.35 s,
  // inside the 2 s hold, so a balloon that could return in the same press would show up here.
  group->HideDestribe();
  Frames(20);
  EXPECT_FALSE(BalloonShown()) << "one balloon per press";
  // Lets the rest of the hold play out, with 200 frames or 5 s as the limit, so that the release
  // is seen before the last checks.
  ASSERT_TRUE(input.RunUntilIdle(kDt, 200));
  EXPECT_TRUE(held->done);
  EXPECT_FALSE(Item(0)->IsDown);
}

TEST_F(DebuffListTest, ReleasingOrLeavingHidesTheBalloon) {
  Show(true);
  UIDebuffShowItem* item = Item(1);
  engine::PointerEventData e;
  // Calls the handlers directly, without the input system. 40 frames are 1 s, past the 0.8 s
  // delay.
  item->OnPointerDown(e);
  Frames(40);
  ASSERT_TRUE(BalloonShown());
  EXPECT_EQ(BalloonText(), "【Weak ground】：Ground traps hurt less.");
  // Leaving the item ends the press as well as the balloon, so the hold cannot go on counting.
  item->OnPointerExit(e);
  EXPECT_FALSE(BalloonShown());
  EXPECT_FALSE(item->IsDown);
}

}  // namespace
}  // namespace game
