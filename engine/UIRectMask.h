#pragma once
// Clips the elements below it to its rect for hit-testing (a scroll view's viewport): a tap
// outside the mask never reaches the masked children.
#include "engine/Component.h"

namespace engine {

class UIRectMask : public Behaviour<UIRectMask> {
 public:
  /// True when the screen point passes every active mask at or above go.
  static bool PassesMasks(const GameObject& go, Vector2 screen);
};

}  // namespace engine
