#pragma once
// Developer aid: pressing the C key saves the screen as
// <persistent data>/ScreenShot/ScreenShot<index>.png, numbering the pictures from 0.
#include <string>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {
class Camera;
}

namespace game {

class Screenshot : public engine::Behaviour<Screenshot> {
 public:
  /// Return the file name of the last capture asked by the key.
  const std::string& mPath1() const { return mPath1_; }
  /// Return the number of the next picture.
  int index() const { return index_; }

  /// Capture the screen at its own size into fileName and count the picture; true once written.
  bool CaptureScreenshot(const std::string& fileName);
  /// Capture camera's view, drawn at rect's size, into <persistent data>/Screenshot.png; true
  /// once written.
  bool CaptureCamera(const engine::Camera* camera, engine::Rect rect);

 protected:
  void Update() override;

 private:
  std::string mPath1_;
  int index_ = 0;
};

}  // namespace game
