/*
 * Shows and hides the developer camera's controls through one button, bound in Awake. Enabling the
 * panel brings the controls back even if they were hidden before.
 */
#include "battle/camera/UIGMCameraOperation.h"

#include "battle/SceneControl.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace game {

void UIGMCameraOperation::Awake() {
  if (!toggleBtn) toggleBtn = GetComponent<engine::UIButton>();
  // Bound once: the button's listeners are this panel's for as long as both live.
  if (engine::UIButton* btn = toggleBtn.Get()) btn->onClick.Add(this, [this] { Btn_OnControlOperationInterfaceClick(); });
}

void UIGMCameraOperation::OnEnable() {
  if (engine::GameObject* controls = operationGo.Get()) controls->SetActive(true);
}

void UIGMCameraOperation::Btn_OnControlOperationInterfaceClick() {
  engine::GameObject* controls = operationGo.Get();
  if (!controls) return;
  // The new state is read from the object itself, so the toggle stays right when other code has
  // shown or hidden the controls.
  const bool show = !controls->activeSelf();
  controls->SetActive(show);
  // Showing the controls leaves the time scale as it is.
  if (!show)
    if (SceneControl* sc = SceneControl::Instance(world())) sc->ChangeTimeScale();
}

void UIGMCameraOperation::VisitFields(engine::FieldVisitor& v) {
  v.Field("operationGo", operationGo);
  v.Field("toggleBtn", toggleBtn);
}

}  // namespace game
