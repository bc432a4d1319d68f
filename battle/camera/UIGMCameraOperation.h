#pragma once
// The developer camera's operation panel: its controls show when the panel is enabled, and its
// toggle button hides and shows them; hiding them gives the battle its normal time scale back.
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

namespace game {

class UIGMCameraOperation : public engine::Behaviour<UIGMCameraOperation> {
 public:
  /// The panel's controls (scene).
  engine::Ref<engine::GameObject> operationGo;
  /// The toggle button (scene); the one on this object when not set.
  engine::Ref<engine::UIButton> toggleBtn;

  /// Toggle the controls; when this hides them the battle runs at its normal time scale again.
  void Btn_OnControlOperationInterfaceClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
