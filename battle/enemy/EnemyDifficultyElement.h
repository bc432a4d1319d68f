#pragma once
// One model variant of an enemy template: the model shown for one difficulty and its parts.
#include "engine/Object.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace game {

struct EnemyDifficultyElement {
  int difficultyId = 0;
  engine::Ref<engine::GameObject> mode;
  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::GameObject> normalFaceMode;
  engine::Ref<engine::GameObject> otherFaceMode;
};

}  // namespace game
