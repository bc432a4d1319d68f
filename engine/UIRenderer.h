#pragma once
// Draws the UI tree exactly as hit-testing sees it: root canvases in sorting order (overrides
// included), rects by their world corners, masks clip, canvas groups fade, inactive is hidden.
namespace engine {

class World;
class Painter;
class Canvas;

class UIRenderer {
 public:
  /// Draw every active root canvas of world, in sorting order.
  static void RenderAll(World& world, Painter& painter);
};

}  // namespace engine
