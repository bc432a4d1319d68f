/*
 * Saves pictures through the platform's screen capture, either on a key press or by a direct call.
 * The key press and CaptureScreenshot share one counter, so a direct call between two presses
 * leaves a gap in the numbered names. CaptureCamera uses one fixed file name and leaves the
 * counter alone.
 */
#include "core/services/Screenshot.h"

#include <cmath>

#include "core/services/Debugger.h"
#include "engine/KeyInput.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Picture.h"
#include "engine/World.h"

namespace game {

void Screenshot::Update() {
  // Without a key input subsystem in the world the shortcut does nothing.
  auto* keys = world().TryGet<engine::KeyInput>();
  if (!keys || !(keys->GetKeyDown("C") || keys->GetKeyDown("c"))) return;
  engine::Log::Error("CaptureScreenshot");
  std::string file = world().paths().persistentData + "/ScreenShot/ScreenShot" +
                     std::to_string(index_) + ".png";
  // Stored before the capture, so it names the requested file even when writing fails.
  mPath1_ = file;
  if (!world().Get<engine::Platform>().screenCapture().Capture(file))
    Debugger::LogError("Screenshot: could not write " + file);
  ++index_;
}

bool Screenshot::CaptureScreenshot(const std::string& fileName) {
  bool ok = world().Get<engine::Platform>().screenCapture().Capture(fileName);
  if (!ok) Debugger::LogError("Screenshot: could not write " + fileName);
  ++index_;
  return ok;
}

bool Screenshot::CaptureCamera(const engine::Camera* camera, engine::Rect rect) {
  // The size comes from the caller: check it before it becomes an int.
  auto side = [](float v) {
    // A side of 0.5 would be cast to 0, and a float beyond the range of int has no defined
    // conversion. A fraction that passes is cut off by the cast below.
    return std::isfinite(v) && v >= 1.0f && v <= static_cast<float>(engine::Picture::kMaxSide);
  };
  if (!camera || !side(rect.width) || !side(rect.height)) {
    Debugger::LogError("Screenshot.CaptureCamera: no camera or a bad size");
    return false;
  }
  std::string file = world().paths().persistentData + "/Screenshot.png";
  bool ok = world().Get<engine::Platform>().screenCapture().Capture(
      file, static_cast<int>(rect.width), static_cast<int>(rect.height), camera);
  if (ok) engine::Log::Debug("截屏了一张照片: " + file);
  else Debugger::LogError("Screenshot: could not write " + file);
  return ok;
}

}  // namespace game
