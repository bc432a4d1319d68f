#pragma once
// Base of the controls a player operates (button, slider): the interactable switch, combined
// with the canvas groups above.
#include "engine/Component.h"

namespace engine {

class UISelectable : public Component {
 public:
  bool interactable = true;

  /// True when active, enabled, interactable and not locked by a canvas group.
  bool IsInteractable() const;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
