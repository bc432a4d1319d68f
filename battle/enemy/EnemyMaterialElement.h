#pragma once
// The normal material of an enemy template in one chapter.
#include <memory>

#include "engine/Material.h"

namespace game {

struct EnemyMaterialElement {
  int chapterId = 0;
  std::shared_ptr<engine::Material> mat;
};

}  // namespace game
