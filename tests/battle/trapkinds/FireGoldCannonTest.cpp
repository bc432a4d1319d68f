// The furnace's fire ticks, the fireworks volley, the gold factory's pay, the joker box's scare
// and the chicken cannon's cycle with its mended faults.
#include <cmath>

#include <gtest/gtest.h>

#include "battle/trapkinds/FireWorks.h"
#include "battle/special/PropBoomTrigger.h"
#include "battle/special/Prop_Boom.h"
#include "battle/special/Prop_ChickenCannon.h"
#include "battle/trapkinds/TrapBox_FireWorks.h"
#include "battle/trapkinds/TrapBox_Furnace.h"
#include "battle/trapkinds/TrapBox_GoldFactory.h"
#include "battle/trapkinds/TrapBox_JokerBox.h"
#include "battle_ui/ChickenCannonUI.h"
#include "engine/BoxCollider.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::trapkindtest {
namespace {

// Checks five traps that work over time, each by driving it to just before and just after the
// moment something should happen. Catalogue numbers are replaced by round ones where a test needs
// exact sums. Chickens are put into triggers by hand, or passed to the cannon's OnTriggerEnter as
// colliders. The cannon tests run a longer sequence: cool-down, three swallows, the load button,
// three markers placed by press, move and release, then a fire routine that starts by itself and
// returns to the cool-down.
TEST(Furnace, DamageTenGivesTenTicksOfThreeOverThreeSeconds) {
  TrapKindsWorld w;
  auto* f = w.Make<TrapBox_Furnace>(TrapEnum::Furnace, 3, 3);
  f->rayCastTrigger = w.Trigger(f, "Detect");
  f->hurtTrigger = w.Trigger(f, "Fire");
  f->TrapInitData();
  // Replaces the catalogue value that Make loaded. Each of the ten ticks deals 3, so the burst
  // adds up to 30, three times this damage.
  f->m_TrapInfo.damage = 10.0f;
  f->m_TrapInfo.continueDamageMul = 0.0f;  // the ticks alone
  EnemyBase* e = w.AddEnemy(3, 3);
  f->rayCastTrigger->AddEnemy(e->gameObject());
  // The detector starts the fire and the other volume decides who burns, so the chicken has to be
  // in both.
  f->hurtTrigger->AddEnemy(e->gameObject());
  w.Step(1);
  EXPECT_TRUE(f->isFire);
  EXPECT_TRUE(f->IsBurning());
  // Taken out of the detector only: the running burst goes on hurting the chicken, but nothing is
  // left to set off another one.
  f->rayCastTrigger->SpendEnemy(e->gameObject());
  w.Step(8);  // 0.28 s into the burst: no tick yet
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(e), 0.0f);
  // The tenth step reaches 10/32 = 0.3125 s, past the 0.3 s tick interval.
  w.Step(1);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(e), 3.0f);
  // Brings the total to 96 steps, exactly 3 s, which holds the tenth and last tick.
  w.Step(96 - 10);
  EXPECT_FALSE(f->isFire) << "the burst ends after 3 s";
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(e), 30.0f);
  EXPECT_FALSE(f->isFullCd) << "the charge restarts at the burst's end";
}

struct Battery {
  TrapBox_FireWorks* trap = nullptr;
  std::vector<FireWorks*> rockets;
};

// Builds a battery on cell (2, 1) with a detector and a bare rocket template. Three rockets per
// volley are set here, and a cooldown of 8 s outlasts the time these tests run, so a second volley
// cannot blur the count.
Battery MakeBattery(TrapKindsWorld& w, bool special) {
  Battery b;
  b.trap = w.Make<TrapBox_FireWorks>(TrapEnum::FireWorks, 2, 1);
  b.trap->rayCastTrigger = w.Trigger(b.trap, "Detect");
  engine::GameObject* rocket = w.world.CreateTemplate("Rocket");
  rocket->AddComponent<FireWorks>();
  b.trap->rocketPrefab = rocket;
  b.trap->TrapInitData();
  b.trap->m_TrapInfo.bulletNumber = 3;
  b.trap->m_TrapInfo.cd = 8.0f;
  b.trap->isSpecialBuff = special;
  return b;
}

TEST(FireWorksBattery, ThreeRocketsOneSecondApartOnlyTheFirstIcy) {
  TrapKindsWorld w;
  Battery b = MakeBattery(w, true);
  EnemyBase* e = w.AddEnemy(5, 3);
  b.trap->rayCastTrigger->AddEnemy(e->gameObject());
  std::vector<bool> ice;
  std::vector<double> at;
  double t = 0.0;
  int seen = 0;
  // Four seconds of steps, enough for launches at about 0, 1 and 2 s and for the end of the
  // volley.
  for (int i = 0; i < 32 * 4; ++i) {
    w.Step(1);
    t += kDt;
    // Notes the time of the step in which the count rose. Two launches in one step would leave
    // only one entry, and the size check below would fail.
    if (b.trap->launched > seen) {
      seen = b.trap->launched;
      at.push_back(t);
    }
  }
  // An assert, because the lines below index the vector and must not run when an entry is missing.
  ASSERT_EQ(at.size(), 3u);
  // Launches are seen only at step ends, so a gap may be off by one step.
  EXPECT_NEAR(at[1] - at[0], 1.0, kDt + 1e-6);
  EXPECT_NEAR(at[2] - at[1], 1.0, kDt + 1e-6);
  EXPECT_FALSE(b.trap->isTriggerStay) << "the volley ended and the charge restarted";
}

TEST(FireWorksRocket, OnlyRocketZeroOfASpecialSalvoIsIcy) {
  TrapKindsWorld w;
  engine::GameObject* go = w.world.CreateObject("Rocket");
  auto* r = go->AddComponent<FireWorks>();
  EnemyBase* e = w.AddEnemy(5, 3);
  const struct {
    int id;
    bool special, ice;
  } cases[] = {{0, true, true}, {1, true, false}, {2, true, false}, {0, false, false}};
  // The same rocket is set up again for each case. Going from icy to plain between the first two
  // shows that InitData works the look out afresh and does not keep the old one.
  for (const auto& c : cases) {
    r->InitData(c.id, c.special, 10.0f, &e->transform());
    EXPECT_EQ(r->isIceModel, c.ice) << c.id << " " << c.special;
  }
}

TEST(FireWorksBattery, TheVolleyEndsEarlyWhenTheZoneEmpties) {
  TrapKindsWorld w;
  Battery b = MakeBattery(w, false);
  EnemyBase* e = w.AddEnemy(5, 3);
  b.trap->rayCastTrigger->AddEnemy(e->gameObject());
  // Three steps are far less than a second, so only the first rocket is out when the zone empties.
  w.Step(3);
  EXPECT_EQ(b.trap->launched, 1);
  b.trap->rayCastTrigger->SpendEnemy(e->gameObject());
  // Long enough for the second and third rockets had the volley gone on. Cutting it short still
  // costs the charge.
  w.Run(3.0);
  EXPECT_EQ(b.trap->launched, 1);
  EXPECT_FALSE(b.trap->isTriggerStay);
  EXPECT_FALSE(b.trap->isFullCd);
}

// An exact half goes to the even neighbour, so 2.5 pays 2 but 3.5 pays 4, while 2.6 simply rounds
// up to 3. A negative gain pays nothing. NaN must be caught before the conversion, since turning
// it into an int is undefined in C++.
TEST(GoldFactory, PaysTheNearestIntegerHalvesToEven) {
  const struct {
    float gain;
    int gold;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {25.0f, 25}, {2.6f, 3}, {-4.0f, 0}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(TrapBox_GoldFactory::GoldForGain(c.gain), c.gold) << c.gain;
}

TEST(GoldFactory, SwallowsOneWorksItsCooldownAndPays) {
  TrapKindsWorld w;
  auto* g = w.Make<TrapBox_GoldFactory>(TrapEnum::GoldFactory, 3, 3);
  g->trigger_rayCast = w.Trigger(g, "Intake");
  g->trigger_hurt = w.Trigger(g, "Guard");
  g->TrapInitData();
  // By the rounding rule above this pays 4.
  g->m_TrapInfo.gain = 3.5f;
  g->m_TrapInfo.cd = 2.0f;
  EnemyBase* first = w.AddEnemy(3, 3);
  EnemyBase* second = w.AddEnemy(3, 3);
  g->trigger_rayCast->AddEnemy(first->gameObject());
  g->trigger_rayCast->AddEnemy(second->gameObject());
  w.Step(1);
  EXPECT_TRUE(g->isTriggerStay);
  EXPECT_EQ(second->m_MoveState, EnemyMoveState::Normal) << "one chicken per cycle";
  // The swallow takes about 0.5 s before the 2 s of work, so at this point the payment is still
  // about 0.1 s away. Reading the gold only now keeps the kill gold out of the difference.
  w.Run(0.5 + 1.9);  // the swallowed chicken's own kill gold is paid by now
  EXPECT_FALSE(g->isFullCd);
  const int gold = w.sc->CurLevelGold;
  w.Run(0.2);
  EXPECT_TRUE(g->isFullCd);
  EXPECT_EQ(w.sc->CurLevelGold - gold, 4);
}

TEST(JokerBox, HarmlessForItsCooldownThenScaresWithinItsSpreadAndVanishes) {
  TrapKindsWorld w;
  auto* j = w.Make<TrapBox_JokerBox>(TrapEnum::JokerBox, 3, 3, DirectionType::Right);
  j->trigger_rayCast = w.Trigger(j, "Detect");
  j->trigger_hurt = w.Trigger(j, "Scare");
  // Shows whether the box still exists; j must not be used once it has vanished.
  engine::Ref<TrapBox> ref(j);
  j->TrapInitData();
  std::vector<EnemyBase*> chickens;
  for (int i = 0; i < 6; ++i) {
    chickens.push_back(w.AddEnemy(3, 3));
    j->trigger_rayCast->AddEnemy(chickens.back()->gameObject());
    j->trigger_hurt->AddEnemy(chickens.back()->gameObject());
  }
  // All six chickens stand in both volumes from the start, so only the cooldown can be holding the
  // box back.
  w.Run(j->m_TrapInfo.cd - 0.1);
  EXPECT_FALSE(j->isTriggerStay);
  w.Run(0.2);
  EXPECT_TRUE(j->isTriggerStay);
  w.Run(1.0);
  EXPECT_FALSE(ref) << "the box disappears after springing";
  for (const EnemyBase* e : chickens) {
    EXPECT_TRUE(e->isDreadState);
    const float yaw = e->dreadDirection.y;
    // Turns the angle from the box's facing (right, 90 degrees) into a signed difference between
    // -180 and 180. A yaw of 80 gives 530, then 170 after fmod, then -10. The added 540 is 180
    // plus a full turn, which keeps the dividend positive, because fmod keeps its sign.
    float diff = std::fmod(yaw - 90.0f + 540.0f, 360.0f) - 180.0f;
    EXPECT_LE(std::abs(diff), TrapBox_JokerBox::kSpread + 0.01f);
  }
}

struct Cannon {
  Prop_ChickenCannon* cannon = nullptr;
  ChickenCannonUI* ui = nullptr;
};

// A cannon with the default numbers and a marker template whose volume the test fills.
Cannon MakeCannon(TrapKindsWorld& w) {
  Cannon c;
  engine::GameObject* go = w.world.CreateObject("ChickenCannon");
  go->transform().SetPosition({6.0f, 0.5f, 1.0f});
  c.ui = w.world.CreateObject("CannonPanel")->AddComponent<ChickenCannonUI>();
  c.cannon = go->AddComponent<Prop_ChickenCannon>();
  // The panel and the marker template are both in place before the first step, so the cannon's
  // first update already finds them.
  c.cannon->m_CannonUI = c.ui;
  engine::GameObject* marker = w.world.CreateTemplate("Marker");
  auto* boom = marker->AddComponent<Prop_Boom>();
  // The volume sits on the marker's own object, which lets a test fetch it from m_BoomMode with
  // GetComponent and fill it by hand.
  boom->propTrigger = marker->AddComponent<PropBoomTrigger>();
  c.cannon->boomTemplate = marker;
  w.Step(1);
  return c;
}

// The tests call OnTriggerEnter themselves instead of waiting for a physics contact, so they need
// the collider such a contact would pass.
engine::Collider* ColliderOf(EnemyBase* e) { return e->gameObject()->GetComponent<engine::BoxCollider>(); }

// Swallow three chickens and place three markers on floor cells; return the markers' volumes.
std::vector<PropBoomTrigger*> LoadAndAim(TrapKindsWorld& w, Cannon& c) {
  // The first cool-down lasts 3 s, and until it ends the cannon swallows nothing.
  w.Run(3.0 + 0.1);
  for (int i = 0; i < 3; ++i) c.cannon->OnTriggerEnter(ColliderOf(w.AddEnemy(6, 1)));
  w.Run(3.0);  // the loaded shot lands (real time)
  c.ui->Btn_OnLoadClick();
  std::vector<PropBoomTrigger*> volumes;
  for (int x : {2, 3, 4}) {
    c.cannon->PointerPress();
    // Fetched right after the press, while m_BoomMode is the marker just picked up. The third
    // release starts the fire routine, so callers must fill the volumes before they let time pass.
    volumes.push_back(c.cannon->m_BoomMode->GetComponent<PropBoomTrigger>());
    c.cannon->PointerMove({static_cast<float>(x), 0.0f, 3.0f});
    c.cannon->PointerRelease();
  }
  return volumes;
}

TEST(ChickenCannon, ACycleWithTheDefaults) {
  TrapKindsWorld w;
  Cannon c = MakeCannon(w);
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::CD);
  EnemyBase* early = w.AddEnemy(6, 1);
  c.cannon->OnTriggerEnter(ColliderOf(early));
  EXPECT_FALSE(early->IsDied()) << "no swallow during the cool-down";
  // With the step in MakeCannon this stays just below the 3 s cool-down; the next 0.2 s goes past
  // it.
  w.Run(2.9);
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::CD);
  w.Run(0.2);
  ASSERT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::Stuffing);
  // Counts the swallows still to come, so it must stay at 3 when a dying chicken enters.
  EXPECT_EQ(c.cannon->curAttackNumber, 3);
  // A dying chicken does not use up a swallow.
  EnemyBase* dying = w.AddEnemy(6, 1);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  c.cannon->OnTriggerEnter(ColliderOf(dying));
  EXPECT_EQ(c.cannon->curAttackNumber, 3);
  for (int i = 0; i < 3; ++i) c.cannon->OnTriggerEnter(ColliderOf(w.AddEnemy(6, 1)));
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::StuffOver);
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), Prop_ChickenCannon::kSlowTimeScale);
  w.Run(3.0);
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 1.0f) << "the loaded shot has landed";
  c.ui->Btn_OnLoadClick();
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::SelectPos);
  EXPECT_EQ(c.ui->selectMessage, "3/3");
  // A marker over a wall disappears and does not count.
  c.cannon->PointerPress();
  // Cell (0, 0) is wall. The marker is dropped, and the count of placed markers must stay at 0.
  c.cannon->PointerMove({0.0f, 0.0f, 0.0f});
  c.cannon->PointerRelease();
  EXPECT_EQ(c.cannon->selectNumber, 0);
  const char* texts[] = {"2/3", "1/3", "0/3"};
  std::vector<EnemyBase*> targets;
  for (int i = 0; i < 3; ++i) {
    c.cannon->PointerPress();
    auto* volume = c.cannon->m_BoomMode->GetComponent<PropBoomTrigger>();
    targets.push_back(w.AddEnemy(2 + i, 3));
    // Filled before the release, since the third release sets off the firing without any further
    // click.
    volume->AddEnemy(targets.back()->gameObject());
    c.cannon->PointerMove({2.0f + static_cast<float>(i), 0.0f, 3.0f});
    c.cannon->PointerRelease();
    EXPECT_EQ(c.ui->selectMessage, texts[i]);
  }
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::SelectOver);
  EXPECT_TRUE(c.cannon->IsFiring());
  // At 1.35 s after the last release the first marker has exploded and the second has not. The
  // next 0.7 s, up to 2.05 s, covers the rest and the return to the cool-down.
  w.Run(1.0 + 0.3 + 0.05);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(targets[0]), 5.0f);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(targets[1]), 0.0f) << "markers explode 0.3 s apart";
  w.Run(0.7);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(targets[2]), 5.0f);
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::CD);
  // The cool-down after a volley is longer than the first one, which was over after about 3 s.
  EXPECT_FLOAT_EQ(c.cannon->curTotalTime, 5.0f);
  EXPECT_TRUE(c.cannon->boomList.empty());
}

TEST(ChickenCannon, TheFireButtonDuringTheFireRoutineIsRefused) {
  TrapKindsWorld w;
  Cannon c = MakeCannon(w);
  std::vector<PropBoomTrigger*> volumes = LoadAndAim(w, c);
  ASSERT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::SelectOver);
  EnemyBase* e = w.AddEnemy(2, 3);
  volumes[0]->AddEnemy(e->gameObject());
  // The routine is already running since the third marker. Both the button and a direct call must
  // add nothing: a second run over the markers would raise the loss from 5 to 10.
  c.ui->Btn_OnFireClick();
  c.cannon->BigBang();
  w.Run(3.0);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(e), 5.0f) << "one run over the markers";
  EXPECT_EQ(c.cannon->m_CannonStatue, ChickenCannonStatue::CD);
}

TEST(ChickenCannon, AMarkerSkipsDyingChickens) {
  TrapKindsWorld w;
  Cannon c = MakeCannon(w);
  std::vector<PropBoomTrigger*> volumes = LoadAndAim(w, c);
  EnemyBase* dying = w.AddEnemy(2, 3);
  dying->m_BehaviourState = EnemyBehaviourState::Die;
  volumes[0]->AddEnemy(dying->gameObject());
  // Covers the whole fire routine, so the marker around the dying chicken has exploded by the time
  // its loss is read.
  w.Run(3.0);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(dying), 0.0f);
}

}  // namespace
}  // namespace game::trapkindtest
