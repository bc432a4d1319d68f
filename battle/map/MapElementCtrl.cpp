#include "battle/map/MapElementCtrl.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace game {

namespace {

bool IsMesh(const engine::Renderer& r) {
  return r.kind() == engine::RendererKind::Mesh || r.kind() == engine::RendererKind::SkinnedMesh;
}

// The material of difficulty id, or nullptr when the list is too short for it.
std::shared_ptr<engine::Material> MaterialFor(const std::vector<std::shared_ptr<engine::Material>>& mats,
                                              int difficultyId) {
  if (difficultyId < 1 || mats.size() < static_cast<size_t>(difficultyId)) return nullptr;
  return mats[static_cast<size_t>(difficultyId - 1)];
}

}  // namespace

void MapElementCtrl::ElementMaterialChange(int difficultyId) {
  currentDifficulty_ = difficultyId;
  for (const ElementObject& e : elementList) {
    engine::Transform* root = e.parentTrans.Get();
    auto mat = MaterialFor(e.elementMats, difficultyId);
    if (!root || !mat) continue;
    // Hidden models count too: a ground piece shows one of its alternatives only later, and it
    // must already wear the level's look then.
    for (engine::Renderer* r : root->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
      if (IsMesh(*r)) r->SetSharedMaterial(mat);
  }
  for (const ElementObjectOther& e : elementOtherList) {
    auto mat = MaterialFor(e.elementMats, difficultyId);
    if (!mat) continue;
    for (const auto& ref : e.meshList)
      if (engine::Renderer* r = ref.Get()) r->SetSharedMaterial(mat);
  }
}

void MapElementCtrl::VisitFields(engine::FieldVisitor& v) {
  // The groups point into the object's own tree; copies must point into theirs.
  for (size_t i = 0; i < elementList.size(); ++i)
    v.Field("elementList." + std::to_string(i) + ".parentTrans", elementList[i].parentTrans);
  for (size_t i = 0; i < elementOtherList.size(); ++i)
    v.Field("elementOtherList." + std::to_string(i) + ".meshList", elementOtherList[i].meshList);
}

}  // namespace game
