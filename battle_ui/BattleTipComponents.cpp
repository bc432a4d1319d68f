/*
 * Binds component classes to the string names by which the engine's registry knows them, in one
 * function that must run before a component is looked up by such a name. Here each string equals
 * its class name. Renaming a class without its string still compiles, so keep the two in step.
 */
#include "battle_ui/BattleTipComponents.h"

#include "battle_ui/MaskTip.h"
#include "battle_ui/MiniMapTip.h"
#include "battle_ui/NewEnemyTip.h"
#include "battle_ui/NewTrapTip.h"
#include "battle_ui/SelectTrapTip.h"
#include "battle_ui/UISelectTrap.h"
#include "battle_ui/UISpecialInfoItem.h"
#include "battle_ui/UISpecialLevelInfo.h"
#include "battle_ui/UITrapGroup.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterBattleTipComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<NewEnemyTip>("NewEnemyTip");
  ComponentRegistry::Register<NewTrapTip>("NewTrapTip");
  ComponentRegistry::Register<SelectTrapTip>("SelectTrapTip");
  ComponentRegistry::Register<MiniMapTip>("MiniMapTip");
  ComponentRegistry::Register<MaskTip>("MaskTip");
  ComponentRegistry::Register<UISelectTrap>("UISelectTrap");
  ComponentRegistry::Register<UITrapGroup>("UITrapGroup");
  ComponentRegistry::Register<UISpecialLevelInfo>("UISpecialLevelInfo");
  ComponentRegistry::Register<UISpecialInfoItem>("UISpecialInfoItem");
}

}  // namespace game
