/*
 * Checks a capture request, draws it into a Picture and writes that as a PNG file. Capture is the
 * gate: it turns away an empty path or a size out of range, so DoCapture builds its picture
 * without checking again.
 */
#include "engine/ScreenCapture.h"

#include <algorithm>

#include "engine/FrameRenderer.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Picture.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

bool ScreenCapture::Capture(const std::string& path, int width, int height, const Camera* camera) {
  if (path.empty() || width < 1 || height < 1 || width > Picture::kMaxSide ||
      height > Picture::kMaxSide) {
    Log::Always("screen capture refused: path \"" + path + "\", size " + std::to_string(width) +
                "x" + std::to_string(height));
    return false;
  }
  return DoCapture(CaptureRequest{path, width, height, camera});
}

// A size below 0 becomes 0, which means that side follows the world's Screen.
DesktopScreenCapture::DesktopScreenCapture(World* world, int width, int height)
    : world_(world),
      width_(std::clamp(width, 0, Picture::kMaxSide)),
      height_(std::clamp(height, 0, Picture::kMaxSide)) {}

int DesktopScreenCapture::screenWidth() const {
  if (width_ > 0) return width_;
  // Capped so that a Screen larger than the biggest picture still passes the size check in
  // Capture.
  return world_ ? std::min(world_->Get<Screen>().width(), Picture::kMaxSide) : 1080;
}

int DesktopScreenCapture::screenHeight() const {
  if (height_ > 0) return height_;
  return world_ ? std::min(world_->Get<Screen>().height(), Picture::kMaxSide) : 1920;
}

bool DesktopScreenCapture::DoCapture(const CaptureRequest& request) {
  Picture picture(request.width, request.height);
  if (world_) {
    FrameRenderer& renderer = world_->Get<FrameRenderer>();
    if (request.camera) renderer.RenderCamera(*request.camera, picture);
    else renderer.Render(picture);
  } else {
    Painter(picture).Clear(Color{0.08f, 0.09f, 0.11f, 1});
  }
  if (!picture.WritePng(request.path)) {
    Log::Always("screen capture could not write " + request.path);
    return false;
  }
  // Reached only after the file was written, so failed captures are not recorded.
  captures_.push_back(request);
  return true;
}

}  // namespace engine
