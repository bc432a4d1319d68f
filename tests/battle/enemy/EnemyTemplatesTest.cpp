// The checked-in enemy templates: every one loads, every enemy the sample tables name has one,
// each carries the actor with the clips it plays, and a spawned copy walks. The effect
// templates of the enemies load too. Run from the project folder (as ctest does).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "battle/enemy/EnemyTemplates.h"
#include "core/config/ModeListConfigs.h"
#include "engine/Animation.h"
#include "tests/battle/enemy/EnemyTestWorld.h"

namespace game::test {
namespace {

// Loads JSON templates into a fresh world for each test and checks the game objects that come out.
// The first tests compare the loaded names with the sample table and read fields off the templates
// themselves; two later ones spawn copies through EnemyWorld and let battle time run. The last
// test writes its own folder of good and broken files, so it does not depend on the checked-in
// content.
constexpr const char* kEnemies = "content/templates/enemies";

// A file that cannot be opened gives an empty string, not an error, so callers have to check that
// they got something.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// The enemyName column of the sample enemy table.
std::set<std::string> SampleEnemyNames() {
  std::set<std::string> names;
  std::istringstream lines(ReadFile("content/tables/EnemyConfig.tsv"));
  std::string line;
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::stringstream cellStream(line);
    // Empty cells between two tabs are kept, so the column index stays right in rows with gaps.
    for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
    // Shorter rows, such as a blank line, are skipped. The set folds repeated names into one.
    if (cells.size() >= 4) names.insert(cells[3]);
  }
  return names;
}

TEST(EnemyTemplates, EveryFileLoadsAndEveryTableEnemyHasOne) {
  engine::World world;
  std::vector<std::string> errors;
  const auto templates = EnemyTemplates::LoadFolder(world, kEnemies, &errors);
  // Reports each load error as its own failure and goes on, so one run names all the broken files.
  for (const std::string& e : errors) ADD_FAILURE() << e;
  std::set<std::string> loaded;
  for (engine::GameObject* t : templates) loaded.insert(t->name());
  const auto names = SampleEnemyNames();
  // Without this check an unreadable table would give no names, and the loop below would pass
  // without testing anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& n : names) EXPECT_TRUE(loaded.count(n)) << n << " has no template";
}

TEST(EnemyTemplates, EachCarriesTheActorWithItsClips) {
  engine::World world;
  for (engine::GameObject* t : EnemyTemplates::LoadFolder(world, kEnemies, nullptr)) {
    SCOPED_TRACE(t->name());
    auto* e = t->GetComponent<EnemyBase>();
    // Stops the test here because the lines below dereference the actor.
    ASSERT_TRUE(e);
    EXPECT_EQ(t->layer(), engine::Layers::Enemy);
    EXPECT_GT(e->totalHp, 0);
    EXPECT_GT(e->moveSpeed, 0.0f);
    ASSERT_TRUE(e->m_anim);
    for (const char* clip : {"Appearance", "Walk", "Jumping", "Pain"})
      EXPECT_GT(e->m_anim->ClipLength(clip), 0.0f) << clip;
    EXPECT_TRUE(e->m_featherEffect);
    EXPECT_TRUE(e->m_springEffectTf);
  }
}

TEST(EnemyTemplates, LoadIntoFillsTheEnemyModelList) {
  engine::World world;
  EnemyModeListConfig list;
  std::vector<std::string> errors;
  // The exact number of enemy templates in the project: adding or removing one means changing this
  // count.
  EXPECT_EQ(EnemyTemplates::LoadInto(world, list, &errors), 13u);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(list.GetObject("Chicken_Boss"));
}

TEST(EnemyTemplates, ASpawnedSampleChickenWalksAndDies) {
  EnemyWorld w;
  engine::GameObject* normal = nullptr;
  // The templates are loaded into the same world that spawns the copy.
  for (engine::GameObject* t : EnemyTemplates::LoadFolder(w.world, kEnemies, nullptr))
    if (t->name() == "Chicken_Normal") normal = t;
  ASSERT_TRUE(normal);
  EnemyBase* e = w.Spawn(EnemyWorld::At(0, 1), EnemyWorld::Row(), 0, 0, true, 1, 1, normal);
  w.Seconds(3.0);
  // The three seconds cover the appearance as well as the walk from x = 0, so the bound is a loose
  // one.
  EXPECT_GT(e->transform().position().x, 0.5f);
  e->Hurt_Normal(1000.0f, 0);
  EXPECT_FALSE(w.Live(e));
  // EnemyWorld sets the gold to 0 before the battle starts, so the 4 is what this one kill paid.
  EXPECT_EQ(w.sc->CurLevelGold, 4);
}

TEST(EnemyTemplates, AHealingTotemHealsTheChickensAroundButNotItself) {
  EnemyWorld w;
  engine::GameObject *totemT = nullptr, *chickenT = nullptr;
  for (engine::GameObject* t : EnemyTemplates::LoadFolder(w.world, kEnemies, nullptr)) {
    if (t->name() == "Chicken_TotemHp") totemT = t;
    if (t->name() == "Chicken_Normal") chickenT = t;
  }
  ASSERT_TRUE(totemT && chickenT);
  EnemyBase* totem = w.Spawn(EnemyWorld::At(5, 5), EnemyWorld::Row(7), 0, 0, true, 1, 1, totemT);
  EnemyBase* chicken = w.Spawn(EnemyWorld::At(5.5f, 5), EnemyWorld::Row(1), 0, 0, true, 1, 1, chickenT);
  for (EnemyBase* e : {totem, chicken}) {
    // Ends the appearance by hand, so neither enemy spends the measured time on it.
    e->FinishAppenceBehaviour();
    e->naturalSpeedP = 0.0f;  // both stand still
    e->curHp = 10.0f;
  }
  w.Seconds(2.1);
  // Both started at 10, so the chicken gained exactly 10 in 2.1 seconds, while the totem half a
  // cell away gained nothing.
  EXPECT_FLOAT_EQ(chicken->curHp, 20.0f);
  EXPECT_FLOAT_EQ(totem->curHp, 10.0f);
}

TEST(EnemyTemplates, TheEffectTemplatesLoad) {
  engine::World world;
  std::vector<std::string> errors;
  const auto templates = EnemyTemplates::LoadFolder(world, "content/templates/effects", &errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  EXPECT_EQ(templates.size(), 9u);
}

TEST(EnemyTemplates, AFileThatDoesNotLoadIsReportedAndSkipped) {
  const auto dir = std::filesystem::temp_directory_path() / "enemy_templates_bad";
  // A failed ASSERT below returns before the clean-up at the end, so files of an earlier run may
  // still lie here.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before LoadFolder reads them.
  std::ofstream(dir / "a.json") << R"({"name": "Good", "components": [{"type": "EnemyBase"}]})";
  std::ofstream(dir / "b.json") << R"({"name": "Bad", "components": [{"type": "NoSuchThing"}]})";
  std::ofstream(dir / "c.json") << "{ not json";
  std::ofstream(dir / "d.txt") << "ignored";
  engine::World world;
  std::vector<std::string> errors;
  const auto templates = EnemyTemplates::LoadFolder(world, dir.string(), &errors);
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_EQ(templates[0]->name(), "Good");
  // One error for the unknown component type in b.json and one for the broken JSON in c.json;
  // d.txt gives neither a template nor an error.
  EXPECT_EQ(errors.size(), 2u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::test
