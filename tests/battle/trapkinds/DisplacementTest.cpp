// The spring board, boxing glove, human cannon and hammer: who they strike, their hints and
// their busy time.
#include <gtest/gtest.h>

#include "battle/trapkinds/TrapBox_BoxingGlove.h"
#include "battle/trapkinds/TrapBox_Hammer.h"
#include "battle/trapkinds/TrapBox_HumanCannon.h"
#include "battle/trapkinds/TrapBox_SpringBoard.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::movingtraptest {
namespace {

// Most tests here follow one pattern: build a trap on a cell, wire its trigger and a clip of known
// length, call TrapInitData, put chickens into the trigger by hand, then step the world. A strike
// shows as lost health, a changed position or a changed move state, and isTriggerStay stays true
// while the clip plays. The recharge is a separate phase, read from isFullCd. The hint tests skip
// all of this and call RefreshTrapHint directly on a trap that was never initialised for play.
TEST(SpringBoard, StrikesAndRechargesEvenWhenEveryChickenInItsZoneIsDying) {
  TrapKindsWorld w;
  auto* t = w.Make<TrapBox_SpringBoard>(TrapEnum::SpringBoard, 3, 3, DirectionType::Right);
  t->trigger = w.Trigger(t);
  t->springAni = AddAnimator(t, TrapBox_SpringBoard::kSpringState, 0.5f);
  t->TrapInitData();
  EnemyBase* e = w.AddEnemy(3, 3);
  // Set before the chicken enters the zone. The board still fires because the zone is occupied,
  // but a dying chicken must not be moved.
  e->m_BehaviourState = EnemyBehaviourState::Die;
  t->trigger->AddEnemy(e->gameObject());
  w.Step(1);
  EXPECT_TRUE(t->isTriggerStay);  // struck (nobody moved), busy for the clip
  EXPECT_EQ(t->springAni->currentState(), TrapBox_SpringBoard::kSpringState);
  EXPECT_EQ(e->transform().position().x, 3.0f);
  w.Run(0.5);
  // The 0.5 s clip is over, so the board is no longer busy, but its charge is only now filling and
  // needs the full cd.
  EXPECT_FALSE(t->isTriggerStay);
  EXPECT_FALSE(t->isFullCd);
  w.Run(t->m_TrapInfo.cd);
  EXPECT_TRUE(t->isFullCd);
}

TEST(SpringBoard, LandingHintHidesOnlyInFrontOfAWall) {
  TrapKindsWorld w;
  // From (1, 2) facing left the next cell is the wall at x 0, so the hint hides. From (0, 2) the
  // next cell would be x -1, off the map, and that leaves the hint visible.
  struct Case {
    int x, y;
    DirectionType d;
    bool shown;
  };
  // Row 2 is walled at x 0; x 0 itself faces off the map.
  const Case cases[] = {{1, 2, DirectionType::Left, false},
                        {0, 2, DirectionType::Left, true},
                        {2, 2, DirectionType::Forward, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 10 + static_cast<int>(c.d));
    auto* t = w.Make<TrapBox_SpringBoard>(TrapEnum::SpringBoard, c.x, c.y, c.d);
    t->hintGo = w.world.CreateObject("Hint", &t->transform());
    // Starts in the opposite state, so the check passes only if RefreshTrapHint really sets it,
    // whether to shown or to hidden.
    t->hintGo->SetActive(!c.shown);
    t->RefreshTrapHint();
    EXPECT_EQ(t->hintGo->activeSelf(), c.shown);
  }
}

TEST(SpringBoard, BouncesALivingChickenOneCellAlongItsFacing) {
  TrapKindsWorld w;
  auto* t = w.Make<TrapBox_SpringBoard>(TrapEnum::SpringBoard, 3, 3, DirectionType::Right);
  t->trigger = w.Trigger(t);
  t->TrapInitData();
  EnemyBase* e = w.AddEnemy(3, 3);
  t->trigger->AddEnemy(e->gameObject());
  w.Run(2.0);
  // The chicken starts at x 3, so 3.5 is the halfway line to the next cell; beyond it the bounce
  // has carried it into cell 4.
  EXPECT_GT(e->transform().position().x, 3.5f);
}

TEST(BoxingGlove, HintCoversTheCellsAheadButNeverMoreThanTwoPointThree) {
  TrapKindsWorld w;
  for (int d = 1; d <= 4; ++d)
    for (int x = 1; x <= 7; ++x) {
      const auto dir = static_cast<DirectionType>(d);
      auto* t = w.Make<TrapBox_BoxingGlove>(TrapEnum::BoxingGlove, x, 3, dir);
      t->scaleTrans = &w.world.CreateObject("Reach", &t->transform())->transform();
      t->RefreshTrapHint();
      const int ahead = w.map()->GetGroundUnitNumberByDirection(w.Cell(x, 3)->mapId, dir);
      // One cell ahead gives 1.0 and two give 2.0, but three or more are capped at 2.3 instead of
      // following the count.
      EXPECT_FLOAT_EQ(t->scaleTrans->localScale().z, ahead >= 3 ? 2.3f : static_cast<float>(ahead));
    }
}

TEST(BoxingGlove, PunchesLivingChickensBackAndIsBusyForItsClip) {
  TrapKindsWorld w;
  auto* t = w.Make<TrapBox_BoxingGlove>(TrapEnum::BoxingGlove, 4, 3, DirectionType::Left);
  t->trigger = w.Trigger(t);
  t->boxingAni = AddAnimator(t, "Punch", 0.4f);
  t->m_Clip = "Punch";
  t->TrapInitData();
  EnemyBase* e = w.AddEnemy(4, 3);
  t->trigger->AddEnemy(e->gameObject());
  w.Step(1);
  // The whole damage lands in the first step, while the push back takes time and is checked only
  // after the clip.
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(e), t->m_TrapInfo.damage);
  EXPECT_TRUE(t->isTriggerStay);
  w.Run(0.4);
  EXPECT_FALSE(t->isTriggerStay);
  // The glove faces left, so the punch drives the chicken towards smaller x.
  EXPECT_LT(e->transform().position().x, 4.0f);
}

struct Cannon {
  TrapBox_HumanCannon* trap = nullptr;
  TrapTrigger* zone = nullptr;
};

Cannon MakeCannon(TrapKindsWorld& w) {
  Cannon c;
  c.trap = w.Make<TrapBox_HumanCannon>(TrapEnum::HumanCannon, 3, 3, DirectionType::Right);
  c.zone = w.Trigger(c.trap);
  c.trap->trigger = c.zone;
  c.trap->cannonAni = AddAnimation(c.trap, {{TrapBox_HumanCannon::kBeatState, 0.5f}});
  c.trap->TrapInitData();
  // One step with an empty zone, so the tests start with a cannon that is already running and has
  // nothing to fire.
  w.Step(1);
  return c;
}

TEST(HumanCannon, OfTwoChickensAtTheSameDistanceTheFirstListedIsFired) {
  TrapKindsWorld w;
  Cannon c = MakeCannon(w);
  EnemyBase* first = w.AddBareEnemy({3.0f, 0.5f, 3.5f});
  EnemyBase* second = w.AddBareEnemy({3.0f, 0.5f, 2.5f});
  EnemyBase* farther = w.AddBareEnemy({3.6f, 0.5f, 3.6f});
  // The farther chicken is listed first, which rules out a choice by list order alone. It is about
  // 0.85 away along the floor; the other two are both 0.5 away, and between them the earlier entry
  // wins.
  for (EnemyBase* e : {farther, first, second}) c.zone->AddEnemy(e->gameObject());
  EXPECT_EQ(c.trap->PickTarget(), first);
  w.Step(1);
  EXPECT_EQ(first->m_MoveState, EnemyMoveState::BeControl);
  EXPECT_NE(second->m_MoveState, EnemyMoveState::BeControl);
  EXPECT_TRUE(c.trap->isTriggerStay);
}

TEST(HumanCannon, NeverPicksAHeldChickenAndStaysReadyWithoutATarget) {
  TrapKindsWorld w;
  Cannon c = MakeCannon(w);
  EnemyBase* held = w.AddEnemy(3, 3);
  // BeControl marks a chicken that something already holds. The cannon must pass it over without
  // using its charge or doing damage.
  held->m_MoveState = EnemyMoveState::BeControl;
  c.zone->AddEnemy(held->gameObject());
  w.Step(2);
  EXPECT_TRUE(c.trap->isFullCd);
  EXPECT_FALSE(c.trap->isTriggerStay);
  EXPECT_EQ(TrapKindsWorld::Lost(held), 0.0f);
  // At 0.8 this one is farther off than the held chicken in the middle of the cell, yet it is the
  // only valid target.
  EnemyBase* free = w.AddBareEnemy({3.8f, 0.5f, 3.0f});
  c.zone->AddEnemy(free->gameObject());
  EXPECT_EQ(c.trap->PickTarget(), free);
}

TEST(Hammer, ShockWaveHitsTheWiderZoneForAFifthAndNobodyTwice) {
  TrapKindsWorld w;
  struct Case {
    bool special;
    float underLoss, wideLoss, outsideLoss;
    SoundType sound;
  };
  // Only read for the catalogue damage, from which the expected losses are worked out.
  auto* probe = w.Make<TrapBox_Hammer>(TrapEnum::Hammer, 2, 3);
  const float dmg = probe->m_TrapInfo.damage;
  // With a damage of 10 and the buff, the chicken underneath loses 10 and the one in the wide zone
  // 2. The first also stands in the wide zone but must not lose 12.
  const Case cases[] = {{false, dmg, 0.0f, 0.0f, SoundType::Hammer},
                        {true, dmg, dmg * 0.2f, 0.0f, SoundType::Hammer_ShockWave}};
  int x = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.special);
    // Each case gets its own column, x 3 and then x 4, so the chickens of one hammer stay apart
    // from those of the next.
    auto* t = w.Make<TrapBox_Hammer>(TrapEnum::Hammer, ++x, 3);
    // Detection and the direct hit share one volume; the shock wave has its own, wider one.
    t->rayCastTrigger = t->hurtTrigger = w.Trigger(t, "Under");
    t->shockWaveTrigger = w.Trigger(t, "Wide");
    t->m_Animation = AddAnimation(t, {{"Smash", 0.3f}});
    t->m_Clip = "Smash";
    t->isSpecialBuff = c.special;
    t->TrapInitData();
    w.Step(1);
    EnemyBase* under = w.AddEnemy(x, 3);
    EnemyBase* wide = w.AddEnemy(x, 2);
    EnemyBase* outside = w.AddEnemy(x, 1);
    t->hurtTrigger->AddEnemy(under->gameObject());
    t->shockWaveTrigger->AddEnemy(under->gameObject());  // in both zones
    t->shockWaveTrigger->AddEnemy(wide->gameObject());
    w.Step(1);
    EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(under), c.underLoss);
    EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(wide), c.wideLoss);
    EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(outside), c.outsideLoss);
    EXPECT_TRUE(t->isTriggerStay);
    w.Run(0.3);
    EXPECT_FALSE(t->isTriggerStay);
  }
}

}  // namespace
}  // namespace game::movingtraptest
