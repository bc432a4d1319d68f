#pragma once
// Draw order and hit-testing of every UI element in a world. Root canvases draw in sorting
// order (equal orders in creation order); nested canvases with overrideSorting draw in their own
// order; inside one order elements draw depth first in sibling order, so a later sibling is on
// top of an earlier one and a child on top of its parent. A tap hits the topmost raycast target
// under it, whether or not that element reacts: a full-screen blocker swallows taps.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Canvas;
class GameObject;
class UIGraphic;
class World;

class UIRaycaster {
 public:
  /// Return the drawn root canvases (active, enabled), bottom first.
  static std::vector<Canvas*> RootCanvases(World& world);
  /// Return every active, enabled element in draw order, bottom first.
  static std::vector<UIGraphic*> DrawOrder(World& world);
  /// Return the topmost element hit at the screen point, or nullptr.
  static UIGraphic* Raycast(World& world, Vector2 screen);
  /// Return every element hit at the screen point, topmost first.
  static std::vector<UIGraphic*> RaycastAll(World& world, Vector2 screen);
};

}  // namespace engine
