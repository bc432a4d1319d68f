// The telescopic clip (reach, hint, grab, drag and release, and its two mended faults), the
// bombs (push directions, blast time and cells), the delay mine's fuse and the ice bomb.
#include <gtest/gtest.h>

#include "battle/trapkinds/TrapBox_DelayMine.h"
#include "battle/trapkinds/TrapBox_IceBoom.h"
#include "battle/trapkinds/TrapBox_SmallBomb.h"
#include "battle/trapkinds/TrapBox_StretchClamp.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::trapkindtest {
namespace {

using Stretch = TrapBox_StretchClamp::StretchEnum;

// Detect is the zone that sets the claw off and zone is the one it grabs from. The tests add and
// remove chickens in both by hand, so detection and grab can be timed separately.
struct Claw {
  TrapBox_StretchClamp* trap = nullptr;
  TrapTrigger* detect = nullptr;
  TrapTrigger* zone = nullptr;
};

// A clip at (2, 3) facing Right along the path; its claw goes out 2 units in 1 s.
Claw MakeClaw(TrapKindsWorld& w) {
  Claw c;
  c.trap = w.Make<TrapBox_StretchClamp>(TrapEnum::TelescopicClip, 2, 3, DirectionType::Right);
  c.detect = w.Trigger(c.trap, "Detect");
  c.zone = w.Trigger(c.trap, "Zone");
  c.trap->m_Trigger_RayCast = c.detect;
  c.trap->m_Trigger_Hurt = c.zone;
  engine::GameObject* tip = w.world.CreateObject("Tip", &c.trap->transform());
  tip->transform().SetLocalPosition({0.0f, -0.55f, 0.5f});
  c.trap->dragTrans = &tip->transform();
  // One Animation component plays all three clips. The stretch clip's length of 1 s, together with
  // the reach of 2 units, gives the distances and times that the tests count on.
  auto* anim = c.trap->gameObject()->AddComponent<engine::Animation>();
  anim->AddClip("Stretch", 1.0f);
  anim->AddClip("Drag", 0.25f);
  anim->AddClip("Drop", 0.25f);
  c.trap->m_Animation_Stretch = anim;
  c.trap->m_Animation_Drag = anim;
  c.trap->m_Clip_Stretch = "Stretch";
  c.trap->m_Clip_Drag = "Drag";
  c.trap->m_Clip_Drop = "Drop";
  c.trap->TrapInitData();
  // Set after the trap's own set-up, so the reach is 2 units whatever that step worked out from
  // the map.
  c.trap->length = 2.0f;
  w.Step(1);
  return c;
}

TEST(StretchClamp, HintReachFollowsTheOpenCellsAhead) {
  TrapKindsWorld w;
  struct Case {
    int cellsAhead;
    float reach, hint;
  };
  // For short lanes the reach is the number of open cells less 0.8, so 1 gives 0.2 and 2 gives
  // 1.2, with the hint covering the full count. Four cells would give 3.2, but the reach stops at
  // 2 and the hint at 3.
  const Case cases[] = {{4, 2.0f, 3.0f}, {1, 0.2f, 1.0f}, {2, 1.2f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cellsAhead);
    bool found = false;
    // Looks through the inner cells and the four directions for the first place with the wanted
    // number of open cells, instead of fixing coordinates. The flag ends all three loops at once.
    for (int x = 1; x <= 7 && !found; ++x)
      for (int y = 1; y <= 3 && !found; ++y)
        for (int d = 1; d <= 4 && !found; ++d) {
          const auto dir = static_cast<DirectionType>(d);
          if (!w.Cell(x, y) || w.map()->GetGroundUnitNumberByDirection(w.Cell(x, y)->mapId, dir) != c.cellsAhead) continue;
          found = true;
          auto* t = w.Make<TrapBox_StretchClamp>(TrapEnum::TelescopicClip, x, y, dir);
          engine::GameObject* hint = w.world.CreateObject("Hint", &t->transform());
          t->hintParent = &hint->transform();
          t->RefreshTrapHint();
          EXPECT_FLOAT_EQ(t->length, c.reach);
          EXPECT_FLOAT_EQ(hint->transform().localScale().z, c.hint);
        }
    // Without this check a case that matched no cell would pass without having tested anything.
    EXPECT_TRUE(found) << "the test map has a cell with that many cells ahead";
  }
}

TEST(StretchClamp, AHalfWeightChickenIsLetGoAfterOnePointFiveUnits) {
  TrapKindsWorld w;
  Claw c = MakeClaw(w);
  EnemyBase* bait = w.AddEnemy(2, 3);
  c.detect->AddEnemy(bait->gameObject());
  w.Step(1);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::StretchFrowad);
  // The bait has done its work once the claw is moving; left in the zone, it could set off another
  // stretch later.
  c.detect->SpendEnemy(bait->gameObject());
  w.Run(0.9);  // the claw is 1.8 units out
  EnemyBase* e = w.AddEnemy(4, 3);
  e->weightPercent = 0.5f;
  c.zone->AddEnemy(e->gameObject());
  w.Step(1);
  ASSERT_EQ(c.trap->enemyGo.Get(), e);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::BeControl);
  c.zone->SpendEnemy(e->gameObject());
  // The drag is measured from where the chicken was grabbed, not from the trap. The claw has over
  // 1.8 units to travel back, so a release after 1.5 comes while it is still on its way home.
  const engine::Vector3 grabbed = e->transform().position();
  // The frame cap keeps a chicken that is never released from hanging the test; the check after
  // the loop then reports it.
  int frames = 0;
  while (e->m_MoveState == EnemyMoveState::BeControl && frames++ < 200) w.Step(1);
  EXPECT_NE(e->m_MoveState, EnemyMoveState::BeControl);
  EXPECT_NEAR(engine::Vector3::Distance(e->transform().position(), grabbed), 1.5f, 0.1f);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::StretchBack) << "let go before the claw is home";
  w.Run(2.0);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::Idle);
  EXPECT_FALSE(c.trap->isFullCd) << "the charge restarted";
}

TEST(StretchClamp, AChickenKilledByTheGrabIsForgotten) {
  TrapKindsWorld w;
  Claw c = MakeClaw(w);
  EnemyBase* e = w.AddEnemy(3, 3, 1.0f);  // the grab's damage kills it
  c.detect->AddEnemy(e->gameObject());
  // The chicken is in both zones before the first frame, so detection, grab and the deadly damage
  // all fall into the single step below.
  c.zone->AddEnemy(e->gameObject());
  w.Step(1);
  EXPECT_TRUE(e->IsDied());
  EXPECT_FALSE(c.trap->enemyGo) << "the claw holds nothing";
  // Whatever the object does next (back to the pool, a new chicken), the claw leaves it alone.
  e->gameObject()->transform().SetPosition({6.0f, 0.5f, 1.0f});
  // Gives the claw time to come home. If it still held the dead chicken, it would pull the object
  // away from x = 6.
  w.Run(2.0);
  EXPECT_FLOAT_EQ(e->transform().position().x, 6.0f);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::Idle);
}

TEST(StretchClamp, AChickenRemovedBySpawnerWhileHeldIsForgotten) {
  TrapKindsWorld w;
  Claw c = MakeClaw(w);
  EnemyBase* e = w.AddEnemy(3, 3);
  c.detect->AddEnemy(e->gameObject());
  c.zone->AddEnemy(e->gameObject());
  w.Step(1);
  ASSERT_EQ(c.trap->enemyGo.Get(), e);
  w.spawner()->DestroyEnemy(e->gameObject());
  // Checked before another frame runs: the claw has to let go as part of the removal, not at its
  // next update.
  EXPECT_FALSE(c.trap->enemyGo);
  w.Run(2.0);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::Idle);
}

TEST(StretchClamp, OnlyControlledChickensInTheZoneGiveOneEmptyReturn) {
  TrapKindsWorld w;
  Claw c = MakeClaw(w);
  EnemyBase* bait = w.AddEnemy(2, 3);
  c.detect->AddEnemy(bait->gameObject());
  w.Step(1);
  c.detect->SpendEnemy(bait->gameObject());
  // The claw is one frame short of its full reach when a held chicken enters its zone: the
  // empty grab and the time-out would fall in the same frame.
  while (c.trap->stretchMoveTime + static_cast<float>(kDt) < 1.0f) w.Step(1);
  // This chicken is already under control, so the claw may not take it, yet its presence in the
  // zone still ends the stretch.
  EnemyBase* held = w.AddEnemy(4, 3);
  held->m_MoveState = EnemyMoveState::BeControl;
  c.zone->AddEnemy(held->gameObject());
  const int before = c.trap->dragCount;
  w.Step(1);
  // Counting the difference shows that the return was started once. A second start in the same
  // frame would make it 2, even though the state afterwards would look the same.
  EXPECT_EQ(c.trap->dragCount - before, 1);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::StretchDrag);
  EXPECT_FALSE(c.trap->enemyGo);
  w.Run(3.0);
  EXPECT_EQ(c.trap->m_StretchEnum, Stretch::Idle);
}

TEST(SmallBomb, PushDirectionsFromTheBombsCell) {
  struct Case {
    engine::Vector2 chicken;
    DirectionType d;
  };
  const engine::Vector2 bomb{3, 2};
  // The four neighbours push straight away from the bomb. Forward also serves as the fallback,
  // both for a chicken on the bomb's own cell and for one two cells off, which matches no
  // neighbour.
  const Case cases[] = {{{3, 2}, DirectionType::Forward}, {{4, 2}, DirectionType::Right},
                        {{2, 2}, DirectionType::Left},    {{3, 1}, DirectionType::Back},
                        {{3, 3}, DirectionType::Forward}, {{5, 2}, DirectionType::Forward}};
  for (const Case& c : cases)
    EXPECT_EQ(TrapBox_SmallBomb::PushDirection(c.chicken, bomb), c.d) << c.chicken.x << "," << c.chicken.y;
}

TEST(SmallBomb, ExplodesAfterOneSecondOverItsCellsAndLeaves) {
  TrapKindsWorld w;
  auto* bomb = w.Make<TrapBox_SmallBomb>(TrapEnum::SmallBomb, 3, 2);
  // Offsets from the bomb's cell, so from (3, 2) the blast covers (3, 2), (3, 3) and (2, 2). The
  // first chicken stands on the second of these; the other, at (5, 3), is on none.
  bomb->m_TriggerMapIdList = {{0, 0}, {0, 1}, {-1, 0}};
  bomb->isDefaultTrap = true;
  EnemyBase* on = w.AddEnemy(3, 3);
  EnemyBase* off = w.AddEnemy(5, 3);
  // The reference turns empty when the bomb goes, which makes its departure testable; the raw
  // pointer must not be used after the blast.
  engine::Ref<TrapBox> ref(bomb);
  bomb->TrapInitData();
  w.Run(0.9);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(on), 0.0f);
  w.Run(0.2);
  EXPECT_GT(TrapKindsWorld::Lost(on), 0.0f);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(off), 0.0f);
  EXPECT_TRUE(w.sc->IsUsedSpecialTrap);
  EXPECT_FALSE(ref) << "the bomb has left the map";
}

TEST(SmallBomb, ABlastOverEmptyCellsReportsNoUse) {
  TrapKindsWorld w;
  auto* bomb = w.Make<TrapBox_SmallBomb>(TrapEnum::SmallBomb, 3, 2);
  bomb->m_TriggerMapIdList = {{0, 0}};
  // Marks the bomb as a preset trap, so the flag staying false at the end is due to the empty
  // cells and not to a trap whose use is never reported.
  bomb->isDefaultTrap = true;
  engine::Ref<TrapBox> ref(bomb);
  bomb->TrapInitData();
  w.Run(1.1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(w.sc->IsUsedSpecialTrap);
}

TEST(DelayMine, AFuseOfThreeSecondsSparesChickensThatLeft) {
  TrapKindsWorld w;
  auto* mine = w.Make<TrapBox_DelayMine>(TrapEnum::DelayMine, 3, 3);
  mine->trigger_rayCast = w.Trigger(mine, "Detect");
  mine->trigger_hurt = w.Trigger(mine, "Blast");
  engine::Ref<TrapBox> ref(mine);
  mine->TrapInitData();
  EnemyBase* stays = w.AddEnemy(3, 3);
  EnemyBase* leaves = w.AddEnemy(3, 3);
  mine->trigger_rayCast->AddEnemy(stays->gameObject());
  mine->trigger_hurt->AddEnemy(stays->gameObject());
  // Only the first chicken is in the detecting zone and lights the fuse; this one merely stands
  // within the blast.
  mine->trigger_hurt->AddEnemy(leaves->gameObject());
  w.Step(1);
  // The flag means that the fuse is burning, not that the mine has gone off: damage comes only 3 s
  // later.
  EXPECT_TRUE(mine->isBoom);
  // Leaving during the fuse must be enough to escape, so the blast has to read its zone when it
  // goes off and not when the fuse was lit.
  mine->trigger_hurt->SpendEnemy(leaves->gameObject());
  w.Run(2.9);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(stays), 0.0f);
  w.Run(0.2);
  EXPECT_GT(TrapKindsWorld::Lost(stays), 0.0f);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(leaves), 0.0f);
  EXPECT_FALSE(ref);
}

TEST(IceBoom, FreezesEveryChickenOneSecondAfterPlacingForFiveSeconds) {
  TrapKindsWorld w;
  auto* ice = w.Make<TrapBox_IceBoom>(TrapEnum::Mini_IceBomb, 2, 1);
  // Stands five columns and two rows from the bomb, so freezing it shows that distance does not
  // matter.
  EnemyBase* far = w.AddEnemy(7, 3);
  engine::Ref<TrapBox> ref(ice);
  ice->TrapInitData();
  w.Run(0.9);
  EXPECT_FALSE(far->isFrozenTime);
  w.Run(0.2);
  EXPECT_TRUE(far->isFrozenTime);
  EXPECT_FLOAT_EQ(far->totalFrozenTime, 5.0f);
  // The ice bomb only freezes, so the chicken keeps all its hit points.
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(far), 0.0f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game::trapkindtest
