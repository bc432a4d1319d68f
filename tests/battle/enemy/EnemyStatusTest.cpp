// Enemy status effects: the clocks of burn, bleed, freeze, ice slow, scorch, fire pool, lawn
// mower, ground sting and hammer squash.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Tweens.h"
#include "tests/battle/enemy/EnemyTestWorld.h"

namespace game::test {
namespace {

/// Record the frames (as seconds) at which an enemy loses hit points.
struct HitLog {
  // The handler keeps a pointer to this log, so a log must not be copied or moved, and the enemy
  // must not be hit after it is gone. The tests declare it after the world, which makes it go
  // first.
  explicit HitLog(EnemyBase* e, EnemyWorld& w) : world(w) {
    e->OnCutHpAction.Add([this](float) { times.push_back(world.world.time().time); });
  }
  EnemyWorld& world;
  std::vector<double> times;
};

// A refresh restarts the duration but leaves the tick rhythm alone. Refreshed at 2.5, the burn
// lasts until 2.5 + 3 = 5.5 and still ticks at 3.0, not at 3.5; the fifth and last tick comes at
// 5.0.
TEST(EnemyStatus, BurnTicksAndARefreshExtendsWithoutDelayingTheNextTick) {
  struct Case {
    double refreshAt;  // < 0: no refresh
    std::vector<double> ticks;
    double endsAfter;
  };
  const Case cases[] = {{-1.0, {1.0, 2.0, 3.0}, 3.0}, {2.5, {1.0, 2.0, 3.0, 4.0, 5.0}, 5.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refreshAt);
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    HitLog log(e, w);
    // Hit times are world times, so the start is taken off before comparing.
    const double t0 = w.world.time().time;
    e->RefreshBurnDebuff(3.0f, 1.0f, 5.0f, nullptr);
    if (c.refreshAt > 0) {
      w.Seconds(c.refreshAt);
      e->RefreshBurnDebuff(3.0f, 1.0f, 5.0f, nullptr);
      w.Seconds(8.0 - c.refreshAt);
    } else {
      w.Seconds(8.0);
    }
    ASSERT_EQ(log.times.size(), c.ticks.size());
    for (size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(log.times[i] - t0, c.ticks[i], 1.0 / 32.0);
    EXPECT_FALSE(e->isBurn);
    // The burn clock counts from the latest refresh, so it ends near 3 in both cases: 3.0 - 0 and
    // 5.5 - 2.5. It keeps that value after the burn is over.
    EXPECT_NEAR(e->curTotalBurnTime, c.endsAfter - (c.refreshAt > 0 ? c.refreshAt : 0.0), 1.0 / 32.0);
    EXPECT_FLOAT_EQ(e->curHp, 100.0f - 5.0f * static_cast<float>(c.ticks.size()));
  }
}

TEST(EnemyStatus, ABleedOfTenForThreeSecondsTakesThirtyInThreeTicks) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  HitLog log(e, w);
  e->Hurt_Thumbtack(0.0f, 0.5f, true, 10.0f, 3.0f, nullptr);
  // The thumbtack's own hit of 0 raises the event too, so it is cleared here to leave just the
  // bleed ticks in the log.
  log.times.clear();
  w.Seconds(5.0);
  EXPECT_EQ(log.times.size(), 3u);
  EXPECT_FLOAT_EQ(e->curHp, 70.0f);
  EXPECT_FALSE(e->isThumbtackBleed);
}

TEST(EnemyStatus, ABleedTickThatKillsIsAnOrdinaryDeathWithReward) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->curHp = 5.0f;
  e->Hurt_Thumbtack(0.0f, 0.5f, true, 10.0f, 3.0f, nullptr);
  // The first tick comes after one second and takes 10 from the 5 HP left, so the enemy dies by
  // the bleed and not by the thumbtack.
  w.Seconds(1.1);
  EXPECT_TRUE(e->IsDied());
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelGold, 4);
}

// The stun works by setting a speed factor to 0 and putting it back to 1 when its second is over,
// so the two checks sit just before and just after that moment.
TEST(EnemyStatus, TheThumbtackStunsOnlyForItsTime) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->Hurt_Thumbtack(1.0f, 1.0f, false, 0.0f, 0.0f, nullptr);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::AdditionalMove);
  EXPECT_EQ(e->thumbtackSpeedF, 0.0f);
  w.Seconds(0.9);
  EXPECT_EQ(e->thumbtackSpeedF, 0.0f);
  w.Seconds(0.2);
  EXPECT_EQ(e->thumbtackSpeedF, 1.0f);
}

TEST(EnemyStatus, AFrozenEnemyStandsForItsTimeThenWalks) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  w.Step();
  e->Frozen(2.0f, nullptr);
  const engine::Vector3 held = e->transform().position();
  w.Seconds(1.9);
  // Exact equality is intended: a frozen enemy may not drift by even a rounding step.
  EXPECT_EQ(e->transform().position(), held);
  EXPECT_TRUE(e->isFrozenTime);
  // This reaches 2.4 seconds, past the thaw at 2.0, with time left for the walk to change the
  // position.
  w.Seconds(0.5);
  EXPECT_FALSE(e->isFrozenTime);
  EXPECT_EQ(e->frozenPercent, 1.0f);
  EXPECT_NE(e->transform().position(), held);
}

// In CompelMove the running sequence carries the enemy, and freezing must not stop it in mid-air.
// The one-second tween arrives at 5 while the freeze still has almost two seconds to go.
TEST(EnemyStatus, AFreezeLeavesATweenInFlightRunning) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  auto s = e->RestartSequence();
  s->Append(engine::Tweens::DoMoveZ(e->transform(), 5.0f, 1.0f));
  e->m_MoveState = EnemyMoveState::CompelMove;
  e->Frozen(3.0f, nullptr);
  w.Seconds(1.1);
  EXPECT_NEAR(e->transform().position().z, 5.0f, 1e-3f);
}

// In the second case the factor falls to 0.8 in the first second, to 0.6 in the next, then stops
// at the new target of 0.4 although two more seconds would bring it to 0.2. In the third, the new
// target of 0.9 lies above 0.8, so the factor stays put.
TEST(EnemyStatus, TheIceSlowSinksToItsTarget) {
  struct Case {
    float first, second;  // targets of two slows, the second 1 s after the first
    float after2s, after4s;
  };
  // Step 0.2 per second: the factor falls 0.2 a second, never below the target in force; a
  // higher second target leaves the factor where it is.
  const Case cases[] = {{0.5f, 0.5f, 0.6f, 0.5f}, {0.7f, 0.4f, 0.6f, 0.4f}, {0.5f, 0.9f, 0.8f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    e->IceSlownDown(5.0f, c.first, 0.2f, nullptr);
    w.Seconds(1.0);
    e->IceSlownDown(5.0f, c.second, 0.2f, nullptr);
    w.Seconds(1.0);
    EXPECT_NEAR(e->iceSlownSpeedF, c.after2s, 0.01f);
    w.Seconds(2.0);
    EXPECT_NEAR(e->iceSlownSpeedF, c.after4s, 0.01f);
    // The second call restarted the five seconds at 1.0, so the slow ends at 6.0. By 7.5 the
    // factor has to be back at exactly 1.
    w.Seconds(3.5);
    EXPECT_EQ(e->iceSlownSpeedF, 1.0f);
    EXPECT_FALSE(e->isIceSlownDown);
  }
}

TEST(EnemyStatus, BossesIgnoreTheIceSlow) {
  EnemyWorld w;
  EnemyBase* e = w.Walker(EnemyWorld::Row(100, EnemyType::Boss));
  // For an ordinary enemy this step would reach the target of 0.5 within the second waited below.
  e->IceSlownDown(5.0f, 0.5f, 1.0f, nullptr);
  w.Seconds(1.0);
  EXPECT_EQ(e->iceSlownSpeedF, 1.0f);
}

TEST(EnemyStatus, EachTimedLookEndsByItsClock) {
  struct Case {
    const char* name;
    void (*start)(EnemyBase&);
    // A pointer to a member lets one loop check a different flag for each effect.
    bool EnemyBase::*flag;
  };
  const Case cases[] = {
      {"scorch", [](EnemyBase& e) { e.StartBlack(1.5f); }, &EnemyBase::isBlackMat},
      {"fire pool", [](EnemyBase& e) { e.FirePoolHurt(1.0f, 1.5f); }, &EnemyBase::isFirePool},
      {"lawn mower", [](EnemyBase& e) { e.Hurt_LawnMower(1.0f, 0.5f, 1.5f); },
       &EnemyBase::isLawnMowerSlowDown},
      {"ground sting", [](EnemyBase& e) { e.Hurt_GroundSting(1.0f, true, 1.0f, 1.5f); },
       &EnemyBase::isGroundSting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    c.start(*e);
    EXPECT_TRUE(e->*c.flag);
    // All four effects are started with 1.5 seconds, so the flag is read at 1.4 and again at 1.6.
    // Both speed factors must then be back at 1, whichever effect ran.
    w.Seconds(1.4);
    EXPECT_TRUE(e->*c.flag);
    w.Seconds(0.2);
    EXPECT_FALSE(e->*c.flag);
    EXPECT_EQ(e->slowDownF, 1.0f);
    EXPECT_EQ(e->groundStingSpeedP, 1.0f);
  }
}

// The walker rests at a height of 0.5. A throw of 2 puts it at 2.5 at once, and halfway through
// the one-second sink it is at 0.5 + 1 = 1.5, with its walk still stopped.
TEST(EnemyStatus, TheGroundStingThrowsUpAndSinksBack) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->Hurt_GroundSting(1.0f, true, 2.0f, 1.0f);
  w.Step();
  EXPECT_NEAR(e->transform().position().y, 2.5f, 0.01f);
  w.Seconds(0.5);
  EXPECT_NEAR(e->transform().position().y, 1.5f, 0.1f);
  EXPECT_EQ(e->groundStingSpeedP, 0.0f);
}

// An enemy in CompelMove is being carried by another movement, so the hammer leaves its speed
// alone. In the other two states the squash sets the factor to 0.
TEST(EnemyStatus, TheHammerSquashesALiftedEnemyButNotOneInFlight) {
  struct Case {
    EnemyMoveState state;
    bool squashed;
  };
  for (Case c : {Case{EnemyMoveState::Normal, true}, Case{EnemyMoveState::AdditionalMove, true},
                 Case{EnemyMoveState::CompelMove, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    e->m_MoveState = c.state;
    e->Hurt_Hammer(1.0f, 2.0f, EnemyVerticalState::Null);
    EXPECT_EQ(e->isHammerSpeedDown, c.squashed);
    EXPECT_EQ(e->hammerSpeedF, c.squashed ? 0.0f : 1.0f);
  }
}

// The factor climbs from 0 to 1 over the two seconds given, so it is 0.5 after one. The end sets
// it to exactly 1, but the move state stays at AdditionalMove.
TEST(EnemyStatus, TheSquashedWalkRecoversLinearly) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->Hurt_Hammer(1.0f, 2.0f, EnemyVerticalState::Ground);
  w.Seconds(1.0);
  EXPECT_NEAR(e->hammerSpeedF, 0.5f, 0.02f);
  w.Seconds(1.1);
  EXPECT_FALSE(e->isHammerSpeedDown);
  EXPECT_EQ(e->hammerSpeedF, 1.0f);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::AdditionalMove);
}

// The died flag stops the damage, not the effect's clock. A burn tick falls due at 0.5, and the
// wait ends before the sink does, so the enemy is still there to be read.
TEST(EnemyStatus, EffectsTickOnAfterDeathWithoutHurting) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->RefreshBurnDebuff(3.0f, 0.5f, 5.0f, nullptr);
  e->Die(true);
  const float hp = e->curHp;
  w.Seconds(0.9);
  EXPECT_TRUE(e->isBurn);
  EXPECT_EQ(e->curHp, hp);
}

}  // namespace
}  // namespace game::test
