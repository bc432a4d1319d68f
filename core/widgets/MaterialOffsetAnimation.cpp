/*
 * Settles on a material when enabled, then moves its texture offset by speed times frame time in
 * each update.
 */
#include "core/widgets/MaterialOffsetAnimation.h"

#include "engine/GameObject.h"
#include "engine/MaterialLibrary.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace game {

void MaterialOffsetAnimation::OnEnable() {
  x = 0.0f;
  y = 0.0f;
  // A material found by an earlier enable is kept, so the search repeats only while there is none.
  if (material) return;
  if (!materialName.empty())
    if (auto* lib = world().TryGet<engine::MaterialLibrary>()) material = lib->Find(materialName);
  // Also reached when a name is given but the library is absent or yields nothing.
  if (!material)
    if (auto* r = GetComponent<engine::Renderer>()) material = r->sharedMaterial();
}

void MaterialOffsetAnimation::Update() {
  const float dt = world().time().deltaTime;
  x += offsetXspeed * dt;
  y += offsetYspeed * dt;
  offset = {x, y};
  if (material) material->SetMainTextureOffset(offset);
}

void MaterialOffsetAnimation::VisitFields(engine::FieldVisitor& v) {
  v.Field("material", materialName);
  v.Field("targetOffsetX", targetOffsetX);
  v.Field("offsetXspeed", offsetXspeed);
  v.Field("offsetYspeed", offsetYspeed);
}

}  // namespace game
