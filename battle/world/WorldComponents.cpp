/*
 * Ties component types to the text names under which data can ask for them. Each string must stay
 * equal to the name used in that data, so a renamed class keeps its old string here, and a name
 * has to be registered before data using it is loaded.
 */
#include "battle/world/WorldComponents.h"

#include "battle/render/BattleView.h"
#include "battle/world/FarmHouse.h"
#include "battle/world/HouseHp.h"
#include "battle/world/SceneElementCtrl.h"
#include "battle/world/SpecialLevelPlayCtrl.h"
#include "battle/world/SpecialMapClipBase.h"
#include "battle_ui/UISpecialTextItem.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterWorldComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BattleView>("BattleView");
  ComponentRegistry::Register<FarmHouse>("FarmHouse");
  ComponentRegistry::Register<HouseHp>("HouseHp");
  ComponentRegistry::Register<SceneElementCtrl>("SceneElementCtrl");
  ComponentRegistry::Register<SpecialLevelPlayCtrl>("SpecialLevelPlayCtrl");
  ComponentRegistry::Register<SpecialMapClipBase>("SpecialMapClipBase");
  ComponentRegistry::Register<UISpecialTextItem>("UISpecialTextItem");
}

}  // namespace game
