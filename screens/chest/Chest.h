#pragma once
// One award drawn from a chest (a card's shards, coins or diamonds), and the card pick that
// decides which card a card entry gives. Shared by the chest dialog, the battle result's award
// list and the shop.
#include <string>
#include <vector>

#include "core/services/Sprite.h"

namespace engine {
class World;
}

namespace game {

class TrapConfig;

struct Chest {
  /// 0 when nothing was drawn, a trap quality 100..104 for a card, 200 coins, 300 diamonds.
  int type = 0;
  /// The card id of a card award, 0 otherwise.
  int typeIndex = 0;
  /// The card's name, "Coins" or "Diamond".
  std::string name;
  /// The count shown to the player.
  int num = 0;
  /// The award's icon.
  Sprite sprite;

  /// True for a card award (type 100..104).
  bool IsCard() const { return type >= 100 && type <= 104; }

  /// Pick the card id for an entry of that type at level; 10101 for a non-card type or when
  /// no card is left. mul is multiplied by the count factor of quality fall-throughs.
  static int GetTrapEnumByPropsType(engine::World& world, int type, const TrapConfig& trapConfig,
                                    int level, float& mul);
  /// Return the candidate card ids of a quality at level, stepping the quality down while none
  /// is left (blue and white steps multiply mul by 3).
  static std::vector<int> GetTrapCardList(engine::World& world, const TrapConfig& trapConfig,
                                          int quality, int level, float& mul);
};

}  // namespace game
