#pragma once
// The waits of one tutorial step's overlay.
#include "battle_ui/NoviceGuideMgr.h"

namespace game {

struct CodeWordClass {
  /// The step these waits belong to.
  GuideStepEnum guideEnum = GuideStepEnum::Empty;
  /// Seconds (game time) from opening to showing the step's content.
  float waitTime_1 = 0.5f;
  /// Seconds (real time) from showing the content until background taps are accepted.
  float waitTime_2 = 1.0f;
  /// Seconds (real time) from the end of the typing to the pointer.
  float waitTime_3 = 0.5f;
};

}  // namespace game
