#pragma once
// The chest draw: turns a chest request into its ordered awards, slot by slot, and credits each
// award the moment it is drawn (so a later slot's card pick sees the shards of earlier ones).
// The chest dialog and the battle result's award list both run it.
#include <vector>

#include "core/services/OpenBoxInfo.h"
#include "core/services/Sprite.h"
#include "screens/chest/Chest.h"

namespace engine {
class World;
}

namespace game {

class ChestConfig;
struct ChestItemStruct;

class ChestDraw {
 public:
  /// Draw for request in world; coin and diamond awards show the given icons.
  ChestDraw(engine::World& world, const OpenBoxInfo& request, Sprite coinSprite = {},
            Sprite diamondSprite = {});

  /// Draw and credit the chest chestId; empty for an unknown chest or a row without slots.
  std::vector<Chest> GetListChest(int chestId);
  /// The replace rule: slot s becomes the level's s-th unlock card when that card id is not 0.
  Chest NewSpecialDetect(const Chest& award, int s) const;
  /// Credit one award: card shards (corrected), coins or diamonds; nothing for an empty one.
  void NewAward(const Chest& award) const;

  /// The chest table in use (the configuration manager's; an empty table before loading).
  static const ChestConfig& chestConfig(engine::World& world);
  /// Return the icon of a card from the card sprite table (empty when absent).
  static Sprite CardSprite(engine::World& world, int cardId);

 private:
  Chest DrawEntry(const ChestItemStruct& entry) const;

  engine::World& world_;
  OpenBoxInfo request_;
  Sprite coinSprite_;
  Sprite diamondSprite_;
};

}  // namespace game
