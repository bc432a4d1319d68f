// The animal clamp (clamp points, its closed and re-opening times) and the rolling-stone trap
// (look at creation, boulder release 0.05 s after placing).
#include <gtest/gtest.h>

#include "battle/trap/ReplaceMeshFilter.h"
#include "battle/trap/Rolling.h"
#include "battle/trapkinds/TrapBox_AnimalClamp.h"
#include "battle/trapkinds/TrapBox_RollingStone.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::movingtraptest {
namespace {

// Each test builds its own small world, puts one trap in it through a Make function and moves time
// on with Step (frames) or Run (seconds). Clamp tests put chickens into the jaws by hand and read
// the trap's flags, effect and current clip as the phases pass. Stone tests watch for an active
// Rolling in the world, because the stone destroys itself once the boulder is out. Setup order
// matters: MakeClamp fills in the fields before it enables the trap again, and MakeStone sets the
// buff before OnCreateInit reads it.
struct Clamp {
  TrapBox_AnimalClamp* trap = nullptr;
  TrapTrigger* jaws = nullptr;
};

// A clamp at (3, 3) whose clamp points lie 0.3 to either side along x; closing takes 0.25 s,
// re-opening 0.5 s.
Clamp MakeClamp(TrapKindsWorld& w) {
  Clamp c;
  c.trap = w.Make<TrapBox_AnimalClamp>(TrapEnum::Trap, 3, 3);
  c.jaws = w.Trigger(c.trap);
  // One volume serves as both detector and hurt zone, so a single AddEnemy makes a chicken seen
  // and strikeable.
  c.trap->m_Trigger_RayCast = c.trap->m_Trigger_Hurt = c.jaws;
  c.trap->m_Animation = AddAnimation(c.trap, {{"Adsorb", 0.25f}, {"Idle", 1.0f}, {"CD", 0.5f}});
  c.trap->m_Clip_Adsorb = "Adsorb";
  c.trap->m_Clip_Idle = "Idle";
  c.trap->m_Clip_CD = "CD";
  c.trap->adsorbEffectGo = w.world.CreateObject("Closed", &c.trap->transform());
  c.trap->targetTrans_1 = &w.world.CreateObject("P1", &c.trap->transform())->transform();
  c.trap->targetTrans_2 = &w.world.CreateObject("P2", &c.trap->transform())->transform();
  c.trap->targetTrans_1->SetLocalPosition({-0.3f, 0.0f, 0.0f});
  c.trap->targetTrans_2->SetLocalPosition({0.3f, 0.0f, 0.0f});
  // Enabled again with its effect set, as a template copy from the pool would be.
  c.trap->adsorbEffectGo->SetActive(true);
  c.trap->gameObject()->SetActive(false);
  c.trap->gameObject()->SetActive(true);
  c.trap->TrapInitData();
  return c;
}

TEST(AnimalClamp, PullsToTheNearerClampPointAndToTheFirstOnATie) {
  TrapKindsWorld w;
  Clamp c = MakeClamp(w);
  // World positions: with the clamp at x 3 the points lie at x 2.7 and 3.3.
  const engine::Vector3 p1 = c.trap->targetTrans_1->position(), p2 = c.trap->targetTrans_2->position();
  struct Case {
    float x;
    engine::Vector3 point;
  };
  // From x 2.8 the first point is 0.1 away and the second 0.5; from 3.2 it is the reverse. From
  // 3.0 both are 0.3 away, so the first must win.
  const Case cases[] = {{2.8f, p1}, {3.2f, p2}, {3.0f, p1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    const engine::Vector3 at = c.trap->ClampPoint({k.x, 0.5f, 3.0f});
    EXPECT_FLOAT_EQ(at.x, k.point.x);
    EXPECT_FLOAT_EQ(at.z, k.point.z);
  }
}

TEST(AnimalClamp, StaysClosedForTheClipPlusDurationThenReopensAndRecharges) {
  TrapKindsWorld w;
  Clamp c = MakeClamp(w);
  w.Step(1);
  EXPECT_FALSE(c.trap->adsorbEffectGo->activeSelf());  // hidden when enabled
  EXPECT_EQ(c.trap->m_Animation->currentClip(), "Idle");
  EnemyBase* e = w.AddBareEnemy({3.2f, 0.5f, 3.0f});
  c.jaws->AddEnemy(e->gameObject());
  w.Step(1);
  EXPECT_EQ(e->m_MoveState, EnemyMoveState::BeControl);
  EXPECT_TRUE(c.trap->isTriggerStay);
  EXPECT_TRUE(c.trap->adsorbEffectGo->activeSelf());
  // The closing clip comes first and the trap's duration follows it. The checks sit 0.1 s before
  // and 0.1 s after that sum, so a small timing error does not matter but a missing part would
  // show.
  const float closed = 0.25f + c.trap->m_TrapInfo.duration;
  w.Run(closed - 0.1);
  EXPECT_TRUE(c.trap->adsorbEffectGo->activeSelf());
  w.Run(0.2);
  EXPECT_FALSE(c.trap->adsorbEffectGo->activeSelf());
  EXPECT_EQ(c.trap->m_Animation->currentClip(), "CD");
  EXPECT_TRUE(c.trap->isTriggerStay);  // still re-opening
  // About 0.1 s of the 0.5 s re-opening clip has already passed, so this ends just after it. The
  // busy flag drops first, and the charge is still not full at that moment.
  w.Run(0.5);
  EXPECT_FALSE(c.trap->isTriggerStay);
  EXPECT_FALSE(c.trap->isFullCd);
  EXPECT_GT(TrapKindsWorld::Lost(e), 0.0f);
  c.jaws->SpendEnemy(e->gameObject());  // else the recharged clamp snaps on it again at once
  w.Run(c.trap->m_TrapInfo.cd);
  EXPECT_TRUE(c.trap->isFullCd);
  EXPECT_EQ(c.trap->m_Animation->currentClip(), "Idle");
}

TEST(AnimalClamp, ARemovedClampNeverReopensOrRecharges) {
  TrapKindsWorld w;
  Clamp c = MakeClamp(w);
  EnemyBase* e = w.AddEnemy(3, 3);
  c.jaws->AddEnemy(e->gameObject());
  w.Step(1);
  ASSERT_TRUE(c.trap->isTriggerStay);
  // Switched off while busy. Had the pending re-opening still run, it would have cleared
  // isTriggerStay, as it does in the test above.
  c.trap->gameObject()->SetActive(false);
  w.Run(4.0);
  EXPECT_TRUE(c.trap->isTriggerStay);  // its delayed calls ended with it
}

struct Stone {
  TrapBox_RollingStone* trap = nullptr;
  engine::GameObject* boulder = nullptr;
  ReplaceMeshFilter* mesh = nullptr;
};

// Builds a stone on cell (2, 3) facing right, with its own mesh and two trails. The boulder is
// left inactive so that it acts as a prefab and LiveBoulder does not report it.
Stone MakeStone(TrapKindsWorld& w, bool special) {
  Stone s;
  s.boulder = w.world.CreateObject("Boulder");
  s.boulder->AddComponent<Rolling>();
  s.boulder->SetActive(false);
  s.trap = w.Make<TrapBox_RollingStone>(TrapEnum::RollingStone, 2, 3, DirectionType::Right);
  s.trap->rollingPrefab = s.boulder;
  s.mesh = w.world.CreateObject("Mesh", &s.trap->transform())->AddComponent<ReplaceMeshFilter>();
  s.trap->rollMeshList = {s.mesh};
  s.trap->normalMesh = "Stone";
  s.trap->otherMesh = "SpikyStone";
  s.trap->trailingGo_Normal = w.world.CreateObject("TrailN", &s.trap->transform());
  s.trap->trailingGo_Other = w.world.CreateObject("TrailO", &s.trap->transform());
  // Must be set before OnCreateInit, which picks the mesh and the trail from it.
  s.trap->isSpecialBuff = special;
  s.trap->OnCreateInit();
  return s;
}

TEST(RollingStone, TakesItsLookFromTheSpecialBuffWhenCreated) {
  TrapKindsWorld w;
  for (bool special : {false, true}) {
    SCOPED_TRACE(special);
    Stone s = MakeStone(w, special);
    EXPECT_EQ(s.mesh->shownMesh, special ? "SpikyStone" : "Stone");
    EXPECT_EQ(s.trap->trailingGo_Normal->activeSelf(), !special);
    EXPECT_EQ(s.trap->trailingGo_Other->activeSelf(), special);
  }
}

Rolling* LiveBoulder(TrapKindsWorld& w) {
  return w.world.FindObjectOfType<Rolling>();
}

TEST(RollingStone, ReleasesABoulderWithThePlacingStateAfterFiveHundredthsAndLeaves) {
  TrapKindsWorld w;
  Stone s = MakeStone(w, true);
  // The stone is destroyed during this test. The Ref then turns false, whereas s.trap would be
  // left dangling.
  engine::Ref<TrapBox> ref(s.trap);
  s.trap->TrapInitData();
  EXPECT_EQ(LiveBoulder(w), nullptr);
  w.Step(1);  // 1/32 s < 0.05 s
  EXPECT_EQ(LiveBoulder(w), nullptr);
  EXPECT_TRUE(ref);
  // The second step brings the time to 2/32 = 0.0625 s, past the 0.05 s delay.
  w.Step(1);
  Rolling* r = LiveBoulder(w);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->isMove);
  EXPECT_TRUE(r->isSpecialBuff);
  // MakeStone gives the boulder no damage, buff or direction, so these values must have been
  // handed over at the release. Facing right means +x.
  EXPECT_FLOAT_EQ(r->m_Damage, w.traps->GetTempTrapInfo(10303)->damage);
  EXPECT_FLOAT_EQ(r->moveDirection.x, 1.0f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(w.Cell(2, 3)->trapList.empty());
}

TEST(RollingStone, AStoneRemovedBeforeItsReleaseLetsNoBoulderGo) {
  TrapKindsWorld w;
  Stone s = MakeStone(w, false);
  s.trap->TrapInitData();
  s.trap->NewDeleteTrap();
  // Ten times the release delay, so a release that was still pending would have shown itself by
  // now.
  w.Run(0.5);
  EXPECT_EQ(LiveBoulder(w), nullptr);
}

TEST(RollingStone, HintCoversTheCellsAhead) {
  TrapKindsWorld w;
  Stone s = MakeStone(w, false);
  s.trap->hintParent = &w.world.CreateObject("Hint", &s.trap->transform())->transform();
  s.trap->RefreshTrapHint();
  // The hint's z scale is the number of ground cells ahead, and the expected value is asked from
  // the map so that the test follows the map's layout.
  EXPECT_FLOAT_EQ(s.trap->hintParent->localScale().z,
                  static_cast<float>(w.map()->GetGroundUnitNumberByDirection({2.0f, 3.0f}, DirectionType::Right)));
}

}  // namespace
}  // namespace game::movingtraptest
