#pragma once
// Draws a whole frame into a Picture: each enabled camera's world passes in depth order, then
// every root canvas in sorting order. A world subsystem: world.Get<FrameRenderer>(). Nothing is
// allocated until a frame is asked for.
#include <functional>
#include <vector>

namespace engine {

class World;
class Camera;
class Painter;
class Picture;

class FrameRenderer {
 public:
  /// Draws what a camera sees (in screen pixels, through camera.WorldToScreenPoint).
  using WorldPass = std::function<void(Painter&, const Camera&)>;

  explicit FrameRenderer(World& world) : world_(world) {}

  /// Register a world pass; returns its id for RemoveWorldPass.
  int AddWorldPass(WorldPass pass);
  void RemoveWorldPass(int id);

  /// Clear, draw every enabled camera's world passes (by depth), then the UI. When the
  /// picture's size differs from the screen's, the frame is scaled to fit it.
  void Render(Picture& picture);
  /// Draw only camera's world passes (a camera's own picture), scaled to the picture.
  void RenderCamera(const Camera& camera, Picture& picture);

 private:
  void RunPasses(Painter& painter, const Camera& camera);

  struct Entry {
    int id;
    WorldPass pass;
  };
  World& world_;
  std::vector<Entry> passes_;
  int nextId_ = 1;
};

}  // namespace engine
