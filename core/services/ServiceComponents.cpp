/*
 * Ties each component class to the text name it is registered under.
 */
#include "core/services/ServiceComponents.h"

#include "core/services/DieTimer.h"
#include "core/services/PoolObject.h"
#include "core/services/PoolSpawn.h"
#include "core/services/Screenshot.h"
#include "core/services/ShowFpsOnGUI.h"
#include "core/services/UpdateMgr.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterServiceComponents() {
  // The string, not the class name, is what data refers to: renaming the class alone keeps
  // existing data working, while changing the string breaks it. Another service component needs
  // its own line here.
  engine::ComponentRegistry::Register<PoolObject>("PoolObject");
  engine::ComponentRegistry::Register<PoolSpawn>("PoolSpawn");
  engine::ComponentRegistry::Register<DieTimer>("DieTimer");
  engine::ComponentRegistry::Register<UpdateMgr>("UpdateMgr");
  engine::ComponentRegistry::Register<ShowFpsOnGUI>("ShowFpsOnGUI");
  engine::ComponentRegistry::Register<Screenshot>("Screenshot");
}

}  // namespace game
