#pragma once
// The trap information tip's parameter: which trap, and where to show the tip.
#include "engine/Math.h"

namespace game {

class TrapInfoClass {
 public:
  /// Make the parameter for a trap shown at an anchored position.
  TrapInfoClass(int trapId, engine::Vector3 trapPos) : trapId(trapId), trapPos(trapPos) {}

  /// The trap id.
  int trapId = 0;
  /// The anchored position the tip is shown at (100 units below the tip's panel).
  engine::Vector3 trapPos;
};

}  // namespace game
