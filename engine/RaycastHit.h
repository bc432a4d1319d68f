#pragma once
// What a ray cast found. The pointers are valid for the current frame only: keep a Ref to hold
// on to the collider or its object longer.
#include "engine/Math.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0.0f;
};

}  // namespace engine
