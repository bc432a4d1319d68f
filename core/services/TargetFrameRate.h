#pragma once
// The frame rate the game asks the frame driver for (a world subsystem). The frame-rate
// component sets it when it is created; the program's main loop reads it.
namespace game {

class TargetFrameRate {
 public:
  /// Return the asked frame rate; 0 or less means "as fast as the platform goes".
  int value() const { return value_; }
  /// Ask for a frame rate.
  void Set(int framesPerSecond) { value_ = framesPerSecond; }
  /// Return the seconds of one frame at the asked rate, or 0 when no rate was asked.
  double FrameStep() const { return value_ > 0 ? 1.0 / value_ : 0.0; }

 private:
  int value_ = -1;
};

}  // namespace game
