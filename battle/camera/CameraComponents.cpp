/*
 * Ties each component class to the text name under which the registry finds it. The registration
 * has to run before a scene or template that uses these names is loaded.
 */
#include "battle/camera/CameraComponents.h"

#include "battle/camera/CameraBehavior.h"
#include "battle/camera/CameraControl.h"
#include "battle/camera/CameraControlsPanel.h"
#include "battle/camera/LookAtCam.h"
#include "battle/camera/OnButtonPressed.h"
#include "battle/camera/RotateTouch.h"
#include "battle/camera/UIGMCameraOperation.h"
#include "battle/camera/UIGMOperationPress.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterCameraComponents() {
  using engine::ComponentRegistry;
  // The string is the key that stored data refers to, so renaming a class must leave its string
  // unchanged unless that data changes too.
  ComponentRegistry::Register<CameraBehavior>("CameraBehavior");
  ComponentRegistry::Register<CameraControl>("CameraControl");
  ComponentRegistry::Register<LookAtCam>("LookAtCam");
  ComponentRegistry::Register<OnButtonPressed>("OnButtonPressed");
  ComponentRegistry::Register<RotateTouch>("RotateTouch");
  ComponentRegistry::Register<CameraControlsPanel>("CameraControlsPanel");
  ComponentRegistry::Register<UIGMCameraOperation>("UIGMCameraOperation");
  ComponentRegistry::Register<UIGMOperationPress>("UIGMOperationPress");
}

}  // namespace game
