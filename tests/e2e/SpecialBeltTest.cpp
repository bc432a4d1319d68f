// Whole special battles of chapter 1 on the shipped content, played through the conveyor belt:
// a bot drags the belt's bomb cards onto the two cannons and wins; a player who drags nothing
// loses the house, is offered a revive, declines it and gets the special result.
#include <gtest/gtest.h>

#include "battle/bot/SpecialBeltBot.h"
#include "battle/traps2/NewTrapSpawner.h"
#include "battle/traps2/NewTrap_PropBase.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"

namespace game {
namespace {

constexpr double kBattleLimit = 600.0;  // game seconds

// The chapter-1 level with what its scene would carry (see SpecialBeltWorld::ArmChapterOne).
class SpecialBelt : public ::testing::Test {
 protected:
  void Prepare() {
    ASSERT_TRUE(b.PrepareSpecial(1));
    cannons = b.ArmChapterOne();
  }
  // The award dialog's close starts the battle.
  void Start() { b.belt()->Btn_OnStartGame(false, b.belt()->curChapterId); }

  test::SpecialBeltWorld b;
  int cannons = 0;
};

TEST_F(SpecialBelt, TheBotWinsByDraggingBombsOntoTheCannons) {
  Prepare();
  ASSERT_EQ(cannons, 2);
  // The rules tip of a first visit stands before the start.
  EXPECT_TRUE(b.ui().IsShowByTip(UITipId::MiniMapTip));
  b.belt()->natureIntervalTime = 1.0f;  // a quicker belt than the scene's default
  Start();
  auto* bot = b.world.CreateObject("Bot")->AddComponent<SpecialBeltBot>();
  int fired = 0;
  NewTrapSpawner* items = NewTrapSpawner::Instance(b.world);
  ASSERT_TRUE(b.StepUntil([&] {
    for (const auto& r : items->trapItemList)
      if (r.Get() && r.Get()->GetComponent<NewTrap_PropBase>()->isRun) ++fired;
    return b.outcome != 0;
  }, kBattleLimit));
  EXPECT_EQ(b.outcome, 1);
  EXPECT_GT(bot->droppedCount, 0);
  EXPECT_GT(fired, 0) << "the cannons shot the dropped bombs";
  EXPECT_FALSE(b.belt()->isBeltStay) << "the game over stopped the belt";
  const size_t onBelt = b.belt()->trapList.size();
  b.Step(64);
  EXPECT_EQ(b.belt()->trapList.size(), onBelt) << "no card after the end";
  ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::SpecialResultDlg); }, 5.0));
  EXPECT_TRUE(static_cast<SpecialResultDlg*>(b.ui().FindDlg(UIDlgId::SpecialResultDlg))->isSuccess);
}

TEST_F(SpecialBelt, APlayerWhoDragsNothingIsOfferedAReviveAndLoses) {
  Prepare();
  Start();
  ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::ReviveDlg); }, kBattleLimit));
  EXPECT_LE(b.sc->CurLevelHp, 0);
  EXPECT_EQ(b.outcome, 0) << "the revive offer does not end the battle";
  EXPECT_FALSE(b.belt()->trapList.empty()) << "the belt kept dealing the undragged cards";
  EXPECT_LE(b.belt()->trapList.size(), static_cast<size_t>(TrapBeltControl::kMaxCards));
  static_cast<ReviveDlg*>(b.ui().FindDlg(UIDlgId::ReviveDlg))->Btn_OnGiveUpClick();
  EXPECT_EQ(b.outcome, 2);
  EXPECT_FALSE(b.belt()->isBeltStay);
  ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::SpecialResultDlg); }, 5.0));
  EXPECT_FALSE(static_cast<SpecialResultDlg*>(b.ui().FindDlg(UIDlgId::SpecialResultDlg))->isSuccess);
}

}  // namespace
}  // namespace game
