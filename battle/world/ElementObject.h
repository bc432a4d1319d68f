#pragma once
// One material group of an element controller: every mesh at or below a root, with one material
// per level difficulty (entry k for difficulty k + 1).
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Material.h"

namespace game {

struct ElementObject {
  /// The root of the group of meshes.
  engine::Ref<engine::Transform> parentTrans;
  /// The materials by difficulty (entry k for difficulty k + 1).
  std::vector<std::shared_ptr<engine::Material>> elementMats;
};

}  // namespace game
