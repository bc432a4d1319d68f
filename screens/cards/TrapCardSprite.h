#pragma once
// The card picture of a trap row, from the trap-card sprite list of the loaded configuration.
#include <string>

#include "core/config/TrapInfo.h"

namespace engine {
class World;
}

namespace game {

class TrapCardSprite {
 public:
  /// Return the picture name of the row's card; empty when the list or the picture is missing.
  static std::string Get(engine::World& world, const TrapInfo& row);
  /// Return the picture name of a card at level 1; empty when the card or picture is missing.
  static std::string Get(engine::World& world, int cardId);
};

}  // namespace game
