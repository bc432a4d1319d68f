#pragma once
// A trap's static shape: where it stands, which way it faces and how many cells it covers.
// Set in the trap's template; the trap itself changes only the facing.
#include "core/config/TrapInfo.h"

namespace game {

/// How a trap hurts (set in templates; nothing reads it).
enum class HurtType { Once = 1, Continue = 2 };

struct TrapStruct {
  TrapType type = TrapType::Ground_1;
  DirectionType direction = DirectionType::Forward;
  /// 1: its own cell; 2: also the next cell it faces; 3: also both neighbours on its axis.
  int range = 1;
  HurtType hurtType = HurtType::Once;
};

}  // namespace game
