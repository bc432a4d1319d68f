#pragma once
// Marker on a loose piece that broke off an enemy model; it has no data and no behaviour.
#include "engine/Component.h"

namespace game {

class BrokenPart : public engine::Behaviour<BrokenPart> {};

}  // namespace game
