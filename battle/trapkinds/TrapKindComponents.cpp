/*
 * Ties each component type to the text name under which ComponentRegistry knows it. The list is
 * one flat run of calls, covering the traps themselves, the separate objects they work with, and
 * the cannon's panel.
 */
#include "battle/trapkinds/TrapKindComponents.h"

#include "battle/trapkinds/FireWorks.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/special/NewTrap_FlyBoom.h"
#include "battle/special/NewTrap_HomeMine.h"
#include "battle/special/NewTrap_IceBoom.h"
#include "battle/special/NewTrap_RollingStone.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle/special/PropBoomTrigger.h"
#include "battle/special/Prop_Boom.h"
#include "battle/special/Prop_ChickenCannon.h"
#include "battle/trapkinds/TrapBox_AnimalClamp.h"
#include "battle/trapkinds/TrapBox_BoxingGlove.h"
#include "battle/trapkinds/TrapBox_DelayMine.h"
#include "battle/trapkinds/TrapBox_FireWorks.h"
#include "battle/trapkinds/TrapBox_Furnace.h"
#include "battle/trapkinds/TrapBox_GoldFactory.h"
#include "battle/trapkinds/TrapBox_Hammer.h"
#include "battle/trapkinds/TrapBox_HumanCannon.h"
#include "battle/trapkinds/TrapBox_IceBoom.h"
#include "battle/trapkinds/TrapBox_JokerBox.h"
#include "battle/trapkinds/TrapBox_RollingStone.h"
#include "battle/trapkinds/TrapBox_SmallBomb.h"
#include "battle/trapkinds/TrapBox_SpringBoard.h"
#include "battle/trapkinds/TrapBox_StretchClamp.h"
#include "battle_ui/ChickenCannonUI.h"
#include "engine/ComponentRegistry.h"

namespace game {

// A new kind needs its header above and an entry here before data can name it.
void RegisterTrapKindComponents() {
  using engine::ComponentRegistry;
  // The string is the key that data uses, and the compiler does not compare it with the type in
  // the brackets. Renaming a class therefore must leave its string alone, unless the data changes
  // with it.
  ComponentRegistry::Register<TrapBox_StretchClamp>("TrapBox_StretchClamp");
  ComponentRegistry::Register<TrapBox_SmallBomb>("TrapBox_SmallBomb");
  ComponentRegistry::Register<TrapBox_DelayMine>("TrapBox_DelayMine");
  ComponentRegistry::Register<TrapBox_IceBoom>("TrapBox_IceBoom");
  ComponentRegistry::Register<TrapBox_Furnace>("TrapBox_Furnace");
  ComponentRegistry::Register<TrapBox_FireWorks>("TrapBox_FireWorks");
  // FireWorks and TrapBox_FireWorks are two components, so each has its own entry.
  ComponentRegistry::Register<FireWorks>("FireWorks");
  ComponentRegistry::Register<TrapBox_GoldFactory>("TrapBox_GoldFactory");
  ComponentRegistry::Register<TrapBox_JokerBox>("TrapBox_JokerBox");
  ComponentRegistry::Register<Prop_ChickenCannon>("Prop_ChickenCannon");
  ComponentRegistry::Register<Prop_Boom>("Prop_Boom");
  ComponentRegistry::Register<PropBoomTrigger>("PropBoomTrigger");
  // This type comes from battle_ui, not from the battle folders, but is registered here along with
  // Prop_ChickenCannon.
  ComponentRegistry::Register<ChickenCannonUI>("ChickenCannonUI");
  ComponentRegistry::Register<TrapBox_SpringBoard>("TrapBox_SpringBoard");
  ComponentRegistry::Register<TrapBox_BoxingGlove>("TrapBox_BoxingGlove");
  ComponentRegistry::Register<TrapBox_HumanCannon>("TrapBox_HumanCannon");
  ComponentRegistry::Register<TrapBox_Hammer>("TrapBox_Hammer");
  ComponentRegistry::Register<TrapBox_AnimalClamp>("TrapBox_AnimalClamp");
  ComponentRegistry::Register<TrapBox_RollingStone>("TrapBox_RollingStone");
  // The NewTrap_ types are classes of their own beside the TrapBox_ ones: NewTrap_IceBoom and
  // TrapBox_IceBoom share part of a name but not an entry, and data must give the full name to get
  // the right one.
  ComponentRegistry::Register<NewTrapSpawner>("NewTrapSpawner");
  ComponentRegistry::Register<NewTrap_FlyBoom>("NewTrap_FlyBoom");
  ComponentRegistry::Register<NewTrap_IceBoom>("NewTrap_IceBoom");
  ComponentRegistry::Register<NewTrap_RollingStone>("NewTrap_RollingStone");
  ComponentRegistry::Register<NewTrap_ShootCannon>("NewTrap_ShootCannon");
  ComponentRegistry::Register<NewTrap_HomeMine>("NewTrap_HomeMine");
}

}  // namespace game
