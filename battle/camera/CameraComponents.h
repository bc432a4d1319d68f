#pragma once
// Registers the battle camera's component types by name for templates and scenes.
namespace game {

/// Register RotateTouch, OnButtonPressed, CameraBehavior, CameraControl and LookAtCam
/// (InputTouch is registered with the map components).
void RegisterCameraComponents();

}  // namespace game
