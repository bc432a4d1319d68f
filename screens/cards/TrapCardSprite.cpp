#include "screens/cards/TrapCardSprite.h"

#include "core/config/ConfigAssetsMgr.h"
#include "core/data/DataTables.h"
#include "engine/World.h"

namespace game {

std::string TrapCardSprite::Get(engine::World& world, const TrapInfo& row) {
  // Only look: a screen must not create the configuration manager (and start its loading).
  ConfigAssetsMgr* cfg = ConfigAssetsMgr::Find(world);
  if (!cfg) return "";
  auto sprite = cfg->_trapCardSpriteListConfig.GetSprite(row.prefabName);
  return sprite ? sprite->name : "";
}

std::string TrapCardSprite::Get(engine::World& world, int cardId) {
  const TrapInfo* row = world.Get<DataTables>().trapConfig().GetInfo(cardId, 1);
  return row ? Get(world, *row) : "";
}

}  // namespace game
