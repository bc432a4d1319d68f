#pragma once
// Log lines that parts of the shipped game outside the screens' widgets and the tutorial still
// write in ordinary play (pictures missing from the sprite lists, the map controller's hurt
// levels, the overlay's hit-point bar templates, a map debug line). Runs of the whole game that
// check the rest of their log let these through; each entry goes when its fault is mended.
#include "tests/support/LogGuard.h"

namespace game::test {

inline void AllowKnownLogFaults(LogGuard& log) {
  for (const char* line : {"Cannot find Sprite with name", "PowerByHurt: the map controller lists no hurt level",
                           "UIDynamicEffectMgr: a bar template is not set", "boxParentTrans.childCount"})
    log.Allow(line);
}

}  // namespace game::test
