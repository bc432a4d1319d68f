// The scene's normal and secret looks, and the element materials by level difficulty.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/map/MapElementCtrl.h"
#include "battle/world/SceneElementCtrl.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game::test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;

// A power of two, so summing frames adds no rounding error: 32 steps are exactly one second.
constexpr double kDt = 1.0 / 32.0;

// A bare world with a light, a water object and the scene control. The control's fields are filled
// after it is added but before the first step, since that step runs Start, which needs them to set
// the normal look. The world owns the objects; the pointers here only refer to them.
struct LookWorld {
  LookWorld() {
    GameObject* go = world.CreateObject("SceneElement");
    light = world.CreateObject("Light")->AddComponent<engine::Light>();
    water = world.CreateObject("Water");
    ctrl = go->AddComponent<SceneElementCtrl>();
    ctrl->m_Light = light;
    ctrl->waterGo = water;
    world.Step(kDt);  // Start: the normal look
  }
  Color Ambient() { return world.Get<engine::RenderSettings>().ambientSkyColor(); }
  engine::World world;
  engine::Light* light = nullptr;
  GameObject* water = nullptr;
  SceneElementCtrl* ctrl = nullptr;
};

TEST(SceneElementCtrlLook, StartsNormalAndSwitchesBetweenTheLooks) {
  LookWorld w;
  EXPECT_FLOAT_EQ(w.light->intensity(), 0.7f);
  EXPECT_TRUE(w.water->activeSelf());
  EXPECT_EQ(w.Ambient(), (Color{0.87f, 0.87f, 0.87f, 1.0f}));
  // False selects the secret look: light at 0, water hidden and a black ambient colour.
  w.ctrl->SetElement(false);
  EXPECT_FLOAT_EQ(w.light->intensity(), 0.0f);
  EXPECT_FALSE(w.water->activeSelf());
  EXPECT_EQ(w.Ambient(), (Color{0, 0, 0, 1}));
  w.ctrl->SetElement(true);
  EXPECT_FLOAT_EQ(w.light->intensity(), 0.7f);
  EXPECT_TRUE(w.water->activeSelf());
  // Longer than one 5.4 s flicker cycle, so a flicker left running would have had its turn.
  w.world.Advance(6.0, kDt);
  EXPECT_FLOAT_EQ(w.light->intensity(), 0.7f) << "the flicker stopped with the normal look";
}

TEST(SceneElementCtrlLook, TheSecretLookFlashesTwiceEvery5Point4SecondsOfRealTime) {
  LookWorld w;
  // With the scale at 0, scaled time stands still, so the flashes can only come from unscaled
  // time, which is also what the test measures.
  engine::Time::setTimeScale(0.0f);  // a paused battle still flickers
  w.ctrl->SetSecretElement();
  const double t0 = w.world.time().unscaledTime;
  std::vector<double> flashes;
  bool lit = false;
  float darkest = 1.0f;
  // 352 frames make 11 s: room for the flashes near 5.1, 5.3, 10.5 and 10.7 s and for no others.
  for (int f = 0; f < 11 * 32; ++f) {
    w.world.Step(kDt);
    const double t = w.world.time().unscaledTime - t0;
    const bool now = w.light->intensity() > 0.5f;
    // Counts only the change from dark to lit, so a flash that lasts several frames is one entry.
    if (now && !lit) flashes.push_back(t);
    lit = now;
    // Holds the smallest value of 1 minus the intensity. It stays at 1 only if the light was at 0
    // in every frame of the first 5 s; a flash at 0.7 would pull it down to 0.3.
    if (t < 5.0) darkest = std::min(darkest, 1.0f - w.light->intensity());
  }
  EXPECT_FLOAT_EQ(darkest, 1.0f) << "dark for the first 5 s";
  ASSERT_EQ(flashes.size(), 4u);
  // The tolerance is a little more than one frame of about 0.031 s, as a flash is only noticed at
  // the end of a step.
  EXPECT_NEAR(flashes[0], 5.1, 0.05);
  EXPECT_NEAR(flashes[1], 5.3, 0.05);
  EXPECT_NEAR(flashes[2] - flashes[0], 5.4, 0.05);
  EXPECT_NEAR(flashes[3] - flashes[1], 5.4, 0.05);
  w.ctrl->RevertElement();
  w.world.Advance(6.0, kDt);
  EXPECT_FLOAT_EQ(w.light->intensity(), 0.7f);
}

// The tests compare materials by pointer, so the name is just a label.
std::shared_ptr<Material> Mat(const char* name) { return std::make_shared<Material>(name); }

TEST(MapElementCtrlMaterials, GroupsWearTheMaterialOfTheDifficultyAndShortGroupsAreSkipped) {
  engine::World world;
  GameObject* root = world.CreateObject("Piece");
  auto* ctrl = root->AddComponent<MapElementCtrl>();
  // Adds a child object with one renderer under the given parent, a plain mesh unless told
  // otherwise.
  auto renderer = [&](const char* name, GameObject* parent, engine::RendererKind kind = engine::RendererKind::Mesh) {
    GameObject* go = world.CreateObject(name, &parent->transform());
    return go->AddComponent<engine::Renderer>(kind);
  };
  GameObject* groupA = world.CreateObject("GroupA", &root->transform());
  auto* meshA = renderer("MeshA", groupA);
  auto* skinA = renderer("SkinA", groupA, engine::RendererKind::SkinnedMesh);
  auto* lineA = renderer("LineA", groupA, engine::RendererKind::Line);
  auto* hiddenA = renderer("HiddenA", groupA);
  hiddenA->gameObject()->SetActive(false);
  GameObject* groupB = world.CreateObject("GroupB", &root->transform());
  auto* meshB = renderer("MeshB", groupB);
  auto* listed = renderer("Listed", root);
  auto* listedShort = renderer("ListedShort", root);

  auto a1 = Mat("a1"), a2 = Mat("a2"), b1 = Mat("b1"), c1 = Mat("c1"), c2 = Mat("c2"), d1 = Mat("d1");
  // Group B has a single material, and the last entry has no transform at all; neither may stop
  // the other groups from being dressed.
  ctrl->elementList = {{&groupA->transform(), {a1, a2}}, {&groupB->transform(), {b1}}, {nullptr, {a1, a2}}};
  // The second list also holds a null renderer, which has to be passed over.
  ctrl->elementOtherList = {{{listed}, {c1, c2}}, {{listedShort, nullptr}, {d1}}};

  // Difficulty counts from 1, so 1 takes the first material of each list and 2 the second.
  ctrl->ElementMaterialChange(1);
  EXPECT_EQ(meshA->sharedMaterial(), a1);
  EXPECT_EQ(meshB->sharedMaterial(), b1);
  EXPECT_EQ(listed->sharedMaterial(), c1);
  EXPECT_EQ(listedShort->sharedMaterial(), d1);

  ctrl->ElementMaterialChange(2);
  EXPECT_EQ(meshA->sharedMaterial(), a2);
  EXPECT_EQ(skinA->sharedMaterial(), a2);
  EXPECT_EQ(hiddenA->sharedMaterial(), a2) << "a hidden model wears the look before it shows";
  EXPECT_NE(lineA->sharedMaterial(), a2) << "only meshes";
  EXPECT_EQ(meshB->sharedMaterial(), b1) << "a group with one material keeps it";
  EXPECT_EQ(listed->sharedMaterial(), c2);
  EXPECT_EQ(listedShort->sharedMaterial(), d1) << "a short renderer list is skipped too";
  EXPECT_EQ(ctrl->currentDifficulty(), 2);

  // 0 and -1 lie below the first difficulty and 3 is beyond the two materials, so everything keeps
  // the look of difficulty 2.
  for (int bad : {0, -1, 3}) {
    ctrl->ElementMaterialChange(bad);
    EXPECT_EQ(meshA->sharedMaterial(), a2) << bad;
    EXPECT_EQ(listed->sharedMaterial(), c2) << bad;
  }
}

TEST(MapElementCtrlMaterials, ACopyPointsAtItsOwnMeshes) {
  engine::World world;
  GameObject* tmpl = world.CreateTemplate("Deco");
  auto* ctrl = tmpl->AddComponent<MapElementCtrl>();
  GameObject* group = world.CreateObject("Group", &tmpl->transform());
  auto* mesh = group->AddComponent<engine::Renderer>();
  auto m1 = Mat("m1");
  // Both lists point at the template's own child, so the copy works only if Instantiate redirects
  // these references to the copy's child.
  ctrl->elementList = {{&group->transform(), {m1}}};
  ctrl->elementOtherList = {{{mesh}, {m1}}};

  GameObject* copy = world.Instantiate(*tmpl);
  copy->GetComponent<MapElementCtrl>()->ElementMaterialChange(1);
  EXPECT_EQ(copy->FindChild("Group")->GetComponent<engine::Renderer>()->sharedMaterial(), m1);
  EXPECT_NE(mesh->sharedMaterial(), m1) << "the template is untouched";
}

}  // namespace
}  // namespace game::test
