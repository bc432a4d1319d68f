// The enemy actor: set-up, appearance, path walking, speed factors, facing, timers, the cell
// under an enemy and the model's material.
#include <gtest/gtest.h>

#include <iterator>

#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "core/data/SecretComboMgr.h"
#include "engine/Animation.h"
#include "engine/MaterialLibrary.h"
#include "engine/Renderer.h"
#include "engine/TweenManager.h"
#include "tests/battle/enemy/EnemyTestWorld.h"
#include "tests/core/services/ServicesTestSupport.h"

namespace game::test {
namespace {

// The last two spawn values are the speed and hit point factors: 100 * 1.35 = 135 hit points and a
// speed of 1 * 0.9. An enemy spawned at point 0 aims at point 1, and it starts in its appearance,
// not yet walking.
TEST(EnemyActor, InitDataAppliesGrowthAndAimsAtTheSecondPoint) {
  EnemyWorld w;
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(3), 0, 0, true, 0.9f, 1.35f);
  EXPECT_EQ(e->enemyId, 3);
  EXPECT_FLOAT_EQ(e->naturalHp, 135.0f);
  EXPECT_FLOAT_EQ(e->curHp, 135.0f);
  EXPECT_FLOAT_EQ(e->baseSpeed, 0.9f);
  EXPECT_EQ(e->wayPointId, 1);
  EXPECT_EQ(e->targetPos, EnemyWorld::At(1, 1));
  EXPECT_EQ(e->m_BehaviourState, EnemyBehaviourState::Appence);
  EXPECT_FALSE(e->IsDied());
}

// At 8.5 seconds the enemy is still on its way and the house untouched; by 9.5 it is gone and has
// cost one point. An enemy that reaches the house pays no gold.
TEST(EnemyActor, WalksThePathAndCostsTheHouseOnePointWithoutGold) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  // Nine units at speed 1: the end comes a little after 9 s.
  w.Seconds(8.5);
  EXPECT_TRUE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelHp, 10);
  w.Seconds(1.0);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelHp, 9);
  EXPECT_EQ(w.sc->CurLevelGold, 0);
  // The enemy has left the battle, but its object is kept by the pool, so its state can still be
  // read.
  EXPECT_EQ(e->m_BehaviourState, EnemyBehaviourState::Die);
}

TEST(EnemyActor, AtTheEndAShieldPointIsTakenFirst) {
  EnemyWorld w;
  w.sc->extraLevelHp = 1;
  // Starts 0.05 units before the last point, with point 8 as the one already passed, so the end
  // comes within a few frames.
  EnemyBase* e = w.Spawn(EnemyWorld::At(8.95f, 1), EnemyWorld::Row(), 0, 8);
  e->FinishAppenceBehaviour();
  w.Seconds(0.5);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->extraLevelHp, 0);
  EXPECT_EQ(w.sc->CurLevelHp, 10);
}

// A boss does not take a hit point. It ends the battle at once, with the house still at 10.
TEST(EnemyActor, ABossAtTheEndLosesTheBattle) {
  EnemyWorld w;
  // Starts as true, so the false expected below can only come from the game over event.
  bool won = true;
  w.gm().OnGameOver.Add([&](bool ok) { won = ok; });
  EnemyBase* e = w.Spawn(EnemyWorld::At(8.95f, 1), EnemyWorld::Row(100, EnemyType::Boss), 0, 8);
  e->FinishAppenceBehaviour();
  w.Seconds(0.5);
  EXPECT_FALSE(w.gm().IsPlaying());
  EXPECT_FALSE(won);
  EXPECT_EQ(w.sc->CurLevelHp, 10);
}

// The speed is a product, so one zero is enough to stop an enemy. Each factor is tried alone
// through a member pointer, on a fresh enemy; a new speed factor needs its own row here.
TEST(EnemyActor, AnyFactorAtZeroStopsTheWalk) {
  struct Case {
    const char* name;
    float EnemyBase::*factor;
  };
  const Case cases[] = {{"naturalSpeedP", &EnemyBase::naturalSpeedP},
                        {"slowDownF", &EnemyBase::slowDownF},
                        {"hammerSpeedF", &EnemyBase::hammerSpeedF},
                        {"summonF", &EnemyBase::summonF},
                        {"naturaTotemsSpeedF", &EnemyBase::naturaTotemsSpeedF},
                        {"bossSpeed", &EnemyBase::bossSpeed},
                        {"bossStateSpeed", &EnemyBase::bossStateSpeed},
                        {"otherUpSpeedP", &EnemyBase::otherUpSpeedP},
                        {"groundStingSpeedP", &EnemyBase::groundStingSpeedP},
                        {"iceSlownSpeedF", &EnemyBase::iceSlownSpeedF},
                        {"frozenPercent", &EnemyBase::frozenPercent},
                        {"thumbtackSpeedF", &EnemyBase::thumbtackSpeedF},
                        {"dreadSpeedF", &EnemyBase::dreadSpeedF},
                        {"thunderstormWeatherSpeedF", &EnemyBase::thunderstormWeatherSpeedF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    e->*c.factor = 0.0f;
    const engine::Vector3 start = e->transform().position();
    w.Step(8);
    EXPECT_EQ(e->naturalSpeed, 0.0f);
    EXPECT_EQ(e->transform().position(), start);
  }
}

// 2.0 * 0.5 * 1.2 * 0.7 = 0.84, with the factors not set here standing at 1.
TEST(EnemyActor, SpeedIsTheProductOfTheFactors) {
  EnemyWorld w;
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(), 0, 0, true, 2.0f);
  e->slowDownF = 0.5f;
  e->otherUpSpeedP = 1.2f;
  e->buffIceThronSpeedF = 0.7f;
  e->UpdateSpeed();
  EXPECT_FLOAT_EQ(e->naturalSpeed, 2.0f * 0.5f * 1.2f * 0.7f);
}

// Switching the object off and on resets the factors to 1, so a slowed enemy does not pass its
// slowness to its next use. naturalSpeedP is the exception and keeps its 0.
TEST(EnemyActor, EnablingResetsTheSpeedFactorsButTheJumpers) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->slowDownF = e->frozenPercent = e->otherUpSpeedP = 0.0f;
  e->naturalSpeedP = 0.0f;
  e->gameObject()->SetActive(false);
  e->gameObject()->SetActive(true);
  EXPECT_EQ(e->slowDownF, 1.0f);
  EXPECT_EQ(e->frozenPercent, 1.0f);
  EXPECT_EQ(e->otherUpSpeedP, 1.0f);
  EXPECT_EQ(e->naturalSpeedP, 0.0f);
}

TEST(EnemyActor, ASpecialLevelSlowsEveryClipAndTheAppearance) {
  EnemyWorld w;
  // Set before the spawn, because the enemy takes its clip speed when it is set up.
  w.sc->IsSpecialLevel = true;
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1));
  EXPECT_FLOAT_EQ(e->clipSpeedF, 0.8f);
  const engine::AnimationState* s = e->m_anim->GetState("Appearance");
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->speed(), 0.8f);
  // The walk starts somewhere inside the appearance, scaled by 1 / 0.8 but never past its end.
  w.Seconds(1.05);
  EXPECT_EQ(e->m_BehaviourState, EnemyBehaviourState::Move);
}

// Even a hit of one point moves the enemy from appearing to walking, without waiting for the clip
// to end.
TEST(EnemyActor, AHitEndsTheAppearanceAtOnce) {
  EnemyWorld w;
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1));
  ASSERT_EQ(e->m_BehaviourState, EnemyBehaviourState::Appence);
  e->Hurt_Normal(1.0f, 0);
  EXPECT_EQ(e->m_BehaviourState, EnemyBehaviourState::Move);
}

// One cell of each terrain. The enemy is dead as soon as it has spawned, before a frame has run,
// and is counted as a special death. Its object leaves after about a second. Unlike reaching the
// house, this death pays gold.
TEST(EnemyActor, SpawnedOverWaterOrAHoleDiesTheTerrainDeath) {
  for (engine::Vector3 pos : {EnemyWorld::At(2, 4), EnemyWorld::At(3, 4)}) {
    EnemyWorld w;
    EnemyBase* e = w.Spawn(pos, EnemyWorld::Row(), 0, 0, false);
    ASSERT_TRUE(e->IsDied());
    EXPECT_EQ(w.sc->SpecialDieNumber, 1);
    w.Seconds(1.1);
    EXPECT_FALSE(w.Live(e));
    EXPECT_EQ(w.sc->CurLevelGold, 4);
  }
}

// Small corrections of the facing are left out. The limit of 5 degrees itself still counts as
// small, and 6 starts a turn.
TEST(EnemyActor, TurnsOfFiveDegreesOrLessStartNoTween) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  auto& tweens = w.world.Get<engine::TweenManager>();
  w.Step(40);  // the first turn has ended
  struct Case {
    float degrees;
    bool turns;
  };
  for (Case c : {Case{4.0f, false}, Case{5.0f, false}, Case{6.0f, true}, Case{90.0f, true}}) {
    SCOPED_TRACE(c.degrees);
    e->transform().SetRotation(engine::Quaternion::Yaw(90.0f));
    const engine::Vector3 p = e->transform().position();
    // The enemy faces yaw 90, and the target is placed 3 units away in a direction that differs by
    // the case's degrees. For 6 this is yaw 84, measured from the z axis, hence sine for x and
    // cosine for z.
    const float a = (90.0f - c.degrees) * engine::Mathf::Deg2Rad;
    e->targetPos = p + engine::Vector3{std::sin(a), 0.0f, std::cos(a)} * 3.0f;
    // Removes a turn that is still running, so the check below sees only what EnemyRotate starts.
    tweens.Kill(e->gameObject());
    e->EnemyRotate();
    EXPECT_EQ(tweens.IsTweening(e->gameObject()), c.turns);
  }
}

// A special enemy stays in its place even after its appearance has ended, and EnemyRotate turns it
// from 30 degrees back to zero. The speed aura passes it by as well, so its factor remains 1.
TEST(EnemyActor, ASpecialEnemyNeverWalksAndFacesZero) {
  EnemyWorld w;
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(9, EnemyType::Special));
  e->transform().SetRotation(engine::Quaternion::Yaw(30.0f));
  e->FinishAppenceBehaviour();
  e->EnemyRotate();
  const engine::Vector3 start = e->transform().position();
  w.Seconds(2.0);
  EXPECT_EQ(e->transform().position(), start);
  EXPECT_EQ(e->transform().rotation(), engine::Quaternion::identity());
  e->StartTotemsAddSpeed(2.0f, 1.0f);
  w.Seconds(1.0);
  EXPECT_EQ(e->naturaTotemsSpeedF, 1.0f);
}

// Setting a timer under a name in use replaces the old one. At 0.75 seconds the first would have
// fired had it survived. By 2.75 seconds the second has had time to fire twice, and must have
// fired once.
TEST(EnemyActor, NamedTimersKeepTheLastSettingAndFireOnce) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  int first = 0, second = 0;
  e->AddTimer("T", 0.5f, [&] { ++first; });
  e->AddTimer("T", 1.0f, [&] { ++second; });
  w.Seconds(0.75);
  EXPECT_EQ(first + second, 0);
  w.Seconds(2.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(EnemyActor, InitDataForgetsTheTimersOfTheLastLife) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  bool fired = false;
  e->AddTimer("Old", 0.5f, [&] { fired = true; });
  w.world.Get<PoolManager>().RecycleObject(e->gameObject());
  EnemyBase* again = w.Spawn(EnemyWorld::At(0, 1));
  // The pool has to hand back the same object. With a different one the timer could not fire
  // anyway, and the test would show nothing.
  ASSERT_EQ(again, e);
  w.Seconds(1.0);
  EXPECT_FALSE(fired);
}

// The enemy works out its cell by its own function, which has to agree with the map's. The points
// lie on cell centres, exactly on the half between two cells, where rounding decides, just outside
// the edge and far outside.
TEST(EnemyActor, TheCellUnderAnEnemyMatchesTheMapsOwnLookup) {
  EnemyWorld w;
  const engine::Vector3 points[] = {{0, 0, 0},       {4.2f, 0, 3.7f},   {4.5f, 0, 4.5f},
                                    {4.5f, 0, 2.0f}, {-0.5f, 0, 0},     {-0.6f, 0, 0},
                                    {9.5f, 0, 9.5f}, {9.51f, 0, 5.0f},  {5.0f, 0.5f, 2.0f},
                                    {20, 0, 20},     {2.0f, 0, 4.49f}, {3.5f, 0, 4.0f}};
  for (engine::Vector3 p : points) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.z);
    EXPECT_EQ(EnemyBase::CellIdUnder(*w.map(), p), w.map()->GetMapIdByPos(p));
  }
}

TEST(EnemyActor, AnEnemyKnowsItsCellEveryFrame) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  w.Step();
  EXPECT_EQ(e->curMapId, engine::Vector2(0, 1));
  // Two seconds at speed 1 bring the walker from cell 0 to cell 2 of its row.
  w.Seconds(2.0);
  EXPECT_EQ(e->curMapId, engine::Vector2(2, 1));
}

// Chapters count from 1, so chapter 1 takes the first entry of the list. With one entry, chapter 2
// has none: the enemy keeps its own normal material and an error is logged.
TEST(EnemyActor, AChapterWithoutAMaterialKeepsTheNormalOneAndLogs) {
  EnemyWorld w;
  services_test::LogCatcher log;
  auto& lib = w.world.Get<engine::MaterialLibrary>();
  // The list is changed on the template, so the enemies spawned afterwards carry it.
  auto* base = w.chickenTemplate->GetComponent<EnemyBase>();
  base->m_MaterialList = {lib.Create("Chapter1")};
  w.levels->_list.back().chapterId = 2;
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1));
  EXPECT_EQ(e->normalMat->name(), "Normal");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no material for chapter 2"));
  w.levels->_list.back().chapterId = 1;
  EnemyBase* f = w.Spawn(EnemyWorld::At(0, 1));
  EXPECT_EQ(f->normalMat->name(), "Chapter1");
}

TEST(EnemyActor, TheBlackSecretStateDressesNewEnemiesAsGhosts) {
  EnemyWorld w;
  // The state is changed before the spawn, since the material is chosen when the enemy is dressed.
  w.world.Get<SecretComboMgr>().ChangeSecretState(GameSecretState::Black);
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1));
  auto* body = e->m_Mode->FindChild("Body")->GetComponent<engine::Renderer>();
  EXPECT_EQ(body->sharedMaterial()->name(), "Ghost");
}

// Each round sets its own condition and those below it in the table. Burning and the fire pool
// share one material, as do held and stunned, so the order within those pairs is not tested.
TEST(EnemyActor, TheModelWearsTheMaterialOfItsCondition) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  auto* body = e->m_Mode->FindChild("Body")->GetComponent<engine::Renderer>();
  struct Case {
    const char* name;
    bool EnemyBase::*flag;
    const char* material;
  };
  // By priority: frozen, scorched, burning (or a fire pool), held or stunned, normal.
  const Case cases[] = {{"frozen", &EnemyBase::isFrozenTime, "Frozen"},
                        {"scorched", &EnemyBase::isBlackMat, "Black"},
                        {"burning", &EnemyBase::isBurn, "Fire"},
                        {"fire pool", &EnemyBase::isFirePool, "Fire"},
                        {"held", &EnemyBase::isAnimalControl, "Animal"},
                        {"stunned", &EnemyBase::isThunderstormWeather, "Animal"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // This condition with every lower one at once: the higher wins.
    for (size_t k = i; k < std::size(cases); ++k) e->*cases[k].flag = true;
    e->SetModeMaterial();
    EXPECT_EQ(body->sharedMaterial()->name(), cases[i].material);
    // The flags are cleared after each round. A leftover frozen flag would win all later rounds.
    for (const Case& c : cases) e->*c.flag = false;
  }
  e->SetModeMaterial();
  EXPECT_EQ(body->sharedMaterial()->name(), "Normal");
}

// The aura takes the factor from 1 to 1.5 over one second, so half a second gives 1.25; the
// tolerance allows for a frame more or less. The factor then stays at 1.5 until the aura ends, and
// runs back to 1 instead of jumping.
TEST(EnemyActor, TheSpeedAuraRampsUpInsideAndBackOutside) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->StartTotemsAddSpeed(1.5f, 1.0f);
  w.Seconds(0.5);
  EXPECT_NEAR(e->naturaTotemsSpeedF, 1.25f, 0.02f);
  w.Seconds(1.0);
  EXPECT_FLOAT_EQ(e->naturaTotemsSpeedF, 1.5f);
  e->EndTotemsAddSpeed();
  w.Seconds(1.5);
  EXPECT_FLOAT_EQ(e->naturaTotemsSpeedF, 1.0f);
}

// The aura gives 5 hit points per full second. 0.75 seconds give nothing; another 0.75 make 1.5,
// which heals once and keeps 0.5 for the next time. The four further seconds would pass 100, so
// the value stops there.
TEST(EnemyActor, TheHealingAuraNeverHealsPastFullHp) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->StartTotemsAddHp(1.0f, 5.0f);
  e->curHp = 90.0f;
  // Called directly with a frame time, without stepping the world, so no walking or other timers
  // mix into the count.
  e->TotemsAddHp(0.75f);
  EXPECT_EQ(e->curHp, 90.0f);
  e->TotemsAddHp(0.75f);
  EXPECT_EQ(e->curHp, 95.0f);
  EXPECT_FLOAT_EQ(e->curTotemsAddHpTime, 0.5f);
  for (int i = 0; i < 4; ++i) e->TotemsAddHp(1.0f);
  EXPECT_EQ(e->curHp, 100.0f);
}

}  // namespace
}  // namespace game::test
