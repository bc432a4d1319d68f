#pragma once
// One colour band of an enemy HP bar: the fill takes fillColor at or below percent of full HP.
#include "engine/Math.h"

namespace game {

struct HPMessage {
  engine::Color fillColor = engine::Color::white();
  /// Fraction of full HP (0..1) at or below which the band applies.
  float percent = 1.0f;
};

}  // namespace game
