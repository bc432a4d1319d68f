/*
 * Checks that object trees used as templates can be built by hand or from JSON and then copied
 * with their references intact. Small components expose fields through VisitFields, and the tests
 * compare those fields in the template with the same fields in the copy made by Instantiate.
 * References to objects inside the tree have to move to the copy, while those to objects outside
 * stay as they were. Component types are registered by name before any text is loaded, and a table
 * of faulty texts checks that a failed load returns null, explains itself and adds no objects to
 * the world.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

using namespace engine;

namespace {

class Target : public Behaviour<Target> {
 public:
  int hp = 1;
  void VisitFields(FieldVisitor& v) override { v.Field("hp", hp); }
};

// Holds one field of each kind the visitor has to carry: object and component references, lists, a
// number and a string. awakeHp is left out of VisitFields, so its value can come only from this
// object's own Awake.
class Pointer : public Behaviour<Pointer> {
 public:
  Ref<GameObject> head;
  Ref<Target> target;
  Ref<GameObject> outside;
  std::vector<Ref<GameObject>> parts;
  float speed = 0.0f;
  std::string clip;
  std::vector<float> lengths;
  int awakeHp = -1;
  void VisitFields(FieldVisitor& v) override {
    v.Field("head", head);
    v.Field("target", target);
    v.Field("outside", outside);
    v.Field("parts", parts);
    v.Field("speed", speed);
    v.Field("clip", clip);
    v.Field("lengths", lengths);
  }

 protected:
  // Records what Awake could see: -1 means it never ran, -2 that it ran while target was still
  // unset, and any other value is the target's hp.
  void Awake() override { awakeHp = target ? target->hp : -2; }
};

void RegisterTestComponents() {
  ComponentRegistry::Register<Target>("Target");
  ComponentRegistry::Register<Pointer>("Pointer");
}

}  // namespace

TEST(Instantiate, CopiesTheTreeAndRemapsInternalReferences) {
  RegisterTestComponents();
  World w;
  GameObject* outside = w.CreateObject("Outside");
  GameObject* tmpl = w.CreateTemplate("Chicken");
  // Head hangs below the template and so belongs to the copied tree, while Outside has no parent
  // and does not.
  GameObject* head = w.CreateObject("Head", &tmpl->transform());
  head->transform().SetLocalPosition({0, 2, 0});
  auto* t = head->AddComponent<Target>();
  t->hp = 7;
  auto* p = tmpl->AddComponent<Pointer>();
  p->head = head;
  p->target = t;
  p->outside = outside;
  p->parts = {Ref<GameObject>(head), Ref<GameObject>(outside)};
  p->speed = 3.5f;
  EXPECT_EQ(p->awakeHp, -1);  // templates never wake

  GameObject* copy = w.Instantiate(*tmpl);
  auto* cp = copy->GetComponent<Pointer>();
  ASSERT_NE(cp, nullptr);
  EXPECT_NE(cp, p);
  EXPECT_EQ(cp->speed, 3.5f);
  GameObject* copyHead = copy->FindChild("Head");
  ASSERT_NE(copyHead, nullptr);
  EXPECT_NE(copyHead, head);
  EXPECT_EQ(cp->head.Get(), copyHead);                          // inside: remapped
  // A component reference has to land on the matching component of the copied head, not on t.
  EXPECT_EQ(cp->target.Get(), copyHead->GetComponent<Target>());
  EXPECT_EQ(cp->outside.Get(), outside);                        // outside: kept
  ASSERT_EQ(cp->parts.size(), 2u);
  EXPECT_EQ(cp->parts[0].Get(), copyHead);
  EXPECT_EQ(cp->parts[1].Get(), outside);
  EXPECT_EQ(cp->awakeHp, 7);  // Awake ran after remapping
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FLOAT_EQ(copyHead->transform().position().y, 2.0f);
}

TEST(Templates, BuildFromJsonWithResolvedPaths) {
  RegisterTestComponents();
  World w;
  std::string err;
  GameObject* tmpl = TemplateLoader::LoadText(w, R"({
    "name": "Chicken", "layer": 9, "tag": "Enemy", "position": [1, 0, 2],
    "components": [{"type": "Pointer", "speed": 2.5, "clip": "walk", "lengths": [0.5, 1],
                    "head": "Body/Head", "target": "Body/Head", "parts": [".", "Body"]}],
    "children": [{"name": "Body", "children": [
       {"name": "Head", "components": [{"type": "Target", "hp": 12}]}]}]
  })", &err);
  ASSERT_NE(tmpl, nullptr) << err;
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_EQ(tmpl->layer(), 9);
  auto* p = tmpl->GetComponent<Pointer>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->clip, "walk");
  EXPECT_EQ(p->lengths, (std::vector<float>{0.5f, 1.0f}));
  // Paths start at the template's root, and "." is the root itself. target is given the same
  // object path as head but takes the Target component found there.
  EXPECT_EQ(p->head.Get(), tmpl->FindChild("Body/Head"));
  ASSERT_EQ(p->parts.size(), 2u);
  EXPECT_EQ(p->parts[0].Get(), tmpl);
  GameObject* copy = w.Instantiate(*tmpl);
  EXPECT_EQ(copy->GetComponent<Pointer>()->awakeHp, 12);
}

struct BadTemplate {
  const char* name;
  const char* text;
  const char* errorPart;
};

class TemplateErrors : public ::testing::TestWithParam<BadTemplate> {};

TEST_P(TemplateErrors, AreReportedWithoutThrowingAndLeaveNothingBehind) {
  RegisterTestComponents();
  World w;
  // The count is taken before loading, so objects built before the fault was met would show up as
  // a difference.
  size_t before = w.ObjectCount();
  std::string err;
  EXPECT_EQ(TemplateLoader::LoadText(w, GetParam().text, &err), nullptr);
  EXPECT_NE(err.find(GetParam().errorPart), std::string::npos) << err;
  EXPECT_EQ(w.ObjectCount(), before);
}

// 99999999999 is above 2147483647, the largest 32-bit int, so it has to be refused and not
// wrapped. In wrong_ref_kind the path "." does resolve, but the root carries only a Pointer and no
// Target. The layer case uses a name where the JSON test above uses the number 9.
INSTANTIATE_TEST_SUITE_P(
    Table, TemplateErrors,
    ::testing::Values(
        BadTemplate{"not_json", "{", "not valid JSON"},
        BadTemplate{"unknown_type", R"({"components":[{"type":"Nope"}]})", "unknown component type"},
        BadTemplate{"wrong_field_type", R"({"components":[{"type":"Target","hp":"x"}]})", "'hp'"},
        BadTemplate{"int_overflow", R"({"components":[{"type":"Target","hp":99999999999}]})", "'hp'"},
        BadTemplate{"missing_path", R"({"components":[{"type":"Pointer","head":"Nope"}]})", "Nope"},
        BadTemplate{"wrong_ref_kind", R"({"components":[{"type":"Pointer","target":"."}]})", "target"},
        BadTemplate{"bad_position", R"({"position":[1,2]})", "position"},
        BadTemplate{"layer_name_without_table", R"({"layer":"Enemy"})", "layer"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class TransformHolder : public Behaviour<TransformHolder> {
 public:
  Ref<Transform> tip;
  void VisitFields(FieldVisitor& v) override { v.Field("tip", tip); }
};
}  // namespace

TEST(Instantiate, TransformReferencesFollowTheirObject) {
  ComponentRegistry::Register<TransformHolder>("TransformHolder");
  World w;
  std::string err;
  GameObject* tmpl = TemplateLoader::LoadText(w, R"({"name": "Clamp",
      "components": [{"type": "TransformHolder", "tip": "Arm/Tip"}],
      "children": [{"name": "Arm", "children": [{"name": "Tip"}]}]})", &err);
  ASSERT_NE(tmpl, nullptr) << err;
  EXPECT_EQ(tmpl->GetComponent<TransformHolder>()->tip.Get(), &tmpl->FindChild("Arm/Tip")->transform());
  GameObject* copy = w.Instantiate(*tmpl);
  // Taken by reference, so the last check reads the live field after Arm is gone. Destroying Arm
  // takes its child Tip along, and the reference has to turn false instead of dangling.
  auto& tip = copy->GetComponent<TransformHolder>()->tip;
  EXPECT_EQ(tip.Get(), &copy->FindChild("Arm/Tip")->transform());
  w.DestroyImmediate(copy->FindChild("Arm"));
  EXPECT_FALSE(tip);
}
