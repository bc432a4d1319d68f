/*
 * Enters five widget types in the engine's component registry, each under a string equal to its
 * class name. Scene templates refer to a component by that string, so renaming a class must not
 * silently change its key.
 */
#include "battle_ui/widgets/BattleWidgetComponents.h"

#include "battle_ui/widgets/UIDebuffShowGroup.h"
#include "battle_ui/widgets/UIDebuffShowItem.h"
#include "battle_ui/widgets/UIGoldAwardDial.h"
#include "battle_ui/widgets/UISecretCombo.h"
#include "battle_ui/widgets/UISkill.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterBattleWidgetComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UIDebuffShowGroup>("UIDebuffShowGroup");
  ComponentRegistry::Register<UIDebuffShowItem>("UIDebuffShowItem");
  ComponentRegistry::Register<UISkill>("UISkill");
  ComponentRegistry::Register<UISecretCombo>("UISecretCombo");
  ComponentRegistry::Register<UIGoldAwardDial>("UIGoldAwardDial");
}

}  // namespace game
