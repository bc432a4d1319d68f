/*
 * Tests the rendering components as plain data holders, without drawing anything: material
 * parameters, the sharing and copying of materials between renderers, line points, and lights with
 * the scene's ambient colour. The central rule is that a renderer's shared material is one object
 * seen by several renderers, while asking for its own material makes a copy once and keeps it.
 * Objects live in a World created by each test, and a service fetched from that World is the same
 * one on the next fetch.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/MaterialLibrary.h"
#include "engine/MediaComponents.h"
#include "engine/RenderSettings.h"
#include "engine/Renderer.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

using namespace engine;

TEST(Material, ParametersByNameWithZeroDefaults) {
  Material m("Furnace", "Custom/Fire");
  EXPECT_FALSE(m.HasProperty("_Self_POW"));
  // Reading an unset float gives zero and does not throw, so callers may read before they set.
  EXPECT_FLOAT_EQ(m.GetFloat("_Self_POW"), 0.0f);
  m.SetFloat("_Self_POW", 1.5f);
  m.SetVector("_Center", Vector2{0.5f, 0.25f});
  m.SetColor(Color::red());
  m.SetTexture("_MainTex", "belt");
  m.SetMainTextureOffset({0.1f, 0.2f});
  EXPECT_TRUE(m.HasProperty("_Self_POW"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Self_POW"), 1.5f);
  // A two-part vector is stored with z = 0, so it reads back as a Vector3.
  EXPECT_EQ(m.GetVector("_Center"), (Vector3{0.5f, 0.25f, 0.0f}));
  EXPECT_EQ(m.color(), Color::red());
  // An unset colour reads as white rather than zero, unlike an unset float.
  EXPECT_EQ(m.GetColor("_Unset"), Color::white());
  EXPECT_EQ(m.GetTexture("_MainTex"), "belt");
  EXPECT_EQ(m.GetTexture("_Other"), "");
  EXPECT_EQ(m.mainTextureOffset(), (Vector2{0.1f, 0.2f}));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2::one());
  EXPECT_EQ(m.renderQueue(), 2000);
}

TEST(Renderer, MaterialGivesAnOwnCopyWhileSharedMaterialIsShared) {
  World w;
  auto shared = w.Get<MaterialLibrary>().Create("Ground");
  auto* a = w.CreateObject("A")->AddComponent<Renderer>();
  auto* b = w.CreateObject("B")->AddComponent<Renderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  shared->SetFloat("_Glow", 1.0f);  // an edit of the shared one shows on both
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Glow"), 1.0f);

  // This call is what makes the copy. From here on a no longer follows edits of the shared
  // material, and its sharedMaterial also returns the copy.
  auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Ground (Instance)");
  EXPECT_EQ(a->material(), own);  // copied once, then kept
  own->SetFloat("_Glow", 5.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 1.0f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Glow"), 1.0f);
  EXPECT_EQ(a->sharedMaterial(), own);

  auto mine = std::make_shared<Material>(*shared);  // e.g. a trap's own copy
  b->SetMaterial(mine);
  EXPECT_EQ(b->material(), mine);  // an assigned own material is not copied again
  // Setting a shared material again clears the "own" state, so the next call of material() has to
  // copy once more.
  b->SetSharedMaterial(shared);
  EXPECT_NE(b->material(), shared);

  auto* bare = w.CreateObject("C")->AddComponent<Renderer>();
  ASSERT_NE(bare->material(), nullptr);  // no material at all still gives one to edit
}

TEST(Renderer, DataNamesALibraryMaterialAndCopiesShareUntilTheyAskForTheirOwn) {
  // The component types have to be registered before the JSON below can name "Renderer".
  RegisterMediaComponents();
  World w;
  auto ghost = w.Get<MaterialLibrary>().Create("Ghost");
  std::string err;
  GameObject* tmpl = TemplateLoader::LoadText(w, R"({"name": "Enemy", "components": [
      {"type": "Renderer", "material": "Ghost", "kind": 1}]})", &err);
  ASSERT_NE(tmpl, nullptr) << err;
  auto* r1 = w.Instantiate(*tmpl)->GetComponent<Renderer>();
  auto* r2 = w.Instantiate(*tmpl)->GetComponent<Renderer>();
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->kind(), RendererKind::SkinnedMesh);
  EXPECT_EQ(r1->sharedMaterial(), ghost);
  // Takes r1's copy before r1's object is cloned, so the clone starts from that copy and not from
  // the library's "Ghost".
  auto own = r1->material();
  GameObject* copy = w.Instantiate(*r1->gameObject());
  auto* r3 = copy->GetComponent<Renderer>();
  EXPECT_EQ(r3->sharedMaterial(), own);  // shares the original's material...
  EXPECT_NE(r3->material(), own);        // ...until it takes its own
  // r2 never asked for its own material, so it still uses the library's one after both copies were
  // made.
  EXPECT_EQ(r2->sharedMaterial(), ghost);
}

TEST(Renderer, VisibleWhenEnabledOnAnActiveObject) {
  World w;
  GameObject* go = w.CreateObject("Mesh");
  auto* r = go->AddComponent<Renderer>();
  EXPECT_TRUE(r->isVisible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
  r->SetEnabled(true);
  // The component is enabled again first, so that only the inactive object can hide it.
  go->SetActive(false);
  EXPECT_FALSE(r->isVisible());
}

TEST(LineRenderer, PointsAreSetWithinTheCountOnly) {
  World w;
  auto* line = w.CreateObject("Chain")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->kind(), RendererKind::Line);
  line->SetPositionCount(3);
  EXPECT_TRUE(line->SetPosition(2, {1, 2, 3}));
  struct Case {
    int index;
    bool ok;
  };
  // With three points the valid indices are 0 to 2, so 3 is the first one too high. The huge index
  // must be refused without growing the list.
  for (Case c : {Case{-1, false}, Case{0, true}, Case{3, false}, Case{1 << 30, false}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(line->SetPosition(c.index, {9, 9, 9}), c.ok);
  }
  EXPECT_EQ(line->GetPosition(2), (Vector3{1, 2, 3}));
  // Reading past the end gives the zero vector.
  EXPECT_EQ(line->GetPosition(7), Vector3{});
  line->SetPositionCount(-5);
  EXPECT_EQ(line->positionCount(), 0);
  line->SetPositionCount(std::numeric_limits<int>::max());
  // The count is clamped at both ends: -5 became 0 above, and the largest int becomes
  // kMaxPositions.
  EXPECT_EQ(line->positionCount(), LineRenderer::kMaxPositions);
  line->SetWidths(-1.0f, 0.5f);
  EXPECT_FLOAT_EQ(line->startWidth(), 0.0f);
  EXPECT_FLOAT_EQ(line->endWidth(), 0.5f);
}

TEST(Light, SettingsAreClampedToSaneValues) {
  World w;
  auto* light = w.CreateObject("Sun")->AddComponent<Light>();
  EXPECT_FLOAT_EQ(light->intensity(), 1.0f);
  light->SetIntensity(0.7f);
  light->SetColor(Color::yellow());
  EXPECT_FLOAT_EQ(light->intensity(), 0.7f);
  EXPECT_EQ(light->color(), Color::yellow());
  light->SetIntensity(-3.0f);
  light->SetRange(std::numeric_limits<float>::quiet_NaN());
  light->SetSpotAngle(500.0f);
  EXPECT_FLOAT_EQ(light->intensity(), 0.0f);
  // NaN fails every ordinary comparison, so a clamp has to be written with it in mind to end at 0
  // here.
  EXPECT_FLOAT_EQ(light->range(), 0.0f);
  EXPECT_FLOAT_EQ(light->spotAngle(), 179.0f);
  auto& rs = w.Get<RenderSettings>();
  rs.SetAmbientSkyColor(Color::black());
  EXPECT_EQ(w.Get<RenderSettings>().ambientSkyColor(), Color::black());
}
