// The shipped templates of the displacement traps, the animal clamp and the rolling stone build,
// carry their kind and play when placed through the trap spawner.
#include <gtest/gtest.h>

#include "battle/trap/Rolling.h"
#include "battle/trapkinds/TrapBox_AnimalClamp.h"
#include "battle/trapkinds/TrapBox_BoxingGlove.h"
#include "battle/trapkinds/TrapBox_Hammer.h"
#include "battle/trapkinds/TrapBox_HumanCannon.h"
#include "battle/trapkinds/TrapBox_RollingStone.h"
#include "battle/trapkinds/TrapBox_SpringBoard.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"

namespace game::movingtraptest {
namespace {

// These tests use the real template files and let real volumes find the chickens, unlike the tests
// that wire triggers by hand. InstallFolder has to come first, because Place can only spawn what
// the trap list holds. The first test checks the class behind each card, and the second lets a
// hammer and a rolling stone hurt chickens on their own. The folder is a relative path, so the
// tests depend on the working directory.
TEST(MovingTrapTemplates, EachCardPlacesAsItsKind) {
  TrapKindsWorld w;
  TrapLibrary::InstallFolder(w.world, "content/templates/traps", w.config->_trapModeListConfig);
  struct Case {
    TrapEnum id;
    int x, y;  // floor kinds on floor cells, wall kinds on the left wall facing in
    // A plain function pointer is enough because the lambdas capture nothing. Each casts to one
    // class, so a template with the wrong component gives false.
    bool (*isKind)(TrapBox*);
  };
  const Case cases[] = {
      {TrapEnum::SpringBoard, 1, 1, [](TrapBox* t) { return dynamic_cast<TrapBox_SpringBoard*>(t) != nullptr; }},
      {TrapEnum::BoxingGlove, 0, 1, [](TrapBox* t) { return dynamic_cast<TrapBox_BoxingGlove*>(t) != nullptr; }},
      {TrapEnum::HumanCannon, 0, 2, [](TrapBox* t) { return dynamic_cast<TrapBox_HumanCannon*>(t) != nullptr; }},
      {TrapEnum::Trap, 2, 1, [](TrapBox* t) { return dynamic_cast<TrapBox_AnimalClamp*>(t) != nullptr; }},
      {TrapEnum::Hammer, 3, 1, [](TrapBox* t) { return dynamic_cast<TrapBox_Hammer*>(t) != nullptr; }},
      {TrapEnum::RollingStone, 0, 3, [](TrapBox* t) { return dynamic_cast<TrapBox_RollingStone*>(t) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    TrapBox* t = w.Place(c.id, c.x, c.y, DirectionType::Right);
    // Stops here on a failed placement, since isBuy is read through this pointer below.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(c.isKind(t));
    EXPECT_TRUE(t->isBuy);
  }
}

TEST(MovingTrapTemplates, APlacedHammerSmashesAChickenAndAPlacedStoneRollsOverAnother) {
  TrapKindsWorld w;
  TrapLibrary::InstallFolder(w.world, "content/templates/traps", w.config->_trapModeListConfig);
  EnemyBase* e = w.AddEnemy(3, 3);
  // Hands the chicken's new position to the physics world before the trap looks for overlaps.
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  TrapBox* hammer = w.Place(TrapEnum::Hammer, 3, 3, DirectionType::Forward);
  ASSERT_NE(hammer, nullptr);
  w.Step(3);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(e), hammer->m_TrapInfo.damage);
  // Stands on row 3, the line the stone will roll along. The hammer's damage was checked before
  // the stone exists, so the two hits cannot mix.
  EnemyBase* onPath = w.AddEnemy(5, 3);
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  engine::Ref<TrapBox> stone(w.Place(TrapEnum::RollingStone, 0, 3, DirectionType::Right));
  ASSERT_TRUE(stone);
  // Past the 0.05 s release delay: the stone is gone and a moving boulder has taken its place.
  w.Run(0.1);
  EXPECT_FALSE(stone);
  Rolling* r = w.world.FindObjectOfType<Rolling>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->isMove);
  w.Run(3.0);
  EXPECT_GT(TrapKindsWorld::Lost(onPath), 0.0f);
}

}  // namespace
}  // namespace game::movingtraptest
