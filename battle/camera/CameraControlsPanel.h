#pragma once
// The battle camera's on-screen controls, in the battle scene beside the camera rig: the turn
// slider and the two hold-to-turn buttons show while the battle window is shown, and the
// developer camera's operation panel while the developer camera is on; both are hidden on
// every other screen.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraControlsPanel : public engine::Behaviour<CameraControlsPanel> {
 public:
  /// The turn controls (scene).
  engine::Ref<engine::GameObject> controlsGo;
  /// The developer camera's operation panel (scene).
  engine::Ref<engine::GameObject> gmPanelGo;

  /// Show the turn controls exactly while the battle window is shown, and the developer panel
  /// while the developer camera is on as well.
  void Refresh();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
};

}  // namespace game
