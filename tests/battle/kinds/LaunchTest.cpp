// Launches of the enemy actor: spring board, human cannon, knock-away flights, the revive push
// and the hidden combo.
#include <gtest/gtest.h>

#include "battle/kinds/EnemyMotion.h"
#include "core/data/SecretComboMgr.h"
#include "tests/battle/kinds/KindsWorld.h"

namespace game::test {
namespace {

// Sends enemies flying through EnemyMotion and checks where, when and in what state they come
// down. A test puts a trap and an enemy on chosen cells of KindsWorld, calls the hit directly,
// steps the world past the flight and reads the enemy back. DeathLog listens to an enemy's death
// event and tells the terrain death, reported with true, from the ordinary one. The combo tests
// feed trap hits in sequence and read the enemy's count and the state shared through
// SecretComboMgr.
struct DeathLog {
  int deaths = 0;
  bool special = false;
  // The handler keeps a pointer to this log, so the log must stay alive and in place for as long
  // as the watched enemy can die.
  void Watch(EnemyBase* e) {
    e->OnDieAction.Add([this](bool s) {
      ++deaths;
      special = s;
    });
  }
};

TEST(KindsLaunch, SpringBoardStopsShortOfAWallOrLandsInAGoldFactory) {
  struct Case {
    bool factory;
    float landX;
  };
  // A displacement of 3 from x = 3 would end at 6, beyond the wall on 5. The enemy therefore comes
  // down at 4, the last cell before the wall, unless a gold factory on the wall's cell takes it in
  // at 5.
  for (Case c : {Case{false, 4.0f}, Case{true, 5.0f}}) {
    KindsWorld w;
    // Board on (3, 2) facing right; the wall stands on (5, 2), two cells ahead.
    TrapBox* board = w.Trap(TrapEnum::SpringBoard, 3, 2, DirectionType::Right, 3.0f);
    if (c.factory) w.Trap(TrapEnum::GoldFactory, 5, 2, DirectionType::Right);
    EnemyBase* e = w.Spawn(3, 2);
    EnemyMotion::Of(*e).Hurt_SpringBoard(w.Cell(3, 2), *board, EnemyVerticalState::Null);
    EXPECT_EQ(e->m_MoveState, EnemyMoveState::CompelMove);
    // m_duration belongs to the launch just made, so it is read after the hit; the extra 0.1 s
    // carries the enemy past the landing.
    w.Seconds(e->m_duration + 0.1);
    EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal) << "factory " << c.factory;
    EXPECT_NEAR(e->transform().position().x, c.landX, 0.26f) << "factory " << c.factory;
    EXPECT_FALSE(e->IsDied());
  }
}

TEST(KindsLaunch, ShortBounceStaysInTheBoardCell) {
  KindsWorld w;
  // From z = 2 a displacement of 0.4 ends at 2.4, less than half a cell from the centre, so the
  // enemy's map cell must remain (3, 2).
  TrapBox* board = w.Trap(TrapEnum::SpringBoard, 3, 2, DirectionType::Forward, 0.4f);
  EnemyBase* e = w.Spawn(3, 2);
  EnemyMotion::Of(*e).Hurt_SpringBoard(w.Cell(3, 2), *board, EnemyVerticalState::Null);
  w.Seconds(e->m_duration + 0.1);
  EXPECT_NEAR(e->transform().position().z, 2.4f, 0.1f);  // then walks on
  EXPECT_EQ(e->curMapId, (engine::Vector2{3, 2}));
  EXPECT_FALSE(e->IsDied());
}

TEST(KindsLaunch, BounceOntoWaterFallsBeyondAndDiesTheTerrainDeath) {
  KindsWorld w;
  // (2, 3) floor, (2, 4) water: a displacement of 2 lands on the water.
  TrapBox* board = w.Trap(TrapEnum::SpringBoard, 2, 2, DirectionType::Forward, 2.0f);
  EnemyBase* e = w.Spawn(2, 2);
  DeathLog log;
  log.Watch(e);
  EnemyMotion::Of(*e).Hurt_SpringBoard(w.Cell(2, 2), *board, EnemyVerticalState::Null);
  // Stops right at the end of the flight, without a margin, so the position can be read before the
  // death takes the enemy away.
  w.Seconds(e->m_duration);
  // The fall ends one unit below the walking height of 0.5 and half a cell beyond the water's
  // centre at z = 4.
  EXPECT_NEAR(e->transform().position().y, -0.5f, 0.05f);
  EXPECT_NEAR(e->transform().position().z, 4.5f, 0.26f);
  w.Step(2);
  EXPECT_EQ(log.deaths, 1);
  EXPECT_TRUE(log.special);
}

TEST(KindsLaunch, SpringBoardIgnoresBossesAndTotems) {
  for (EnemyType t : {EnemyType::Boss, EnemyType::Special}) {
    KindsWorld w;
    TrapBox* board = w.Trap(TrapEnum::SpringBoard, 3, 2, DirectionType::Right, 3.0f);
    EnemyBase* e = w.Spawn(3, 2, t);
    EnemyMotion::Of(*e).Hurt_SpringBoard(w.Cell(3, 2), *board, EnemyVerticalState::Null);
    // A launch sets CompelMove within the call itself, so the state can be checked without
    // stepping a frame.
    EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  }
}

TEST(KindsLaunch, CannonShootsTwentyCellsInSevenSecondsAfterItsLoad) {
  KindsWorld w;
  TrapBox* cannon = w.Trap(TrapEnum::HumanCannon, 0, 3, DirectionType::Right, 0.0f, 10.0f);
  EnemyBase* e = w.Spawn(0, 3);
  EnemyMotion::Of(*e).Hurt_HumanCannon(cannon, EnemyVerticalState::Null, nullptr);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::BeControl);
  // Loading takes 0.7 s and the flight 20 cells at 0.35 s each, 7 s in all, so the landing is due
  // at 7.7 s. The checks fall at 0.75, 7.55 and 7.8 s, just after the shot and on both sides of
  // the landing.
  w.Seconds(0.75);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::CompelMove);
  EXPECT_TRUE(e->isHumanCannonRotate);
  w.Seconds(6.8);  // 7.55 s in: still flying
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::CompelMove);
  w.Seconds(0.25);  // 7.8 s: landed
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  EXPECT_NEAR(e->transform().position().x, 20.0f, 0.1f);  // landed, walking on
  EXPECT_FLOAT_EQ(e->curHp, 90.0f);
}

TEST(KindsLaunch, LethalCannonLandingStopsThere) {
  // Shot along row 1 onto the path's end (23, 1) with a lethal hit: the enemy dies once, by
  // the ordinary death, and never reaches the house as a recycled object would.
  KindsWorld w;
  // Twenty cells from x = 3 end exactly at 23, the last cell of path 0, and 500 damage far exceeds
  // the 100 points of the enemy.
  TrapBox* cannon = w.Trap(TrapEnum::HumanCannon, 3, 1, DirectionType::Right, 0.0f, 500.0f);
  EnemyBase* e = w.Spawn(3, 1);
  DeathLog log;
  log.Watch(e);
  EnemyMotion::Of(*e).Hurt_HumanCannon(cannon, EnemyVerticalState::Null, nullptr);
  w.Seconds(0.7 + 20 * 0.35 + 0.2);
  EXPECT_EQ(log.deaths, 1);
  EXPECT_FALSE(log.special);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelHp, 10);
}

TEST(KindsLaunch, CannonRemovedWhileLoadingDropsTheEnemyBack) {
  KindsWorld w;
  TrapBox* cannon = w.Trap(TrapEnum::HumanCannon, 0, 3, DirectionType::Right, 0.0f, 10.0f);
  EnemyBase* e = w.Spawn(0, 3);
  EnemyMotion::Of(*e).Hurt_HumanCannon(cannon, EnemyVerticalState::Null, nullptr);
  // Still within the 0.7 s of loading, so the cannon vanishes before it has fired.
  w.Seconds(0.3);
  w.world.Destroy(cannon->gameObject());
  // The first 0.5 s pass the moment the shot would have come, the other 0.6 s leave time for the
  // drop. Full hit points then show that the cannon's 10 damage was never dealt.
  w.Seconds(0.5 + 0.6);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  EXPECT_FALSE(e->isHumanCannonRotate);
  EXPECT_FLOAT_EQ(e->curHp, 100.0f);
}

TEST(KindsLaunch, KnockAwayIntoAWallSettlesDazed) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 2);
  EnemyMotion::Of(*e).Hurt_BoxingGlove(1.0f, DirectionType::Right, 4.0f, EnemyVerticalState::Null,
                                       nullptr);
  EXPECT_TRUE(e->isBoxingFly);
  w.Seconds(0.5);
  EXPECT_FALSE(e->isBoxingFly);
  EXPECT_LT(e->transform().position().x, 5.0f);
  // dizzinessTime is read once the flight is over, and the enemy is expected to be back to Normal
  // only after that time has run out.
  w.Seconds(e->dizzinessTime + 0.1);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  EXPECT_FALSE(e->IsDied());
}

TEST(KindsLaunch, RevivePushWhilePausedDrownsOverWaterAndSparesOthers) {
  KindsWorld w;
  EnemyBase* drowned = w.Spawn(2, 1);   // 5 ahead: the water at (2, 6)
  EnemyBase* boss = w.Spawn(6, 1, EnemyType::Boss);
  EnemyBase* high = w.Spawn(10, 8);     // above row 7: stays
  EnemyBase* dying = w.Spawn(12, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  DeathLog log;
  log.Watch(drowned);
  // One frame runs before the positions are noted. None runs between that and the pause, so the
  // boss and the dying enemy must match them exactly afterwards.
  w.Step();
  const engine::Vector3 bossAt = boss->transform().position();
  const engine::Vector3 dyingAt = dying->transform().position();
  // The revive dialog pauses the battle; the push flies while it is paused.
  w.gm().SetIsPause(true);
  w.sc->OnSpecialLevelReviveAction.Raise(nullptr);
  w.Seconds(2.1);
  EXPECT_EQ(log.deaths, 1);
  EXPECT_TRUE(log.special);
  EXPECT_EQ(boss->transform().position(), bossAt);
  EXPECT_EQ(dying->transform().position(), dyingAt);
  EXPECT_EQ(high->m_MoveState, EnemyMoveState::Normal);
  EXPECT_NEAR(high->transform().position().z, 8.0f, 0.01f);
}

TEST(KindsLaunch, ComboStepsInOrderAndResetsOnAClamp) {
  struct Case {
    std::vector<TrapEnum> steps;
    int combo;
  };
  // The count rises only along spring board, boxing glove, human cannon. A wrong first step leaves
  // it at 0, and a step out of turn or a foreign trap clears what was gathered: board then cannon
  // gives 0, not 1.
  const std::vector<Case> cases = {
      {{TrapEnum::SpringBoard}, 1},
      {{TrapEnum::SpringBoard, TrapEnum::BoxingGlove}, 2},
      {{TrapEnum::SpringBoard, TrapEnum::BoxingGlove, TrapEnum::HumanCannon}, 3},
      {{TrapEnum::BoxingGlove}, 0},
      {{TrapEnum::SpringBoard, TrapEnum::HumanCannon}, 0},
      {{TrapEnum::SpringBoard, TrapEnum::BoxingGlove, TrapEnum::TelescopicClip}, 0},
      {{TrapEnum::SpringBoard, TrapEnum::Trap}, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    KindsWorld w;
    EnemyBase* e = w.Spawn(3, 2);
    for (TrapEnum t : cases[i].steps) EnemyMotion::Of(*e).MakeCombo(t, 2.0f);
    EXPECT_EQ(e->secretComboNum, cases[i].combo) << "case " << i;
    EXPECT_EQ(e->isSecretCombo, cases[i].combo != 0) << "case " << i;
  }
}

TEST(KindsLaunch, ComboWindowRunsOutAndFinishedComboSwitchesTheSecretState) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 2);
  EnemyMotion& m = EnemyMotion::Of(*e);
  m.MakeCombo(TrapEnum::SpringBoard, 2.2f);
  // Just over the 2.2 s window of the first step, so the count has been cleared and the full
  // sequence below starts from nothing.
  w.Seconds(2.3);
  EXPECT_EQ(e->secretComboNum, 0);
  m.MakeCombo(TrapEnum::SpringBoard, 2.2f);
  m.MakeCombo(TrapEnum::BoxingGlove, 4.0f);
  m.MakeCombo(TrapEnum::HumanCannon, 10.0f);
  // The three steps only fill the count; this call is what turns a finished combo into the shared
  // state.
  m.CheckSceretCombo();
  auto& combo = w.world.Get<SecretComboMgr>();
  EXPECT_EQ(combo.CurState(), GameSecretState::ComboStay);
  // Once the state left Normal no step counts.
  EnemyBase* other = w.Spawn(4, 2);
  EnemyMotion::Of(*other).MakeCombo(TrapEnum::SpringBoard, 2.2f);
  EXPECT_EQ(other->secretComboNum, 0);
}

TEST(KindsLaunch, CannonComboEndsOnThePathEnd) {
  KindsWorld w;
  TrapBox* cannon = w.Trap(TrapEnum::HumanCannon, 3, 1, DirectionType::Right, 0.0f, 1.0f);
  EnemyBase* e = w.Spawn(3, 1);
  // Sets the enemy up as if board and glove had already hit, leaving the cannon as the third step.
  // The 100 s window outlasts the flight of about 8 s, and the cannon's damage of 1 lets the enemy
  // survive its landing on the path's last cell.
  e->secretComboNum = 2;
  e->isSecretCombo = true;
  e->totalSecretComboTime = 100.0f;
  EnemyMotion::Of(*e).Hurt_HumanCannon(cannon, EnemyVerticalState::Null, nullptr);
  w.Seconds(0.7 + 20 * 0.35 + 0.2);
  EXPECT_EQ(w.world.Get<SecretComboMgr>().CurState(), GameSecretState::ComboStay);
}

}  // namespace
}  // namespace game::test
