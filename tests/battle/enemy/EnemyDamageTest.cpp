// Enemy damage and death: the damage modifiers, the kill price, the died flag, the terrain death
// and its sink, the hurt levels, breakable parts, the model swap and the wall thorn's blast.
#include <gtest/gtest.h>

#include <memory>

#include "battle/enemy/EnemyBroken.h"
#include "battle/trap/TrapBox_WallThorn.h"
#include "core/config/DeBuffConfig.h"
#include "core/config/TrapSkillConfig.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "core/services/PoolSpawn.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "tests/battle/enemy/EnemyTestWorld.h"

namespace game::test {
namespace {

/// The test chicken with three part groups (the hat, both wings, the tail).
constexpr std::string_view kBrokenChicken = R"({
  "name": "PartsChicken", "layer": "Enemy",
  "components": [
    {"type": "EnemyBase", "totalHp": 90, "moveSpeed": 1, "m_anim": "Model"},
    {"type": "SphereCollider", "radius": 0.3},
    {"type": "EnemyBroken", "partGroup": [0, 1, 1, 2],
     "part": ["Model/Hat", "Model/WingL", "Model/WingR", "Model/Tail"],
     "partTransform": ["Model/Hat", "Model/WingL", "Model/WingR", "Model/Tail"],
     "partPrefab": ["Loose/Piece", "Loose/Piece", "Loose/Piece", "Loose/Piece"]}
  ],
  "children": [
    {"name": "Model",
     "components": [{"type": "Animation", "clips": ["Appearance", "Walk"], "clipLengths": [1, 0.8]}],
     "children": [{"name": "Hat"}, {"name": "WingL"}, {"name": "WingR"}, {"name": "Tail"}]},
    {"name": "Loose", "active": false,
     "children": [{"name": "Piece", "components": [{"type": "Rigidbody"}, {"type": "BrokenPart"}]}]}
  ]
})";

// Each case strikes one fresh walker once and compares the HP it lost with the hit times its
// factors. With both factors on, 100 x 1.21 = 121, and the debuff of 30 takes 30 percent off that:
// 121 x 0.7 = 84.7.
TEST(EnemyDamage, TheBattleFactorAndTheEndlessDebuffScaleEveryHit) {
  struct Case {
    float allIn;
    bool endless;
    float hit;
    float expected;
  };
  const Case cases[] = {{1.0f, false, 100.0f, 100.0f},
                        {1.21f, false, 100.0f, 121.0f},
                        {1.21f, true, 100.0f, 84.7f},
                        {1.0f, true, 10.0f, 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EnemyWorld w;
    // A rolled LimitMoney debuff of 30 (row 22) for the endless run.
    auto debuffs = std::make_shared<DeBuffConfig>();
    DeBuffInfo row;
    row.index = 22;
    row.buffEnum = DeBuffEnum::LimitMoney;
    row.value = 30;
    debuffs->_list.push_back(row);
    debuffs->initDict();
    w.world.Get<DataTables>().SetDeBuffConfig(debuffs);
    // The 22 in this string matches row.index above, so the two have to change together or the
    // endless cases lose their 0.7.
    w.world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,1/22");
    // The manager is put into the world after the string is stored, so it cannot be built from
    // settings that still lack the debuff.
    w.world.Set(std::make_unique<LevelDataMgr>(w.world));
    w.sc->AllInDamageUpPercent = c.allIn;
    w.sc->IsEndlessLevel = c.endless;
    EnemyBase* e = w.Walker();
    e->CutHp(c.hit, 0, false, false, nullptr);
    // The loss is measured from a starting HP of 100. The 121 case ends at -21, so this also
    // relies on a kill leaving curHp below zero instead of clamping it. The tolerance absorbs
    // float rounding in the products.
    EXPECT_NEAR(100.0f - e->curHp, c.expected, 1e-3f);
  }
}

// The extra gold is added on top of the price of the id: id 1 pays 4, or 4 + 5 = 9 with an extra
// of 5, and id 7 pays 2, or 2 + 5 = 7.
TEST(EnemyDamage, AKillPaysTheKillPricePlusTheExtraGold) {
  struct Case {
    int enemyId;
    int extra;
    int gold;
  };
  for (Case c : {Case{1, 0, 4}, Case{7, 0, 2}, Case{1, 5, 9}, Case{7, 5, 7}, Case{56, 0, 4}}) {
    SCOPED_TRACE(c.enemyId);
    EnemyWorld w;
    w.sc->curExtraLevelGold = c.extra;
    EnemyBase* e = w.Walker();
    // The id is changed after the spawn, so the expected sums hold only if the price is looked up
    // at the moment of death.
    e->enemyId = c.enemyId;
    e->CutHp(150.0f, 0, false, false, nullptr);
    EXPECT_TRUE(e->IsDied());
    // No frame runs between the hit and this check: an ordinary kill takes the enemy off the live
    // list within the CutHp call, unlike a terrain death, which sinks first.
    EXPECT_FALSE(w.Live(e));
    EXPECT_EQ(w.sc->CurLevelGold, c.gold);
  }
}

// An id without a price must not stop the death itself. The enemy still leaves the live list, and
// just the payment is zero.
TEST(EnemyDamage, AnEnemyIdOutsideThePriceTablePaysNothing) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->enemyId = 100;
  e->Die(false);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelGold, 0);
}

// Once the died flag is set, later hits and later death requests are dropped before they raise
// events, pay gold or count a kill. Both counters and both totals have to stay at their values
// from the first death.
TEST(EnemyDamage, AnEnemyDiesAndPaysOnce) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  int deaths = 0, hits = 0;
  e->OnDieAction.Add([&](bool) { ++deaths; });
  e->OnCutHpAction.Add([&](float) { ++hits; });
  // Exactly the full 100 HP: reaching zero is already lethal, no overkill is needed.
  e->CutHp(100.0f, 0, false, false, nullptr);
  ASSERT_EQ(hits, 1);
  // Effects that tick on, traps that hit dying enemies, and a second death request.
  e->CutHp(50.0f, 0, false, false, nullptr);
  // Both kinds of death are requested again, since the terrain path starts a sink that would
  // otherwise pay a second time at its end.
  e->Die(false);
  e->Die(true);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(w.sc->CurLevelGold, 4);
  EXPECT_EQ(w.spawner()->curDieEnemyNumber, 1);
}

// A terrain death sets the died flag at once but pays and removes the enemy when the sink ends,
// somewhere between 0.9 and 1.2 seconds here. Damage that lands in between must not bring that
// forward or repeat it.
TEST(EnemyDamage, ALethalTickDuringTheSinkChangesNothing) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  // Burns for 5 seconds, ticking every 0.25 for 500, so by the first check three ticks have come
  // due, each more than enough to kill a 100 HP walker.
  e->RefreshBurnDebuff(5.0f, 0.25f, 500.0f, nullptr);
  e->Die(true);
  w.Seconds(0.9);
  EXPECT_TRUE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelGold, 0);
  // 1.2 seconds after the death the sink is over: one payment, one counted kill and one special
  // death.
  w.Seconds(0.3);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelGold, 4);
  EXPECT_EQ(w.spawner()->curDieEnemyNumber, 1);
  EXPECT_EQ(w.sc->SpecialDieNumber, 1);
}

// Here the behaviour state already says Die before the death is requested. Die has to judge by its
// own died flag; a guard on the behaviour state would leave this enemy on the list, unpaid.
TEST(EnemyDamage, TheGoldFactorysEarlyDieStateStillGetsTheOrdinaryDeath) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->m_BehaviourState = EnemyBehaviourState::Die;
  e->Die(false);
  EXPECT_FALSE(w.Live(e));
  EXPECT_EQ(w.sc->CurLevelGold, 4);
}

// A sink belongs to one life of a pooled object. If its delayed end survived the recycling, it
// would remove and pay for the enemy that now uses the same object.
TEST(EnemyDamage, AStaleSinkNeverRemovesTheNextLifeOfThePooledObject) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->Die(true);
  // The scene is cleared half-way through the sink, and the object is reused at once.
  w.Seconds(0.5);
  // Clearing the list takes the sinking enemy away without gold and without counting a kill, which
  // is why both totals are still zero at the end.
  w.spawner()->ClearEnemyList();
  EnemyBase* again = w.Spawn(EnemyWorld::At(0, 1));
  // The test means something only when the pool hands back the very same object, so it stops here
  // otherwise.
  ASSERT_EQ(again, e);
  // Long enough for the first life's sink to have run out, had it not been cancelled.
  w.Seconds(2.0);
  EXPECT_TRUE(w.Live(again));
  EXPECT_FALSE(again->IsDied());
  EXPECT_EQ(w.sc->CurLevelGold, 0);
  EXPECT_EQ(w.spawner()->curDieEnemyNumber, 0);
}

// The reward and the kill count depend on finding the enemy in the spawner's list, so an enemy
// already dropped from it dies without either.
TEST(EnemyDamage, AKillOfAnEnemyNoLongerOnTheListPaysNothing) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  w.spawner()->enemyList.clear();
  e->Die(false);
  EXPECT_EQ(w.sc->CurLevelGold, 0);
  EXPECT_EQ(w.spawner()->curDieEnemyNumber, 0);
}

// The chapter picks the splash on normal levels: 1 and 4 give water, 5 gives lava. On a special
// level chapter 5 falls back to water.
TEST(EnemyDamage, TheTerrainDeathShowsTheSplashOfTheMap) {
  struct Case {
    int chapter;
    bool special;
    const char* splash;
  };
  for (Case c : {Case{1, false, "Water"}, Case{4, false, "Water"}, Case{5, false, "Lava"},
                 Case{5, true, "Water"}}) {
    SCOPED_TRACE(c.chapter);
    EnemyWorld w;
    w.mc->effectDrowing_1 = w.world.CreateTemplate("Water");
    w.mc->effectDrowing_2 = w.world.CreateTemplate("Lava");
    w.mc->curLevelInfo.chapterId = c.chapter;
    w.mc->isNormalLevel = !c.special;
    EnemyBase* e = w.Walker();
    e->Die(true);
    auto& pools = w.world.Get<PoolManager>();
    // A pool under the template's name serves as the evidence that this splash was spawned, and
    // the missing pool of the other name shows that it was not.
    EXPECT_TRUE(pools.FindPool(c.splash));
    EXPECT_FALSE(pools.FindPool(std::string(c.splash) == "Water" ? "Lava" : "Water"));
  }
}

// A chance of 100 or 0 makes the roll certain, so no random seed is needed: 4 + 20 = 24 gold when
// it hits, the plain price of 4 when it misses.
TEST(EnemyDamage, TerrainMasterAddsTwentyGoldByItsChance) {
  struct Case {
    float upValue;
    int gold;
  };
  for (Case c : {Case{100.0f, 24}, Case{0.0f, 4}}) {
    SCOPED_TRACE(c.upValue);
    EnemyWorld w;
    auto skills = std::make_shared<TrapSkillConfig>();
    TrapSkillInfo row;
    row.index = 1;
    row.skillId = TrapSkillEnum::TerrainMaster;
    row.skillLevel = 1;
    row.upValue = c.upValue;
    skills->_list.push_back(row);
    skills->initDict();
    w.world.Get<DataTables>().SetTrapSkillConfig(skills);
    w.world.settings().SetString(TrapSkillDataMgr::Key_Wickmere_TrapSkillData22, "104,1/");
    EnemyBase* e = w.Walker();
    e->Die(true);
    // The gold of a terrain death is booked when the sink ends, so the check has to wait for it.
    w.Seconds(1.2);
    EXPECT_EQ(w.sc->CurLevelGold, c.gold);
  }
}

TEST(EnemyDamage, TheHurtLevelFollowsTheBlowSize) {
  struct Case {
    float damage;
    float power;
  };
  // Full HP 90: a blow of 90 or more is the last level, above 60 the middle, else the first.
  for (Case c : {Case{90.0f, 3.0f}, Case{200.0f, 3.0f}, Case{61.0f, 2.0f}, Case{60.0f, 1.0f},
                 Case{1.0f, 1.0f}, Case{0.0f, 1.0f}, Case{-5.0f, 1.0f}}) {
    SCOPED_TRACE(c.damage);
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    // The full HP is an argument, so the walker's own 100 HP plays no part; measured against 100,
    // a blow of 90 would be a middle one. Zero and negative blows still get the first level's
    // power.
    EXPECT_FLOAT_EQ(e->PowerByHurt(c.damage, 90.0f), c.power);
  }
}

// The blows of 200 and 61 ask for the last and the middle level, which a list of one entry lacks,
// so both take entry 0 and its 7. With the list empty there is no entry left to take, and the
// power is 1.
TEST(EnemyDamage, AShortHurtLevelListFallsBackToItsFirstEntry) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  w.mc->m_hurtLevel = {{HurtLevel::Level::Normal, 7.0f}};
  EXPECT_FLOAT_EQ(e->PowerByHurt(200.0f, 90.0f), 7.0f);
  EXPECT_FLOAT_EQ(e->PowerByHurt(61.0f, 90.0f), 7.0f);
  w.mc->m_hurtLevel.clear();
  EXPECT_FLOAT_EQ(e->PowerByHurt(61.0f, 90.0f), 1.0f);
}

TEST(EnemyDamage, PartsBreakAtTheThirdsOfFullHp) {
  struct Case {
    float hpLeft;
    std::vector<bool> broken;
  };
  // Three groups of a 90 HP enemy: group 0 below 60, group 1 below 30, group 2 at death; the
  // bands are open, so exactly 60 or 30 breaks nothing new.
  const Case cases[] = {{80.0f, {false, false, false}}, {60.0f, {false, false, false}},
                        {59.0f, {true, false, false}},  {30.0f, {false, false, false}},
                        {29.0f, {true, true, false}},   {0.0f, {true, true, true}},
                        {-10.0f, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hpLeft);
    EnemyWorld w;
    engine::GameObject* t = LoadTemplate(w.world, kBrokenChicken);
    EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(), 0, 0, true, 1.0f, 1.0f, t);
    // One blow takes the enemy straight to the HP of the case. Landing on 30 breaks nothing at
    // all, group 0 included, because 30 lies in neither band; landing on 29 asks for group 1, and
    // group 0 goes with it.
    e->CutHp(90.0f - c.hpLeft, 0, false, false, nullptr);
    auto* broken = e->GetComponent<EnemyBroken>();
    // The four parts fold into three groups because both wings share number 1. Asserted first,
    // since the loop below indexes the group list by these numbers.
    ASSERT_EQ(broken->GroupCount(), 3);
    for (int g = 0; g < 3; ++g)
      EXPECT_EQ(broken->listGrounpParts[static_cast<size_t>(g)].isBroken, c.broken[static_cast<size_t>(g)])
          << "group " << g;
  }
}

TEST(EnemyDamage, ABreakingPartThrowsAPooledPieceAndHidesItself) {
  EnemyWorld w;
  engine::GameObject* t = LoadTemplate(w.world, kBrokenChicken);
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(), 0, 0, true, 1.0f, 1.0f, t);
  e->CutHp(95.0f, 0, false, false, nullptr);  // a killing blow: every group, power 3
  engine::GameObject* hat = t->FindChild("Model/Hat");
  ASSERT_TRUE(hat);
  // The pool goes by the name of the prefab object, the last piece of the path "Loose/Piece".
  PoolSpawn* pieces = w.world.Get<PoolManager>().FindPool("Piece");
  ASSERT_TRUE(pieces);
  // The dead enemy's object keeps its tail hidden: parts are restored by the next spawn, not by
  // the death.
  EXPECT_FALSE(e->gameObject()->FindChild("Model/Tail")->activeSelf());
  // A new life makes the model whole again.
  EnemyBase* again = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(), 0, 0, true, 1.0f, 1.0f, t);
  EXPECT_TRUE(again->gameObject()->FindChild("Model/Tail")->activeSelf());
  EXPECT_FALSE(again->GetComponent<EnemyBroken>()->listGrounpParts[2].isBroken);
}

// The border is inclusive: 100 - 29 = 71 still shows the normal face, and one more point, exactly
// 70, swaps the two.
TEST(EnemyDamage, TheOtherFaceShowsFromSeventyPercent) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->CutHp(29.0f, 0, false, false, nullptr);
  EXPECT_TRUE(e->normalMode->activeSelf());
  e->CutHp(1.0f, 0, false, false, nullptr);
  EXPECT_FALSE(e->normalMode->activeSelf());
  EXPECT_TRUE(e->otherMode->activeSelf());
}

TEST(EnemyDamage, AHitOfNothingStillCounts) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  // A start value that no real HP fraction can have, so reading 1 afterwards proves that the event
  // was raised.
  float fraction = -1.0f;
  e->OnCutHpAction.Add([&](float f) { fraction = f; });
  e->CutHp(0.0f, 0, false, false, nullptr);
  EXPECT_EQ(fraction, 1.0f);
  EXPECT_TRUE(w.world.Get<PoolManager>().FindPool("Feather"));
}

// A furnace hit counts as continuous and picks the long feathers in place of the short ones, not
// in addition to them.
TEST(EnemyDamage, AContinuousHitShowsTheLongFeathers) {
  EnemyWorld w;
  EnemyBase* e = w.Walker();
  e->Hurt_Furnace(1.0f);
  EXPECT_TRUE(w.world.Get<PoolManager>().FindPool("FeatherLong"));
  EXPECT_FALSE(w.world.Get<PoolManager>().FindPool("Feather"));
}

// The two neighbours touch the victim's cell diagonally, the far enemy stands two cells off, and
// the fifth is already sinking in an adjacent cell, where the blast must pass over it.
TEST(EnemyDamage, ABuffedWallThornKillBlastsTheCellsAround) {
  EnemyWorld w;
  EnemyBase* victim = w.Spawn(EnemyWorld::At(4, 4));
  EnemyBase* near1 = w.Spawn(EnemyWorld::At(5, 5));
  EnemyBase* near2 = w.Spawn(EnemyWorld::At(3, 3));
  EnemyBase* far = w.Spawn(EnemyWorld::At(6, 4));
  EnemyBase* dying = w.Spawn(EnemyWorld::At(4, 5));
  dying->Die(true);
  w.Step();
  auto* thorn = w.world.CreateObject("Thorn")->AddComponent<TrapBox_WallThorn>();
  // The blast is worked out from this value, 200 x 0.7 = 140, and not from the 10 of the hit that
  // kills the victim.
  thorn->m_TrapInfo.damage = 200.0f;
  thorn->isSpecialBuff = true;
  victim->curHp = 1.0f;
  victim->Hurt_WallThorn(10.0f, thorn);
  EXPECT_TRUE(victim->IsDied());
  // 200 x 0.7 kills both neighbours; their deaths carry no trap, so no further blast reaches
  // the enemy two cells away.
  EXPECT_TRUE(near1->IsDied());
  EXPECT_TRUE(near2->IsDied());
  EXPECT_FALSE(far->IsDied());
  // Cell (6, 4) touches near1's cell (5, 5), so a blast set off by near1's death would have
  // reached this enemy. Full HP shows that the chain stops after one step.
  EXPECT_FLOAT_EQ(far->curHp, 100.0f);
  // Three kills at 4 each: the victim and its two neighbours. The sinking enemy has not reached
  // its payment yet.
  EXPECT_EQ(w.sc->CurLevelGold, 12);
}

// The same trap damage and a neighbour in the same place, but isSpecialBuff is left at its
// default. The kill alone must not trigger the blast.
TEST(EnemyDamage, AWallThornWithoutItsBuffBlastsNothing) {
  EnemyWorld w;
  EnemyBase* victim = w.Spawn(EnemyWorld::At(4, 4));
  EnemyBase* near1 = w.Spawn(EnemyWorld::At(5, 5));
  w.Step();
  auto* thorn = w.world.CreateObject("Thorn")->AddComponent<TrapBox_WallThorn>();
  thorn->m_TrapInfo.damage = 200.0f;
  victim->Hurt_WallThorn(150.0f, thorn);
  EXPECT_TRUE(victim->IsDied());
  EXPECT_FLOAT_EQ(near1->curHp, 100.0f);
}

}  // namespace
}  // namespace game::test
