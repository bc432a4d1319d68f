/*
 * Switches an award panel from its turntable page to its newcomer page and runs a stored callback
 * for the identity-check button.
 */
#include "core/startup/LoadingAwardPanel.h"

namespace game {

void LoadingAwardPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("turntablePanel", turntablePanel);
  v.Field("noviceAwardPanel", noviceAwardPanel);
}

// Pages that are not set are skipped, and an earlier callback is replaced; an empty cb makes the
// button do nothing.
void LoadingAwardPanel::InitData(std::function<void()> cb) {
  if (auto* t = turntablePanel.Get()) t->SetActive(false);
  if (auto* n = noviceAwardPanel.Get()) n->SetActive(true);
  realNameAction = std::move(cb);
}

void LoadingAwardPanel::Btn_OnTurnClick() {
  if (auto* t = turntablePanel.Get()) t->SetActive(false);
  if (auto* n = noviceAwardPanel.Get()) n->SetActive(true);
}

void LoadingAwardPanel::Btn_OnRealNameClick() {
  // Copied first: the callback may replace itself.
  if (auto cb = realNameAction) cb();
}

}  // namespace game
