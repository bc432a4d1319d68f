#pragma once
// A material group of an element controller given as a list of renderers, with one material per
// level difficulty (entry k for difficulty k + 1).
#include <memory>
#include <vector>

#include "engine/Material.h"
#include "engine/Renderer.h"

namespace game {

struct ElementObjectOther {
  /// The renderers of the group.
  std::vector<engine::Ref<engine::Renderer>> meshList;
  /// The materials by difficulty (entry k for difficulty k + 1).
  std::vector<std::shared_ptr<engine::Material>> elementMats;
};

}  // namespace game
