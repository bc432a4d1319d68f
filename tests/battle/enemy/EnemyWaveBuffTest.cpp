// Wave buffs on enemies: the critical hit, the electric shock with its chain and cool-down, the
// attack burn, the icicle, the ice-thorn floor and the thunderstorm stun.
#include <gtest/gtest.h>

#include "battle/enemy/ChainLightning.h"
#include "battle/enemy/ElectricShockEffect.h"
#include "battle/trap/Prop_Icicle.h"
#include "engine/LineRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/Tweens.h"
#include "tests/battle/enemy/EnemyTestWorld.h"

namespace game::test {
namespace {

// Sets buff levels on the battle's shared sc object, hits test chickens and reads the outcome from
// hit points, flags and pooled effects. The buffs that fire by chance are rolled in loops that
// stop once a flag or a pool shows the buff, with a cap so that a buff that never fires ends in a
// failed assertion and not in a hang. The first test pins the numbers per level that the later
// ones reckon with, and that LevelValue gives the top entry for a level beyond the table. The last
// two tests drive ChainLightning on its own, without an enemy.
TEST(EnemyWaveBuff, TheTablesByLevel) {
  struct Case {
    int level;
    int shockChance, shockNum;
    float shockShare;
    int burnChance;
    float burnShare;
    int crit;
    float icicleShare;
    int icicleChance;
    float thorn;
  };
  // Reading the second row: at level 3 a shock has a chance of 40 in 100 and strikes up to 3
  // enemies for 0.4 of the hit, so a hit of 100 would deal 40 to each.
  const Case cases[] = {{1, 20, 2, 0.2f, 20, 0.2f, 5, 1.5f, 5, 0.03f},
                        {3, 40, 3, 0.4f, 40, 0.5f, 30, 4.0f, 10, 0.15f},
                        {5, 70, 3, 0.8f, 70, 0.9f, 70, 8.0f, 16, 0.4f},
                        // Beyond the table (a bad wave-choice row): its top level.
                        {9, 70, 3, 0.8f, 70, 0.9f, 70, 8.0f, 16, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(EnemyBase::LevelValue(EnemyBase::electricShockProbability, c.level), c.shockChance);
    EXPECT_EQ(EnemyBase::LevelValue(EnemyBase::electricShockNum, c.level), c.shockNum);
    EXPECT_FLOAT_EQ(EnemyBase::LevelValue(EnemyBase::electricShockPercents, c.level), c.shockShare);
    EXPECT_EQ(EnemyBase::LevelValue(EnemyBase::attackBurnProbability, c.level), c.burnChance);
    EXPECT_FLOAT_EQ(EnemyBase::LevelValue(EnemyBase::attackBurnPercents, c.level), c.burnShare);
    EXPECT_EQ(EnemyBase::LevelValue(EnemyBase::unstableAttackPercents, c.level), c.crit);
    EXPECT_FLOAT_EQ(EnemyBase::LevelValue(EnemyBase::iciclePercents, c.level), c.icicleShare);
    EXPECT_EQ(EnemyBase::LevelValue(EnemyBase::icicleProbability, c.level), c.icicleChance);
    EXPECT_FLOAT_EQ(EnemyBase::LevelValue(EnemyBase::iceThronPercents, c.level), c.thorn);
  }
}

TEST(EnemyWaveBuff, CriticalHitsComeByTheirChanceAndMultiplyByOneAndAHalfToTwo) {
  EnemyWorld w;
  w.sc->UnstableAttackId = 5;
  int crits = 0;
  for (int i = 0; i < 200; ++i) {
    // Each round takes an enemy with its full 100 hit points, so the damage is simply 100 minus
    // what is left.
    EnemyBase* e = w.Walker();
    e->CutHp(10.0f, 0, false, false, nullptr);
    const float dealt = 100.0f - e->curHp;
    if (dealt > 10.0f) {
      ++crits;
      EXPECT_GE(dealt, 15.0f);
      EXPECT_LE(dealt, 20.0f);
    } else {
      EXPECT_FLOAT_EQ(dealt, 10.0f);
    }
    // The enemy is handed back alive, without dying, so the spawner's list is emptied by hand;
    // otherwise it would still hold the recycled enemy in the next round.
    w.world.Get<PoolManager>().RecycleObject(e->gameObject());
    w.spawner()->enemyList.clear();
  }
  // Level 5 crits 70 times in 100, so 200 hits give about 140. The spread is about 6.5, which puts
  // both bounds some three spreads away from the mean.
  EXPECT_GT(crits, 120);
  EXPECT_LT(crits, 160);
}

TEST(EnemyWaveBuff, BuffDamageNeverCrits) {
  EnemyWorld w;
  w.sc->UnstableAttackId = 5;
  w.sc->ElectricShockId = 5;
  EnemyBase* e = w.Walker();
  EnemyBase* other = w.Spawn(EnemyWorld::At(0.5f, 1));
  // Twenty hits of 1 must take exactly 20. With a crit chance of 70 in 100, even one crit among
  // them would leave less than 80, and a shock would show on the neighbour half a unit away.
  for (int i = 0; i < 20; ++i) e->Hurt_Effect(1.0f, 0);
  EXPECT_FLOAT_EQ(e->curHp, 80.0f);
  EXPECT_FLOAT_EQ(other->curHp, 100.0f);
}

TEST(EnemyWaveBuff, ALevelFiveShockStrikesUpToThreeNeighboursForEightyOfAHundred) {
  EnemyWorld w;
  w.sc->ElectricShockId = 5;
  EnemyBase* e = w.Walker();
  std::vector<EnemyBase*> near;
  // Four candidates stand close enough, one more than the three a level 5 shock may strike, so the
  // count below shows the limit at work.
  for (float dx : {0.5f, 1.0f, 1.5f, 1.9f}) near.push_back(w.Spawn(EnemyWorld::At(dx, 1)));
  EnemyBase* far = w.Spawn(EnemyWorld::At(2.5f, 1));
  // Roll until the shock fires (70 %); the striker survives its own hits.
  e->curHp = e->naturalHp = 10000.0f;
  // The loop ends with the first shock; a second one would hit the neighbours again and spoil the
  // sums below.
  for (int i = 0; i < 20 && !e->isElectricShock; ++i) e->CutHp(100.0f, 1, false, false, nullptr);
  ASSERT_TRUE(e->isElectricShock);
  int struck = 0;
  for (EnemyBase* n : near)
    if (n->curHp < 100.0f) {
      // The test counts the struck ones because it does not rely on which three of the four are
      // chosen.
      ++struck;
      // 100 x 0.8 = 80 damage, which leaves 20 of 100.
      EXPECT_FLOAT_EQ(n->curHp, 20.0f);
    }
  EXPECT_EQ(struck, 3);
  EXPECT_FLOAT_EQ(far->curHp, 100.0f);
}

TEST(EnemyWaveBuff, TheShockCoolsDownForHalfASecondOnTheStrikerOnly) {
  EnemyWorld w;
  w.sc->ElectricShockId = 5;
  // A fixed seed makes the rolls the same on each run.
  w.world.random().Seed(3);
  EnemyBase* e = w.Walker();
  EnemyBase* n = w.Spawn(EnemyWorld::At(0.5f, 1));
  for (int i = 0; i < 20 && !e->isElectricShock; ++i) e->CutHp(1.0f, 1, false, false, nullptr);
  ASSERT_TRUE(e->isElectricShock);
  // Being struck by the chain does not put the neighbour itself into the cool-down.
  EXPECT_FALSE(n->isElectricShock);
  const float hp = n->curHp;
  // No time passes between these hits, so the cool-down is still on. Without it, ten rolls at 70
  // in 100 would almost surely shock the neighbour again.
  for (int i = 0; i < 10; ++i) e->CutHp(1.0f, 1, false, false, nullptr);
  EXPECT_FLOAT_EQ(n->curHp, hp);
  w.Seconds(0.55);
  EXPECT_FALSE(e->isElectricShock);
}

TEST(EnemyWaveBuff, AShockWithNoOneAroundStartsNoCoolDown) {
  EnemyWorld w;
  w.sc->ElectricShockId = 5;
  EnemyBase* e = w.Walker();
  // Thirty rolls at 70 in 100 practically guarantee a success, so the flag stays off for want of a
  // target and not by luck. The hits take 30 of the 100 hit points, so the chicken lives.
  for (int i = 0; i < 30; ++i) e->CutHp(1.0f, 1, false, false, nullptr);
  EXPECT_FALSE(e->isElectricShock);
}

TEST(EnemyWaveBuff, TheShockDrawsAChainToEveryTargetAndShowsTheLevelsLook) {
  EnemyWorld w;
  w.sc->ElectricShockId = 2;
  engine::GameObject* chain = w.world.CreateTemplate("Chain");
  engine::GameObject* line = w.world.CreateObject("Line", &chain->transform());
  line->AddComponent<engine::LineRenderer>();
  line->AddComponent<ChainLightning>();
  // Two chain templates in order; at level 2 the test expects a pool for the second one, Chain.
  w.mc->electricShockEffect = {w.world.CreateTemplate("Chain1"), chain};
  engine::GameObject* look = w.world.CreateTemplate("ShockLook");
  std::vector<engine::GameObject*> levels;
  for (int i = 0; i < 5; ++i) levels.push_back(w.world.CreateObject("L" + std::to_string(i), &look->transform()));
  look->AddComponent<ElectricShockEffect>()->childList.assign(levels.begin(), levels.end());
  w.mc->electricShockEffect_2 = look;
  EnemyBase* e = w.Walker();
  EnemyBase* n = w.Spawn(EnemyWorld::At(1.0f, 1));
  // Hits of 1 keep the striker alive: all forty would take only 40 of its 100 hit points.
  for (int i = 0; i < 40 && !e->isElectricShock; ++i) e->CutHp(1.0f, 1, false, false, nullptr);
  ASSERT_TRUE(e->isElectricShock);
  ASSERT_TRUE(n->electricShockEffect);
  auto* shown = n->electricShockEffect->GetComponent<ElectricShockEffect>();
  // Level 2 shows the child at index 1 and hides the other four.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shown->childList[static_cast<size_t>(i)]->activeSelf(), i == 1);
  PoolSpawn* pool = w.world.Get<PoolManager>().FindPool("Chain");
  ASSERT_TRUE(pool);
  w.Step(4);
  bool drawn = false;
  // Searches all chains for one that runs from the striker to the struck enemy, in that direction.
  for (ChainLightning* c : w.world.FindObjectsOfType<ChainLightning>())
    if (c->StartPosition.Get() == e->gameObject() && c->EndPostion.Get() == n->gameObject()) drawn = true;
  EXPECT_TRUE(drawn);
  // The look is switched off again within about a second of the shock.
  w.Seconds(1.1);
  EXPECT_FALSE(n->electricShockEffect->activeSelf());
}

TEST(EnemyWaveBuff, AnAttackBurnAtLevelThreeFromFortyDealsTwentyEachSecondThreeTimes) {
  EnemyWorld w;
  w.sc->AttackBurnId = 3;
  EnemyBase* e = w.Walker();
  e->curHp = 1000.0f;
  e->naturalHp = 1000.0f;
  for (int i = 0; i < 30 && !e->isBuffAttackBurn; ++i) e->CutHp(40.0f, 1, false, false, nullptr);
  ASSERT_TRUE(e->isBuffAttackBurn);
  // Half of the hit at level 3: 40 x 0.5 = 20 per tick.
  EXPECT_FLOAT_EQ(e->buffAttacBurnDamage, 20.0f);
  // Further hits while it burns start no second burn.
  const float afterHits = e->curHp;
  // Hits of 0 take no hit points, so afterHits stays a valid start for the burn sum. A new burn
  // from such a hit would also replace the 20 with 0.
  for (int i = 0; i < 10; ++i) e->CutHp(0.0f, 1, false, false, nullptr);
  EXPECT_FLOAT_EQ(e->buffAttacBurnDamage, 20.0f);
  w.Seconds(4.0);
  // Three ticks of 20 make 60; the four seconds leave room for a fourth, which must not come.
  EXPECT_FLOAT_EQ(afterHits - e->curHp, 60.0f);
  EXPECT_FALSE(e->isBuffAttackBurn);
}

TEST(EnemyWaveBuff, TheIcicleFallsOnTheHurtChickenAndItsNeighbours) {
  EnemyWorld w;
  w.sc->IcicleId = 5;
  engine::GameObject* icicle = w.world.CreateTemplate("Icicle");
  icicle->AddComponent<Prop_Icicle>();
  w.mc->icicleEffect = icicle;
  EnemyBase* e = w.Walker();
  EnemyBase* near = w.Spawn(EnemyWorld::At(0.3f, 1));
  EnemyBase* far = w.Spawn(EnemyWorld::At(1.5f, 1));
  e->curHp = e->naturalHp = 10000.0f;
  // The pool named Icicle appears with the first icicle, so it serves as the sign that the buff
  // fired. The level 5 chance is only 16 in 100, hence up to a hundred tries.
  for (int i = 0; i < 100 && !w.world.Get<PoolManager>().FindPool("Icicle"); ++i)
    e->CutHp(10.0f, 2, false, false, nullptr);
  ASSERT_TRUE(w.world.Get<PoolManager>().FindPool("Icicle"));
  // The damage comes with the landing, not with the hit that started the fall.
  EXPECT_FLOAT_EQ(near->curHp, 100.0f);
  w.Seconds(0.6);
  // Level 5: 8 x the hit of 10, dealt as buff damage.
  EXPECT_FLOAT_EQ(near->curHp, 20.0f);
  EXPECT_FLOAT_EQ(far->curHp, 100.0f);
}

TEST(EnemyWaveBuff, TheIceThornSlowsNextToATrapOnly) {
  struct Case {
    engine::Vector2 cell;
    float factor;
  };
  // A trap on (5, 5), ice thorn level 4: the 3 x 3 block around it walks at 0.7.
  for (Case c : {Case{{4, 4}, 0.7f}, Case{{6, 6}, 0.7f}, Case{{5, 5}, 0.7f}, Case{{7, 5}, 1.0f},
                 Case{{3, 4}, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.cell.x << ", " << c.cell.y);
    EnemyWorld w;
    w.sc->IceThornId = 4;
    w.PlaceTrap(*w.map(), {5, 5}, TrapType::Ground_1, DirectionType::Forward);
    EnemyBase* e = w.Spawn(EnemyWorld::At(c.cell.x, c.cell.y), EnemyWorld::Row(9, EnemyType::Special));
    // One step is enough for the enemy to take up the factor of the cell it stands on. Cells (4,
    // 4) and (6, 6) are corners of the block; (7, 5) and (3, 4) lie two columns from the trap and
    // keep 1.
    w.Step();
    EXPECT_FLOAT_EQ(e->buffIceThronSpeedF, c.factor);
  }
}

TEST(EnemyWaveBuff, AThunderstormStunStopsTheWalkButNotALaunch) {
  EnemyWorld w;
  w.sc->ThunderstormWeatherId = 4;
  EnemyBase* walker = w.Walker();
  EnemyBase* flyer = w.Walker();
  // Gives the flyer its own one-second move from z = 1 to z = 4, and the CompelMove state below
  // marks it as launched.
  flyer->RestartSequence()->Append(engine::Tweens::DoMoveZ(flyer->transform(), 4.0f, 1.0f));
  flyer->m_MoveState = EnemyMoveState::CompelMove;
  walker->Buff_ThunderstormWeather(2.0f);
  flyer->Buff_ThunderstormWeather(2.0f);
  const engine::Vector3 held = walker->transform().position();
  // Still inside the two-second stun, but long enough for the launch to finish.
  w.Seconds(1.9);
  EXPECT_EQ(walker->transform().position(), held);
  EXPECT_TRUE(walker->isThunderstormWeather);
  EXPECT_NEAR(flyer->transform().position().z, 4.0f, 1e-3f);
  // Now 2.1 seconds in all, just past the end of the stun.
  w.Seconds(0.2);
  EXPECT_FALSE(walker->isThunderstormWeather);
  EXPECT_EQ(walker->thunderstormWeatherSpeedF, 1.0f);
}

TEST(EnemyWaveBuff, AChainLightningHasTheSegmentsOfItsDetail) {
  struct Case {
    float displacement;
    int points;
  };
  for (Case c : {Case{0.5f, 2}, Case{15.0f, 17}, Case{1.0f, 3}}) {
    SCOPED_TRACE(c.displacement);
    EnemyWorld w;
    engine::GameObject* go = w.world.CreateObject("Chain");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* chain = go->AddComponent<ChainLightning>();
    chain->displacement = c.displacement;
    engine::GameObject* a = w.world.CreateObject("A");
    engine::GameObject* b = w.world.CreateObject("B");
    b->transform().SetPosition({3, 0, 0});
    chain->SetEndPoint(a->transform(), b->transform());
    w.Step(4);
    // The line has one point more than it has segments: 1, 2 and 16 segments give 2, 3 and 17
    // points, which fits a line halved no times, once and four times.
    EXPECT_EQ(line->positionCount(), c.points);
    // However the points between are moved, the last one sits exactly on the end object.
    EXPECT_EQ(line->GetPosition(c.points - 1), (engine::Vector3{3, 0, 0}));
  }
}

TEST(EnemyWaveBuff, AChainLightningStandsStillWhileTheBattleIsStopped) {
  EnemyWorld w;
  engine::GameObject* go = w.world.CreateObject("Chain");
  auto* line = go->AddComponent<engine::LineRenderer>();
  auto* chain = go->AddComponent<ChainLightning>();
  engine::GameObject* a = w.world.CreateObject("A");
  chain->SetEndPoint(a->transform(), a->transform());
  // Time stops before the first step, so the line never gets any points and its count stays 0.
  w.world.time().timeScale = 0.0f;
  w.Step(10);
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace game::test
