#include "core/ui/AbstractUIWindow.h"

#include "core/ui/DlgAction.h"
#include "engine/GameObject.h"

namespace game {

void AbstractUIWindow::Show() {
  engine::GameObject* go = gameObject();
  if (!go) return;
  // An already active dialog gets no enable call, so its pending pop-out must be stopped here.
  for (DlgAction* a : go->GetComponents<DlgAction>()) a->CancelPopOut();
  go->SetActive(true);
}

void AbstractUIWindow::Hide() {
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

bool AbstractUIWindow::IsShown() const { return gameObject() && gameObject()->activeSelf(); }

}  // namespace game
