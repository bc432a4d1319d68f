#pragma once
// Log lines that parts of the shipped game are known to write in ordinary play. Runs of the whole
// game that check the rest of their log let these through; each entry goes when its fault is
// mended, so the list is empty while ordinary play is clean.
#include "tests/support/LogGuard.h"

namespace game::test {

inline void AllowKnownLogFaults(LogGuard& log) {
  // None today: the shipped game's ordinary play writes no error or warning line.
  (void)log;
}

}  // namespace game::test
