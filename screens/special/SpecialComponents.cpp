/*
 * Registers the components of the special-level screens under text names, so the registry can tie
 * each name to its type.
 */
#include "screens/special/SpecialComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/special/SpecialLevelDlg.h"
#include "screens/special/SpecialStarAward.h"
#include "screens/special/UIGoldValueLevel.h"
#include "screens/special/UISelectLevelItem.h"
#include "screens/special/UISelectPanel.h"
#include "screens/special/UISpecialLevelItem.h"

namespace game {

void RegisterSpecialComponents() {
  using engine::ComponentRegistry;
  // Each name equals its class name. A new component here needs its own line, and renaming a
  // string changes the key it is found by.
  ComponentRegistry::Register<SpecialLevelDlg>("SpecialLevelDlg");
  ComponentRegistry::Register<UISpecialLevelItem>("UISpecialLevelItem");
  ComponentRegistry::Register<UISelectPanel>("UISelectPanel");
  ComponentRegistry::Register<UISelectLevelItem>("UISelectLevelItem");
  ComponentRegistry::Register<SpecialStarAward>("SpecialStarAward");
  ComponentRegistry::Register<UIGoldValueLevel>("UIGoldValueLevel");
}

}  // namespace game
