#pragma once
// Replacement ground pieces of one chapter, for the map change (by index).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

struct GroundPrefabC {
  int chapterId = 0;
  /// Piece templates, by replacement index.
  std::vector<engine::Ref<engine::GameObject>> unitList;
};

}  // namespace game
