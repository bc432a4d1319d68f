// The authored battle scene (content/scenes/Battle.json) as the shipped game loads it: it holds
// what the content check rules name, and its parts work in battles of the shipped content with
// a log free of error and warning lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "battle/camera/CameraBehavior.h"
#include "battle/camera/CameraControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/camera/OnButtonPressed.h"
#include "battle/camera/UIGMCameraOperation.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/life/BattleScene.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapCommand.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapText.h"
#include "battle/spawner/BornTransformItem.h"
#include "battle/spawner/SweepLight.h"
#include "battle/trap/Prop_Icicle.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle/world/FarmHouse.h"
#include "battle/world/SceneElementCtrl.h"
#include "battle_ui/widgets/UISkill.h"
#include "core/config/TrapInfo.h"
#include "core/data/LevelDataMgr.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/ParticleSystem.h"
#include "engine/TemplateIncludes.h"
#include "engine/SettingsStore.h"
#include "engine/TemplateLoader.h"
#include "engine/TextFrontEnd.h"
#include "engine/Light.h"
#include "engine/UIButton.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "tests/support/BattleWorld.h"
#include "tests/support/LogGuard.h"

namespace game {
namespace {

using json = nlohmann::json;
using test::LogGuard;
using test::BattleSetup;
using test::BattleWorld;

// Whether a component lists a member, and whether it is set: a reference that points at
// something, a non-empty list or text; numbers and flags count as set when listed.
class MemberProbe final : public engine::FieldVisitor {
 public:
  // The name is kept as a copy. One probe answers for one member, so a caller makes a new probe
  // for each name and neither flag carries over.
  explicit MemberProbe(std::string name) : name_(std::move(name)) {}
  bool seen = false, set = false;

  // The visitor hands over each field by reference, so a loader could write through it. This one
  // only looks, and probing a live component leaves it as it was. Zero and false still count as
  // set.
  void Field(std::string_view n, bool&) override { Mark(n, true); }
  void Field(std::string_view n, int&) override { Mark(n, true); }
  void Field(std::string_view n, float&) override { Mark(n, true); }
  void Field(std::string_view n, double&) override { Mark(n, true); }
  void Field(std::string_view n, std::string& v) override { Mark(n, !v.empty()); }
  void Field(std::string_view n, engine::Vector2&) override { Mark(n, true); }
  void Field(std::string_view n, engine::Vector3&) override { Mark(n, true); }
  void Field(std::string_view n, engine::Color&) override { Mark(n, true); }
  void Field(std::string_view n, std::vector<int>& v) override { Mark(n, !v.empty()); }
  void Field(std::string_view n, std::vector<float>& v) override { Mark(n, !v.empty()); }
  void Field(std::string_view n, std::vector<std::string>& v) override { Mark(n, !v.empty()); }
  void Field(std::string_view n, std::vector<engine::Vector3>& v) override { Mark(n, !v.empty()); }
  void RefField(std::string_view n, std::shared_ptr<engine::ObjectSlot>& s, engine::RefResolver) override {
    Mark(n, s && s->ptr);
  }
  // An empty list is unset, and so is a list with a single slot that points at nothing: three
  // slots of which one is null give false.
  void RefListField(std::string_view n, std::vector<std::shared_ptr<engine::ObjectSlot>>& slots,
                    engine::RefResolver) override {
    bool all = !slots.empty();
    for (const auto& s : slots) all = all && s && s->ptr;
    Mark(n, all);
  }
  // Reports a list of records by its length alone. The count is left untouched, so the visit does
  // not resize the list.
  void RecordCount(std::string_view n, size_t& count) override { Mark(n, count > 0); }

 private:
  // Every overload ends here. The visitor offers all fields of the component in turn, and the
  // exact, case-sensitive name comparison picks out the one asked for.
  void Mark(std::string_view n, bool isSet) {
    if (n != name_) return;
    seen = true;
    set = isSet;
  }
  std::string name_;
};

// Finds the first component whose registered name is exactly the given one. typeid looks at the
// dynamic type, so a derived component does not answer to its base's name; types without a
// registered name are passed over.
engine::Component* ComponentNamed(const engine::GameObject& go, const std::string& type) {
  for (const auto& c : go.components())
    if (const std::string* name = engine::ComponentRegistry::NameOf(typeid(*c)); name && *name == type) return c.get();
  return nullptr;
}

// The template files a rule names ("folder/*.json" names every file of the folder).
std::vector<std::string> FilesOf(const std::string& pattern) {
  const std::string star = "*.json";
  if (pattern.size() < star.size() || pattern.compare(pattern.size() - star.size(), star.size(), star) != 0)
    return {pattern};
  std::vector<std::string> out;
  // The path is relative to the working directory, so the tests must run where "content" lies.
  // Subfolders are not entered, and a folder that does not exist makes the iterator throw.
  const std::filesystem::path folder = std::filesystem::path("content") / pattern.substr(0, pattern.size() - star.size());
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".json")
      out.push_back(std::filesystem::relative(e.path(), "content").generic_string());
  // A directory is listed in no fixed order; sorting makes the rules run, and fail, in the same
  // order on each machine.
  std::sort(out.begin(), out.end());
  return out;
}

// Loads one template into the world, its includes expanded first, and returns the new object, or
// null when a stage fails; the caller has to check for that. Each call makes another object, so a
// file named by two rules is loaded twice.
engine::GameObject* LoadTemplateFile(engine::World& world, const std::string& file) {
  // The same reader serves the file and the includes found in it, so both are looked up from the
  // content folder.
  const auto read = engine::TemplateIncludes::FolderReader("content");
  std::string error;
  std::optional<json> tree = read(file, error);
  EXPECT_TRUE(tree) << error;
  if (!tree || !engine::TemplateIncludes::Expand(*tree, read, &error)) return nullptr;
  engine::TemplateLoadOptions opts;
  opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
  engine::GameObject* t = engine::TemplateLoader::Load(world, *tree, &error, opts);
  EXPECT_TRUE(t) << file << ": " << error;
  return t;
}

// Each rule gives a file or a folder pattern, an object path, a component type and member names.
// The test resolves them in that order and stops at the first that cannot be found, since the
// later checks need it.
TEST(BattleScene, TheShippedSceneHoldsWhatItsCheckRulesName) {
  BattleWorld b{BattleSetup::Shipped()};
  engine::GameObject* scene = b.sc->gameObject();
  std::ifstream in("content/checks/battle_scene.json");
  ASSERT_TRUE(in);
  // With exceptions switched off, bad JSON gives a discarded value instead of a throw. is_object()
  // is false for it, so the assertion below reports the broken file.
  const json rules = json::parse(in, nullptr, false);
  ASSERT_TRUE(rules.is_object() && rules.contains("rules"));
  int checked = 0;
  for (const json& rule : rules["rules"]) {
    const std::string pattern = rule.value("file", "");
    // A rule without a path means the root object of its file.
    const std::string path = rule.value("path", "");
    const std::string type = rule.value("component", "");
    // Checked before any file is opened, so a misspelt type shows up as a mistake in the rule and
    // not as a component absent from the scene.
    ASSERT_TRUE(engine::ComponentRegistry::Has(type)) << type << " is no component type";
    for (const std::string& file : FilesOf(pattern)) {
      SCOPED_TRACE(file + ": " + (path.empty() ? "(root)" : path) + ": " + type);
      // The scene file is not loaded again: its rules are checked on the object the world already
      // holds. Other templates are loaded for the check.
      engine::GameObject* root = file == BattleScene::kFile ? scene : LoadTemplateFile(b.world, file);
      ASSERT_TRUE(root);
      engine::GameObject* go = path.empty() ? root : root->FindChild(path);
      ASSERT_TRUE(go) << "no object";
      engine::Component* c = ComponentNamed(*go, type);
      ASSERT_TRUE(c) << "no component";
      for (const std::string key : {"set", "allowEmpty"})
        for (const json& member : rule.value(key, json::array())) {
          MemberProbe probe(member.get<std::string>());
          c->VisitFields(probe);
          EXPECT_TRUE(probe.seen) << member << " is no member";
          if (key == std::string("set")) {
            EXPECT_TRUE(probe.set) << member << " is not set";
          }
        }
      // Reached only when the object and its component were found, since a failed ASSERT leaves
      // the test.
      ++checked;
    }
  }
  // A rule for one file adds one and a pattern adds one per file: nine single rules and a pattern
  // over three files give 12 for 10 rules. A pattern that matches nothing adds none.
  EXPECT_GE(checked, static_cast<int>(rules["rules"].size()));
}

// The sample world reads the tables from their sources rather than from the built bundle: the
// configuration manager says so, and the card pictures that come with the bundle are missing.
// Nothing else may be logged.
void AllowSampleWorld(LogGuard& log) {
  log.Allow("no built-in tables (no bundle file at");
}

TEST(BattleScene, LoadsOnceWithTheBattlePartsWired) {
  // The guard comes before the world, so lines written while the scene loads are collected too.
  LogGuard log;
  AllowSampleWorld(log);
  BattleWorld b{BattleSetup::Shipped()};
  EXPECT_EQ(&BattlePreparation::EnsureBattleScene(b.world), b.sc) << "a second preparation keeps the scene";
  EXPECT_EQ(b.world.FindObjectsOfType<SceneControl>().size(), 1u);
  engine::GameObject* scene = b.sc->gameObject();
  // Climbs from the component's own object through its parents until it meets the scene object. A
  // null component gives false, so a part that is absent fails its expectation below instead of
  // crashing the test.
  auto inScene = [scene](const engine::Component* c) {
    for (const engine::Transform* t = c ? &c->transform() : nullptr; t; t = t->parent())
      if (t->gameObject() == scene) return true;
    return false;
  };
  EXPECT_TRUE(inScene(MapControl::Instance(b.world)));
  EXPECT_TRUE(inScene(WholeBuffControl::Instance(b.world)));
  EXPECT_TRUE(inScene(SceneElementCtrl::Instance(b.world)));
  EXPECT_TRUE(inScene(InputTouch::Instance(b.world)));
  EXPECT_TRUE(inScene(CameraBehavior::Instance(b.world)));
  EXPECT_TRUE(inScene(CameraControl::Instance(b.world)));
  EXPECT_TRUE(inScene(TrapSpawner::Instance(b.world)));
  ASSERT_EQ(b.world.FindObjectsOfType<FarmHouse>().size(), 1u);
  EXPECT_TRUE(inScene(b.world.FindObjectsOfType<FarmHouse>().front()));
  engine::Camera* main = engine::Camera::Main(b.world);
  ASSERT_TRUE(main);
  // The camera that draws and the camera that touch input holds must be one and the same, or
  // turning and zooming would act on a view nobody sees.
  EXPECT_EQ(main, InputTouch::Instance(b.world)->m_Camera.Get());

  const MapControl& mc = *MapControl::Instance(b.world);
  // The templates the scene holds are never awake themselves: only their copies play.
  ASSERT_TRUE(mc.icicleEffect);
  EXPECT_FALSE(mc.icicleEffect->activeInHierarchy());
  EXPECT_TRUE(mc.icicleEffect->GetComponent<Prop_Icicle>());
  // The hurt levels rise to the strongest blow.
  ASSERT_EQ(mc.m_hurtLevel.size(), 3u);
  // Strictly rising: two neighbouring levels of equal power fail as well.
  for (size_t i = 1; i < mc.m_hurtLevel.size(); ++i) EXPECT_GT(mc.m_hurtLevel[i].m_power, mc.m_hurtLevel[i - 1].m_power);
  // Replacement pieces by the map change's index: ground, wall, hole, water.
  ASSERT_FALSE(mc.groundPrefabList.empty());
  const std::vector<GroundType> order = {GroundType::Ground, GroundType::Wall, GroundType::Empty, GroundType::Water};
  for (const GroundPrefabC& chapter : mc.groundPrefabList) {
    // Must hold before the loop, which indexes unitList with the positions of order.
    ASSERT_EQ(chapter.unitList.size(), order.size()) << "chapter " << chapter.chapterId;
    for (size_t i = 0; i < order.size(); ++i) {
      const GroundUnit* piece = chapter.unitList[i] ? chapter.unitList[i]->GetComponent<GroundUnit>() : nullptr;
      ASSERT_TRUE(piece) << "chapter " << chapter.chapterId << " piece " << i;
      EXPECT_EQ(piece->m_Type, order[i]);
    }
  }
  // One frame lets the scene's first updates run, so their log lines are included in the check
  // that follows.
  b.Step();
  EXPECT_TRUE(log.Clean()) << log.Text();
}

// The live copies of an effect template (pooled copies keep its name as a prefix).
int ShownCopies(engine::World& world, const engine::GameObject* tmpl) {
  if (!tmpl) return 0;
  int n = 0;
  // Adds one for each particle system whose object's name starts with the template's. The template
  // matches its own name too; the activeInHierarchy test leaves it out, along with copies resting
  // in the pool. Nested systems with names of their own do not count.
  for (const engine::ParticleSystem* p : world.FindObjectsOfType<engine::ParticleSystem>())
    n += p->gameObject()->name().rfind(tmpl->name(), 0) == 0 && p->gameObject()->activeInHierarchy();
  return n;
}

// Battles of the shipped content on the authored scene, their log collected.
class SceneBattle : public ::testing::Test {
 protected:
  SceneBattle() { AllowSampleWorld(log); }  // lines are let through when read, so this is in time
  // Prepare returns its error text, so the empty string means that the level is ready. The spawner
  // is checked here because the tests dereference it.
  void Start(int level) {
    ASSERT_EQ(b.Prepare(level), "");
    b.gm().StartGame();
    ASSERT_TRUE(b.spawner());
  }
  // Rounds to whole frames instead of cutting off, so a quotient just below a whole number does
  // not lose a frame. With frames of 1/32 s, 0.1 s is 3.2 frames and becomes 3.
  void Seconds(double s) { b.Step(static_cast<int>(std::lround(s / BattleWorld::kDt))); }
  // Runs while the members still exist, so each test of this fixture also fails on a log line that
  // was not allowed.
  void TearDown() override { EXPECT_TRUE(log.Clean()) << log.Text(); }

  // The order of these two members matters: the log is built before the world and destroyed after
  // it, so it covers the world's whole life.
  LogGuard log;
  BattleWorld b{BattleSetup::Shipped()};
};

TEST_F(SceneBattle, TheSkillChargesInItsTimeAndTheButtonReachesOneHundredPercent) {
  struct Case {
    int focusRow;          // wave-choice row picked before the start, -1 for none
    double chargeSeconds;  // 3 s x the battle's skill factor
  };
  for (const Case c : {Case{-1, 3.0}, Case{36, 2.4}}) {  // 36: "Focus", the charge 20 % faster
    SCOPED_TRACE(c.focusRow);
    // A world of its own for each case, so neither the wave choice nor the charge of the first can
    // reach the second.
    BattleWorld w{BattleSetup::Shipped()};
    ASSERT_EQ(w.Prepare(1), "");
    if (c.focusRow >= 0) w.sc->WaveSelectOverAllBuff(c.focusRow);
    w.gm().StartGame();
    WholeBuffControl* skill = WholeBuffControl::Instance(w.world);
    ASSERT_TRUE(skill);
    const auto buttons = w.world.FindObjectsOfType<UISkill>();
    ASSERT_EQ(buttons.size(), 1u);
    const engine::UIText* label = buttons.front()->buffPercentText.Get();
    ASSERT_TRUE(label);
    const int frames = static_cast<int>(std::lround(c.chargeSeconds / BattleWorld::kDt));
    // Two frames before the computed time it must still be charging, and two frames later it must
    // be full. Together the checks pin the duration from both sides and leave room for rounding:
    // at 1/32 s, 2.4 s is 76.8 frames, taken as 77.
    w.Step(frames - 2);
    EXPECT_TRUE(skill->IsCharging());
    EXPECT_NE(label->text, "0%") << "the button follows the charge";
    w.Step(2);
    EXPECT_TRUE(skill->IsOverCharging());
    // The ring eases towards the charge and arrives.
    w.Step(static_cast<int>(2.0 / BattleWorld::kDt));
    EXPECT_EQ(label->text, "100%");
    // Fired, the traps' cooldowns are cut for the active phase.
    buttons.front()->Btn_OnStartBuffClick();
    EXPECT_FLOAT_EQ(skill->GetCutCdPercent(), 0.8f);
  }
}

// Row r's text of a map drawing ("   0123..." ruler, then rows far first: "%2d GRID").
char CellChar(const std::string& drawing, int x, int y) {
  std::istringstream lines(drawing);
  std::string line;
  // The row number is padded to two places as in the drawing: row 6 gives " 6 " and row 12 gives
  // "12 ". The ruler starts with three blanks and so matches no row.
  const std::string label = (y < 10 ? " " : "") + std::to_string(y) + " ";
  // The cell follows the label directly: for x = 4 and y = 6 the label takes 3 characters and the
  // result is at index 7. The length test keeps a short row from being read past its end.
  while (std::getline(lines, line))
    if (line.rfind(label, 0) == 0 && line.size() > label.size() + static_cast<size_t>(x)) return line[label.size() + x];
  // No such row, or a row too short for x; the caller's comparison then fails with a visible
  // character.
  return '?';
}

TEST_F(SceneBattle, OnLevelSixTheQuakeTurnsTheMarkedCellsAndTakesTheirTraps) {
  Start(6);
  MapClip& map = *MapControl::Instance(b.world)->m_MapClip;
  TrapSpawner& traps = *TrapSpawner::Instance(b.world);
  const int thorn = static_cast<int>(TrapEnum::GroundThorn);
  // One trap on a cell that turns into a hole, one on a cell that turns into a wall, one on a
  // cell that stays.
  for (engine::Vector2 at : {engine::Vector2{6, 6}, engine::Vector2{4, 6}, engine::Vector2{5, 3}})
    traps.DefaultCreateTrap(thorn, DirectionType::Forward, map.GetGroundUnitByMapId(at));
  Seconds(1.0);
  const std::string before = MapText::Draw(map);
  // All three traps must be on the map first, or their absence after the quake would prove
  // nothing.
  for (auto [x, y] : {std::pair{6, 6}, {4, 6}, {5, 3}}) ASSERT_EQ(CellChar(before, x, y), 'T') << x << "," << y;

  EnemySpawner& spawner = *b.spawner();
  ASSERT_TRUE(spawner.isChangeMap);
  // The wave number is set by hand and the quake called directly, so the earlier waves need not be
  // fought. With a change wave of 5, for example, this gives 4.
  spawner.curWave = spawner.changeWaveNum - 1;  // the wave choice before the change wave
  spawner.MapCellQuake();
  Seconds(1.0);
  EXPECT_EQ(CellChar(MapText::Draw(map), 6, 6), 'T') << "the map holds until the quake is under way";
  // Now 1.6 s after the call. The pieces must have changed between this moment and the check at
  // 1.0 s above.
  Seconds(0.6);

  // What the front end's "map" command prints.
  std::ostringstream out;
  engine::TextFrontEnd fe(b.world, out);
  MapCommand::Register(fe);
  ASSERT_TRUE(fe.Execute("map"));
  const std::string after = out.str();
  // The command must print the drawing and nothing else, neither a heading nor an extra line end.
  ASSERT_EQ(after, MapText::Draw(map));
  struct Change {
    int x, y;
    char shown;
    GroundType type;
  };
  // The cells come in pairs mirrored about row 5: rows 6 and 4, then 8 and 2. Each is checked
  // twice, in the drawing and on the piece itself, so a right character cannot hide a wrong type.
  for (const Change c : {Change{6, 6, 'o', GroundType::Empty}, Change{6, 4, 'o', GroundType::Empty},
                         Change{4, 6, '#', GroundType::Wall}, Change{4, 4, '#', GroundType::Wall},
                         Change{7, 8, '~', GroundType::Water}, Change{7, 2, '~', GroundType::Water}}) {
    EXPECT_EQ(CellChar(after, c.x, c.y), c.shown) << c.x << "," << c.y << "\n" << after;
    const GroundUnit* piece = map.GetGroundUnitByMapId({static_cast<float>(c.x), static_cast<float>(c.y)});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->m_Type, c.type);
  }
  EXPECT_EQ(CellChar(after, 5, 3), 'T') << "a trap on a cell that stays stays";
  // Three traps were placed; those at (6, 6) and (4, 6) go with their cells, which leaves the one
  // at (5, 3). Null and inactive entries in the list are not counted as live.
  int live = 0;
  for (const auto& t : traps.trapItemList) live += t && t->gameObject()->activeInHierarchy();
  EXPECT_EQ(live, 1);

  // The quake shakes the camera and shows its effect at the camera.
  const CameraBehavior& shake = *CameraBehavior::Instance(b.world);
  EXPECT_TRUE(shake.IsVibrating);
  EXPECT_FLOAT_EQ(shake.CurrentVibrateCoeff, 0.5f);
  EXPECT_EQ(ShownCopies(b.world, MapControl::Instance(b.world)->quakeEffect.Get()), 1);
  // The new wall moves into its cell after its wait.
  Seconds(2.1);
  const GroundUnit* wall = map.GetGroundUnitByMapId({4, 6});
  // Cells are one unit wide along x, so column 4 ends up 4 units from the map's origin. The piece
  // is looked up again after the quake, as the cell holds another one now.
  EXPECT_NEAR(wall->transform().position().x, map.originPos.x + 4, 1e-4);
  EXPECT_FALSE(shake.IsVibrating);
}

TEST_F(SceneBattle, PaperHouseLeavesTheHouseAtOneOfOne) {
  b.world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,1/13");  // 13: "Paper House"
  // Put in after the setting is written, so that the new manager finds the stored level data.
  b.world.Set(std::make_unique<LevelDataMgr>(b.world));
  ASSERT_EQ(b.Prepare(1), "");
  b.sc->IsEndlessLevel = true;
  // Without more than one hit point to begin with, the drop to 1 checked below would be no change
  // at all.
  ASSERT_GT(b.sc->TotalLevelHp(), 1);
  FarmHouse& house = *b.world.FindObjectsOfType<FarmHouse>().front();
  // The start-buff dialog has closed.
  b.world.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Raise();
  EXPECT_EQ(b.sc->CurLevelHp, 1);
  EXPECT_EQ(b.sc->TotalLevelHp(), 1);
  EXPECT_TRUE(house.completeModeGo->activeSelf()) << "1 of 1 is a whole house";
  EXPECT_FALSE(house.inCompleteModeGo->activeSelf());
  // No frame is stepped after the Raise, so the hit points, the house model and the effect must
  // all change within that call.
  EXPECT_EQ(ShownCopies(b.world, house.cutHpEffect.Get()), 1);
}

TEST_F(SceneBattle, AnIciclesWaveBuffDamagesTheChickensAround) {
  Start(1);
  b.sc->WaveSelectOverAllBuff(43);  // "Icicles"
  ASSERT_EQ(b.sc->IcicleId, 1);
  EnemySpawner& spawner = *b.spawner();
  // The first row of the enemy table serves as the chicken, so the test does not depend on a
  // certain id.
  const int chicken = b.tables.tables().enemyConfig->_list.front().enemyId;
  // Both chickens are put on this one point, so an icicle that falls on the first also reaches the
  // second.
  const engine::Vector3 at{0.5f, 0.0f, 2.5f};
  std::vector<EnemyBase*> pair;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* go = spawner.InitEnemy(chicken, 0, 0, at, true);
    ASSERT_TRUE(go);
    EnemyBase* e = go->GetComponent<EnemyBase>();
    e->FinishAppenceBehaviour();
    e->naturalSpeedP = 0.0f;  // both stand still
    e->curHp = 1.0e6f;        // and outlive the hits
    pair.push_back(e);
  }
  const float untouched = pair[1]->curHp;
  // Hits on the first chicken only; now and then an icicle falls where it stands.
  for (int i = 0; i < 100 && pair[1]->curHp == untouched; ++i) {
    // At most 100 hits, one every 0.25 s, give the icicles 25 s of game time. The hits ask for 100
    // x 10 = 1000 points in all, far below the million set above, so the target lives on.
    pair[0]->CutHp(10.0f, 0, false, false, nullptr);
    Seconds(0.25);
  }
  // The test never hits the second chicken itself, so a loss here has to come from an icicle.
  EXPECT_LT(pair[1]->curHp, untouched) << "no icicle hurt the chicken beside";
}

TEST_F(SceneBattle, AChickenLostInTheTerrainSplashesWithTheScenesWaterEffect) {
  Start(1);
  const int chicken = b.tables.tables().enemyConfig->_list.front().enemyId;
  engine::GameObject* go = b.spawner()->InitEnemy(chicken, 0, 0, {0.5f, 0.0f, 2.5f}, true);
  ASSERT_TRUE(go);
  // The loss is called directly instead of walking the chicken into water. Nothing is stepped
  // afterwards: effect and count must be there when the call returns.
  go->GetComponent<EnemyBase>()->Die(true);
  EXPECT_EQ(ShownCopies(b.world, MapControl::Instance(b.world)->effectDrowing_1.Get()), 1);
  EXPECT_EQ(b.sc->SpecialDieNumber, 1);
}

TEST_F(SceneBattle, AHouseHitShakesTheCamera) {
  Start(1);
  engine::Camera& cam = *InputTouch::Instance(b.world)->m_Camera;
  const CameraBehavior& shake = *CameraBehavior::Instance(b.world);
  b.sc->CutHp();
  // The shake needs a frame before it shows in the viewport.
  b.Step();
  EXPECT_TRUE(shake.IsVibrating);
  // Either axis will do, since the offset of one of them may happen to be zero in this frame.
  EXPECT_TRUE(cam.rect.x != 0.0f || cam.rect.y != 0.0f) << "the viewport moves";
  Seconds(0.5);
  EXPECT_FALSE(shake.IsVibrating);
  // Compared exactly: the viewport must be put back to zero, as a small remainder would leave the
  // picture shifted for good.
  EXPECT_EQ(cam.rect.x, 0.0f);
  EXPECT_EQ(cam.rect.y, 0.0f);
}

TEST_F(SceneBattle, TheNextWavesPathsArePreviewedWithLightsAndBornMarkers) {
  ASSERT_EQ(b.Prepare(1), "");  // the card choice ends: the preview of wave 1 starts
  Seconds(0.5);
  int lights = 0;
  // Adds one for each light already on its way; lights that exist but rest do not count.
  for (const SweepLight* l : b.world.FindObjectsOfType<SweepLight>()) lights += l->isStartMove;
  EXPECT_GT(lights, 0);
  int markers = 0;
  for (const auto& born : b.spawner()->bornTransList)
    if (const BornTransformItem* item = born ? born->GetComponent<BornTransformItem>() : nullptr)
      markers += item->puppleGo && item->puppleGo->activeInHierarchy();
  // Only more than zero is asked, because the number of paths and markers depends on the level's
  // first wave.
  EXPECT_GT(markers, 0);
  b.gm().StartGame();
  Seconds(0.1);
  for (const auto& born : b.spawner()->bornTransList) {
    const BornTransformItem* item = born ? born->GetComponent<BornTransformItem>() : nullptr;
    // Looks at the marker's own flag, where the check above used activeInHierarchy: a hidden
    // parent alone would not be enough here. A born point without a marker passes.
    EXPECT_FALSE(item && item->puppleGo && item->puppleGo->activeSelf()) << "the wave's start hides the markers";
  }
}

TEST_F(SceneBattle, TheSceneLightsGoDarkForTheSecretLookAndComeBackWhenCleared) {
  ASSERT_EQ(b.Prepare(1), "");
  SceneElementCtrl& look = *SceneElementCtrl::Instance(b.world);
  const engine::Light& light = *look.m_Light;
  EXPECT_FLOAT_EQ(light.intensity(), SceneElementCtrl::kNormalIntensity);
  EXPECT_TRUE(look.waterGo->activeSelf());
  look.SetElement(false);
  EXPECT_FLOAT_EQ(light.intensity(), 0.0f);
  EXPECT_FALSE(look.waterGo->activeSelf());
  // Nothing calls SetElement(true) here; clearing the scene has to undo the dark look by itself,
  // or the next battle would start without light and water.
  b.sc->ClearScene();
  EXPECT_FLOAT_EQ(light.intensity(), SceneElementCtrl::kNormalIntensity);
  EXPECT_TRUE(look.waterGo->activeSelf());
}

TEST_F(SceneBattle, TheTurnControlsAndTheDeveloperPanelComeWithTheBattleWindow) {
  engine::GameObject* scene = b.sc->gameObject();
  engine::GameObject* turn = scene->FindChild("CameraUI/TurnControls");
  engine::GameObject* gm = scene->FindChild("CameraUI/GMPanel");
  ASSERT_TRUE(turn && gm);
  // The controls follow the battle's state frame by frame, so a step comes before each look at
  // whether they are shown.
  b.Step();
  EXPECT_FALSE(turn->activeSelf()) << "no turn controls outside a battle";
  ASSERT_EQ(b.Prepare(1), "");
  b.Step();
  ASSERT_TRUE(turn->activeSelf());
  EXPECT_FALSE(gm->activeSelf());

  // The slider sets the pivot's yaw; a held button turns it at 90 degrees a second after 0.2 s.
  InputTouch& touch = *InputTouch::Instance(b.world);
  // Gives the pivot a known yaw, from which the turn by the button is measured.
  turn->FindChild("RotateSlider")->GetComponent<engine::UISlider>()->SetValue(45.0f);
  EXPECT_NEAR(touch.rotateTrans->transform().eulerAngles().y, 45.0f, 1e-3);
  auto* right = turn->FindChild("TurnRight")->GetComponent<OnButtonPressed>();
  engine::PointerEventData press;
  right->OnPointerDown(press);
  Seconds(1.0);
  right->OnPointerUp(press);
  // Of the 1.0 s held, 0.2 s is the delay; the other 0.8 s at 90 degrees a second makes 72, so 45
  // becomes 117. The tolerance of 4 degrees allows for a frame more or less: at 1/32 s one frame
  // turns about 2.8.
  EXPECT_NEAR(touch.rotateTrans->transform().eulerAngles().y, 45.0f + 72.0f, 4.0f);

  // The developer camera brings its panel; its button hides the controls and gives the battle
  // its normal time scale back.
  touch.SetGMCamera(true);
  b.Step();
  ASSERT_TRUE(gm->activeSelf());
  engine::GameObject* controls = gm->FindChild("Controls");
  EXPECT_TRUE(controls->activeSelf());
  // Slowed on purpose, so that the return to the normal scale can be told from a scale that never
  // changed.
  b.gm().SetTimeScale(0.1f);
  gm->FindChild("ToggleBtn")->GetComponent<engine::UIButton>()->onClick.Raise();
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), b.sc->NormalTimeScale());
  // The same call with the same argument now switches the developer camera off: true stands for a
  // press and not for the wanted state.
  touch.SetGMCamera(true);
  b.Step();
  EXPECT_FALSE(gm->activeSelf()) << "pressed twice, the main camera is back";
}

}  // namespace
}  // namespace game
