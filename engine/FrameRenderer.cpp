/*
 * Paints the registered world passes through cameras into a caller's picture. Both drawing entry
 * points clear it, set a view that scales screen pixels to picture pixels, and run the passes in
 * the order they were added. Only the full frame clips to each camera's rectangle and puts the UI
 * on top.
 */
#include "engine/FrameRenderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Painter.h"
#include "engine/Picture.h"
#include "engine/Screen.h"
#include "engine/UIRenderer.h"
#include "engine/World.h"

namespace engine {
namespace {

constexpr Color kBackground{0.08f, 0.09f, 0.11f, 1};

Quad RectQuad(const Rect& r) {
  return {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
          Vector2{r.xMax(), r.yMin()}};
}

}  // namespace

// An empty pass still uses up an id but is not stored, so removing that id later matches nothing.
int FrameRenderer::AddWorldPass(WorldPass pass) {
  const int id = nextId_++;
  if (pass) passes_.push_back({id, std::move(pass)});
  return id;
}

void FrameRenderer::RemoveWorldPass(int id) {
  std::erase_if(passes_, [id](const Entry& e) { return e.id == id; });
}

void FrameRenderer::RunPasses(Painter& painter, const Camera& camera) {
  // A pass may add or remove passes (a scene switch): walk a copy.
  const std::vector<Entry> passes = passes_;
  for (const Entry& e : passes) e.pass(painter, camera);
}

void FrameRenderer::Render(Picture& picture) {
  Painter painter(picture);
  painter.Clear(kBackground);
  const Screen& screen = world_.Get<Screen>();
  // A picture 540 wide for a screen 1080 wide gives a horizontal scale of 0.5.
  painter.SetView({}, static_cast<float>(picture.width()) / static_cast<float>(screen.width()),
                  static_cast<float>(picture.height()) / static_cast<float>(screen.height()));
  if (!passes_.empty()) {
    std::vector<Camera*> cameras = Camera::AllEnabled(world_);
    // Stable, so cameras of equal depth keep the order AllEnabled gave them; higher depths paint
    // later, over lower ones.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
      painter.PushClip(RectQuad(camera->pixelRect()));
      RunPasses(painter, *camera);
      painter.PopClip();
    }
  }
  UIRenderer::RenderAll(world_, painter);
}

void FrameRenderer::RenderCamera(const Camera& camera, Picture& picture) {
  Painter painter(picture);
  painter.Clear(kBackground);
  const Rect view = camera.pixelRect();
  // The negated tests also catch a NaN size; the picture then keeps just the background and
  // nothing is divided by zero.
  if (!(view.width > 0) || !(view.height > 0)) return;
  painter.SetView(view.min(), static_cast<float>(picture.width()) / view.width,
                  static_cast<float>(picture.height()) / view.height);
  RunPasses(painter, camera);
}

}  // namespace engine
