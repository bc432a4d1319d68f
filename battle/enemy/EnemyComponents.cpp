/*
 * Binds component types to the string names under which the engine's registry knows them, in one
 * function that holds no state of its own.
 */
#include "battle/enemy/EnemyComponents.h"

#include "battle/enemy/BrokenPart.h"
#include "battle/enemy/ChainLightning.h"
#include "battle/enemy/ElectricShockEffect.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyBroken.h"
#include "battle/enemy/EnemyElementCtrl.h"
#include "battle/enemy/EnemyHp.h"
#include "battle/enemy/EnemyJump.h"
#include "battle/enemy/EnemyTotemsAddHp.h"
#include "battle/enemy/EnemyTotemsAddSpeed.h"
#include "battle/trap/Prop_Icicle.h"
#include "battle/trap/TrapBox_WallThorn.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterEnemyComponents() {
  using engine::ComponentRegistry;
  // Each string repeats its class name, but data templates depend on the string alone. When a
  // class is renamed, keep the string or change the templates with it, or they will ask for a name
  // that is no longer registered. A new component that templates should name needs its own line
  // here.
  ComponentRegistry::Register<EnemyBase>("EnemyBase");
  ComponentRegistry::Register<EnemyHp>("EnemyHp");
  ComponentRegistry::Register<EnemyBroken>("EnemyBroken");
  ComponentRegistry::Register<BrokenPart>("BrokenPart");
  ComponentRegistry::Register<EnemyElementCtrl>("EnemyElementCtrl");
  ComponentRegistry::Register<ChainLightning>("ChainLightning");
  ComponentRegistry::Register<ElectricShockEffect>("ElectricShockEffect");
  ComponentRegistry::Register<EnemyJump>("EnemyJump");
  ComponentRegistry::Register<EnemyTotemsAddHp>("EnemyTotemsAddHp");
  ComponentRegistry::Register<EnemyTotemsAddSpeed>("EnemyTotemsAddSpeed");
  ComponentRegistry::Register<TrapBox_WallThorn>("TrapBox_WallThorn");
  ComponentRegistry::Register<Prop_Icicle>("Prop_Icicle");
}

}  // namespace game
