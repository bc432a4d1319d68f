// Enemy kinds: boss, exploder, flyer, jumper, summoner, chicken car and the enemy house.
#include <string>

#include <gtest/gtest.h>

#include "battle/enemy/EnemyJump.h"
#include "battle/kinds/EnemyBoom.h"
#include "battle/kinds/EnemyBoss.h"
#include "battle/kinds/EnemyChickenCar.h"
#include "tests/support/LogGuard.h"
#include "battle/kinds/EnemyFly.h"
#include "battle/kinds/EnemyJumper.h"
#include "battle/kinds/EnemySummon.h"
#include "battle/kinds/Prop_EnemyHouse.h"
#include "engine/BoxCollider.h"
#include "tests/battle/kinds/KindsWorld.h"

namespace game::test {
namespace {

/// The motion chicken with extra kind components (JSON objects) added.
std::string ChickenWith(const std::string& name, const std::string& kinds) {
  // Both replacements work on the text of the template, so the name and the EnemyMotion entry must
  // appear there exactly as searched for; std::string::replace throws when find comes back with
  // npos. The 13 is the length of "MotionChicken".
  std::string t(kMotionChicken);
  t.replace(t.find("MotionChicken"), 13, name);
  const std::string anchor = "{\"type\": \"EnemyMotion\"},";
  // The new objects go straight after EnemyMotion and before the collider. A comma is added behind
  // them, so kinds holds one object or several parted by commas, with no comma at its end.
  t.replace(t.find(anchor), anchor.size(), anchor + kinds + ",");
  return t;
}

// Joins a battle world with a second template that carries the kind under test. Spawn here makes
// enemies of that kind, while w.Spawn makes plain chickens. Enemies made by id are plain too,
// because KindsWorld's rows name its own chicken template, so what a kind summons or releases does
// not carry that kind.
struct KindWorld {
  explicit KindWorld(const std::string& kinds) : w() {
    templ = LoadTemplate(w.world, ChickenWith("KindChicken", kinds));
  }
  EnemyBase* Spawn(float x, float y, EnemyType type = EnemyType::Normal, int wayId = 0) {
    return w.Spawn(x, y, type, templ, wayId);
  }
  KindsWorld w;
  engine::GameObject* templ = nullptr;
};

// ---- boss ----

TEST(KindsBoss, TurnsCrazyAtFortyPercentNotAbove) {
  KindWorld k(R"({"type": "EnemyBoss", "curBossSkill": 0})");
  EnemyBase* e = k.Spawn(0, 1, EnemyType::Boss);
  auto* boss = e->GetComponent<EnemyBoss>();
  int crazy = 0;
  k.w.spawner()->OnBossCrazyClick.Add([&crazy] { ++crazy; });
  e->CutHp(59.0f, 0, false, false, nullptr);  // 41 left
  EXPECT_EQ(boss->m_BossState, EnemyBoss::BossState::Normal);
  e->CutHp(1.0f, 0, false, false, nullptr);  // 40 left
  EXPECT_EQ(boss->m_BossState, EnemyBoss::BossState::Crizy);
  EXPECT_FLOAT_EQ(boss->totalSkillCd, 2.0f);
  EXPECT_FLOAT_EQ(e->bossStateSpeed, 2.5f);
  // A third hit, with the boss already crazy, must not raise the event again, so the count stays
  // at 1.
  e->CutHp(1.0f, 0, false, false, nullptr);
  EXPECT_EQ(crazy, 1);
  boss->StartWait();
  EXPECT_NEAR(boss->naturalWaitTime, 0.8f, 1e-5f);
}

// The hit leaves 30 of 100, well under the crazy limit. Skill 0 drops its cooldown to 2 there, but
// skill 1 must stay at 5.
TEST(KindsBoss, CrazyTotemBossKeepsItsCooldown) {
  KindWorld k(R"({"type": "EnemyBoss", "curBossSkill": 1})");
  EnemyBase* e = k.Spawn(0, 1, EnemyType::Boss);
  e->CutHp(70.0f, 0, false, false, nullptr);
  EXPECT_FLOAT_EQ(e->GetComponent<EnemyBoss>()->totalSkillCd, 5.0f);
}

TEST(KindsBoss, FirstSkillAfterFiveSecondsAndNotWhilePausedInAWave) {
  KindWorld k(R"({"type": "EnemyBoss", "curBossSkill": 0})");
  k.w.spawner()->isWaveStay = true;
  EnemyBase* e = k.Spawn(0, 1, EnemyType::Boss);
  auto* boss = e->GetComponent<EnemyBoss>();
  k.w.Seconds(4.9);
  EXPECT_FALSE(boss->isGiveOut);
  // By now 4.9 s have been counted. The paused second would bring the total to 5.9 if it counted,
  // so the check after it fails should the timer run during a pause. The 0.2 s after the pause
  // then bring the counted time to 5.1 and the skill starts.
  k.w.gm().SetIsPause(true);
  k.w.Seconds(1.0);
  EXPECT_FALSE(boss->isGiveOut);
  k.w.gm().SetIsPause(false);
  k.w.Seconds(0.2);
  EXPECT_TRUE(boss->isGiveOut);
  EXPECT_FLOAT_EQ(e->bossSpeed, 0.0f);
  // The skill holds the boss still for a while; 2.1 s later it has ended and the speed factor is
  // back at 1.
  k.w.Seconds(2.1);
  EXPECT_FALSE(boss->isGiveOut);
  EXPECT_FLOAT_EQ(e->bossSpeed, 1.0f);
}

TEST(KindsBoss, NoTotemsWithFiveSpecialEnemiesOnTheMap) {
  KindWorld k(R"({"type": "EnemyBoss", "curBossSkill": 1,
                  "mapList": [[10, 3, 0], [11, 3, 0], [12, 3, 0]]})");
  // Five special enemies stand on the map before the boss comes, which is the limit that keeps it
  // from calling totems even though its three cells are given.
  for (int i = 0; i < 5; ++i) k.w.Spawn(static_cast<float>(14 + i), 6, EnemyType::Special);
  k.w.spawner()->isWaveStay = true;
  EnemyBase* e = k.Spawn(0, 1, EnemyType::Boss);
  // Taken after the boss is spawned, so only totems called later could raise the count.
  const size_t before = k.w.spawner()->enemyList.size();
  k.w.Seconds(5.2);
  EXPECT_TRUE(e->GetComponent<EnemyBoss>()->isGiveOut);
  EXPECT_FALSE(e->isGiveOutSkill) << "it only stops and idles";
  EXPECT_EQ(k.w.spawner()->enemyList.size(), before);
}

// The counterpart of the limit test: the same boss and cells with no special enemy on the map.
// Each of the three mapList entries yields one totem, so the special enemies go from 0 to 3.
TEST(KindsBoss, CallsTotemsOntoItsCellsBelowTheLimit) {
  KindWorld k(R"({"type": "EnemyBoss", "curBossSkill": 1,
                  "mapList": [[10, 3, 0], [11, 3, 0], [12, 3, 0]]})");
  k.w.spawner()->isWaveStay = true;
  EnemyBase* e = k.Spawn(0, 1, EnemyType::Boss);
  k.w.Seconds(5.2);
  EXPECT_TRUE(e->isGiveOutSkill);
  EXPECT_EQ(k.w.spawner()->GetSpecialEnemyNumber(), 3);
}

TEST(KindsBoss, KilledBossWinsAtOnceAndABossAtThePathEndLoses) {
  {
    KindWorld k(R"({"type": "EnemyBoss"})");
    // Starts false, so only a game over raised with true can pass the check.
    bool won = false;
    k.w.gm().OnGameOver.Add([&won](bool s) { won = s; });
    EnemyBase* e = k.Spawn(0, 1, EnemyType::Boss);
    k.w.Spawn(3, 3);  // another enemy still walks
    e->CutHp(1000.0f, 0, false, false, nullptr);
    EXPECT_TRUE(won);
  }
  {
    KindWorld k(R"({"type": "EnemyBoss"})");
    int overs = 0;
    // Starts true here, the other way round from the block above, so a loss must really be
    // reported to turn it false.
    bool won = true;
    k.w.gm().OnGameOver.Add([&](bool s) {
      ++overs;
      won = s;
    });
    k.Spawn(21, 8, EnemyType::Boss, 1);
    k.w.Seconds(4.0);  // two cells from the end of path 1
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(won);
  }
}

// ---- exploder ----

TEST(KindsBoom, ExplodesAfterFiveRealSecondsEvenAtDoubleSpeed) {
  KindWorld k(R"({"type": "EnemyBoom"})");
  // Held as Ref, not as plain pointers, because the explosion may destroy a trap and the checks at
  // the end must still be able to ask whether it exists.
  engine::Ref<TrapBox> near = k.w.Trap(TrapEnum::GroundThorn, 3, 3, DirectionType::Forward);
  engine::Ref<TrapBox> far = k.w.Trap(TrapEnum::GroundThorn, 5, 3, DirectionType::Forward);
  for (TrapBox* t : {near.Get(), far.Get()}) {
    t->isBuy = true;
    // Trap() gives its object neither a collider nor a layer. Both traps get the same ones here,
    // so that distance is the only thing that tells them apart: one shares the enemy's cell, the
    // other is two cells away.
    auto* c = t->gameObject()->AddComponent<engine::BoxCollider>();
    c->size = {0.5f, 0.5f, 0.5f};
    t->gameObject()->SetLayer(engine::Layers::TrapBox);
  }
  EnemyBase* e = k.Spawn(3, 3);
  e->baseSpeed = 0.0f;  // it stands by the traps
  e->CutHp(1.0f, 0, false, false, nullptr);
  e->CutHp(1.0f, 0, false, false, nullptr);
  // Double speed: game time runs twice as fast, real time (1/32 s a frame) does not.
  k.w.world.time().timeScale = 2.0f;
  EXPECT_TRUE(e->GetComponent<EnemyBoom>()->isCountDown);
  // At double speed 4.9 real seconds are 9.8 seconds of game time, so a count-down in game time
  // would have gone off long before this check.
  k.w.Seconds(4.9);
  EXPECT_FALSE(e->IsDied());
  k.w.Seconds(0.2);
  EXPECT_TRUE(e->IsDied());
  k.w.Step();
  EXPECT_TRUE(!near || !near->gameObject()->activeSelf() || near->gameObject()->isDestroying())
      << "the trap within 0.75 is gone";
  ASSERT_TRUE(far);
  EXPECT_TRUE(far->gameObject()->activeSelf() && !far->gameObject()->isDestroying());
}

TEST(KindsBoom, KilledFirstItNeverExplodes) {
  KindWorld k(R"({"type": "EnemyBoom"})");
  EnemyBase* e = k.Spawn(3, 3);
  int deaths = 0;
  e->OnDieAction.Add([&deaths](bool) { ++deaths; });
  e->CutHp(1.0f, 0, false, false, nullptr);
  // Kills the enemy while the count-down started by the first hit is still running.
  e->CutHp(1000.0f, 0, false, false, nullptr);
  EnemyBase* next = k.Spawn(8, 3);  // the pooled object lives again
  // The pool must hand back the same object, or the rest proves nothing: only then could a
  // count-down left over from the first life strike the second one.
  ASSERT_EQ(next, e);
  // Longer than the five seconds of the count-down, so a leftover one would have run out.
  k.w.Seconds(6.0);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(next->IsDied());
}

// ---- flyer and jumper ----

TEST(KindsFly, DropsOnceAtSeventyPercent) {
  KindWorld k(R"({"type": "EnemyFly"})");
  EnemyBase* e = k.Spawn(3, 3);
  // Both the current and the normal state are put in the sky by hand, as the drop has to bring
  // both down to the ground.
  e->m_VerticalState = e->normalVerticalState = EnemyVerticalState::Sky;
  auto* fly = e->GetComponent<EnemyFly>();
  // 29 of 100 leaves 71, just above the limit; the next point makes it exactly 70 and starts the
  // drop. The flag turns at the hit itself, while the landing is given 0.6 s.
  e->CutHp(29.0f, 0, false, false, nullptr);
  EXPECT_FALSE(fly->isChange);
  e->CutHp(1.0f, 0, false, false, nullptr);
  EXPECT_TRUE(fly->isChange);
  k.w.Seconds(0.6);
  EXPECT_EQ(e->m_VerticalState, EnemyVerticalState::Ground);
  EXPECT_EQ(e->normalVerticalState, EnemyVerticalState::Ground);
}

TEST(KindsJump, JumpsOnItsRhythmAndWalksBelowFortyPercent) {
  KindWorld k(R"({"type": "EnemyJump"}, {"type": "EnemyJumper"})");
  EnemyBase* e = k.Spawn(2, 1);
  auto* jump = e->GetComponent<EnemyJump>();
  jump->SetJumpTime(2.0f);  // speed factor 2: every 1.5 s, jumps of 0.5 s
  EXPECT_FLOAT_EQ(e->naturalSpeedP, 0.0f);
  // The first jump is due at 1.5 s, so 1.45 s lies just before it and 1.55 s just after. Half of a
  // 0.5 s jump is 0.25 s, which puts the landing at about 1.75 s, before the check at 1.85 s.
  k.w.Seconds(1.45);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  k.w.Seconds(0.1);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::CompelMove);
  EXPECT_EQ(e->m_VerticalState, EnemyVerticalState::Sky);
  // A straight path: the jump covers two points (2 -> 4) in half its time.
  k.w.Seconds(0.3);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
  EXPECT_NEAR(e->transform().position().x, 4.0f, 0.05f);
  // Leaves exactly 40 of 100, so the limit itself already ends the jumping and gives the walking
  // speed back.
  e->CutHp(60.0f, 0, false, false, nullptr);
  EXPECT_FALSE(jump->isJump);
  EXPECT_FLOAT_EQ(e->naturalSpeedP, 1.0f);
  k.w.Seconds(3.0);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::Normal);
}

// ---- summoner and chicken car ----

TEST(KindsSummon, SummonsOnTheFirstFreeFrameAfterAPush) {
  KindWorld k(R"({"type": "EnemySummon", "cdTime": 2, "summonId": 7})");
  EnemyBase* e = k.Spawn(2, 1);
  // Stands in for a push. The 2.5 s that follow outlast the cooldown of 2 s, yet nothing may be
  // summoned; the cooldown has run on meanwhile, so a single frame in the Normal state is enough.
  e->m_MoveState = EnemyMoveState::CompelMove;
  const int total = k.w.spawner()->totalEnemyNumber;
  k.w.Seconds(2.5);
  EXPECT_EQ(k.w.spawner()->totalEnemyNumber, total);
  e->m_MoveState = EnemyMoveState::Normal;
  k.w.Step();
  EXPECT_EQ(k.w.spawner()->totalEnemyNumber, total + 1);
  EXPECT_FLOAT_EQ(e->summonF, 0.0f);
  EXPECT_FLOAT_EQ(e->GetComponent<EnemySummon>()->countDownTime, 0.0f);
}

TEST(KindsCar, KilledCarReleasesThreeChickensThatHoldTheVictory) {
  {
    KindWorld k(R"({"type": "EnemyChickenCar", "enemyId": 1})");
    bool over = false;
    k.w.gm().OnGameOver.Add([&over](bool) { over = true; });
    // With both counters at zero, Spawn makes the car the only counted enemy. Its three chickens
    // then raise the total from 1 to 4, and they must be counted in time to keep the car's death
    // from ending the battle.
    k.w.spawner()->totalEnemyNumber = 0;
    k.w.spawner()->curAllWaveEnemyN = 0;
    EnemyBase* car = k.Spawn(6, 1);
    car->CutHp(1000.0f, 0, false, false, nullptr);
    EXPECT_EQ(k.w.spawner()->enemyList.size(), 3u);
    EXPECT_EQ(k.w.spawner()->totalEnemyNumber, 4);
    EXPECT_FALSE(over);
    for (const auto& r : k.w.spawner()->enemyList)
      EXPECT_LE(engine::Vector3::Distance(r->transform().position(), {6.0f, 0.5f, 1.0f}), 0.75f);
  }
  {
    KindWorld k(R"({"type": "EnemyChickenCar", "enemyId": 1})");
    EnemyBase* car = k.Spawn(3, 4);  // over the hole
    const size_t before = k.w.spawner()->enemyList.size();
    // Released chickens would make the list longer, so an equal size shows that this death sets
    // none free.
    car->Die(true);
    EXPECT_EQ(k.w.spawner()->enemyList.size(), before);
  }
}

// A car broken on its path's last cell releases its chickens past the end: each reaches the
// house at once, costs it a point and leaves, without a set-up on a switched-off object.
TEST(KindsCar, ACarBrokenOnTheLastCellSendsItsChickensStraightToTheHouse) {
  KindWorld k(R"({"type": "EnemyChickenCar", "enemyId": 1})");
  test::LogGuard log;  // from the battle on
  k.w.sc->CurLevelHp = 10;
  EnemyBase* car = k.Spawn(22, 1);
  car->transform().SetPosition({23.0f, 0.5f, 1.0f});  // on the last cell, still walking to it
  const int removed = k.w.spawner()->curDieEnemyNumber;
  car->CutHp(1000.0f, 0, false, false, nullptr);
  // No frame is stepped after the hit: the release, the arrival at the house and the removal all
  // happen within CutHp. The house goes from 10 to 7 points and the removed count rises by 4, the
  // car included.
  EXPECT_TRUE(k.w.spawner()->enemyList.empty());
  EXPECT_EQ(k.w.sc->CurLevelHp, 10 - EnemyChickenCar::kChickens);
  EXPECT_EQ(k.w.spawner()->curDieEnemyNumber, removed + 1 + EnemyChickenCar::kChickens);
  EXPECT_TRUE(log.Clean()) << log.Text();
}

// ---- enemy house ----

TEST(KindsHouse, EnteringEnemyIsRemovedWithoutGold) {
  KindsWorld w;
  engine::GameObject* houseGo = w.world.CreateObject("House");
  // The house stands on path 0, two cells ahead of the enemy's start. Its trigger box spans x 2.5
  // to 3.5, so the enemy walks into it well within the 3 s.
  houseGo->transform().SetPosition({3.0f, 0.5f, 1.0f});
  auto* col = houseGo->AddComponent<engine::BoxCollider>();
  col->size = {1.0f, 1.0f, 1.0f};
  col->isTrigger = true;
  auto* house = houseGo->AddComponent<Prop_EnemyHouse>();
  house->SetHp(2);
  w.sc->CurLevelGold = 0;
  EnemyBase* e = w.Spawn(1, 1);
  w.Seconds(3.0);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelGold, 0);
  EXPECT_EQ(house->curHp, 1);
  // The entering enemy took one of the two points. A cut of 5 from the last one must stop at 0 and
  // not go below.
  house->CutHp(5, nullptr);
  EXPECT_TRUE(house->IsPassHouse());
  EXPECT_EQ(house->curHp, 0);
}

}  // namespace
}  // namespace game::test
