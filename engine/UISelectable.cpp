/*
 * A control accepts input only when its own switch, its active state and its canvas groups all
 * agree.
 */
#include "engine/UISelectable.h"

#include "engine/GameObject.h"
#include "engine/UICanvasGroup.h"

namespace engine {

bool UISelectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && UICanvasGroup::InteractableFor(*gameObject());
}

void UISelectable::VisitFields(FieldVisitor& v) { v.Field("interactable", interactable); }

}  // namespace engine
