/*
 * Marks the click as used before raising onClick; while not interactable it leaves the event
 * unused.
 */
#include "engine/UIButton.h"

namespace engine {

void UIButton::OnPointerClick(PointerEventData& e) {
  if (!IsInteractable()) return;
  e.Use();
  onClick.Raise();
}

}  // namespace engine
