// A trap under the finger: dragging an unbought trap over the cells, tapping traps (selection and
// its highlight), the slow battle while the panel is open, and the trigger sets that the traps
// read.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "battle/camera/InputTouch.h"
#include "battle/trap/TrapBoxDrag.h"
#include "battle/trap/TrapTrigger.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::traptest {
namespace {

constexpr int kThorn = static_cast<int>(TrapEnum::GroundThorn);

// A camera straight above the map, so a cell's screen point is easy to name.
engine::Camera* TopCamera(TrapWorld& w) {
  engine::GameObject* go = w.world.CreateObject("MainCamera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({4.0f, 20.0f, 2.0f});
  go->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  go->AddComponent<InputTouch>();
  return go->AddComponent<engine::Camera>();
}

// Return where the finger must be for the drag (which looks a little above the finger) to aim at
// a world point.
engine::Vector2 FingerFor(TrapWorld& w, const engine::Camera& cam, engine::Vector3 target) {
  const engine::Vector3 s = cam.WorldToScreenPoint(target);
  const float h = static_cast<float>(w.world.Get<engine::Screen>().height());
  return {s.x, (s.y - 55.0f) / (1.0f + 35.0f / h)};
}

engine::PointerEventData At(engine::Vector2 p) {
  engine::PointerEventData e;
  e.position = p;
  return e;
}

TEST(TrapDrag, AnUnboughtTrapFollowsTheFingerOverTheCells) {
  TrapWorld w;
  engine::Camera* cam = TopCamera(w);
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  w.traps->CreateTrapById(kThorn);
  TrapBox* t = w.traps->tempTrap.Get();
  auto* drag = t->GetComponent<TrapBoxDrag>();
  ASSERT_NE(drag, nullptr);
  engine::PointerEventData e = At(FingerFor(w, *cam, {2.0f, 0.0f, 1.0f}));
  drag->OnBeginDrag(e);
  EXPECT_TRUE(InputTouch::Instance(w.world)->IsDrag) << "the camera does not pan while a trap is dragged";
  drag->OnDrag(e);
  EXPECT_EQ(t->curGroundUnit.Get(), w.Cell(2, 1));
  e = At(FingerFor(w, *cam, {5.0f, 0.0f, 3.0f}));
  drag->OnDrag(e);
  EXPECT_EQ(t->curGroundUnit.Get(), w.Cell(5, 3));
  EXPECT_FLOAT_EQ(t->transform().position().x, 5.0f);
  EXPECT_FLOAT_EQ(t->transform().position().y, 1.05f);
  drag->OnEndDrag(e);
  EXPECT_FALSE(InputTouch::Instance(w.world)->IsDrag);
  EXPECT_TRUE(w.traps->GetBoxUI()->gameObject()->activeSelf()) << "kept, with its panel";
  // A bought trap does not move under the finger; a tap selects it with its highlight.
  w.traps->GetBoxUI()->Btn_OnSureClick();
  ASSERT_TRUE(t->isBuy);
  drag->OnBeginDrag(e);
  engine::PointerEventData elsewhere = At(FingerFor(w, *cam, {2.0f, 0.0f, 3.0f}));
  drag->OnDrag(elsewhere);
  drag->OnEndDrag(elsewhere);
  EXPECT_EQ(t->curGroundUnit.Get(), w.Cell(5, 3));
  drag->OnPointerClick(e);
  EXPECT_EQ(w.traps->tempTrap.Get(), t);
  auto* model = t->renderList.front().Get();
  EXPECT_EQ(model->sharedMaterial()->name(), "Trap_Highlight");
  w.Run(0.1);
  EXPECT_GT(model->sharedMaterial()->GetFloat(TrapBox::kFresnelPow), 0.0f) << "the highlight pulses";
  w.traps->CloseTrapUIAndTrapBox();
  EXPECT_EQ(model->sharedMaterial()->name(), "Trap_Normal");
  EXPECT_FALSE(w.traps->tempTrap);
  EXPECT_TRUE(t->isBuy) << "closing the panel keeps a bought trap";
}

TEST(TrapDrag, ThePanelSlowsTheBattleUnlessTheGameIsPaused) {
  TrapWorld w;
  w.traps->CreateTrapById(kThorn);
  w.traps->TrapMove(w.Cell(2, 1));
  w.traps->StopNewTrapDrag();
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 0.1f);
  w.traps->CloseTrapUIAndTrapBox();
  w.Run(0.3);
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 1.0f);
  EXPECT_EQ(w.Cell(2, 1)->trapList.size(), 0u);
  w.gm().SetIsPause(true);
  w.gm().SetTimeScale(0.0f);
  w.traps->CreateTrapById(kThorn);
  w.traps->TrapMove(w.Cell(2, 1));
  w.traps->StopNewTrapDrag();
  EXPECT_FLOAT_EQ(w.gm().TimeScale(), 0.0f);
}

TEST(TrapTriggerSet, KeepsTheOrderOfArrivalAndLosesDeletedEnemiesAtOnce) {
  TrapWorld w;
  auto* thorn = w.Place(TrapEnum::GroundThorn, 2, 1, DirectionType::Forward);
  TrapTrigger* trigger = thorn->gameObject()->FindChild("Trigger")->GetComponent<TrapTrigger>();
  ASSERT_NE(trigger, nullptr);
  thorn->stateList.clear();  // sees nobody, so nothing is struck while we look
  EnemyBase* a = w.AddEnemy(2, 1);
  w.Step(1);
  EnemyBase* b = w.AddEnemy(2, 1);
  w.Step(1);
  ASSERT_EQ(trigger->GetEnemyHashSet().size(), 2u);
  EXPECT_EQ(trigger->GetEnemyHashSet()[0], a->gameObject());
  EXPECT_EQ(trigger->GetEnemyHashSet()[1], b->gameObject());
  EXPECT_TRUE(thorn->GetTriggerEnemyList(trigger).empty()) << "an empty stateList detects nobody";
  trigger->SpendEnemy(w.world.CreateObject("Stranger"));  // harmless
  EXPECT_TRUE(w.spawner()->DestroyEnemy(a->gameObject()));
  ASSERT_EQ(trigger->GetEnemyHashSet().size(), 1u) << "gone before the next physics step";
  EXPECT_EQ(trigger->GetEnemyHashSet()[0], b->gameObject());
  b->transform().SetPosition({6.0f, 0.5f, 1.0f});
  w.Step(1);
  EXPECT_EQ(trigger->Count(), 0u);
}

}  // namespace
}  // namespace game::traptest
