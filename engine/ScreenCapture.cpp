#include "engine/ScreenCapture.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/PngWriter.h"

namespace engine {

bool ScreenCapture::Capture(const std::string& path, int width, int height) {
  if (path.empty() || !PngWriter::ValidSize(width, height)) {
    Log::Always("screen capture refused: path \"" + path + "\", size " + std::to_string(width) +
                "x" + std::to_string(height));
    return false;
  }
  return DoCapture(CaptureRequest{path, width, height});
}

DesktopScreenCapture::DesktopScreenCapture(int width, int height, uint8_t r, uint8_t g, uint8_t b)
    : width_(std::clamp(width, 1, PngWriter::kMaxSide)),
      height_(std::clamp(height, 1, PngWriter::kMaxSide)),
      rgb_{r, g, b} {}

bool DesktopScreenCapture::DoCapture(const CaptureRequest& request) {
  bool ok = PngWriter::WriteFile(request.path, request.width, request.height,
                                 [this, &request](int, uint8_t* row) {
                                   for (int x = 0; x < request.width; ++x)
                                     std::copy(rgb_, rgb_ + 3, row + 3 * x);
                                 });
  if (!ok) {
    Log::Always("screen capture could not write " + request.path);
    return false;
  }
  captures_.push_back(request);
  return true;
}

}  // namespace engine
