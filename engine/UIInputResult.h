#pragma once
// What became of one scripted gesture (tap, drag, hold) once the event system has played it:
// what was hit, who reacted, and a one-line account when it did not do what was asked.
// Done once the gesture's last frame has been processed; a routine can co_await it.
#include <string>

#include "engine/Routine.h"

namespace engine {

class UIInputResult : public AsyncOperation {
 public:
  bool IsDone() const override { return done; }

  bool done = false;
  std::string gesture;     // "tap", "drag", "hold" or "pointer"
  std::string target;      // path asked for (empty for a screen point)
  std::string hit;         // path of the object hit when the pointer went down
  std::string pressed;     // path of the object that took the press
  std::string clicked;     // path of the object that got the click
  std::string dragged;     // path of the object that was dragged
  std::string released;    // path of the object under the pointer when it lifted
  bool reachedTarget = false;  // the pointer went down on the target or inside it
  bool disabled = false;       // the receiver is a control that is not interactable
  std::string problem;         // empty when the gesture did what was asked

  /// True when the gesture was played and did what was asked.
  bool ok() const { return done && problem.empty(); }
};

}  // namespace engine
