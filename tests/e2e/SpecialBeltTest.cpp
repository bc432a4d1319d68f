// Whole special battles on the shipped content alone, played through the conveyor belt: in
// chapter 1 a bot drags the belt's bomb cards onto the map's two cannons and wins, and a player
// who drags nothing loses the house, is offered a revive, declines it and gets the special
// result; in chapter 2 a player who drops the belt's mini bombs in front of the chickens wins,
// and one who drops nothing is offered the revive too.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/bot/SpecialBeltBot.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_HomeMine.h"
#include "battle/special/NewTrap_PropBase.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/cards/UITrapDrag.h"
#include "engine/UIRect.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"

namespace game {
namespace {

constexpr double kBattleLimit = 600.0;  // game seconds

class SpecialBelt : public ::testing::Test {
 protected:
  void Prepare(int level) {
    ASSERT_TRUE(b.PrepareSpecial(level));
    // The finger's drags aim through the screen's camera; the map and its props are shipped.
    b.EnsureCamera();
  }
  // The award dialog's close starts the battle.
  void Start() { b.belt()->Btn_OnStartGame(false, b.belt()->curChapterId); }
  SpecialResultDlg* Result() { return static_cast<SpecialResultDlg*>(b.ui().FindDlg(UIDlgId::SpecialResultDlg)); }
  void DeclineTheRevive() {
    ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::ReviveDlg); }, kBattleLimit));
    EXPECT_LE(b.sc->CurLevelHp, 0);
    EXPECT_EQ(b.outcome, 0) << "the revive offer does not end the battle";
    EXPECT_FALSE(b.belt()->trapList.empty()) << "the belt kept dealing the undragged cards";
    EXPECT_LE(b.belt()->trapList.size(), static_cast<size_t>(TrapBeltControl::kMaxCards));
    static_cast<ReviveDlg*>(b.ui().FindDlg(UIDlgId::ReviveDlg))->Btn_OnGiveUpClick();
    EXPECT_EQ(b.outcome, 2);
    EXPECT_FALSE(b.belt()->isBeltStay);
    ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::SpecialResultDlg); }, 5.0));
    EXPECT_FALSE(Result()->isSuccess);
  }

  test::SpecialBeltWorld b;
};

TEST_F(SpecialBelt, TheShippedChapterOneMapCarriesArmedCannonsMinesAndTheShotItems) {
  Prepare(1);
  const auto cannons = b.world.FindObjectsOfType<NewTrap_ShootCannon>();
  ASSERT_EQ(cannons.size(), 2u);
  std::vector<int> lanes;
  for (const NewTrap_ShootCannon* c : cannons) {
    EXPECT_EQ(c->shootDirection, DirectionType::Left);
    EXPECT_EQ(c->gameObject()->layer(), engine::Layers::ShootCannon);
    lanes.push_back(c->wayPointId);
  }
  std::sort(lanes.begin(), lanes.end());
  EXPECT_EQ(lanes, (std::vector<int>{0, 1})) << "each cannon guards the path beside it";
  EXPECT_EQ(b.world.FindObjectsOfType<NewTrap_HomeMine>().size(), 2u);
  NewTrapSpawner* items = NewTrapSpawner::Instance(b.world);
  ASSERT_NE(items, nullptr);
  for (NewTrapEnum kind : {NewTrapEnum::SmallBoom, NewTrapEnum::BigBoom, NewTrapEnum::RollingStone,
                           NewTrapEnum::IceBoom}) {
    items->DragCreateTrap(kind);
    ASSERT_TRUE(items->tempNewTrap) << static_cast<int>(kind);
    EXPECT_EQ(items->tempNewTrap.Get()->GetComponent<NewTrap_PropBase>()->m_TrapEnum, kind);
  }
  items->EndDragTrap(false);
  // A second preparation neither doubles the props nor keeps the last battle's items.
  items->DragCreateTrap(NewTrapEnum::SmallBoom);
  ASSERT_TRUE(b.PrepareSpecial(1));
  b.Step();
  EXPECT_EQ(b.world.FindObjectsOfType<NewTrap_ShootCannon>().size(), 2u);
  EXPECT_TRUE(items->trapItemList.empty());
}

TEST_F(SpecialBelt, TheBotWinsByDraggingBombsOntoTheCannons) {
  Prepare(1);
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
  EXPECT_TRUE(Result()->isSuccess);
}

TEST_F(SpecialBelt, APlayerWhoDragsNothingIsOfferedAReviveAndLoses) {
  Prepare(1);
  Start();
  DeclineTheRevive();
}

// A chapter-2 player: every half second, drops the leftmost belt card on the path cell just
// ahead of the chicken nearest the house, as a finger would.
class MiniBombPlayer {
 public:
  explicit MiniBombPlayer(test::SpecialBeltWorld& w) : b_(w) {}
  int dropped = 0;

  void Frame() {
    wait_ -= test::BattleWorld::kDt;
    if (wait_ > 0.0) return;
    UITrapDrag* card = nullptr;
    for (const auto& r : b_.belt()->trapList)
      if (engine::GameObject* go = r.Get(); go && !go->isDestroying())
        if ((card = go->GetComponent<UITrapDrag>())) break;
    const EnemyBase* lead = nullptr;
    for (const EnemyBase* e : b_.world.FindObjectsOfType<EnemyBase>())
      if (!TrapBox::IsDying(*e) && (!lead || e->transform().position().x > lead->transform().position().x)) lead = e;
    if (!card || !lead) return;
    MapClip* map = MapControl::Instance(b_.world)->m_MapClip.Get();
    const engine::Vector2 at = map->GetMapIdByPos(lead->transform().position());
    GroundUnit* cell = map->GetGroundUnitByMapId({std::clamp(at.x + 1.0f, 1.0f, 8.0f), at.y});
    if (!cell) return;
    engine::PointerEventData e;
    e.position = card->gameObject()->GetComponent<engine::UIRect>()->ScreenCenter();
    card->OnBeginDrag(e);
    // The camera looks down at 60 degrees: only the far edge of a floor cell between walls is seen.
    e.position = SpecialBeltBot::FingerFor(b_.world, cell->transform().position() + engine::Vector3{0, 0, 0.45f});
    card->OnPointerExit(e);
    card->OnDrag(e);
    card->OnEndDrag(e);
    ++dropped;
    wait_ = 0.5;
  }

 private:
  test::SpecialBeltWorld& b_;
  double wait_ = 0.0;
};

TEST_F(SpecialBelt, InChapterTwoMiniBombsDroppedAheadOfTheChickensWin) {
  Prepare(2);
  ASSERT_EQ(b.belt()->curChapterId, 2);
  b.belt()->natureIntervalTime = 1.0f;
  Start();
  MiniBombPlayer player(b);
  ASSERT_TRUE(b.StepUntil([&] {
    player.Frame();
    return b.outcome != 0;
  }, kBattleLimit));
  EXPECT_EQ(b.outcome, 1);
  EXPECT_GT(player.dropped, 0);
  ASSERT_TRUE(b.StepUntil([&] { return b.ui().IsShowByDlg(UIDlgId::SpecialResultDlg); }, 5.0));
  EXPECT_TRUE(Result()->isSuccess);
}

TEST_F(SpecialBelt, InChapterTwoAPlayerWhoDropsNothingIsOfferedAReviveAndLoses) {
  Prepare(2);
  Start();
  DeclineTheRevive();
}

}  // namespace
}  // namespace game
