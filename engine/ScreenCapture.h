#pragma once
// Captures the screen (or what one camera sees) into a PNG file, at the screen's own size or at
// a given size.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;
class World;

/// One capture as requested.
struct CaptureRequest {
  std::string path;
  int width = 0, height = 0;
  const Camera* camera = nullptr;  // set: only this camera's view, filling the picture
  bool operator==(const CaptureRequest&) const = default;
};

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  /// Capture the screen at its own size into a PNG file at path; return true once it is written.
  bool Capture(const std::string& path) { return Capture(path, screenWidth(), screenHeight()); }
  /// Capture width x height pixels into a PNG file at path (the whole frame, or camera's view
  /// when a camera is given); false on an empty path, a size outside 1..8192, or a write error.
  bool Capture(const std::string& path, int width, int height, const Camera* camera = nullptr);
  /// Return the screen's width in pixels.
  virtual int screenWidth() const = 0;
  /// Return the screen's height in pixels.
  virtual int screenHeight() const = 0;

 protected:
  /// Write the (checked) capture; return true once the file is complete.
  virtual bool DoCapture(const CaptureRequest& request) = 0;
};

/// The desktop draws the world's frame (FrameRenderer) into a picture of the requested size and
/// writes it as a PNG file (missing folders are created). Records every capture written.
class DesktopScreenCapture final : public ScreenCapture {
 public:
  /// Capture world's frames. The screen size is the world's Screen, unless width or height
  /// (settings "screen.width", "screen.height") are given above 0. Without a world a capture is
  /// the empty background.
  explicit DesktopScreenCapture(World* world = nullptr, int width = 0, int height = 0);
  int screenWidth() const override;
  int screenHeight() const override;
  /// Return every capture written so far, in order.
  const std::vector<CaptureRequest>& captures() const { return captures_; }

 protected:
  bool DoCapture(const CaptureRequest& request) override;

 private:
  World* world_;
  int width_, height_;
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
