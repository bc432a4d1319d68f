#pragma once
// A button: raises onClick when tapped while interactable.
#include "engine/Event.h"
#include "engine/UIEvents.h"
#include "engine/UISelectable.h"

namespace engine {

class UIButton : public Behaviour<UIButton, UISelectable>, public IPointerClickHandler {
 public:
  UIButton() = default;
  /// A copy (Instantiate) starts with no listeners: they belong to the original's owners.
  UIButton(const UIButton& o) : Behaviour(o) {}

  Event<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
