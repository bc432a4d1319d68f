/*
 * Ties component types to the name strings by which templates ask for them. It has to run before a
 * template that uses one of these names is read, and running it again does no harm.
 */
#include "battle/kinds/KindComponents.h"

#include "battle/kinds/DropMoveBehaviour.h"
#include "battle/kinds/EnemyBoom.h"
#include "battle/kinds/EnemyBoss.h"
#include "battle/kinds/EnemyChickenCar.h"
#include "battle/kinds/EnemyFly.h"
#include "battle/kinds/EnemyGold.h"
#include "battle/kinds/EnemyJumper.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/kinds/EnemySummon.h"
#include "battle/kinds/Prop_BossFlyBoom.h"
#include "battle/kinds/Prop_EnemyHouse.h"
#include "battle/kinds/Special_EnemyHouse.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterKindComponents() {
  using engine::ComponentRegistry;
  // The string is the key that templates use, so renaming a class leaves them working only if its
  // string stays as it is.
  ComponentRegistry::Register<EnemyMotion>("EnemyMotion");
  ComponentRegistry::Register<EnemyBoss>("EnemyBoss");
  ComponentRegistry::Register<Prop_BossFlyBoom>("Prop_BossFlyBoom");
  ComponentRegistry::Register<EnemyBoom>("EnemyBoom");
  ComponentRegistry::Register<EnemyFly>("EnemyFly");
  ComponentRegistry::Register<EnemyJumper>("EnemyJumper");
  ComponentRegistry::Register<EnemySummon>("EnemySummon");
  ComponentRegistry::Register<EnemyChickenCar>("EnemyChickenCar");
  ComponentRegistry::Register<EnemyGold>("EnemyGold");
  ComponentRegistry::Register<DropMoveBehaviour>("DropMoveBehaviour");
  ComponentRegistry::Register<Prop_EnemyHouse>("Prop_EnemyHouse");
  ComponentRegistry::Register<Special_EnemyHouse>("Special_EnemyHouse");
  // Special_Timer is declared together with Special_EnemyHouse, which is why it has no include of
  // its own above.
  ComponentRegistry::Register<Special_Timer>("Special_Timer");
}

}  // namespace game
