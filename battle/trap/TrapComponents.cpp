/*
 * Links the component names used in template data to the C++ types that are created for them.
 */
#include "battle/trap/TrapComponents.h"

#include "battle/spawner/BornTransformItem.h"
#include "battle/trap/Bow.h"
#include "battle/trap/Prop_FirePool.h"
#include "battle/trap/Prop_Icicle.h"
#include "battle/trap/ReplaceMeshFilter.h"
#include "battle/trap/Rolling.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapBoxDrag.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapBox_CrossBow.h"
#include "battle/trap/TrapBox_GroundSting.h"
#include "battle/trap/TrapBox_LawnMower.h"
#include "battle/trap/TrapBox_Thumbtack.h"
#include "battle/trap/TrapBox_WallThorn.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trap/TrapTrigger.h"
#include "engine/ComponentRegistry.h"

namespace game {

// TrapLibrary::Build calls this for every template it builds, so whatever is added here must stand
// being run many times.
void RegisterTrapComponents() {
  using engine::ComponentRegistry;
  // The string is the contract with the template files. When a class is renamed its string must
  // stay the same, or the templates naming it no longer find their type.
  ComponentRegistry::Register<TrapBox>("TrapBox");
  // Each trap kind needs its own entry, since registering the base class does not make the derived
  // ones known by name.
  ComponentRegistry::Register<TrapBox_GroundSting>("TrapBox_GroundSting");
  ComponentRegistry::Register<TrapBox_WallThorn>("TrapBox_WallThorn");
  ComponentRegistry::Register<TrapBox_LawnMower>("TrapBox_LawnMower");
  ComponentRegistry::Register<TrapBox_Thumbtack>("TrapBox_Thumbtack");
  ComponentRegistry::Register<TrapBox_CrossBow>("TrapBox_CrossBow");
  ComponentRegistry::Register<TrapTrigger>("TrapTrigger");
  ComponentRegistry::Register<TrapSpawner>("TrapSpawner");
  ComponentRegistry::Register<TrapBoxUI>("TrapBoxUI");
  ComponentRegistry::Register<TrapBoxDrag>("TrapBoxDrag");
  ComponentRegistry::Register<Bow>("Bow");
  ComponentRegistry::Register<Rolling>("Rolling");
  ComponentRegistry::Register<Prop_FirePool>("Prop_FirePool");
  ComponentRegistry::Register<Prop_Icicle>("Prop_Icicle");
  ComponentRegistry::Register<ReplaceMeshFilter>("ReplaceMeshFilter");
  // Comes from the spawner folder, but is registered along with the trap parts.
  ComponentRegistry::Register<BornTransformItem>("BornTransformItem");
}

}  // namespace game
