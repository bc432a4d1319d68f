#pragma once
// Captures the screen into a PNG file, at the screen's own size or at a given size.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One capture as requested.
struct CaptureRequest {
  std::string path;
  int width = 0, height = 0;
  bool operator==(const CaptureRequest&) const = default;
};

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  /// Capture the screen at its own size into a PNG file at path; return true once it is written.
  bool Capture(const std::string& path) { return Capture(path, screenWidth(), screenHeight()); }
  /// Capture width x height pixels into a PNG file at path; false on an empty path, a size
  /// outside 1..8192, or a write error.
  bool Capture(const std::string& path, int width, int height);
  /// Return the screen's width in pixels.
  virtual int screenWidth() const = 0;
  /// Return the screen's height in pixels.
  virtual int screenHeight() const = 0;

 protected:
  /// Write the (checked) capture; return true once the file is complete.
  virtual bool DoCapture(const CaptureRequest& request) = 0;
};

/// The desktop has no rendered picture: a capture is a solid picture of the fill colour, really
/// written as a PNG file (missing folders are created). Records every capture written.
class DesktopScreenCapture final : public ScreenCapture {
 public:
  /// Screen size and fill colour (settings "screen.width", "screen.height" feed the size).
  explicit DesktopScreenCapture(int width = 1280, int height = 720, uint8_t r = 32, uint8_t g = 32,
                                uint8_t b = 32);
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  /// Return every capture written so far, in order.
  const std::vector<CaptureRequest>& captures() const { return captures_; }

 protected:
  bool DoCapture(const CaptureRequest& request) override;

 private:
  int width_, height_;
  uint8_t rgb_[3];
  std::vector<CaptureRequest> captures_;
};

/// Records captures for a test and answers with succeed; writes no file.
class ScriptedScreenCapture final : public ScreenCapture {
 public:
  int screenWidth() const override { return width; }
  int screenHeight() const override { return height; }

  int width = 1280, height = 720;
  bool succeed = true;
  std::vector<CaptureRequest> captures;

 protected:
  bool DoCapture(const CaptureRequest& request) override {
    captures.push_back(request);
    return succeed;
  }
};

}  // namespace engine
