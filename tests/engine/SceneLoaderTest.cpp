// Scenes from data: the file's root holds the scene's root objects, which name each other by
// path, carry templates of their own, wake only once every reference is in place, and a bad
// file leaves nothing behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

using namespace engine;

namespace {

// The default hp of 1 differs from each value the tests set, so a field that was not loaded shows
// up.
class SceneTarget : public Behaviour<SceneTarget> {
 public:
  int hp = 1;
  void VisitFields(FieldVisitor& v) override { v.Field("hp", hp); }
};

// Reads its target in Awake, so it sees whether references were set before it woke.
class ScenePointer : public Behaviour<ScenePointer> {
 public:
  Ref<SceneTarget> target;
  Ref<GameObject> item;
  // -1 means Awake has not run yet, and -2 that it ran without a target. Any other value is the
  // target's hp as seen at that moment.
  int awakeHp = -1;
  void VisitFields(FieldVisitor& v) override {
    v.Field("target", target);
    v.Field("item", item);
  }

 protected:
  void Awake() override { awakeHp = target ? target->hp : -2; }
};

// Ties the type names used in the scene texts to the classes above. Each test that loads these
// components calls it first, so no test depends on another having run.
void Register() {
  ComponentRegistry::Register<SceneTarget>("SceneTarget");
  ComponentRegistry::Register<ScenePointer>("ScenePointer");
}

// Two roots: A points at B's child and at its own template; B starts hidden.
const char* kScene = R"({"name": "Scene", "children": [
  {"name": "A", "components": [{"type": "ScenePointer", "target": "B/Head", "item": "A/Item"}],
   "children": [{"name": "Item", "template": true,
                 "children": [{"name": "Part", "components": [{"type": "SceneTarget", "hp": 3}]}]}]},
  {"name": "B", "active": false, "children": [{"name": "Head", "components": [{"type": "SceneTarget", "hp": 7}]}]}
]})";

// The parser throws on malformed JSON, so the texts given here must be valid JSON; the loader's
// own checks come after that.
bool Load(World& w, const char* text, std::string* err, const SceneLoadOptions& opts = {}) {
  return SceneLoader::Load(w, nlohmann::json::parse(text), err, opts);
}

}  // namespace

TEST(SceneLoader, RootsNameEachOtherAndWakeWithTheirReferencesInPlace) {
  Register();
  World w;
  std::string err;
  ASSERT_TRUE(Load(w, kScene, &err)) << err;
  const std::vector<GameObject*> roots = w.RootObjects();
  ASSERT_EQ(roots.size(), 2u) << "the file's root holds the scene together only while it is read";
  EXPECT_EQ(roots[0]->name(), "A");
  EXPECT_EQ(roots[1]->name(), "B");
  EXPECT_TRUE(roots[0]->activeInHierarchy());
  EXPECT_FALSE(roots[1]->activeSelf());

  auto* p = roots[0]->GetComponent<ScenePointer>();
  ASSERT_NE(p, nullptr);
  // Head sits under the hidden B, so an ordinary search might pass it over; the reference itself
  // resolves into an inactive branch all the same.
  EXPECT_EQ(p->target.Get(), w.FindIncludingInactive("B/Head")->GetComponent<SceneTarget>());
  // 7 comes from the file, which shows that Head's fields were read and the reference set before A
  // woke.
  EXPECT_EQ(p->awakeHp, 7);

  // The template is no child of the scene and copies as a live object.
  GameObject* item = p->item.Get();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isTemplate());
  // Item is listed under A's children in the text, yet as a template it is not attached to A's
  // transform.
  EXPECT_EQ(roots[0]->transform().childCount(), 0u);
  GameObject* copy = w.Instantiate(*item, &roots[0]->transform());
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->FindChild("Part")->GetComponent<SceneTarget>()->hp, 3);
}

TEST(SceneLoader, APartLoadedAloneLeavesReferencesToTheRestUnset) {
  Register();
  World w;
  SceneLoadOptions opts;
  // Loads only the root named A, which leaves "B/Head" with nothing to point at. That is accepted
  // for a partial load, while the same gap in a full load is an error.
  opts.only = {"A"};
  std::string err;
  ASSERT_TRUE(Load(w, kScene, &err, opts)) << err;
  ASSERT_EQ(w.RootObjects().size(), 1u);
  auto* p = w.Find("A")->GetComponent<ScenePointer>();
  EXPECT_FALSE(p->target);
  EXPECT_TRUE(p->item) << "references inside the part still resolve";
  // A still wakes, but with an empty target.
  EXPECT_EQ(p->awakeHp, -2);
}

TEST(SceneLoader, CodeAddsWhatReferencesNameBeforeTheyResolveAndSetsUpBeforeAnythingWakes) {
  Register();
  World w;
  SceneLoadOptions opts;
  // Runs while references are still plain paths, so an object made here can be the one that
  // "B/Made" names. The root passed in is the file's own root, with A and B as its children.
  opts.beforeResolve = [&w](GameObject& root, std::string&) {
    GameObject* made = w.CreateObject("Made", &root.FindChild("B")->transform());
    made->AddComponent<SceneTarget>()->hp = 9;
    return true;
  };
  // Starts at 0, a value that Awake never records, so the check for -1 also proves that the
  // callback ran.
  int hpAtSetUp = 0;
  opts.afterResolve = [&](GameObject& root, std::string&) {
    auto* p = root.FindChild("A")->GetComponent<ScenePointer>();
    hpAtSetUp = p->awakeHp;
    return true;
  };
  std::string err;
  ASSERT_TRUE(Load(w, R"({"name": "S", "children": [
      {"name": "A", "components": [{"type": "ScenePointer", "target": "B/Made"}]}, {"name": "B"}]})",
                   &err, opts))
      << err;
  EXPECT_EQ(hpAtSetUp, -1) << "nothing wakes before the set-up";
  // The hp of 9 was set by the code in beforeResolve, so A woke after that object was both made
  // and referenced.
  EXPECT_EQ(w.Find("A")->GetComponent<ScenePointer>()->awakeHp, 9);
}

// One broken scene: the text, whether the set-up callback refuses it, and a piece of the message
// to expect.
struct BadScene {
  const char* name;
  const char* text;
  bool failSetUp;
  const char* errorPart;
};

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderErrors, AreReportedAndLeaveNothingBehind) {
  Register();
  World w;
  // Compared with the count after the failure, so it does not matter whether a fresh World already
  // holds objects.
  const size_t before = w.ObjectCount();
  SceneLoadOptions opts;
  if (GetParam().failSetUp)
    opts.afterResolve = [](GameObject&, std::string& e) {
      e = "set-up refused";
      return false;
    };
  std::string err;
  w.BeginDeferActivation();  // as the scene manager builds a scene
  EXPECT_FALSE(Load(w, GetParam().text, &err, opts));
  // The count is taken after the deferral has ended, so objects left over from the failed load
  // would show in it.
  w.EndDeferActivation();
  EXPECT_NE(err.find(GetParam().errorPart), std::string::npos) << err;
  EXPECT_EQ(w.ObjectCount(), before);
}

// The cases fail at different stages: the shape of the root, a reference, a field's type and the
// caller's set-up. Two of them also contain a template, which lies outside the ordinary tree and
// has to be removed as well.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLoaderErrors,
    ::testing::Values(
        BadScene{"not_an_object", "[]", false, "JSON object"},
        BadScene{"root_with_components", R"({"components": [{"type": "SceneTarget"}]})", false, "no components"},
        BadScene{"reference_to_nothing",
                 R"({"children": [{"name": "A", "components": [{"type": "ScenePointer", "target": "B"}]},
                                  {"name": "T", "template": true}]})",
                 false, "'B'"},
        BadScene{"template_flag_not_a_flag", R"({"children": [{"name": "T", "template": 1}]})", false, "template"},
        BadScene{"set_up_refused", R"({"children": [{"name": "A", "children": [{"name": "T", "template": true}]}]})",
                 true, "set-up refused"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneLoader, AFileThatCannotBeReadIsAnErrorNamingIt) {
  World w;
  std::string err;
  EXPECT_FALSE(SceneLoader::LoadFile(w, "/nonexistent/Scene.json", &err));
  EXPECT_NE(err.find("/nonexistent/Scene.json"), std::string::npos) << err;
}
