/*
 * Derives the visibility of both control groups afresh each frame from the window manager and the
 * camera hub, so no other code has to announce a change.
 */
#include "battle/camera/CameraControlsPanel.h"

#include "battle/camera/InputTouch.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  // Comparing first keeps the per-frame refresh from calling SetActive when nothing changed.
  if (engine::GameObject* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void CameraControlsPanel::Refresh() {
  const UIMgr* ui = UIMgr::Instance(world());
  const bool battle = ui && ui->GetNewUIWindow(UIWindowID::Playing);
  const InputTouch* touch = InputTouch::Instance(world());
  Show(controlsGo, battle);
  Show(gmPanelGo, battle && touch && touch->IsOpenGMCamera());
}

void CameraControlsPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("controlsGo", controlsGo);
  v.Field("gmPanelGo", gmPanelGo);
}

}  // namespace game
