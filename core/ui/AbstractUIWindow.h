#pragma once
// Base of every screen component (window, dialog, tip). A screen is open exactly when its own
// scene object is active: Show activates it, Hide deactivates it.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class AbstractUIWindow : public engine::Component {
 public:
  /// Activate the screen's own object. A pop-out animation still running on it is called off
  /// first, so a screen shown again mid-pop-out stays open.
  virtual void Show();
  /// Deactivate the screen's own object.
  virtual void Hide();
  /// Return the screen's own scene object.
  engine::GameObject* uiObject() const { return gameObject(); }
  /// True while the screen's own object is active.
  bool IsShown() const;
};

}  // namespace game
