/*
 * Aims the object's transform at the main camera's position; without a camera its rotation stays
 * unchanged.
 */
#include "battle/camera/LookAtCam.h"

#include "engine/Camera.h"
#include "engine/World.h"

namespace game {

void LookAtCam::Update() {
  if (const engine::Camera* cam = engine::Camera::Main(world()))
    transform().LookAt(cam->transform().position());
}

}  // namespace game
