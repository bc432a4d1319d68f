// Pulls, holds and forced walks of the enemy actor.
#include <gtest/gtest.h>

#include "battle/kinds/EnemyMotion.h"
#include "tests/battle/kinds/KindsWorld.h"

namespace game::test {
namespace {

// Spawns an enemy on a cell, calls one of the Hurt_ methods of the EnemyMotion that belongs to it,
// and reads the result from the state fields of the EnemyBase. Both components work on the same
// m_MoveState, which says who moves the enemy at the moment. Where a hold has a length, the waits
// end shortly before and shortly after it, so a change of those times breaks the tests. In this
// first test the damage of 5 reaches the flying enemy too, but the push does not.
TEST(KindsHold, CrossbowPushesWalkersButNotFlyingEnemies) {
  KindsWorld w;
  EnemyBase* walker = w.Spawn(3, 3);
  EnemyBase* flying = w.Spawn(6, 3);
  flying->m_MoveState = EnemyMoveState::CompelMove;
  EnemyMotion::Of(*walker).Hurt_CrossBow(5.0f, DirectionType::Forward, 2.0f, 0.5f);
  EnemyMotion::Of(*flying).Hurt_CrossBow(5.0f, DirectionType::Forward, 2.0f, 0.5f);
  EXPECT_TRUE(walker->isRepel);
  EXPECT_FALSE(flying->isRepel);
  EXPECT_FLOAT_EQ(flying->curHp, 95.0f);
  w.Seconds(0.6);
  EXPECT_FALSE(walker->isRepel);
  EXPECT_EQ(walker->m_MoveState, EnemyMoveState::AdditionalMove);
}

TEST(KindsHold, DreadWalkStopsAtAWallAndDrownsInAHole) {
  {
    KindsWorld w;
    EnemyBase* e = w.Spawn(6, 5);  // walks right into the wall at (8, 5)
    // A yaw of 90 degrees turns the walk towards +x.
    EnemyMotion::Of(*e).Hurt_JokerDread(3.0f, {0.0f, 90.0f, 0.0f}, nullptr);
    w.Seconds(2.5);
    // Half a second of the three is left: the wall has ended the walk but not yet the dread
    // itself.
    EXPECT_EQ(e->dreadMoveDir, 0.0f);
    EXPECT_LT(e->transform().position().x, 8.0f);
    w.Seconds(0.6);
    EXPECT_FALSE(e->isDreadState);
    EXPECT_FLOAT_EQ(e->dreadSpeedF, 1.0f);
  }
  {
    KindsWorld w;
    EnemyBase* e = w.Spawn(3, 2);  // walks forward into the hole at (3, 4)
    bool special = false;
    e->OnDieAction.Add([&special](bool s) { special = s; });
    // With no turn the enemy walks along +z, from row 2 to the hole in row 4.
    EnemyMotion::Of(*e).Hurt_JokerDread(5.0f, {0.0f, 0.0f, 0.0f}, nullptr);
    w.Seconds(3.0);
    EXPECT_TRUE(e->IsDied());
    EXPECT_TRUE(special);
  }
}

TEST(KindsHold, GoldFactoryPunchCoolsDownForAFractionOfASecond) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 3);
  EnemyMotion& m = EnemyMotion::Of(*e);
  m.Hurt_GoldFactory_Boxing();
  EXPECT_TRUE(e->isFactoryBoxing);
  // The punch's own movement is over by now, but its cool-down is still running.
  w.Seconds(0.25);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  m.Hurt_GoldFactory_Boxing();  // within 0.3 s: nothing
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  // 0.35 seconds since the first punch, so the cool-down is over and the next punch works again.
  w.Seconds(0.1);
  EXPECT_FALSE(e->isFactoryBoxing);
  m.Hurt_GoldFactory_Boxing();
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::CompelMove);
}

TEST(KindsHold, EatenEnemyDiesWithItsRewardAndComesBackFullSize) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 3);
  w.sc->CurLevelGold = 0;
  EnemyMotion::Of(*e).Hurt_GoldFactory_Eat(0.5f, {4.0f, 0.5f, 3.0f});
  // The state says Die at once, while IsDied is checked only after the half-second pull has ended.
  EXPECT_EQ(e->m_BehaviourState, EnemyBehaviourState::Die);
  w.Seconds(0.6);
  EXPECT_TRUE(e->IsDied());
  EXPECT_GT(w.sc->CurLevelGold, 0);
  EnemyBase* again = w.Spawn(3, 3);
  ASSERT_EQ(again, e) << "the pool hands the same object out again";
  // The size belongs to the object and not to one life, so it has to be back to one when the pool
  // hands it out.
  EXPECT_EQ(again->transform().localScale(), engine::Vector3::one());
}

TEST(KindsHold, AnimalTrapPullsHurtsAtTheEndAndReleasesLater) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 3);
  EnemyMotion::Of(*e).Hurt_AnimalClamp(10.0f, 3.0f, {4.0f, 0.5f, 3.0f}, nullptr);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::BeControl);
  // The pull takes about a second: no damage after 0.9 seconds, the full 10 after 1.1.
  w.Seconds(0.9);
  EXPECT_FLOAT_EQ(e->curHp, 100.0f);
  w.Seconds(0.2);
  EXPECT_FLOAT_EQ(e->curHp, 90.0f);
  EXPECT_TRUE(e->isAnimalControl);
  // 2.9 seconds in all. The hold of 3 seconds counts from the call and includes the pull, so the
  // release falls into the next wait.
  w.Seconds(1.8);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::BeControl);
  w.Seconds(0.2);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  EXPECT_FALSE(e->isAnimalControl);
}

TEST(KindsHold, PendingPullNeverActsOnTheNextLifeOfARecycledEnemy) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 3);
  EnemyMotion::Of(*e).Hurt_AnimalClamp(10.0f, 3.0f, {4.0f, 0.5f, 3.0f}, nullptr);
  w.Seconds(0.5);
  e->CutHp(1000.0f, 0, false, false, nullptr);  // dies mid-pull and goes back to the pool
  EnemyBase* next = w.Spawn(10, 3);
  ASSERT_EQ(next, e);
  // Long enough for both the damage and the release of the old pull to have come due; neither may
  // touch the new life.
  w.Seconds(3.0);
  EXPECT_FLOAT_EQ(next->curHp, 100.0f);
  EXPECT_NEAR(next->transform().position().z, 3.0f, 0.6f);
  EXPECT_FALSE(next->isAnimalControl);
}

TEST(KindsHold, TelescopicClipReleaseOverWaterDrowns) {
  KindsWorld w;
  EnemyBase* e = w.Spawn(3, 3);
  EnemyMotion& m = EnemyMotion::Of(*e);
  m.Hurt_StretchClamp(1.0f);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::BeControl);
  e->transform().SetPosition({2.0f, 0.5f, 4.0f});  // the clip carried it over water
  // The release looks at the ground below the enemy right away, so it is dead without a further
  // step.
  m.StretchClampToNormal();
  EXPECT_TRUE(e->IsDied());
}

}  // namespace
}  // namespace game::test
