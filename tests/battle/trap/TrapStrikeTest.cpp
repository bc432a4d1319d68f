// The strike traps: ground thorn, wall thorn, lawn mower, thumbtack board and crossbow, with the
// charge cycle they share (cool-down, the skill's cut, resting cells, pause) and the report of a
// preset trap's use.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/trap/Bow.h"
#include "battle/trap/TrapBox_CrossBow.h"
#include "battle/trap/TrapBox_LawnMower.h"
#include "battle/trap/TrapBox_Thumbtack.h"
#include "battle/trap/TrapBox_WallThorn.h"
#include "core/services/PoolManager.h"
#include "core/services/PoolSpawn.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/MaterialLibrary.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::traptest {
namespace {

// Give a placed trap other catalogue values and recompute its statistics from them.
void Retune(TrapBox* t, float damage, float cd, float slowDown = 0.0f) {
  // The base values are changed, not m_TrapInfo, because the statistics are worked out again from
  // the base and would overwrite a direct edit. A call that leaves out slowDown also clears the
  // catalogue's slow-down.
  t->baseTrapInfo.damage = damage;
  t->baseTrapInfo.cd = cd;
  t->baseTrapInfo.slowDown = slowDown;
  t->SetTrapInfoByBuffId();
}

int ArmedTacks(const TrapBox_Thumbtack& t) {
  // The list holds one flag per tack, true once that tack's charge is complete, so the number of
  // true entries is the number ready to strike.
  return static_cast<int>(std::count(t.cdFinishList.begin(), t.cdFinishList.end(), true));
}

// ---------------------------------------------------------------- ground and wall thorns

TEST(GroundThorn, StrikesEveryLivingChickenOnItsCellThenRecharges) {
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  ASSERT_NE(t, nullptr);
  EnemyBase* a = w.AddEnemy(2, 1);
  EnemyBase* b = w.AddEnemy(2, 1, 1000.0f, EnemyVerticalState::Sky);
  // This one stands a cell away and shows that the hit volume ends at the thorn's own cell.
  EnemyBase* away = w.AddEnemy(3, 1);
  w.Step(1);
  EXPECT_FLOAT_EQ(a->curHp, 990.0f);
  EXPECT_FLOAT_EQ(b->curHp, 990.0f) << "once it strikes, every vertical state in the hit volume is hit";
  EXPECT_FLOAT_EQ(away->curHp, 1000.0f);
  EXPECT_TRUE(t->isTriggerStay);
  EXPECT_EQ(w.audio().CountStarts("sfx_spike"), 1);
  EXPECT_EQ(t->GetComponent<engine::Animator>()->currentState(), "GroundThorn_Attack");
  // The strike clip (0.5 s), then the charge (1.5 s): the next strike comes at about 2 s.
  w.Run(1.9);
  // The clock stands just short of the 2 s cycle here and just past it after the next run, so the
  // pair of checks brackets the second strike from both sides.
  EXPECT_FLOAT_EQ(a->curHp, 990.0f);
  w.Run(0.2);
  EXPECT_FLOAT_EQ(a->curHp, 980.0f);
}

TEST(GroundThorn, SeesOnlyItsVerticalStatesAndSkipsTheDying) {
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  EnemyBase* flyer = w.AddEnemy(2, 1, 1000.0f, EnemyVerticalState::Sky);
  w.Step(4);
  EXPECT_FLOAT_EQ(flyer->curHp, 1000.0f) << "a flyer alone is not seen";
  // Moves the flyer off the thorn's cell, so that the dying chicken added next is the only
  // possible target.
  flyer->transform().SetPosition({5.0f, 0.5f, 1.0f});
  EnemyBase* dying = w.AddEnemy(2, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  w.Step(4);
  EXPECT_FLOAT_EQ(dying->curHp, 1000.0f);
  EXPECT_TRUE(t->isFullCd);
  EXPECT_FALSE(t->isTriggerStay) << "nothing struck: the thorn stays ready";
  EXPECT_EQ(w.audio().CountStarts("sfx_spike"), 0);
}

TEST(WallThorn, StrikesTheCellInFrontOfItsWall) {
  TrapWorld w;
  // The trap sits on a wall cell of row 0 and faces Forward, towards growing y. Its strike
  // therefore lands on (3, 1), and (3, 2) is already out of reach.
  TrapBox* t = w.Place(TrapEnum::WallThorn, 3, 0, DirectionType::Forward);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(dynamic_cast<TrapBox_WallThorn*>(t), nullptr);
  EnemyBase* front = w.AddEnemy(3, 1);
  EnemyBase* next = w.AddEnemy(3, 2);
  w.Step(1);
  EXPECT_FLOAT_EQ(front->curHp, 988.0f);
  EXPECT_FLOAT_EQ(next->curHp, 1000.0f);
  EXPECT_EQ(t->GetComponent<engine::Animator>()->currentState(), TrapBox_WallThorn::kStrikeState);
  EXPECT_EQ(w.audio().CountStarts("sfx_wall_thorn"), 1);
}

// ---------------------------------------------------------------- charge cycle

TEST(TrapCharge, TheSkillsCutShortensTheCooldownAndATrapPlacedDuringItGetsIt) {
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  Retune(t, 10.0f, 10.0f);
  w.skill->OnStartCutCdAction.Raise(0.8f);
  EXPECT_FLOAT_EQ(t->cdPrecent, 0.8f);
  // Hurt is called directly to empty the charge without needing an enemy. With a cd of 10 s and a
  // cut of 0.8 it fills in 8 s, which is 256 frames of 1/32 s; the check one frame earlier catches
  // a cut that is too strong.
  t->Hurt();
  w.Step(255);  // 7.97 s
  EXPECT_FALSE(t->isFullCd);
  w.Step(1);  // 8 s
  EXPECT_TRUE(t->isFullCd);
  w.skill->OnEndCutCdAction.Raise(1.0f);
  EXPECT_FLOAT_EQ(t->cdPrecent, 1.0f);
  // Set up while the cut runs: charges at 0.8 from the start.
  w.skill->isCutCd = true;
  // The late trap was not there when the start event was raised, so it has to read the running cut
  // from the skill's state. That state is set by hand here, without raising the event again.
  w.skill->curCdPercent = 0.8f;
  TrapBox* late = w.Place(TrapEnum::GroundThorn, 4, 1, DirectionType::Forward);
  EXPECT_FLOAT_EQ(late->cdPrecent, 0.8f);
}

TEST(TrapCharge, ARestingCellOrAPauseFreezesTheCharge) {
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  Retune(t, 10.0f, 2.0f);
  t->Hurt();
  // The cell rests for 3 s, so after 2.5 s the charge has not moved from zero even though its own
  // cd is only 2 s.
  w.Cell(2, 1)->FireBoss_RestTrap(3.0f, nullptr);
  EnemyBase* e = w.AddEnemy(2, 1);
  w.Run(2.5);
  EXPECT_FLOAT_EQ(t->curCdTime, 0.0f);
  EXPECT_FLOAT_EQ(e->curHp, 1000.0f);
  w.Run(0.6);  // the rest is over; charging again
  EXPECT_GT(t->curCdTime, 0.0f);
  // Remembers a partly filled charge: a pause has to keep this amount, neither adding to it nor
  // resetting it.
  const float charged = t->curCdTime;
  w.gm().SetIsPause(true);
  w.Run(1.0);
  EXPECT_FLOAT_EQ(t->curCdTime, charged);
  w.gm().SetIsPause(false);
  w.Run(2.0);
  EXPECT_FLOAT_EQ(e->curHp, 990.0f);
}

TEST(TrapCharge, StatisticsFollowTheWaveBuffsWhenTheBattleRaisesItsEvent) {
  TrapWorld w;
  TrapBox* t = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  EXPECT_FLOAT_EQ(t->m_TrapInfo.damage, 10.0f);
  // The two percentages are summed, 10 x (100 + 10 + 50) / 100 = 16; applied one after the other
  // they would give 16.5. The level 3 card lights the effect at index 2, as the list counts from
  // zero.
  w.waveSelect().cardIdList = {1, 12};  // floor traps +10 %, the thorn's own +50 % (level 3)
  w.sc->OnAdditionSelectAction.Raise();
  EXPECT_FLOAT_EQ(t->m_TrapInfo.damage, 16.0f);
  EXPECT_TRUE(t->aloneTrapEffectList[2]->activeSelf());
  EXPECT_FALSE(t->aloneTrapEffectList[0]->activeSelf());
  w.waveSelect().cardIdList = {51};  // the thorn's special buff
  w.sc->OnAdditionSelectAction.Raise();
  EXPECT_TRUE(t->isSpecialBuff);
  // A special level keeps the catalogue values.
  TrapBox* u = w.Place(TrapEnum::GroundThorn, 4, 1, DirectionType::Forward);
  w.sc->IsSpecialLevel = true;
  // Card 1 would raise the damage to 11 on an ordinary level, so a result of 10 shows that the
  // special level blocks it.
  w.waveSelect().cardIdList = {1};
  u->InitTrapInfo(u->baseTrapInfo, false);
  u->SetTrapInfoByBuffId();
  EXPECT_FLOAT_EQ(u->m_TrapInfo.damage, 10.0f);
}

// ---------------------------------------------------------------- lawn mower

TEST(LawnMower, TicksWithoutChargingAndSlowsEveryChickenInsideDyingOnesToo) {
  TrapWorld w;
  auto* m = dynamic_cast<TrapBox_LawnMower*>(w.Place(TrapEnum::LawnMower, 2, 1, DirectionType::Forward));
  ASSERT_NE(m, nullptr);
  // The cd of 0 takes charging out of the picture, which leaves the mower's own one-second tick as
  // the only timing.
  Retune(m, 20.0f, 0.0f, 40.0f);
  EnemyBase* a = w.AddEnemy(2, 1);
  EnemyBase* dying = w.AddEnemy(2, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  // 31 frames of 1/32 s end just before the first tick, and the next frame completes the second.
  w.Step(31);
  EXPECT_FLOAT_EQ(a->curHp, 1000.0f);
  w.Step(1);  // 1 s: the first tick
  EXPECT_FLOAT_EQ(a->curHp, 980.0f);
  EXPECT_FLOAT_EQ(dying->curHp, 980.0f) << "the mower cuts dying chickens on purpose";
  // The factor is the share of speed that remains: 1 - 40 / 100 = 0.6.
  EXPECT_FLOAT_EQ(a->slowDownF, 0.6f);
  EXPECT_FLOAT_EQ(a->curSlowDownTime, 30.0f);
  w.Run(2.0);
  EXPECT_FLOAT_EQ(a->curHp, 940.0f);
  // The special buff forces a 50 % slow-down whatever the buffs add.
  m->isSpecialBuff = true;
  // The flag was set without recomputing the statistics, so the slow-down there is still 40; the
  // 0.5 expected next can only come from the flag.
  w.Run(1.0);
  EXPECT_FLOAT_EQ(a->slowDownF, 0.5f);
}

// ---------------------------------------------------------------- thumbtack board

TEST(Thumbtack, ArmsOneTackPerChargeAndATackWaitsBeforeItStrikes) {
  TrapWorld w;
  auto* t = dynamic_cast<TrapBox_Thumbtack*>(w.Place(TrapEnum::Thumbtack, 2, 1, DirectionType::Forward));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->TackCount(), 3);
  Retune(t, 4.0f, 4.0f);
  EXPECT_EQ(ArmedTacks(*t), 0);
  struct Step {
    double until;
    int armed;
  };
  // With a cd of 4 s the tacks arm one after another near 4, 8 and 12 s. The last entry allows a
  // fourth charge to pass and expects the count to stay at three, the number of tacks.
  for (const Step s : {Step{3.9, 0}, Step{4.05, 1}, Step{7.9, 1}, Step{8.05, 2}, Step{12.05, 3}, Step{16.1, 3}}) {
    // Runs up to an absolute time by the world's clock, so the rounding of each run to whole
    // frames does not pile up over the six steps.
    w.Run(s.until - w.world.time().time);
    EXPECT_EQ(ArmedTacks(*t), s.armed) << "at " << s.until << " s";
  }
}

TEST(Thumbtack, AStruckTackGoesToTheBackOfTheQueue) {
  TrapWorld w;
  auto* t = dynamic_cast<TrapBox_Thumbtack*>(w.Place(TrapEnum::Thumbtack, 2, 1, DirectionType::Forward));
  Retune(t, 4.0f, 4.0f);
  EnemyBase* e = w.AddEnemy(2, 1);
  w.Run(4.4);  // tack 0 armed at 4 s, still arming
  EXPECT_FLOAT_EQ(e->curHp, 1000.0f);
  // Crosses the end of the tack's wait, about half a second after it armed.
  w.Run(0.2);
  EXPECT_FLOAT_EQ(e->curHp, 996.0f) << "one chicken per arming";
  EXPECT_EQ(w.audio().CountStarts("sfx_thumbtack_hit"), 1);
  // Tack 0 struck and moved behind 1 and 2, so the next charge goes to another tack. No other had
  // finished charging, hence no armed tack is left.
  EXPECT_EQ(std::vector<int>(t->thunbtackQueue.begin(), t->thunbtackQueue.end()), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(ArmedTacks(*t), 0);
}

TEST(Thumbtack, ArmingIsNoUseOfAPresetTrapButAStrikeIs) {
  TrapWorld w;
  w.traps->DefaultCreateTrap(static_cast<int>(TrapEnum::Thumbtack), DirectionType::Forward, w.Cell(2, 1));
  // The preset trap is not fetched from its cell until this time has passed, because its creation
  // takes a moment.
  w.Run(0.6);
  auto* t = dynamic_cast<TrapBox_Thumbtack*>(w.Cell(2, 1)->trapList.front().Get());
  ASSERT_NE(t, nullptr);
  w.Run(3.5);  // every tack armed (cd 1 s), no chicken near
  EXPECT_EQ(ArmedTacks(*t), 3);
  EXPECT_FALSE(w.sc->IsUsedSpecialTrap);
  w.AddEnemy(2, 1);
  // Two frames are enough, since the first tack armed long ago and its wait is already over.
  w.Step(2);
  EXPECT_TRUE(w.sc->IsUsedSpecialTrap);
}

TEST(PresetTrap, AGroundThornsStrikeIsReported) {
  TrapWorld w;
  w.traps->DefaultCreateTrap(static_cast<int>(TrapEnum::GroundThorn), DirectionType::Forward, w.Cell(2, 1));
  w.Run(0.6);
  // Placing the preset trap must not count as using it; only the strike below may set the flag.
  EXPECT_FALSE(w.sc->IsUsedSpecialTrap);
  w.AddEnemy(2, 1);
  w.Run(0.6);  // strike, then the restart after its clip
  EXPECT_TRUE(w.sc->IsUsedSpecialTrap);
}

// ---------------------------------------------------------------- crossbow

TEST(CrossBow, ShootsAlongItsLaneAndItsHintCoversTheOpenCells) {
  TrapWorld w;
  auto* cb = dynamic_cast<TrapBox_CrossBow*>(w.Place(TrapEnum::CrossBow, 3, 0, DirectionType::Forward));
  ASSERT_NE(cb, nullptr);
  // The bow stands on the wall at (3, 0) and looks along y, so cells 1 to 3 are open and the wall
  // at 4 ends the hint. The texture is tiled by the same 3, once per cell.
  EXPECT_FLOAT_EQ(cb->scaleTrans->localScale().z, 3.0f) << "three floor cells before the far wall";
  EXPECT_FLOAT_EQ(w.world.Get<engine::MaterialLibrary>().Find("CrossBow_Hint")->GetTextureScale("_MainTex").y,
                  3.0f);
  EnemyBase* e = w.AddEnemy(3, 2);
  w.Step(1);
  EXPECT_TRUE(cb->isTriggerStay);
  EXPECT_EQ(w.audio().CountStarts("sfx_cross_bow"), 1);
  // Checks that the strike's start does no damage by itself. The bolt must first leave the bow and
  // then fly two cells before it takes 22 points.
  w.Run(0.25);
  EXPECT_FLOAT_EQ(e->curHp, 1000.0f) << "the bolt leaves 0.3 s into the strike";
  w.Run(0.3);
  EXPECT_FLOAT_EQ(e->curHp, 978.0f);
  EXPECT_EQ(w.audio().CountStarts("sfx_drill_hit"), 1);
}

TEST(CrossBow, TheSpecialBuffShootsTwoBoltsAndDyingChickensAreNotShotAt) {
  TrapWorld w;
  auto* cb = dynamic_cast<TrapBox_CrossBow*>(w.Place(TrapEnum::CrossBow, 3, 0, DirectionType::Forward));
  EnemyBase* dying = w.AddEnemy(3, 2);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  w.Step(3);
  EXPECT_FALSE(cb->isTriggerStay);
  EXPECT_EQ(w.audio().CountStarts("sfx_cross_bow"), 0);
  cb->isSpecialBuff = true;
  // Placed behind the dying chicken in the same lane, so both bolts have to pass that one to
  // arrive. Two hits of 22 leave 1000 - 44 = 956.
  EnemyBase* e = w.AddEnemy(3, 3);
  w.Step(1);
  EXPECT_TRUE(cb->isTriggerStay);
  w.Run(0.7);
  EXPECT_FLOAT_EQ(e->curHp, 956.0f) << "two bolts, 0.15 s apart";
  EXPECT_FLOAT_EQ(dying->curHp, 1000.0f) << "a bolt passes a dying chicken by";
}

}  // namespace
}  // namespace game::traptest
