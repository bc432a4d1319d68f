#pragma once
// The dimming background behind the trap pool: a pointer down on it is handed to the pool with
// its screen position (button sound and tap effect).
#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace game {

class TrapPoolSelectCtrl;

class UIPoolBgTouch : public engine::Behaviour<UIPoolBgTouch>, public engine::IPointerDownHandler {
 public:
  /// The pool that gets the pointer downs.
  engine::Ref<TrapPoolSelectCtrl> pool;

  void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace game
