// The shipped special-level templates: the belt's shot items, the cannon and the home mine, the
// arming of a special map's marks, and the map check that a bomb belt has a cannon to use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/map/LevelClip.h"
#include "battle/map/MapChecker.h"
#include "battle/map/MapProp.h"
#include "battle/special/NewTrapLibrary.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_HomeMine.h"
#include "battle/special/NewTrap_PropBase.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "core/config/ConfigTables.h"
#include "engine/Collider.h"
#include "tests/battle/trapkinds/TrapKindsWorld.h"
#include "tests/support/TempDir.h"

namespace game::movingtraptest {
namespace {

// Two paths (rows 1 and 3) with a cannon on the wall row beside each, one on the wall row
// between them (as near to both: it guards the first) and a home mine on the upper path.
const char* kSpecialMap = R"({
  "format": 1, "name": "SpecialTest", "special": true, "origin": [0, 0, 0],
  "rows": ["#########",
           "#.......#",
           "#########",
           "#.......#",
           "#########"],
  "born": [[1, 3], [1, 1]],
  "paths": [[[1, 3], [2, 3], [3, 3], [4, 3], [5, 3], [6, 3], [7, 3]],
            [[1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1]]],
  "props": [
    {"kind": "Cannon", "cell": [7, 4], "direction": 4},
    {"kind": "Cannon", "cell": [7, 0], "direction": 4},
    {"kind": "Cannon", "cell": [3, 2], "direction": 1},
    {"kind": "HomeMine", "cell": [6, 3]}
  ]
})";

// World built on kSpecialMap in which the props begin as plain marks. A test has to call
// NewTrapLibrary::ArmProps on level before CannonAt can find a cannon.
class SpecialContentWorld : public traptest::TrapWorld {
 public:
  // The resources folder is where the special templates come from, so it is set here, before a
  // test makes its first library call. Passing an empty folder gives a world that has the map but
  // no special templates.
  explicit SpecialContentWorld(const std::string& resources = "content") : TrapWorld(kSpecialMap) {
    world.paths().resources = resources;
    // front() has no empty check: it relies on the base constructor having already put the map's
    // LevelClip into the world.
    level = world.FindObjectsOfType<LevelClip>().front()->gameObject();
  }
  // Looks a cannon up by the cell of the MapProp it hangs under, not by its position, so a test
  // can check the position separately. Returns null when no armed cannon belongs to that cell.
  NewTrap_ShootCannon* CannonAt(int x, int y) {
    for (NewTrap_ShootCannon* c : world.FindObjectsOfType<NewTrap_ShootCannon>())
      if (const MapProp* m = c->GetComponentInParent<MapProp>(); m && m->cell.x == x && m->cell.y == y) return c;
    return nullptr;
  }
  engine::GameObject* level = nullptr;
};

TEST(SpecialContent, EveryShotKindHasOneTemplateAndThePropsCarryTheirBehaviour) {
  SpecialContentWorld w;
  const NewTrapLibrary& lib = NewTrapLibrary::Of(w.world);
  // insert().second is false for a kind already in the set, so two templates sharing a kind fail
  // by name here. The comparison after the loop then catches a kind that is missing or unexpected.
  std::set<NewTrapEnum> kinds;
  for (const engine::GameObject* t : lib.ItemTemplates())
    EXPECT_TRUE(kinds.insert(t->GetComponent<NewTrap_PropBase>()->m_TrapEnum).second) << t->name();
  EXPECT_EQ(kinds, (std::set<NewTrapEnum>{NewTrapEnum::SmallBoom, NewTrapEnum::BigBoom, NewTrapEnum::RollingStone,
                                          NewTrapEnum::IceBoom}));
  const engine::GameObject* cannon = lib.Find(NewTrapLibrary::kCannonTemplate);
  ASSERT_NE(cannon, nullptr);
  EXPECT_EQ(cannon->layer(), engine::Layers::ShootCannon) << "a drop finds the cannon on its layer";
  EXPECT_NE(cannon->GetComponent<engine::Collider>(), nullptr);
  const engine::GameObject* mine = lib.Find(NewTrapLibrary::kHomeMineTemplate);
  ASSERT_NE(mine, nullptr);
  const auto* m = mine->GetComponent<NewTrap_HomeMine>();
  ASSERT_NE(m, nullptr);
  // The template has to bring all three references already wired: the two trigger volumes and the
  // model object that the mine hides once it has blown.
  EXPECT_TRUE(m->trigger_rayCast && m->trigger_hurt && m->modeGo);
  EXPECT_FLOAT_EQ(m->damage, 9999.0f);
}

TEST(SpecialContent, CannonsFaceTheirMarkAndGuardTheNearestPathAndAreArmedOnce) {
  SpecialContentWorld w;
  // Four marks: three cannons and one home mine.
  EXPECT_EQ(NewTrapLibrary::ArmProps(w.world, *w.level), 4);
  struct Case {
    int x, y;
    DirectionType d;
    int lane;
  };
  // The lane is an index into the map's paths: path 0 runs along row 3 and path 1 along row 1. The
  // cannon at (7, 4) is one row from path 0 and the one at (7, 0) one row from path 1. The cannon
  // at (3, 2) is one row from both, and the tie goes to the lower index, 0.
  for (Case c : {Case{7, 4, DirectionType::Left, 0}, Case{7, 0, DirectionType::Left, 1},
                 Case{3, 2, DirectionType::Forward, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    NewTrap_ShootCannon* cannon = w.CannonAt(c.x, c.y);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->shootDirection, c.d);
    EXPECT_EQ(cannon->wayPointId, c.lane);
    // A cell's y becomes world z. With the map's origin at zero and cells one unit wide, cell (7,
    // 4) lies at x 7, z 4.
    EXPECT_NEAR(cannon->transform().position().x, static_cast<float>(c.x), 1e-4f);
    EXPECT_NEAR(cannon->transform().position().z, static_cast<float>(c.y), 1e-4f);
  }
  EXPECT_EQ(NewTrapLibrary::ArmProps(w.world, *w.level), 0) << "marks armed before stay as they are";
  // The counts back up the returned 0: a second arming must not stack another cannon or mine on a
  // mark.
  EXPECT_EQ(w.world.FindObjectsOfType<NewTrap_ShootCannon>().size(), 3u);
  EXPECT_EQ(w.world.FindObjectsOfType<NewTrap_HomeMine>().size(), 1u);
}

TEST(SpecialContent, WithoutTheTemplatesTheMarksStayMarksAndTheSpawnerHasNoItems) {
  // Declared before the world so that it is destroyed after it, which keeps the folder in place
  // for as long as the world may read from it.
  test_support::TempDir empty;
  SpecialContentWorld w(empty.str());
  EXPECT_EQ(NewTrapLibrary::ArmProps(w.world, *w.level), 0);
  EXPECT_TRUE(w.world.FindObjectsOfType<NewTrap_ShootCannon>().empty());
  // The spawner is made even when there is nothing to put in it, so callers get an object with an
  // empty template list and not null.
  NewTrapSpawner* items = NewTrapLibrary::EnsureSpawner(w.world, *w.sc->gameObject());
  ASSERT_NE(items, nullptr);
  EXPECT_TRUE(items->newTrapTemplateList.empty());
  // Dragging a kind that has no template must leave no held item behind.
  items->DragCreateTrap(NewTrapEnum::SmallBoom);
  EXPECT_FALSE(items->tempNewTrap);
  EXPECT_EQ(NewTrapLibrary::EnsureSpawner(w.world, *w.sc->gameObject()), items) << "one spawner per world";
}

TEST(SpecialContent, AShippedCannonFiresAShippedBombIntoTheChickenOnThePathBesideIt) {
  SpecialContentWorld w;
  NewTrapLibrary::ArmProps(w.world, *w.level);
  NewTrapSpawner* items = NewTrapLibrary::EnsureSpawner(w.world, *w.sc->gameObject());
  EnemyBase* near = w.AddEnemy(3, 3, 30.0f);
  EnemyBase* other = w.AddEnemy(3, 1, 30.0f);  // the other path is out of reach
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  items->DragCreateTrap(NewTrapEnum::SmallBoom);
  // A Ref turns false once its object is destroyed, which the later check needs; a raw pointer
  // could not tell.
  engine::Ref<engine::GameObject> bomb(items->EndDragTrap(true));
  ASSERT_TRUE(bomb);
  int used = 0;
  // The callback runs inside the call, before any time passes, so used is already 1 on the next
  // line.
  w.CannonAt(7, 4)->CreateFlyBoom(bomb.Get(), [&used] { ++used; });
  EXPECT_EQ(used, 1);
  // Has to cover both the cannon's delay before the shot and the flight from column 7 to the
  // chicken in column 3.
  w.Run(2.0);
  EXPECT_FALSE(bomb) << "the bomb blew up";
  EXPECT_GE(TrapKindsWorld::Lost(near), 30.0f);
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(other), 0.0f);
  // A bomb that has blown up must also leave the spawner's list, or a later reset would meet a
  // dead entry.
  EXPECT_TRUE(items->trapItemList.empty());
}

TEST(SpecialContent, AShippedHomeMineBlowsTheFirstChickenAndCountsOneMineLess) {
  SpecialContentWorld w;
  NewTrapLibrary::ArmProps(w.world, *w.level);
  // Set by hand to match the single mine on the map, so its blast takes the count from 1 to 0.
  w.sc->CurMineNumber = 1;
  EnemyBase* first = w.AddEnemy(6, 3, 50.0f);
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  w.Step(2);
  EXPECT_EQ(w.sc->CurMineNumber, 0);
  EXPECT_GE(TrapKindsWorld::Lost(first), 50.0f);
  // A second chicken on the same cell: a mine that could fire again would take the count to -1 and
  // hurt this one too.
  EnemyBase* later = w.AddEnemy(6, 3, 50.0f);
  w.world.Get<engine::PhysicsWorld>().SyncTransforms();
  w.Step(2);
  EXPECT_EQ(w.sc->CurMineNumber, 0) << "a spent mine stays spent";
  EXPECT_FLOAT_EQ(TrapKindsWorld::Lost(later), 0.0f);
}

TEST(SpecialContent, AChapterOneBombBeltNeedsACannonOnItsMap) {
  std::string text = kSpecialMap;
  // The search string has to match the map text's line break and two-space indent exactly. The cut
  // falls before the comma, so the replacement brings its own comma and closing brace. Without the
  // assert, a failed search would make substr keep the whole map, cannons included.
  const size_t props = text.find(",\n  \"props\"");
  ASSERT_NE(props, std::string::npos);
  const std::string noCannons = text.substr(0, props) + ",\n  \"props\": [{\"kind\": \"HomeMine\", \"cell\": [6, 3]}]\n}";
  ConfigTables tables;
  LevelInfo level;
  level.index = 1;
  level.chapterId = 1;
  // Ties the table row to the map, which carries the same name.
  level.levelName = "SpecialTest";
  level.wayPointNum = {2, 1};
  level.newTrapInfoList = {TrapBoxInfo{1, 3}};
  tables.levelConfigPro->_list = {level};
  MapChecker with;
  ASSERT_TRUE(with.LoadTexts({{"SpecialTest.json", text}}));
  EXPECT_TRUE(with.Check(&tables));
  // Each case gets its own checker, so issues() holds only what that run found.
  MapChecker without;
  ASSERT_TRUE(without.LoadTexts({{"SpecialTest.json", noCannons}}));
  EXPECT_FALSE(without.Check(&tables));
  ASSERT_EQ(without.issues().size(), 1u);
  EXPECT_EQ(without.issues()[0].ToString(),
            "LevelConfigPro.tsv:2: column 31 (newTrapInfoList): the belt deals bombs but map SpecialTest has no "
            "cannon to fire them");
  // Only the chapter changes. The mine-only map that failed for chapter 1 now passes, so the rule
  // hangs on the chapter as well as on the missing cannon.
  tables.levelConfigPro->_list[0].chapterId = 2;  // a trap belt is placed on the map itself
  MapChecker trapBelt;
  ASSERT_TRUE(trapBelt.LoadTexts({{"SpecialTest.json", noCannons}}));
  EXPECT_TRUE(trapBelt.Check(&tables));
}

}  // namespace
}  // namespace game::movingtraptest
