/*
 * Ties the four endless component types to the names the registry knows them by; each string
 * matches its class name letter for letter, odd spellings included, so keep them in step when
 * renaming.
 */
#include "screens/endless/EndlessComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/endless/EndlessIconMove.h"
#include "screens/endless/EndlessPanel.h"
#include "screens/endless/UIDeBuffDestribeItem.h"
#include "screens/endless/UIDebuffDestribeShow.h"

namespace game {

void RegisterEndlessComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<EndlessPanel>("EndlessPanel");
  ComponentRegistry::Register<UIDeBuffDestribeItem>("UIDeBuffDestribeItem");
  ComponentRegistry::Register<UIDebuffDestribeShow>("UIDebuffDestribeShow");
  ComponentRegistry::Register<EndlessIconMove>("EndlessIconMove");
}

}  // namespace game
