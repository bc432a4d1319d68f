/*
 * Ties text names to the C++ component types a battle map is made of, through one function that
 * makes one ComponentRegistry call per type. A type from this group has to be registered before
 * data that names it is turned into objects.
 */
#include "battle/map/MapComponents.h"

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/life/BattleLife.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/LevelClip.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapElementCtrl.h"
#include "battle/map/MapProp.h"
#include "battle/map/WallMove.h"
#include "battle/map/WayPoint.h"
#include "battle/spawner/SweepLight.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterMapComponents() {
  using engine::ComponentRegistry;
  // The string, not the C++ type, is the name that data uses. Renaming a class therefore leaves
  // existing data valid as long as its string stays the same, while changing a string breaks the
  // data that still carries the old one.
  ComponentRegistry::Register<SceneControl>("SceneControl");
  ComponentRegistry::Register<MapControl>("MapControl");
  ComponentRegistry::Register<MapClip>("MapClip");
  ComponentRegistry::Register<LevelClip>("LevelClip");
  ComponentRegistry::Register<GroundUnit>("GroundUnit");
  ComponentRegistry::Register<WayPoint>("WayPoint");
  ComponentRegistry::Register<WallMove>("WallMove");
  ComponentRegistry::Register<MapElementCtrl>("MapElementCtrl");
  ComponentRegistry::Register<MapProp>("MapProp");
  ComponentRegistry::Register<EnemySpawner>("EnemySpawner");
  ComponentRegistry::Register<EnemyHouseHp>("EnemyHouseHp");
  ComponentRegistry::Register<TrapBox>("TrapBox");
  ComponentRegistry::Register<TrapSpawner>("TrapSpawner");
  ComponentRegistry::Register<InputTouch>("InputTouch");
  ComponentRegistry::Register<WholeBuffControl>("WholeBuffControl");
  ComponentRegistry::Register<BattleLife>("BattleLife");
  ComponentRegistry::Register<SweepLight>("SweepLight");
}

}  // namespace game
