#pragma once
// Fades and locks a UI subtree at once: the alpha multiplies into every element below, and
// interactable / blocksRaycasts switch off input for the whole subtree. Nested groups combine
// unless one ignores its parent groups.
#include "engine/Component.h"

namespace engine {

class UICanvasGroup : public Behaviour<UICanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Return the combined alpha of the groups at and above go (1 without groups).
  static float AlphaFor(const GameObject& go);
  /// True unless a group at or above go turns interaction off.
  static bool InteractableFor(const GameObject& go);
  /// True unless a group at or above go stops raycasts.
  static bool BlocksRaycastsFor(const GameObject& go);

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
